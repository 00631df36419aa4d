/*
 * Checks the conversion between stresses and pixels in both directions: a stress scaled and
 * rounded to a pixel, and a mouse position turned back into the stresses of the status line. Each
 * table of cases feeds one parameterised test, through small helpers that build the mapping and
 * call the code under test. The two directions fail differently: the pixel mapping throws, while
 * the readout returns its failure beside the text that could still be written. Expected readout
 * texts depend on the decimal separator, so each readout test sets one before it asks for a line.
 */
#include "core/view_mapping.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "core/checked_math.h"
#include "core/errors.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// The first number sets the significant digits: with 4 of them -4294967295 reads -4,295E9 and a
// third reads 0,3333. The expected texts of the readout tables rest on it.
constexpr DisplaySettings Precision4{4, 2};

ViewMapping Mapping(std::int32_t x0, std::int32_t y0, double sx, double sy) { return ViewMapping{x0, y0, sx, sy}; }

// The status line, with the failure's message for the error box ("" when there is none).
struct StatusLine {
    std::string text;
    std::string error;
};

// The message is copied into a string because what() points into the failure held by the local
// line, which ends with this call.
StatusLine MoveMouse(const ViewMapping& mapping, std::int32_t x, std::int32_t y) {
    const ReadoutLine line = CursorReadout::Line(x, y, mapping, Precision4);
    return {line.text, line.failure ? line.failure->what() : ""};
}

// ---- Pixel mapping -------------------------------------------------------------------------

enum class Axis { Sigma, Tau };

struct PixelCase {
    std::string_view what;
    Axis axis;
    double scale;
    std::int32_t origin;
    // Extended precision is needed here: 2^63 - 1.5 has no double of its own and would become
    // 2^63, which belongs to the failing cases.
    long double value;
    std::int32_t pixel;
};

// The value is narrowed to double for printing, so neighbours just below 2^63 look alike in a
// failure message; the case's description tells them apart.
void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.what << ": " << (c.axis == Axis::Sigma ? "SigmaToX(" : "TauToY(") << static_cast<double>(c.value)
        << ") with scale " << c.scale << ", origin " << c.origin;
}

// Only the axis under test gets the case's origin and scale. The other one has origin 0 and scale
// 1, and its method is not called.
std::int32_t Map(const PixelCase& c) {
    return c.axis == Axis::Sigma ? Mapping(c.origin, 0, c.scale, 1).SigmaToX(c.value)
                                 : Mapping(0, c.origin, 1, c.scale).TauToY(c.value);
}

class PixelMappingTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelMappingTest, RoundsTiesToEvenAndWrapsAt32Bits) { EXPECT_EQ(Map(GetParam()), GetParam().pixel); }

// X is the origin plus the rounded product, Y the origin minus it. Scale 3 on 0.5 gives 1.5 and so
// pixel 2, where rounding the value first would give 0. Only the low 32 bits are kept: 3000000000
// - 4294967296 = -1294967296, and 2^63 - 1024 leaves -1024, which with origin 5 makes -1019.
INSTANTIATE_TEST_SUITE_P(Cases, PixelMappingTest, ::testing::Values(
    PixelCase{"sigma 100 at the default origin", Axis::Sigma, 1, 20, 100, 120},
    PixelCase{"tau 100 at the default origin", Axis::Tau, 1, 174, 100, 74},
    PixelCase{"tie 2.5 goes down to even", Axis::Sigma, 1, 0, 2.5L, 2},
    PixelCase{"tie 3.5 goes up to even", Axis::Sigma, 1, 0, 3.5L, 4},
    PixelCase{"tie 0.5 goes to zero", Axis::Sigma, 1, 0, 0.5L, 0},
    PixelCase{"tie -2.5 goes to -2", Axis::Sigma, 1, 0, -2.5L, -2},
    PixelCase{"tau tie -2.5 rounds to -2 before the subtraction", Axis::Tau, 1, 0, -2.5L, 2},
    PixelCase{"the product is rounded, not the value", Axis::Sigma, 3, 0, 0.5L, 2},
    PixelCase{"a negative scale mirrors", Axis::Sigma, -2, 10, 7, -4},
    PixelCase{"2^31 wraps to the lowest pixel", Axis::Sigma, 1, 0, 2147483648.0L, INT32_MIN},
    PixelCase{"3e9 keeps its low 32 bits", Axis::Sigma, 1, 0, 3e9L, -1294967296},
    PixelCase{"2^32 + 5 keeps 5", Axis::Sigma, 1, 0, 4294967301.0L, 5},
    PixelCase{"scale 2e9 on 1.5 gives 3e9 and wraps", Axis::Sigma, 2e9, 0, 1.5L, -1294967296},
    PixelCase{"adding the origin wraps", Axis::Sigma, 1, INT32_MAX, 1, INT32_MIN},
    PixelCase{"subtracting from the origin wraps", Axis::Tau, 1, INT32_MIN, 1, INT32_MAX},
    PixelCase{"subtracting the lowest pixel wraps", Axis::Tau, 1, 0, -2147483648.0L, INT32_MIN},
    PixelCase{"just below 2^63: a tie rounds down to even", Axis::Sigma, 1, 0, 9223372036854775806.5L, -2},
    PixelCase{"the largest double below 2^63", Axis::Sigma, 1, 5, 9223372036854774784.0L, -1019},
    PixelCase{"a product that underflows is 0", Axis::Sigma, 1e-300, 7, 1e-300L, 7}));

