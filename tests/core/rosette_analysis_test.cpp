/*
 * Turns the typed texts of a strain-gauge rosette and its material into strains, principal strains
 * and stresses, and compares them with published or hand-worked numbers. Rosette and Aluminium
 * build the input texts, and RosetteAnalyses::Read answers with either an analysis or a list of
 * bad fields and a message. The refusals run from one parameter table through RosetteRefusalTest.
 * Each test sets the decimal separator before it calls Read, because the texts are parsed under
 * that process-wide setting.
 */
#include "core/rosette_analysis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "separator_scope.h"

namespace tensora {
namespace {

// E = 70 GPa written in МПа, μ = 0.33.
LimitTexts Aluminium() { return {"160", "160", "0.33", "70000"}; }

// The type sits beside the angle texts because Read uses those texts for a Custom rosette only; a
// Rectangular or Delta one brings its own angles, so its texts may be arbitrary or blank.
RosetteTexts Rosette(RosetteType type, std::array<std::string, 3> angles, std::array<std::string, 3> readings) {
    return {type, std::move(angles), std::move(readings)};
}

// The published 0°/45°/90° rosette: 770, 1180, −350 µε on aluminium.
TEST(RosetteAnalysisTest, thePublishedRectangularRosetteGivesItsStrainsAndStresses) {
    const SeparatorScope point(U'.');
    const RosetteReading reading =
        RosetteAnalyses::Read(CalculationFile::DefaultRosette(), Aluminium(), StressUnit::MPa);
    // Stops here on a refusal and prints its message, since the next line dereferences the
    // optional.
    ASSERT_TRUE(reading.analysis) << reading.message;
    const RosetteAnalysis& a = *reading.analysis;
    EXPECT_NEAR(a.strain.epsX, 770, 1e-9);
    EXPECT_NEAR(a.strain.epsY, -350, 1e-9);
    // At 0°/45°/90° the shear strain is 2εb − εa − εc = 2360 − 770 + 350 = 1940.
    EXPECT_NEAR(a.strain.gammaXY, 1940, 1e-9);
    // The exact value is 210 + √(560² + 970²) = 1330.045, so the tolerance of 0.05 only just
    // admits the published 1330.
    EXPECT_NEAR(a.principal.eps1, 1330.0, 0.05);
    EXPECT_NEAR(a.principal.angleDeg, 30.0, 0.05);
    EXPECT_NEAR(a.sigma1, 80.89, 0.005);
    // σ1's direction is ε1's, and σ1 + σ2 = σx + σy.
    EXPECT_NEAR(a.sigmaAngleDeg, a.principal.angleDeg, 1e-9);
    EXPECT_NEAR(a.sigma1 + a.sigma2, a.stress.sigmaX + a.stress.sigmaY, 1e-9);
    // Exact comparison: in plane stress σz is zero by assumption, not the result of rounding
    // arithmetic.
    EXPECT_EQ(a.stress.sigmaZ, 0);
}

// By hand for 0°/60°/120° reading 400, 100, −200 µε with E = 200 000 МПа, μ = 0.3: εx = εa, εy = (2(εb + εc) − εa)
// / 3 = −200, γxy = 2(εb − εc) / √3 = 346.41; εc = 100, R = 346.41, θ1 = ½·atan(346.41 / 600) = 15°;
// σx = E / (1 − μ²)·(εx + μεy) = 74.725, σy = −17.582, τxy = E / (2(1 + μ))·γxy = 26.647, σ1 = 81.865.
TEST(RosetteAnalysisTest, aDeltaRosetteAgreesWithTheHandCalculation) {
    const SeparatorScope point(U'.');
    // 7, 8 and 9 are valid numbers that differ from 0, 60 and 120, so an analysis that used the
    // texts would show it.
    const RosetteTexts delta = Rosette(RosetteType::Delta, {"7", "8", "9"}, {"400", "100", "-200"});
    const RosetteReading reading = RosetteAnalyses::Read(delta, {"160", "160", "0.3", "200000"}, StressUnit::MPa);
    ASSERT_TRUE(reading.analysis) << reading.message;
    const RosetteAnalysis& a = *reading.analysis;
    // The type's angles, not the texts it keeps for any three.
    EXPECT_EQ(a.gauges.anglesDeg, (std::array<double, 3>{0, 60, 120}));
    EXPECT_NEAR(a.strain.epsX, 400, 1e-9);
    EXPECT_NEAR(a.strain.epsY, -200, 1e-9);
    EXPECT_NEAR(a.strain.gammaXY, 346.410, 0.001);
    EXPECT_NEAR(a.principal.eps1, 446.410, 0.001);
    // The other end of the circle: εc − R = 100 − 346.41.
    EXPECT_NEAR(a.principal.eps2, -246.410, 0.001);
    EXPECT_NEAR(a.principal.angleDeg, 15, 1e-9);
    EXPECT_NEAR(a.stress.sigmaX, 74.725, 0.001);
    EXPECT_NEAR(a.stress.sigmaY, -17.582, 0.001);
    EXPECT_NEAR(a.stress.tauXY, 26.647, 0.001);
    EXPECT_NEAR(a.sigma1, 81.865, 0.001);
    EXPECT_NEAR(a.sigmaAngleDeg, 15, 1e-9);
}

// The published state again with its gauges listed in another order. Each reading stays with its
// own angle (−350 at 90°, 770 at 0°, 1180 at 45°), so the strains must come out unchanged.
TEST(RosetteAnalysisTest, anyThreeAnglesAreReadFromTheirTexts) {
    const SeparatorScope point(U'.');
    const RosetteTexts custom = Rosette(RosetteType::Custom, {"90", "0", "45"}, {"-350", "770", "1180"});
    const RosetteReading reading = RosetteAnalyses::Read(custom, Aluminium(), StressUnit::MPa);
    ASSERT_TRUE(reading.analysis) << reading.message;
    EXPECT_NEAR(reading.analysis->strain.epsX, 770, 1e-9);
    EXPECT_NEAR(reading.analysis->strain.gammaXY, 1940, 1e-9);
}

// E not taken up is 200 000 МПа in the unit: in kPa the stresses come out in kPa.
TEST(RosetteAnalysisTest, aMaterialWithoutEUsesTheSteelsInTheUnit) {
    const SeparatorScope point(U'.');
    // The fourth text is E; nullopt means that none was given, which differs from a text that
    // fails to parse.
    const LimitTexts noModulus{"160", "160", "0.3", std::nullopt};
    const RosetteReading mpa = RosetteAnalyses::Read(CalculationFile::DefaultRosette(), noModulus, StressUnit::MPa);
    const RosetteReading kpa = RosetteAnalyses::Read(CalculationFile::DefaultRosette(), noModulus, StressUnit::kPa);
    ASSERT_TRUE(mpa.analysis && kpa.analysis);
    EXPECT_EQ(mpa.analysis->material.youngModulus, 200000);
    // The strains are the same in both readings, so the stresses scale with E alone: 200 000 МПа
    // is 200 000 000 kPa, hence the factor 1000.
    EXPECT_NEAR(kpa.analysis->sigma1, mpa.analysis->sigma1 * 1000, 1e-6);
}

struct RefusalCase {
    RosetteTexts rosette;
    LimitTexts material;
    // Compared as a vector, so the order counts too. Empty when each text reads well but the
    // calculation itself fails.
    std::vector<RosetteField> badFields;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase. It names the input when a case fails.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.rosette.angles[0] << "/" << c.rosette.angles[1] << "/" << c.rosette.angles[2] << " reading "
        << c.rosette.readings[0] << ", " << c.rosette.readings[1] << ", " << c.rosette.readings[2]
        << "; E = " << c.material.youngModulus.value_or("none") << ", μ = " << c.material.poissonRatio;
}

class RosetteRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RosetteRefusalTest, namesTheFieldsAndSaysWhy) {
    const SeparatorScope point(U'.');
    const RosetteReading reading = RosetteAnalyses::Read(GetParam().rosette, GetParam().material, StressUnit::MPa);
    // A refusal leaves no analysis behind, not even a partial one.
    EXPECT_FALSE(reading.analysis);
    EXPECT_EQ(reading.badFields, GetParam().badFields);
    EXPECT_EQ(reading.message, GetParam().message);
}

const std::array<std::string, 3> Readings{"770", "1180", "-350"};
using F = RosetteField;

// The blank angles of the rectangular case are not reported, only its blank reading. A direction
// repeats after 180°, so 180.5° lies 0.5° from 0°, under the 1° limit, and the three angles are
// named together. In the last case each reading fits a double, but 2εb − εa − εc = −4E308 does
// not, so the message comes without a field.
INSTANTIATE_TEST_SUITE_P(
    Fields, RosetteRefusalTest,
    ::testing::Values(
        RefusalCase{Rosette(RosetteType::Custom, {"0", "x", "90"}, Readings), Aluminium(), {F::AngleB},
                    "θb: не число"},
        RefusalCase{Rosette(RosetteType::Rectangular, {"", "", ""}, {"770", "", "-350"}), Aluminium(),
                    {F::ReadingB}, "εb: не число"},
        RefusalCase{CalculationFile::DefaultRosette(), {"160", "160", "0.33", "0"}, {F::YoungModulus},
                    "E должен быть числом больше 0"},
        RefusalCase{CalculationFile::DefaultRosette(), {"160", "160", "0.6", "70000"}, {F::PoissonRatio},
                    "μ должен быть числом от 0 до 0.5"},
        RefusalCase{Rosette(RosetteType::Custom, {"0", "45", "180.5"}, Readings), Aluminium(),
                    {F::AngleA, F::AngleB, F::AngleC}, "Направления двух тензодатчиков различаются меньше чем на 1°"},
        RefusalCase{Rosette(RosetteType::Rectangular, {}, {"1E308", "-1E308", "1E308"}), Aluminium(), {},
                    "Деформированное состояние не вычисляется: числа выходят за пределы представимых"}));

}  // namespace
}  // namespace tensora
