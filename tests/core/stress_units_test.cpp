/*
 * Checks stress unit conversion from both ends: a hand-written table pins each listed unit's text
 * key and its size in pascals, and further tests run Convert on known values, on chains of units
 * and past the range of long double. The table catches a wrong factor, which a round trip would
 * cancel out.
 */
#include "core/stress_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include "core/errors.h"

namespace tensora {
namespace {

struct FactorCase {
    StressUnit unit;
    std::string_view key;
    long double pascals;
};
void PrintTo(const FactorCase& c, std::ostream* out) { *out << c.key; }

class StressUnitFactorTest : public ::testing::TestWithParam<FactorCase> {};

// The defined factors, written out independently of the code's own constants.
TEST_P(StressUnitFactorTest, HasTheDefinedFactorAndKey) {
    const FactorCase& c = GetParam();
    EXPECT_EQ(StressUnits::Key(c.unit), c.key);
    // FromKey returns an optional; an empty one compares unequal to the unit, so an unknown key
    // fails here without being dereferenced.
    EXPECT_EQ(StressUnits::FromKey(c.key), c.unit);
    // Doubles next to 1 lie at least 1e-16 away, so the quotient must round to exactly 1.
    EXPECT_NEAR(static_cast<double>(StressUnits::PascalsPer(c.unit) / c.pascals), 1.0, 1e-18);
}

// Rows are listed by hand: a unit added to StressUnits::All joins the chain test by itself but
// needs its own row here.
INSTANTIATE_TEST_SUITE_P(
    EveryUnit, StressUnitFactorTest,
    ::testing::Values(FactorCase{StressUnit::MPa, "MPa", 1e6L}, FactorCase{StressUnit::kPa, "kPa", 1e3L},
                      FactorCase{StressUnit::Pa, "Pa", 1}, FactorCase{StressUnit::KgfPerCm2, "kgf/cm2", 98066.5L},
                      FactorCase{StressUnit::Psi, "psi", 6894.757293168361L},
                      FactorCase{StressUnit::Ksi, "ksi", 6894757.293168361L}));

TEST(StressUnitsTest, UnknownKeysAreRefused) {
    // Near misses in case, trailing space and superscript show that keys match exactly.
    for (const std::string_view key : {"", "mpa", "MPa ", "kgf/cm²", "bar"}) {
        EXPECT_FALSE(StressUnits::FromKey(key).has_value()) << key;
    }
}

TEST(StressUnitsTest, PublishedConversionsHold) {
    // 1 ksi = 6,894757 MPa; 1 кгс/см² = 0,0980665 МПа; 100 МПа = 14 503,77 psi.
    EXPECT_NEAR(static_cast<double>(StressUnits::Convert(1, StressUnit::Ksi, StressUnit::MPa)), 6.894757293168361,
                1e-15);
    EXPECT_NEAR(static_cast<double>(StressUnits::Convert(1, StressUnit::KgfPerCm2, StressUnit::MPa)), 0.0980665, 1e-17);
    EXPECT_NEAR(static_cast<double>(StressUnits::Convert(100, StressUnit::MPa, StressUnit::Psi)), 14503.77377302, 1e-8);
    EXPECT_EQ(StressUnits::Convert(-1000, StressUnit::MPa, StressUnit::kPa), -1e6L);
}

TEST(StressUnitsTest, ChainsThroughEveryUnitComeBackWithinRounding) {
    for (const StressUnit via : StressUnits::All) {
        for (const StressUnit other : StressUnits::All) {
            const long double start = -1234.5678L;
            const long double back = StressUnits::Convert(
                StressUnits::Convert(StressUnits::Convert(start, StressUnit::MPa, via), via, other), other,
                StressUnit::MPa);
            EXPECT_LE(std::fabs(static_cast<double>((back - start) / start)), 1e-14);
        }
    }
}

TEST(StressUnitsTest, OverflowIsAnArithmeticError) {
    // 1e4930 MPa would be 1e4936 Pa, above the 80-bit long double maximum of about 1.19e4932.
    EXPECT_THROW(StressUnits::Convert(1e4930L, StressUnit::MPa, StressUnit::Pa), ArithmeticError);
}

}  // namespace
}  // namespace tensora
