#include "ui/raster/raster_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tensora::Raster {
namespace {

// The product of two coordinate differences of 33 bits needs more than 64 bits.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// floor(n / d) for d > 0, where the quotient is known to fit in 64 bits. The 128-bit division is a
// library call, so numbers that fit in 64 bits (every line that starts on the image) divide natively.
std::int64_t FloorDiv(Int128 n, std::int64_t d) {
    if (n >= std::numeric_limits<std::int64_t>::min() && n <= std::numeric_limits<std::int64_t>::max()) {
        const std::int64_t narrow = static_cast<std::int64_t>(n);
        std::int64_t quotient = narrow / d;
        if (narrow % d < 0) --quotient;
        return quotient;
    }
    Int128 quotient = n / d;
    if (n % d < 0) --quotient;
    return static_cast<std::int64_t>(quotient);
}

// floor(sqrt(n)) for n < 2^126. The floating-point root is a close first guess; the loops make it exact.
// Below 2^52 the double root of the exact value is at most one off and everything stays in 64 bits.
std::uint64_t ISqrt(UInt128 n) {
    if (n < (UInt128{1} << 52)) {
        const std::uint64_t narrow = static_cast<std::uint64_t>(n);
        std::uint64_t root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(narrow)));
        while (root * root > narrow) --root;
        while ((root + 1) * (root + 1) <= narrow) ++root;
        return root;
    }
    constexpr std::uint64_t maxRoot = (std::uint64_t{1} << 63) - 1;
    const long double guess = std::sqrt(static_cast<long double>(n));
    std::uint64_t root = guess < static_cast<long double>(maxRoot) ? static_cast<std::uint64_t>(guess) : maxRoot;
    while (UInt128{root} * root > n) --root;
    while (UInt128{root + 1} * (root + 1) <= n) ++root;
    return root;
}

// Sends columns left..right of row y, clipped to the image.
void SendSpan(SpanSink& sink, Paint paint, std::int64_t y, std::int64_t left, std::int64_t right, ClipSize clip) {
    left = std::max<std::int64_t>(left, 0);
    right = std::min<std::int64_t>(right, std::int64_t{clip.width} - 1);
    if (y < 0 || y >= clip.height || left > right) return;
    sink.Fill(paint, static_cast<std::int32_t>(y), static_cast<std::int32_t>(left), static_cast<std::int32_t>(right));
}

// The first i of from..to-1 for which holds(i), or to; holds must turn from false to true only once.
template <class Predicate>
std::int64_t FirstWhere(std::int64_t from, std::int64_t to, Predicate holds) {
    while (from < to) {
        const std::int64_t middle = from + (to - from) / 2;
        if (holds(middle)) {
            to = middle;
        } else {
            from = middle + 1;
        }
    }
    return from;
}

// One quadrant of an ellipse with semi-axes a, b >= 1 pixels about its centre pixel: row y (0 <= y <= b)
// reaches from the centre out to column Reach(y). Pixel (x, y) belongs to the ellipse when the point half a
// pixel nearer the centre vertically lies inside the true ellipse,
//   4 b^2 x^2 + a^2 (2y - 1)^2 < 4 a^2 b^2,
// or, for x >= 1, the point half a pixel nearer horizontally does,
//   b^2 (2x - 1)^2 + 4 a^2 y^2 <= 4 a^2 b^2.
// The edge of that set is a midpoint outline: on the flat part the pixel of each column nearest the curve,
// on the steep part that of each row; it reaches x = a on row 0 and keeps x = 0 on row b. For a circle it is
// exactly the textbook midpoint circle; the textbook ellipse, which switches from columns to rows by the
// slope at a midpoint, differs from it by a pixel here and there. Unlike a walk along the curve it can be
// had for any single row, and with a, b < 2^31 every term stays below 2^126.
class QuadrantReach {
public:
    QuadrantReach(std::int64_t a, std::int64_t b)
        : m_a(static_cast<std::uint64_t>(a)), m_b(static_cast<std::uint64_t>(b)) {}

    // The rows of a drawing come in order and each asks for its own reach and the next one's, so two
    // remembered rows spare half the square roots; the one further from the new row gives way.
    std::int64_t operator()(std::int64_t y) {
        for (const Remembered& slot : m_slots) {
            if (slot.row == y) return slot.reach;
        }
        Remembered& spare = Distance(m_slots[0].row, y) > Distance(m_slots[1].row, y) ? m_slots[0] : m_slots[1];
        spare = {y, Compute(y)};
        return spare.reach;
    }

private:
    std::int64_t Compute(std::int64_t y) const {
        if (y < 0 || static_cast<std::uint64_t>(y) > m_b) return -1;
        const std::uint64_t row = static_cast<std::uint64_t>(y);
        const UInt128 aSquared = UInt128{m_a} * m_a;
        // (2 b x)^2 < a^2 (2b - 2y + 1)(2b + 2y - 1); the right side is at least a^2 >= 1.
        const UInt128 vertical = aSquared * (UInt128{2 * m_b + 1 - 2 * row} * (2 * m_b + 2 * row - 1));
        std::uint64_t verticalRoot = ISqrt(vertical);
        if (UInt128{verticalRoot} * verticalRoot == vertical) --verticalRoot;
        const std::uint64_t byColumns = verticalRoot / (2 * m_b);
        // b (2x - 1) <= sqrt(4 a^2 (b - y)(b + y))
        const UInt128 horizontal = 4 * aSquared * (UInt128{m_b - row} * (m_b + row));
        const std::uint64_t byRows = (ISqrt(horizontal) / m_b + 1) / 2;
        return static_cast<std::int64_t>(std::max(byColumns, byRows));
    }

