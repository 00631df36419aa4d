/*
 * Pins down the checked long double arithmetic from both sides: which operands raise
 * ArithmeticError and with what text, and which values come back when nothing is raised. Faults,
 * stores into a double and rounding to an integer are tables of cases run row by row through
 * parameterised tests; plain tests cover underflow, extended precision and the angle functions.
 * The expected values rely on a long double with a 64-bit significand.
 */
#include "core/checked_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "core/number_text.h"

namespace tensora {
namespace {

// One past the largest int64 value. Just below it a 64-bit significand steps by 0.5, so the tables
// can write 2^63 - 0.5 and 2^63 - 1.5 exactly.
constexpr long double TwoTo63 = 0x1p63L;
// Halfway between DBL_MAX and 2^1024, where a store into a double starts to round to infinity.
constexpr long double DoubleHalfway = static_cast<long double>(DBL_MAX) + 0x1p970L;

// --- Faults ---

struct FaultCase {
    std::string name;
    std::function<void()> operation;
    std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name << " -> \"" << c.message << "\""; }

class CheckedFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedFaultTest, RaisesTheMessageTheUserSees) {
    try {
        GetParam().operation();
        // By default FAIL records the failure and returns, so the catch below never sees it. An
        // exception of another type escapes the body and fails the row as well.
        FAIL() << "no ArithmeticError";
    } catch (const ArithmeticError& error) {
        EXPECT_STREQ(error.what(), GetParam().message.c_str());
    }
}

// The range of rounded results is symmetric: -2^63 is an int64 value, yet its row expects a fault.
// 2^63 - 0.5 lies between the odd 2^63 - 1 and the even 2^63, so the tie goes up and out of range.
INSTANTIATE_TEST_SUITE_P(Invalid, CheckedFaultTest, ::testing::Values(
    FaultCase{"0 / 0", [] { Checked::Divide(0.0L, 0.0L); }, "Invalid floating point operation"},
    FaultCase{"-0 / 0", [] { Checked::Divide(-0.0L, 0.0L); }, "Invalid floating point operation"},
    FaultCase{"sqrt(-1)", [] { Checked::Sqrt(-1.0L); }, "Invalid floating point operation"},
    FaultCase{"sqrt(-smallest subnormal)",
              [] { Checked::Sqrt(-std::numeric_limits<long double>::denorm_min()); },
              "Invalid floating point operation"},
    FaultCase{"round 2^63", [] { Checked::RoundToInt64(TwoTo63); }, "Invalid floating point operation"},
    FaultCase{"round -2^63", [] { Checked::RoundToInt64(-TwoTo63); }, "Invalid floating point operation"},
    FaultCase{"round 2^63 - 0.5 (ties up to 2^63)", [] { Checked::RoundToInt64(TwoTo63 - 0.5L); },
              "Invalid floating point operation"},
    FaultCase{"round 1E300", [] { Checked::RoundToInt64(1e300L); }, "Invalid floating point operation"}));

// A nonzero dividend, however small, is told apart from 0 / 0, and the sign of either operand
// leaves the message unchanged.
INSTANTIATE_TEST_SUITE_P(DivisionByZero, CheckedFaultTest, ::testing::Values(
    FaultCase{"1 / 0", [] { Checked::Divide(1.0L, 0.0L); }, "Floating point division by zero"},
    FaultCase{"-1 / 0", [] { Checked::Divide(-1.0L, 0.0L); }, "Floating point division by zero"},
    FaultCase{"1 / -0", [] { Checked::Divide(1.0L, -0.0L); }, "Floating point division by zero"},
    FaultCase{"tiny / 0", [] { Checked::Divide(LDBL_MIN, 0.0L); }, "Floating point division by zero"}));

// The stored values are finite as long doubles and overflow on narrowing alone. Doubles just below
// 2^1024 are 2^971 apart, so DBL_MAX + 2^970 is a tie; DBL_MAX has an odd significand, and ties to
// even take it to 2^1024.
INSTANTIATE_TEST_SUITE_P(Overflow, CheckedFaultTest, ::testing::Values(
    FaultCase{"max * 2", [] { Checked::Multiply(LDBL_MAX, 2.0L); }, "Floating point overflow"},
    FaultCase{"1E3000 * -1E3000", [] { Checked::Multiply(1e3000L, -1e3000L); }, "Floating point overflow"},
    FaultCase{"max + max", [] { Checked::Add(LDBL_MAX, LDBL_MAX); }, "Floating point overflow"},
    FaultCase{"-max - max", [] { Checked::Subtract(-LDBL_MAX, LDBL_MAX); }, "Floating point overflow"},
    FaultCase{"max / 0.5", [] { Checked::Divide(LDBL_MAX, 0.5L); }, "Floating point overflow"},
    FaultCase{"store 1E400", [] { Checked::StoreDouble(1e400L); }, "Floating point overflow"},
    FaultCase{"store -1E400", [] { Checked::StoreDouble(-1e400L); }, "Floating point overflow"},
    FaultCase{"store halfway above DBL_MAX", [] { Checked::StoreDouble(DoubleHalfway); },
              "Floating point overflow"},
    FaultCase{"store -halfway above DBL_MAX", [] { Checked::StoreDouble(-DoubleHalfway); },
              "Floating point overflow"}));

TEST(CheckedArithmeticTest, UnderflowIsSilent) {
    // About 3.4E-4932 squared is near 1E-9863, far below the smallest subnormal, so the product
    // becomes zero without a fault.
    EXPECT_EQ(Checked::Multiply(LDBL_MIN, LDBL_MIN), 0.0L);
    EXPECT_EQ(Checked::Divide(LDBL_MIN, 1e4000L), 0.0L);
    EXPECT_EQ(Checked::Subtract(LDBL_MIN, LDBL_MIN), 0.0L);
}

TEST(CheckedArithmeticTest, OrdinaryResultsAreExtendedPrecision) {
    EXPECT_EQ(Checked::Add(1.0L, 0x1p-63L), 0x1.0000000000000002p0L);  // would be lost in a double
    EXPECT_EQ(Checked::Divide(1.0L, 3.0L), 1.0L / 3.0L);
    EXPECT_EQ(Checked::Divide(0.0L, 5.0L), 0.0L);
    EXPECT_EQ(Checked::Sqrt(2.25L), 1.5L);
    EXPECT_EQ(Checked::Sqrt(0.0L), 0.0L);
    EXPECT_EQ(Checked::Multiply(-3.0L, 4.0L), -12.0L);
}

// --- Store into a double ---

struct StoreCase {
    std::string name;
    long double value;
    double stored;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name << " -> " << c.stored; }

class CheckedStoreDoubleTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(CheckedStoreDoubleTest, RoundsIntoTheDoubleRange) {
    const double stored = Checked::StoreDouble(GetParam().value);
    EXPECT_EQ(stored, GetParam().stored);
    // 0.0 == -0.0 holds, so the sign needs its own check: -1E-400 must become -0.0.
    EXPECT_EQ(std::signbit(stored), std::signbit(GetParam().stored));
}

// With the overflow rows these close in on the limit: DBL_MAX + 2^969 is under half a step and
// rounds back down, as does the last long double before DBL_MAX + 2^970, while the tie itself
// faults.
INSTANTIATE_TEST_SUITE_P(Values, CheckedStoreDoubleTest, ::testing::Values(
    StoreCase{"1,5", 1.5L, 1.5},
    StoreCase{"0,1 extended", 0.1L, 0.1},
    StoreCase{"1E-400", 1e-400L, 0.0},
    StoreCase{"-1E-400", -1e-400L, -0.0},
    StoreCase{"smallest double subnormal", static_cast<long double>(std::numeric_limits<double>::denorm_min()),
              std::numeric_limits<double>::denorm_min()},
    StoreCase{"DBL_MAX", static_cast<long double>(DBL_MAX), DBL_MAX},
    StoreCase{"-DBL_MAX", -static_cast<long double>(DBL_MAX), -DBL_MAX},
    StoreCase{"quarter ulp above DBL_MAX", static_cast<long double>(DBL_MAX) + 0x1p969L, DBL_MAX},
    StoreCase{"just below halfway", std::nextafter(DoubleHalfway, 0.0L), DBL_MAX},
    StoreCase{"minus just below halfway", -std::nextafter(DoubleHalfway, 0.0L), -DBL_MAX}));

// --- Rounding to an integer ---

struct RoundCase {
    long double value;
    std::int64_t rounded;
};

// At the stream's default six digits 2.4999999 and 2.5000001 would both print as 2.5.
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << NumberText::WriteGeneral(c.value, {18, 2}) << " -> " << c.rounded;
}

