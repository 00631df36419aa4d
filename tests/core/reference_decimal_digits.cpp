#include "tests/core/reference_decimal_digits.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

// The conversions as core/decimal_digits computed them on big integers of its own. New here are only the split
// of ExactDecimal out of the expansion, the rounding to ExpansionDigits (which core/number_text did itself)
// and HalfwayAbove.
namespace tensora::ReferenceDecimalDigits {

using DecimalDigits::Expansion;

namespace {

static_assert(LDBL_MANT_DIG == 64, "the conversions assume the 80-bit extended format");

constexpr int SignificandBits = LDBL_MANT_DIG;
// Binary exponent of the lowest bit of the smallest subnormal, and of the top bit of the largest value.
constexpr std::int64_t LowestBitExponent = LDBL_MIN_EXP - LDBL_MANT_DIG;  // -16445
constexpr std::int64_t HighestBitExponent = LDBL_MAX_EXP - 1;             // 16383
// Below 10^-4951 a value is under half the smallest subnormal (about 1.8e-4951) and rounds to zero.
constexpr std::int64_t ZeroBelowPowerOfTen = -4951;
// No halfway point between two long doubles has more significant digits than this (5^16446 has 11496);
// keeping this many digits and a sticky one for the rest rounds exactly like the full text.
constexpr std::size_t KeptDigits = 11600;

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

    void ShiftRightOne() {
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint32_t high = i + 1 < m_limbs.size() ? m_limbs[i + 1] << 31 : 0u;
            m_limbs[i] = (m_limbs[i] >> 1) | high;
        }
        Trim();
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

    // this -= other; other must not be greater.
    void Subtract(const BigUint& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            std::int64_t difference =
                std::int64_t{m_limbs[i]} - borrow - (i < other.m_limbs.size() ? std::int64_t{other.m_limbs[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            if (difference < 0) difference += std::int64_t{1} << 32;
            m_limbs[i] = static_cast<std::uint32_t>(difference);
        }
        Trim();
    }

    friend bool operator>=(const BigUint& a, const BigUint& b) {
        if (a.m_limbs.size() != b.m_limbs.size()) return a.m_limbs.size() > b.m_limbs.size();
        for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
            if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] > b.m_limbs[i];
        }
        return true;
    }

    std::int64_t BitLength() const {
        if (IsZero()) return 0;
        std::uint32_t top = m_limbs.back();
        std::int64_t bits = static_cast<std::int64_t>(m_limbs.size() - 1) * 32;
        while (top != 0) {
            ++bits;
            top >>= 1;
        }
        return bits;
    }

    bool Bit(std::int64_t index) const {
        const auto limb = static_cast<std::size_t>(index / 32);
        return limb < m_limbs.size() && ((m_limbs[limb] >> (index % 32)) & 1u) != 0;
    }

    bool AnyBitBelow(std::int64_t index) const {
        const auto fullLimbs = static_cast<std::size_t>(index / 32);
        for (std::size_t i = 0; i < fullLimbs && i < m_limbs.size(); ++i) {
            if (m_limbs[i] != 0) return true;
        }
        const int rest = static_cast<int>(index % 32);
        return rest != 0 && fullLimbs < m_limbs.size() && (m_limbs[fullLimbs] & ((1u << rest) - 1)) != 0;
    }

    // Bits from..from+63 as an integer.
    std::uint64_t Bits64(std::int64_t from) const {
        std::uint64_t result = 0;
        for (int i = 63; i >= 0; --i) result = (result << 1) | (Bit(from + i) ? 1u : 0u);
        return result;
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

BigUint FromDigits(std::string_view digits) {
    BigUint value;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = 0; j < count; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + j] - '0');
            scale *= 10;
        }
        value.MultiplyAdd(scale, chunk);
    }
    return value;
}