struct PixelErrorCase {
    std::string_view what;
    double scale;
    long double value;
};

void PrintTo(const PixelErrorCase& c, std::ostream* os) {
    *os << c.what << ": " << static_cast<double>(c.value) << " at scale " << c.scale;
}

class PixelMappingErrorTest : public ::testing::TestWithParam<PixelErrorCase> {};

// Both directions fail alike: the rounded product no longer fits 64 bits.
TEST_P(PixelMappingErrorTest, ProductBeyond2To63IsInvalidOperation) {
    // One scale serves both axes, so each case drives both methods to the same product.
    const ViewMapping m = Mapping(20, 174, GetParam().scale, GetParam().scale);
    try {
        m.SigmaToX(GetParam().value);
        // Reached only when the call returns normally. It records the failure without leaving the
        // test, so TauToY is still tried.
        ADD_FAILURE() << "SigmaToX did not fail";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), Checked::InvalidOperationMessage);
    }
    try {
        m.TauToY(GetParam().value);
        ADD_FAILURE() << "TauToY did not fail";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), Checked::InvalidOperationMessage);
    }
}

// The limit applies after rounding: 2^63 - 0.5 is a tie that goes to the even 2^63 and fails,
// while 2^63 - 1.5 in the table above still maps. -2^63 has to fail as well, although a signed
// 64-bit integer can hold it. 1E300 times 1E300 is 1E600, within the range of extended precision,
// so it fails only on conversion to an integer.
INSTANTIATE_TEST_SUITE_P(Cases, PixelMappingErrorTest, ::testing::Values(
    PixelErrorCase{"2^63", 1, 9223372036854775808.0L},
    PixelErrorCase{"-2^63", 1, -9223372036854775808.0L},
    PixelErrorCase{"2^63 - 0.5 rounds up to even 2^63", 1, 9223372036854775807.5L},
    PixelErrorCase{"stress 1E300 at scale 1", 1, 1e300L},
    PixelErrorCase{"stress 1 at scale 1E300", 1e300, 1},
    PixelErrorCase{"stress -1 at scale 1E300", 1e300, -1},
    PixelErrorCase{"1E300 at scale 1E300 stays finite in extended precision", 1e300, 1e300L},
    PixelErrorCase{"2^62 at scale 2", 2, 4611686018427387904.0L}));

// ---- Cursor readout ------------------------------------------------------------------------

struct ReadoutCase {
    std::string_view what;
    ViewMapping mapping;
    std::int32_t x, y;
    std::string_view text;
};

void PrintTo(const ReadoutCase& c, std::ostream* os) {
    *os << c.what << ": mouse (" << c.x << ", " << c.y << "), x0 = " << c.mapping.x0 << ", y0 = " << c.mapping.y0
        << ", sx = " << c.mapping.sx << ", sy = " << c.mapping.sy;
}

class CursorReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

// An empty error is expected along with the text, since a failed readout also returns a text, cut
// down to the position.
TEST_P(CursorReadoutTest, StatusLineShowsPositionAndStresses) {
    const SeparatorScope comma{U','};
    const StatusLine line = MoveMouse(GetParam().mapping, GetParam().x, GetParam().y);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.text, GetParam().text);
}