class CheckedRoundToInt64Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(CheckedRoundToInt64Test, RoundsToNearestTiesToEven) {
    EXPECT_EQ(Checked::RoundToInt64(GetParam().value), GetParam().rounded);
}

// Ties go to the even side: 2.5 gives 2 but 3.5 gives 4, and 2^63 - 1.5, which is
// 9223372036854775806.5, goes down to 9223372036854775806. 2^63 - 1 would not survive a pass
// through double, which rounds it to 2^63.
INSTANTIATE_TEST_SUITE_P(Values, CheckedRoundToInt64Test, ::testing::Values(
    RoundCase{2.5L, 2}, RoundCase{3.5L, 4}, RoundCase{-2.5L, -2}, RoundCase{-3.5L, -4},
    RoundCase{0.5L, 0}, RoundCase{-0.5L, 0}, RoundCase{1.5L, 2}, RoundCase{2.4999999L, 2},
    RoundCase{2.5000001L, 3}, RoundCase{-7.6L, -8}, RoundCase{0.0L, 0},
    RoundCase{TwoTo63 - 1024.0L, 9223372036854774784}, RoundCase{TwoTo63 - 1.0L, 9223372036854775807},
    RoundCase{-(TwoTo63 - 1.0L), -9223372036854775807}, RoundCase{TwoTo63 - 1.5L, 9223372036854775806}));

