#include "tests/core/reference_decimal_digits.h"

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

// Exact decimal expansions on big integers of its own, and the reading of a decimal found by comparing it with
// them: no step rounds the way the program's conversion does.
namespace tensora::ReferenceDecimalDigits {

using DecimalDigits::Expansion;

namespace {

static_assert(LDBL_MANT_DIG == 64, "the conversions assume the 80-bit extended format");

constexpr int SignificandBits = LDBL_MANT_DIG;
// Binary exponent of the lowest bit of the smallest subnormal.
constexpr std::int64_t LowestBitExponent = LDBL_MIN_EXP - LDBL_MANT_DIG;  // -16445

class BigUint {
public:
    explicit BigUint(std::uint64_t value = 0) {
        while (value != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool IsZero() const { return m_limbs.empty(); }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) m_limbs.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    // Multiplies by base^exponent; base^step must fit 32 bits.
    void MultiplyByPower(std::uint32_t base, std::int64_t exponent) {
        std::uint32_t stepFactor = 1;
        int step = 0;
        while (std::uint64_t{stepFactor} * base <= 0xFFFFFFFFu) {
            stepFactor *= base;
            ++step;
        }
        for (; exponent >= step; exponent -= step) MultiplyAdd(stepFactor, 0);
        for (; exponent > 0; --exponent) MultiplyAdd(base, 0);
    }

    void ShiftLeft(std::int64_t bits) {
        if (IsZero() || bits == 0) return;
        const auto limbShift = static_cast<std::size_t>(bits / 32);
        const int bitShift = static_cast<int>(bits % 32);
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - bitShift);
                limb = (limb << bitShift) | carry;
                carry = next;
            }
            if (carry != 0) m_limbs.push_back(carry);
        }
        m_limbs.insert(m_limbs.begin(), limbShift, 0u);
    }