// Sigma is (x - x0) / sx and Tau is (y0 - y) / sy, as pixel rows grow downwards. With scales 2 and
// 0,5 the mouse at (25, 170) gives 5 / 2 = 2,5 and 4 / 0,5 = 8. The differences must be taken in
// more than 32 bits: INT32_MIN - INT32_MAX is -4294967295, which would wrap to 1.
INSTANTIATE_TEST_SUITE_P(Comma, CursorReadoutTest, ::testing::Values(
    ReadoutCase{"inside the circle", Mapping(20, 174, 1, 1), 120, 74,
                "X = 120;  Y = 74     ||     Sigma = 100; Tau = 100"},
    ReadoutCase{"at the origin", Mapping(20, 174, 1, 1), 20, 174, "X = 20;  Y = 174     ||     Sigma = 0; Tau = 0"},
    ReadoutCase{"bottom-left corner", Mapping(20, 174, 1, 1), 0, 349,
                "X = 0;  Y = 349     ||     Sigma = -20; Tau = -175"},
    ReadoutCase{"a third of a unit per pixel", Mapping(20, 174, 3, 1), 21, 174,
                "X = 21;  Y = 174     ||     Sigma = 0,3333; Tau = 0"},
    ReadoutCase{"scales of 2 and 0,5", Mapping(20, 174, 2, 0.5), 25, 170,
                "X = 25;  Y = 170     ||     Sigma = 2,5; Tau = 8"},
    ReadoutCase{"negative scales", Mapping(0, 0, -4, -1), 2, 3, "X = 2;  Y = 3     ||     Sigma = -0,5; Tau = 3"},
    ReadoutCase{"a mouse left of the paint area", Mapping(20, 174, 1, 1), -5, 174,
                "X = -5;  Y = 174     ||     Sigma = -25; Tau = 0"},
    ReadoutCase{"pixel differences beyond 32 bits", Mapping(INT32_MAX, INT32_MIN, 1, 1), INT32_MIN, INT32_MAX,
                "X = -2147483648;  Y = 2147483647     ||     Sigma = -4,295E9; Tau = -4,295E9"},
    ReadoutCase{"a tiny scale", Mapping(0, 0, 1e-300, 1), 1, 0, "X = 1;  Y = 0     ||     Sigma = 1E300; Tau = 0"},
    ReadoutCase{"a huge scale", Mapping(0, 0, 1e300, 1), 3, 0, "X = 3;  Y = 0     ||     Sigma = 3E-300; Tau = 0"}));

TEST(CursorReadoutTest, FollowsTheDecimalSeparator) {
    const SeparatorScope point{U'.'};
    EXPECT_EQ(MoveMouse(Mapping(20, 174, 3, 1), 21, 174).text, "X = 21;  Y = 174     ||     Sigma = 0.3333; Tau = 0");
}

TEST(CursorReadoutTest, FollowsThePrecision) {
    const SeparatorScope comma{U','};
    // StressText yields just the part that follows the position, its leading bars included.
    EXPECT_EQ(CursorReadout::StressText(21, 174, Mapping(20, 174, 3, 1), DisplaySettings{6, 2}),
              "     ||     Sigma = 0,333333; Tau = 0");
}

struct ZeroScaleCase {
    std::string_view what;
    ViewMapping mapping;
    std::int32_t x, y;
    // The whole text expected: without both quotients the line ends after Y, with no bars and no
    // stress.
    std::string_view position;
    std::string_view error;
};

void PrintTo(const ZeroScaleCase& c, std::ostream* os) {
    *os << c.what << ": mouse (" << c.x << ", " << c.y << "), sx = " << c.mapping.sx << ", sy = " << c.mapping.sy;
}

class ZeroScaleReadoutTest : public ::testing::TestWithParam<ZeroScaleCase> {};

TEST_P(ZeroScaleReadoutTest, KeepsThePositionAndRaises) {
    const SeparatorScope comma{U','};
    const StatusLine line = MoveMouse(GetParam().mapping, GetParam().x, GetParam().y);
    EXPECT_EQ(line.text, GetParam().position);
    EXPECT_EQ(line.error, GetParam().error);
}

// A non-zero distance over 0 is a division by zero, and 0 over 0 an invalid operation. In the last
// case Sigma is 0 / 0 and Tau 174 / 0, so the invalid operation shows that Sigma is worked out
// first. A scale of -0 counts as zero: -20 / -0 fails like any other distance.
INSTANTIATE_TEST_SUITE_P(Cases, ZeroScaleReadoutTest, ::testing::Values(
    ZeroScaleCase{"sx = 0 off the origin column", Mapping(20, 174, 0, 1), 120, 74, "X = 120;  Y = 74",
                  Checked::DivisionByZeroMessage},
    ZeroScaleCase{"sx = 0 on the origin column", Mapping(20, 174, 0, 1), 20, 74, "X = 20;  Y = 74",
                  Checked::InvalidOperationMessage},
    ZeroScaleCase{"sy = 0 off the origin row", Mapping(20, 174, 1, 0), 120, 74, "X = 120;  Y = 74",
                  Checked::DivisionByZeroMessage},
    ZeroScaleCase{"sy = 0 on the origin row", Mapping(20, 174, 1, 0), 120, 174, "X = 120;  Y = 174",
                  Checked::InvalidOperationMessage},
    ZeroScaleCase{"sx = -0", Mapping(20, 174, -0.0, 1), 0, 0, "X = 0;  Y = 0", Checked::DivisionByZeroMessage},
    ZeroScaleCase{"both zero: the σ quotient fails first", Mapping(20, 174, 0, 0), 20, 0, "X = 20;  Y = 0",
                  Checked::InvalidOperationMessage}));

}  // namespace
}  // namespace tensora