    struct Remembered {
        std::int64_t row, reach;
    };
    static std::uint64_t Distance(std::int64_t from, std::int64_t to) {
        return from < to ? static_cast<std::uint64_t>(to - from) : static_cast<std::uint64_t>(from - to);
    }

    std::uint64_t m_a, m_b;
    Remembered m_slots[2] = {{-2, -1}, {-2, -1}};  // row -2 is never asked for
};

// A line in its own axes: it advances one pixel along the major axis per step, and its minor coordinate
// at step i (0 <= i < length) is round(i * minorDelta / length), a half rounded down:
// floor((2 i minorDelta + length - 1) / (2 length)).
struct MajorMinorLine {
    bool xMajor = true;
    std::int64_t majorStart = 0, minorStart = 0, minorDelta = 0, majorSize = 0, minorSize = 0;
    std::int64_t length = 0, step = 1;

    std::int64_t Denominator() const { return 2 * length; }
    Int128 NumeratorAt(std::int64_t i) const { return Int128{i} * 2 * minorDelta + (length - 1); }
    std::int64_t MinorAt(std::int64_t i) const { return minorStart + FloorDiv(NumeratorAt(i), Denominator()); }
    std::int64_t MajorAt(std::int64_t i) const { return majorStart + step * i; }
};

MajorMinorLine InOwnAxes(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, ClipSize clip) {
    const std::int64_t dx = x2 - x1, dy = y2 - y1;
    MajorMinorLine line;
    line.xMajor = std::abs(dx) >= std::abs(dy);
    line.majorStart = line.xMajor ? x1 : y1;
    line.minorStart = line.xMajor ? y1 : x1;
    const std::int64_t majorDelta = line.xMajor ? dx : dy;
    line.minorDelta = line.xMajor ? dy : dx;
    line.majorSize = line.xMajor ? clip.width : clip.height;
    line.minorSize = line.xMajor ? clip.height : clip.width;
    line.length = std::abs(majorDelta);
    line.step = majorDelta > 0 ? 1 : -1;
    return line;
}

// The steps [begin, end) whose pixels lie in the image, found directly, so that a line from far away costs no
// more than one across the image; begin >= end when there are none.
std::pair<std::int64_t, std::int64_t> VisibleSteps(const MajorMinorLine& line) {
    // First the steps whose major coordinate lies in the image.
    std::int64_t first = 0, last = 0;
    if (line.step > 0) {
        first = std::max<std::int64_t>(0, -line.majorStart);
        last = std::min(line.length - 1, line.majorSize - 1 - line.majorStart);
    } else {
        first = std::max<std::int64_t>(0, line.majorStart - (line.majorSize - 1));
        last = std::min(line.length - 1, line.majorStart);
    }
    if (first > last) return {0, 0};
    // Of those, the ones whose minor coordinate does too; it changes monotonically along the line.
    const auto minorAt = [&line](std::int64_t i) { return line.MinorAt(i); };
    std::int64_t begin = 0, end = 0;
    if (line.minorDelta >= 0) {
        begin = FirstWhere(first, last + 1, [&](std::int64_t i) { return minorAt(i) >= 0; });
        end = FirstWhere(begin, last + 1, [&](std::int64_t i) { return minorAt(i) >= line.minorSize; });
    } else {
        begin = FirstWhere(first, last + 1, [&](std::int64_t i) { return minorAt(i) < line.minorSize; });
        end = FirstWhere(begin, last + 1, [&](std::int64_t i) { return minorAt(i) < 0; });
    }
    return {begin, end};
}

// Collects the pixels of an x-major line into runs along a row and sends each run once it is complete.
class RowRuns {
public:
    explicit RowRuns(SpanSink& sink) : m_sink(sink) {}

    void Add(std::int64_t row, std::int64_t x) {
        if (m_open && row == m_row) {
            m_left = std::min(m_left, x);
            m_right = std::max(m_right, x);
            return;
        }
        Finish();
        m_open = true;
        m_row = row;
        m_left = m_right = x;
    }

    void Finish() {
        if (!m_open) return;
        m_sink.Fill(Paint::Pen, static_cast<std::int32_t>(m_row), static_cast<std::int32_t>(m_left),
                    static_cast<std::int32_t>(m_right));
        m_open = false;
    }

private:
    SpanSink& m_sink;
    bool m_open = false;
    std::int64_t m_row = 0, m_left = 0, m_right = 0;
};

