/*
 * Checks strain analysis in both directions: strains from typed stresses, and stresses from typed
 * strains. Each reading takes the field texts, the material and a stress unit, and yields strains,
 * a spatial state and, on failure, a message with the bad fields. The report is then built from
 * that same reading, so numeric checks and text checks cover one result. A separator scope comes
 * first in each test, because the texts read and the texts expected use the same decimal sign.
 */
#include "core/strain_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/strain_report.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// The block of σx = 12 000, σy = −4 000, σz = −1 000 psi, E = 10 400 ksi, μ = 0.33, its plane the octahedral one.
const SpatialTexts Block{"12000", "-4000", "-1000", "0", "0", "0", {"1", "1", "1"}};
// The fourth text is E in the unit of the stresses, here 1.04E7 psi; the decimal points suit only
// the tests that set a point as separator.
const LimitTexts Steel{"160", "160", "0.33", "1.04E7"};

StrainTexts ByStresses() { return CalculationFile::DefaultStrain(); }

TEST(StrainAnalysisTest, theStressesGiveTheBlocksStrainsAndEnergy) {
    const SeparatorScope point(U'.');
    const StrainReading reading = StrainAnalyses::Read(Block, ByStresses(), Steel, StressUnit::Psi);
    // Stops the test here on failure, since the lines below dereference the strains.
    ASSERT_TRUE(reading.strains) << reading.message;
    // Hooke's law: (12000 − 0.33 · (−4000 − 1000)) / 10.4E6 = 13650 / 10.4E6. Strains are held as
    // plain ratios; only the texts are in µε.
    EXPECT_NEAR(reading.strains->strain.epsX, 1312.5e-6, 1e-15);
    // Along σ1 = σx, σ2 = σz, σ3 = σy.
    EXPECT_NEAR(reading.strains->principal[0], 1312.5e-6, 1e-15);
    EXPECT_NEAR(reading.strains->principal[1], -350e-6, 1e-15);
    // The smallest stress has the strain (−4000 − 0.33 · 11000) / 10.4E6.
    EXPECT_NEAR(reading.strains->principal[2], -7630 / 10.4e6, 1e-15);
    const std::vector<std::string> lines =
        StrainReport::Lines(reading, StrainGiven::Stresses, DisplaySettings{6, 2}, "psi");
    EXPECT_EQ(lines.at(0), "εx = 1312.5 µε;  εy = -733.654 µε;  εz = -350 µε");
    EXPECT_EQ(lines.at(1), "γxy = 0 µε;  γyz = 0 µε;  γzx = 0 µε");
    EXPECT_EQ(lines.at(2), "ε1 = 1312.5 µε;  ε2 = -350 µε;  ε3 = -733.654 µε (по направлениям σ1, σ2, σ3)");
    // u is half the sum of stress times strain, and uф is what remains: 9.51731 − 0.266987 =
    // 9.25032.
    EXPECT_EQ(lines.at(3), "θ = εx + εy + εz = 228.846 µε");
    // uоб = (1 − 2μ)(σx + σy + σz)² / (6E) = 0.34 · 7000² / 62.4E6.
    EXPECT_EQ(lines.at(4), "u = 9.51731 psi;  uоб = 0.266987 psi;  uф = 9.25032 psi");
}