// --- Angles ---

TEST(CheckedAngleTest, PiIsTheExtendedValue) {
    EXPECT_EQ(Checked::Pi, std::numbers::pi_v<long double>);
    EXPECT_EQ(Checked::Pi, 0xc.90fdaa22168c235p-2L);
    EXPECT_EQ(NumberText::ParseDecimal("3,14159265358979323851"), Checked::Pi);
}

TEST(CheckedAngleTest, HugeArgumentsGiveZero) {
    // The cut-off includes 2^63 itself. Cosine gives 0 there too, not 1, so the pair is no longer
    // a point on the unit circle.
    for (const long double x : {TwoTo63, -TwoTo63, 1e30L, -1e4000L, LDBL_MAX}) {
        EXPECT_EQ(Checked::Sin(x), 0.0L) << "sin of " << static_cast<double>(x);
        EXPECT_EQ(Checked::Cos(x), 0.0L) << "cos of " << static_cast<double>(x);
    }
}

// Below the cut-off the angle is reduced, not taken as 0: sine and cosine still make a point on the circle.
TEST(CheckedAngleTest, ArgumentsJustBelow2To63AreReduced) {
    const long double x = TwoTo63 - 1024.0L;
    EXPECT_NEAR(static_cast<double>(Checked::Sin(x) * Checked::Sin(x) + Checked::Cos(x) * Checked::Cos(x)), 1.0, 1e-15);
}

// Differences are taken in extended precision; 1E-18 is a few units in the last place.
TEST(CheckedAngleTest, OrdinaryAngles) {
    constexpr long double Tolerance = 1e-18L;
    EXPECT_EQ(Checked::Sin(0.0L), 0.0L);
    EXPECT_EQ(Checked::Cos(0.0L), 1.0L);
    // Pi / 6 is itself rounded, so an exact 0.5 can't be demanded. EXPECT_NEAR takes doubles and
    // would round both sides first, hence the comparison by hand.
    EXPECT_LT(std::fabs(Checked::Sin(Checked::Pi / 6) - 0.5L), Tolerance);
    EXPECT_LT(std::fabs(Checked::Cos(Checked::Pi / 3) - 0.5L), Tolerance);
    EXPECT_LT(std::fabs(Checked::Cos(Checked::Pi) + 1.0L), Tolerance);
    EXPECT_LT(std::fabs(4 * Checked::ArcTan(1.0L) - Checked::Pi), Tolerance);
    EXPECT_LT(std::fabs(Checked::ArcTan(-1e4000L) + Checked::Pi / 2), Tolerance);
}

// The four quadrants, the axes and the origin; a negative zero on the negative x axis gives π, not −π.
TEST(CheckedAngleTest, ArcTan2CoversTheWholeTurn) {
    constexpr long double Tolerance = 1e-18L;
    const struct {
        long double y, x, angle;
    } cases[] = {{1, 1, Checked::Pi / 4},   {1, -1, 3 * Checked::Pi / 4}, {-1, -1, -3 * Checked::Pi / 4},
                 {-1, 1, -Checked::Pi / 4}, {0, -1, Checked::Pi},         {-0.0L, -1, Checked::Pi},
                 {1, 0, Checked::Pi / 2},   {-1, 0, -Checked::Pi / 2},    {0, 0, 0}};
    for (const auto& c : cases) {
        // For the row {-0.0, -1} an answer of −π would miss by 2π. A NaN result fails as well,
        // since a comparison with NaN is false.
        EXPECT_LT(std::fabs(Checked::ArcTan2(c.y, c.x) - c.angle), Tolerance)
            << static_cast<double>(c.y) << ", " << static_cast<double>(c.x);
    }
    // A NaN argument must raise, not travel on as a NaN angle.
    EXPECT_THROW(Checked::ArcTan2(std::numeric_limits<long double>::quiet_NaN(), 1), ArithmeticError);
}

}  // namespace
}  // namespace tensora