// Walks the steps [begin, end), carrying the remainder of the division instead of dividing at each step.
void SendSteps(const MajorMinorLine& line, std::int64_t begin, std::int64_t end, SpanSink& sink) {
    const std::int64_t denominator = line.Denominator();
    const Int128 numerator = line.NumeratorAt(begin);
    std::int64_t offset = FloorDiv(numerator, denominator);
    std::int64_t remainder = static_cast<std::int64_t>(numerator - Int128{offset} * denominator);
    const std::int64_t increment = 2 * line.minorDelta;  // |increment| <= denominator
    RowRuns runs(sink);
    for (std::int64_t i = begin; i < end; ++i) {
        const std::int64_t major = line.MajorAt(i), minor = line.minorStart + offset;
        if (line.xMajor) {
            runs.Add(minor, major);
        } else {
            sink.Fill(Paint::Pen, static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor),
                      static_cast<std::int32_t>(minor));
        }
        remainder += increment;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        } else if (remainder < 0) {
            remainder += denominator;
            --offset;
        }
    }
    runs.Finish();
}

}  // namespace

void TraceLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, ClipSize clip, SpanSink& sink) {
    if ((x1 == x2 && y1 == y2) || clip.width <= 0 || clip.height <= 0) return;
    const MajorMinorLine line = InOwnAxes(x1, y1, x2, y2, clip);
    const auto [begin, end] = VisibleSteps(line);
    if (begin >= end) return;
    if (line.xMajor && line.minorDelta == 0) {  // a horizontal line, such as the sigma axis: one run
        const std::int64_t from = line.MajorAt(begin), to = line.MajorAt(end - 1);
        sink.Fill(Paint::Pen, static_cast<std::int32_t>(line.minorStart), static_cast<std::int32_t>(std::min(from, to)),
                  static_cast<std::int32_t>(std::max(from, to)));
        return;
    }
    SendSteps(line, begin, end, sink);
}

void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, ClipSize clip, SpanSink& sink) {
    const std::int64_t left = std::min(x1, x2), right = std::int64_t{std::max(x1, x2)} - 1;
    const std::int64_t top = std::min(y1, y2), bottom = std::int64_t{std::max(y1, y2)} - 1;
    if (right < left || bottom < top) return;
    const std::int64_t rowTo = std::min<std::int64_t>(bottom, std::int64_t{clip.height} - 1);
    for (std::int64_t y = std::max<std::int64_t>(top, 0); y <= rowTo; ++y) {
        if (y == top || y == bottom) {
            SendSpan(sink, Paint::Pen, y, left, right, clip);
            continue;
        }
        SendSpan(sink, Paint::Pen, y, left, left, clip);
        SendSpan(sink, Paint::Brush, y, left + 1, right - 1, clip);
        if (right != left) SendSpan(sink, Paint::Pen, y, right, right, clip);
    }
}

void DrawEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, ClipSize clip, SpanSink& sink) {
    const std::int64_t left = std::min(x1, x2), right = std::int64_t{std::max(x1, x2)} - 1;
    const std::int64_t top = std::min(y1, y2), bottom = std::int64_t{std::max(y1, y2)} - 1;
    if (right < left || bottom < top) return;
    const std::int64_t rowFrom = std::max<std::int64_t>(top, 0);
    const std::int64_t rowTo = std::min<std::int64_t>(bottom, std::int64_t{clip.height} - 1);
    const std::int64_t a = (right - left) / 2, b = (bottom - top) / 2;
    if (a == 0 || b == 0) {
        for (std::int64_t y = rowFrom; y <= rowTo; ++y) SendSpan(sink, Paint::Pen, y, left, right, clip);
        return;
    }
    // Each half of the box mirrors the quadrant about its own centre pixel; an even width or height has two
    // middle columns or rows, which both take the quadrant's centre.
    const std::int64_t centreLeft = left + a, centreRight = right - a;
    const std::int64_t centreTop = top + b, centreBottom = bottom - b;
    QuadrantReach reach(a, b);
    for (std::int64_t y = rowFrom; y <= rowTo; ++y) {
        const std::int64_t row = y <= centreTop ? centreTop - y : y - centreBottom;
        const std::int64_t outer = reach(row);
        // A pixel is inside when its four neighbours belong to the ellipse; the row nearer the centre reaches
        // at least as far as this one, so only the row further out and the pixel beside count.
        const std::int64_t inner = std::min(outer - 1, reach(row + 1));
        if (inner < 0) {
            SendSpan(sink, Paint::Pen, y, centreLeft - outer, centreRight + outer, clip);
            continue;
        }
        SendSpan(sink, Paint::Pen, y, centreLeft - outer, centreLeft - inner - 1, clip);
        SendSpan(sink, Paint::Brush, y, centreLeft - inner, centreRight + inner, clip);
        SendSpan(sink, Paint::Pen, y, centreRight + inner + 1, centreRight + outer, clip);
    }
}

}  // namespace tensora::Raster