// Strains typed in: the stresses follow by Hooke's law, and with them every result of the spatial state.
TEST(StrainAnalysisTest, theStrainsGiveTheStressesBack) {
    const SeparatorScope point(U'.');
    // Typed in µε. The long εy is −7630 / 10.4; the report's rounded −733.654 would move σx and σy
    // by more than the 1e-6 psi allowed below.
    const StrainTexts strains{StrainGiven::Strains, "1312.5", "-733.6538461538462", "-350", "0", "0", "0"};
    const StrainReading reading = StrainAnalyses::Read(Block, strains, Steel, StressUnit::Psi);
    ASSERT_TRUE(reading.spatial.analysis) << reading.message;
    EXPECT_NEAR(reading.spatial.analysis->tensor.sigmaX, 12000, 1e-6);
    EXPECT_NEAR(reading.spatial.analysis->tensor.sigmaY, -4000, 1e-6);
    EXPECT_NEAR(reading.spatial.analysis->result.principal[0], 12000, 1e-6);
    // The stress fields are not read: a text there that is no number stops nothing.
    SpatialTexts unread = Block;
    unread.sigmaX = "x";
    EXPECT_TRUE(StrainAnalyses::Read(unread, strains, Steel, StressUnit::Psi).spatial.analysis);
    const std::vector<std::string> lines =
        StrainReport::Lines(reading, StrainGiven::Strains, DisplaySettings{6, 2}, "psi");
    // With strains given, this third line holds the stresses found instead of the principal
    // strains.
    EXPECT_EQ(lines.at(2), "По закону Гука: σx = 12000 psi;  σy = -4000 psi;  σz = -1000 psi");
}

TEST(StrainAnalysisTest, aFieldThatDoesNotReadIsNamed) {
    const SeparatorScope comma(U',');
    const SpatialTexts block{"12000", "-4000", "-1000", "0", "0", "0", {"1", "1", "1"}};
    const LimitTexts material{"160", "160", "0,33", "1,04E7"};
    const struct {
        StrainTexts strain;
        LimitTexts material;
        std::vector<StrainField> bad;
        std::string message;
        // Whether the stress state survives the failure: typed stresses need neither E nor μ,
        // while typed strains give no stresses without them.
        bool spatialStands;
    } cases[] = {
        {{StrainGiven::Strains, "0", "abc", "0", "0", "0", "0"}, material, {StrainField::EpsY}, "εy: не число", false},
        {ByStresses(), {"160", "160", "0,33", "0"}, {StrainField::YoungModulus}, "E должен быть числом больше 0", true},
        {ByStresses(),
         {"160", "160", "0,6", "2E5"},
         {StrainField::PoissonRatio},
         "μ должен быть числом от 0 до 0,5",
         true},
        {{StrainGiven::Strains, "0", "0", "0", "0", "0", "0"},
         {"160", "160", "0,5", "2E5"},
         {StrainField::PoissonRatio},
         "При μ = 0,5 материал несжимаем: напряжения по деформациям не определяются",
         false},
    };
    for (const auto& c : cases) {
        const StrainReading reading = StrainAnalyses::Read(block, c.strain, c.material, StressUnit::MPa);
        EXPECT_FALSE(reading.strains) << c.message;
        // Compares the whole list, so a second field marked bad would fail too.
        EXPECT_EQ(reading.badFields, c.bad) << c.message;
        EXPECT_EQ(reading.message, c.message);
        EXPECT_EQ(reading.spatial.analysis.has_value(), c.spatialStands) << c.message;
    }
    // With the stresses given, μ = 0,5 is a material like any other.
    EXPECT_TRUE(StrainAnalyses::Read(block, ByStresses(), {"160", "160", "0,5", "2E5"}, StressUnit::MPa).strains);
}

// A calculation that has not taken E up has 200 000 МПа in its unit.
TEST(StrainAnalysisTest, anEThatIsNotTakenUpIsTheDefaultInTheUnit) {
    const SeparatorScope comma(U',');
    // Three texts leave the fourth, E, at its default.
    EXPECT_EQ(CalculationFile::YoungModulusText({"1", "1", "0,3"}, StressUnit::MPa), "200000");
    EXPECT_EQ(CalculationFile::YoungModulusText({"1", "1", "0,3"}, StressUnit::kPa), "200000000");
    // 2E11 Pa / 6894.757 Pa per psi.
    EXPECT_EQ(CalculationFile::YoungModulusText({"1", "1", "0,3"}, StressUnit::Psi), "29007547,5460418");
    // A typed E comes back as written, with no conversion to the unit.
    EXPECT_EQ(CalculationFile::YoungModulusText({"1", "1", "0,3", "7E4"}, StressUnit::Psi), "7E4");
}

}  // namespace
}  // namespace tensora