    std::uint32_t DivideSmall(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    std::string ToDecimal() const {
        BigUint rest = *this;
        std::string reversed;
        while (!rest.IsZero()) {
            std::uint32_t chunk = rest.DivideSmall(1000000000u);
            for (int i = 0; i < 9; ++i) {
                reversed.push_back(static_cast<char>('0' + chunk % 10));
                chunk /= 10;
            }
        }
        while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void Trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
    }

    std::vector<std::uint32_t> m_limbs;  // least significant first, no zero on top
};

// The exact decimal expansion of x × 2^exponent2 for x greater than zero.
Expansion ExactDecimal(BigUint scaled, std::int64_t exponent2) {
    std::int64_t exponent10 = 0;
    if (exponent2 >= 0) {
        scaled.ShiftLeft(exponent2);
    } else {
        // m × 2^-k = m × 5^k × 10^-k
        scaled.MultiplyByPower(5, -exponent2);
        exponent10 = exponent2;
    }
    Expansion result;
    result.digits = scaled.ToDecimal();
    result.exponent = static_cast<std::int64_t>(result.digits.size()) + exponent10;
    while (result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// Cuts the digits to count significant ones with ties to even; a carry out of the first digit gives "1" and
// raises the exponent.
void RoundTiesToEven(Expansion& number, std::size_t count) {
    std::string& digits = number.digits;
    if (digits.size() <= count) return;
    const char next = digits[count];
    bool up = next >= '5';
    if (next == '5') {
        const bool beyondHalf = digits.find_first_not_of('0', count + 1) != std::string::npos;
        const bool lastOdd = ((digits[count - 1] - '0') & 1) != 0;
        up = beyondHalf || lastOdd;
    }
    digits.resize(count);
    if (up) {
        std::size_t i = count;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits = "1";
            ++number.exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The exponent of the lowest significand bit of a finite value of at least zero, never below the smallest
// subnormal's.
std::int64_t LowestBitOf(long double value) {
    return value == 0 ? LowestBitExponent
                      : std::max<std::int64_t>(std::ilogb(value) - (SignificandBits - 1), LowestBitExponent);
}

bool OddSignificand(long double value) {
    return (static_cast<std::uint64_t>(std::ldexp(value, static_cast<int>(-LowestBitOf(value)))) & 1u) != 0;
}

// The order of two exact decimals 0.digits × 10^exponent, their digits without leading or trailing zeros.
int Compare(const Expansion& a, const Expansion& b) {
    if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
    const int order = a.digits.compare(b.digits);
    return (order > 0) - (order < 0);
}

// Somewhere near the value: the C library's reading of its first digits, which the search then corrects.
long double FirstGuess(const Expansion& exact) {
    const std::string text =
        "0." + exact.digits.substr(0, 40) + "e" + std::to_string(std::clamp<std::int64_t>(exact.exponent, -6000, 6000));
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const long double guess = strtold_l(text.c_str(), nullptr, c);
    return std::isfinite(guess) ? guess : LDBL_MAX;
}

}  // namespace

// The nearest long double is found without rounding any bits: a first guess is moved to its neighbour for as long
// as the exact value lies beyond the halfway point between the two (at the halfway point itself, to the one whose
// significand is even), every comparison made on exact decimal expansions.
std::optional<long double> ToLongDouble(std::string_view digits, std::int64_t exponent10) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent10;
    }
    if (digits.empty()) return 0.0L;
    const Expansion exact{std::string(digits), static_cast<std::int64_t>(digits.size()) + exponent10};
    // From the point halfway above the largest value on (a tie rounds to the odd largest significand's even
    // neighbour, which is out of range), the value overflows.
    static const Expansion overflowPoint = HalfwayAbove(LDBL_MAX);
    if (Compare(exact, overflowPoint) >= 0) return std::nullopt;

    long double value = FirstGuess(exact);
    for (;;) {
        const int aboveUpper = Compare(exact, HalfwayAbove(value));
        if (aboveUpper > 0 || (aboveUpper == 0 && OddSignificand(value))) {
            value = std::nextafter(value, LDBL_MAX);
            continue;
        }
        if (value > 0) {
            const long double lower = std::nextafter(value, 0.0L);
            const int aboveLower = Compare(exact, HalfwayAbove(lower));
            if (aboveLower < 0 || (aboveLower == 0 && OddSignificand(value))) {
                value = lower;
                continue;
            }
        }
        return value;
    }
}

Expansion ExactExpansion(long double positive) {
    int binaryExponent = 0;
    const long double fraction = std::frexp(positive, &binaryExponent);
    // The 64-bit significand as an integer m, with positive = m × 2^exponent2. The fraction lies in [0.5, 1),
    // so m is below 2^64 wherever long doubles keep their 64 bits; where they are computed in double precision
    // (valgrind) the fraction can round up to 1, and 2^64 is 2^63 one binary place higher.
    long double scaledFraction = std::ldexp(fraction, SignificandBits);
    if (!(scaledFraction < 0x1p64L)) {
        scaledFraction = 0x1p63L;
        ++binaryExponent;
    }
    auto significand = static_cast<std::uint64_t>(scaledFraction);
    std::int64_t exponent2 = std::int64_t{binaryExponent} - SignificandBits;
    while ((significand & 1u) == 0) {
        significand >>= 1;
        ++exponent2;
    }
    return ExactDecimal(BigUint(significand), exponent2);
}

Expansion Expand(long double positive) {
    Expansion number = ExactExpansion(positive);
    RoundTiesToEven(number, DecimalDigits::ExpansionDigits);
    return number;
}

Expansion HalfwayAbove(long double value) {
    // value = m × 2^q with q the exponent of the lowest significand bit, never below the smallest subnormal's;
    // the halfway point is (2m + 1) × 2^(q - 1).
    const std::int64_t q = LowestBitOf(value);
    const long double m = std::ldexp(value, static_cast<int>(-q));
    if (!(m >= 0 && m < 0x1p64L)) throw std::invalid_argument("HalfwayAbove needs a finite value of at least zero");
    BigUint halfway(static_cast<std::uint64_t>(m));
    halfway.MultiplyAdd(2, 1);
    return ExactDecimal(halfway, q - 1);
}

}  // namespace tensora::ReferenceDecimalDigits