// The long double nearest to (x + a fraction that is non-zero when sticky) × 2^exponent2, ties to even;
// x is not zero, and when sticky is set x carries at least one bit below the kept ones.
std::optional<long double> RoundBinary(const BigUint& x, bool sticky, std::int64_t exponent2) {
    const std::int64_t topExponent = x.BitLength() - 1 + exponent2;
    std::int64_t lowExponent = std::max(topExponent - (SignificandBits - 1), LowestBitExponent);
    const std::int64_t dropped = lowExponent - exponent2;
    std::uint64_t kept = 0;
    if (dropped <= 0) {
        kept = x.Bits64(0);  // fits: at most 64 bits, and the value is exact
        lowExponent = exponent2;
    } else {
        kept = x.Bits64(dropped);
        const bool roundBit = x.Bit(dropped - 1);
        const bool below = sticky || x.AnyBitBelow(dropped - 1);
        if (roundBit && (below || (kept & 1u) != 0)) {
            ++kept;
            if (kept == 0) {  // carried out of the 64 bits
                kept = std::uint64_t{1} << 63;
                ++lowExponent;
            }
        }
    }
    if (kept == 0) return 0.0L;
    std::int64_t keptBits = 0;
    for (std::uint64_t k = kept; k != 0; k >>= 1) ++keptBits;
    if (keptBits - 1 + lowExponent > HighestBitExponent) return std::nullopt;
    return std::ldexp(static_cast<long double>(kept), static_cast<int>(lowExponent));
}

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

}  // namespace

std::optional<long double> ToLongDouble(std::string_view digits, std::int64_t exponent10) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent10;
    }
    if (digits.empty()) return 0.0L;

    // value = 0.digits × 10^(digitCount + exponent10)
    const auto digitCount = static_cast<std::int64_t>(digits.size());
    if (digitCount + exponent10 - 1 > LDBL_MAX_10_EXP) return std::nullopt;
    if (digitCount + exponent10 < ZeroBelowPowerOfTen) return 0.0L;

    std::string shortened;
    if (digits.size() > KeptDigits) {
        // The dropped tail ends in a non-zero digit, so it is never zero.
        exponent10 += static_cast<std::int64_t>(digits.size() - KeptDigits) - 1;
        shortened.assign(digits.substr(0, KeptDigits));
        shortened.push_back('1');
        digits = shortened;
    }

    BigUint numerator = FromDigits(digits);
    if (exponent10 >= 0) {
        numerator.MultiplyByPower(10, exponent10);
        return RoundBinary(numerator, false, 0);
    }

    // numerator / 10^-exponent10, as a quotient of 66 to 68 bits scaled by 2^-shift and a sticky remainder.
    BigUint denominator(1);
    denominator.MultiplyByPower(10, -exponent10);
    const std::int64_t shift = SignificandBits + 3 + denominator.BitLength() - numerator.BitLength();
    if (shift >= 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    constexpr int QuotientBits = SignificandBits + 5;
    denominator.ShiftLeft(QuotientBits - 1);
    BigUint quotient;
    for (int bit = QuotientBits - 1; bit >= 0; --bit) {
        const bool set = numerator >= denominator;
        if (set) numerator.Subtract(denominator);
        quotient.ShiftLeft(1);
        quotient.MultiplyAdd(1, set ? 1u : 0u);
        denominator.ShiftRightOne();
    }
    return RoundBinary(quotient, !numerator.IsZero(), -shift);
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
    const std::int64_t q = value == 0
                               ? LowestBitExponent
                               : std::max<std::int64_t>(std::ilogb(value) - (SignificandBits - 1), LowestBitExponent);
    const long double m = std::ldexp(value, static_cast<int>(-q));
    if (!(m >= 0 && m < 0x1p64L)) throw std::invalid_argument("HalfwayAbove needs a finite value of at least zero");
    BigUint halfway(static_cast<std::uint64_t>(m));
    halfway.MultiplyAdd(2, 1);
    return ExactDecimal(halfway, q - 1);
}

}  // namespace tensora::ReferenceDecimalDigits
