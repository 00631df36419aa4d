/*
 * Checks the way from six stress texts and a normal to a computed spatial state, and from there to
 * its printed lines and strength table. SpatialAnalyses::Read yields either an analysis or a
 * message with the fields to blame, and SpatialReport turns a finished analysis into text. Both
 * depend on the decimal separator in force, so a SeparatorScope is set up ahead of each Read and
 * stays alive while the report is written. The expected numbers come from states that can be
 * solved by hand.
 */
#include "core/spatial_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/spatial_report.h"
#include "separator_scope.h"

namespace tensora {
namespace {

// The arguments follow the field order of SpatialTexts: σx, σy, σz, then τxy, τyz, τzx. They are
// all strings, so the compiler cannot notice two of them swapped. The normal defaults to (1, 1,
// 1), which lets the tests that do not care about the plane leave it out.
SpatialTexts Texts(std::string sx, std::string sy, std::string sz, std::string xy, std::string yz, std::string zx,
                   std::array<std::string, 3> normal = {"1", "1", "1"}) {
    return {std::move(sx), std::move(sy), std::move(sz), std::move(xy), std::move(yz), std::move(zx), normal};
}

// σx = −55, σy = 20, σz = −65, τxy = 30, τyz = −25, τzx = −10 MPa: σ1 = 37.58, σ2 = −65.34, σ3 = −72.24.
const SpatialTexts Published = Texts("-55", "20", "-65", "30", "-25", "-10");

// The invariants can be compared exactly because the inputs are small integers, whose sums and
// products a double holds without rounding. The roots are irrational and get half a unit of the
// second decimal.
TEST(SpatialAnalysisTest, thePublishedStateGivesItsInvariantsRootsAndPlane) {
    const SeparatorScope point(U'.');
    const SpatialReading reading = SpatialAnalyses::Read(Published);
    // A failed read leaves the analysis empty, so the test has to stop here, before the reference
    // below is taken from it.
    ASSERT_TRUE(reading.analysis) << reading.message;
    const SpatialAnalysis& a = *reading.analysis;
    // By hand: I2 = −1100 − 1300 + 3575 − 900 − 625 − 100; I3 the determinant expanded along the first row.
    EXPECT_EQ(a.result.i1, -100);
    // 1175 from the three products of normal stresses less 1625 from the squared shears.
    EXPECT_EQ(a.result.i2, -450);
    EXPECT_EQ(a.result.i3, 177375);
    EXPECT_NEAR(a.result.principal[0], 37.58, 0.005);
    EXPECT_NEAR(a.result.principal[1], -65.34, 0.005);
    EXPECT_NEAR(a.result.principal[2], -72.24, 0.005);
    // The expected value uses the computed roots, not the rounded 37.58 and −65.34, which would be
    // far too coarse for a tolerance of 1e-12.
    EXPECT_NEAR(a.shear12, (a.result.principal[0] - a.result.principal[1]) / 2, 1e-12);
    EXPECT_NEAR(a.shear23, (a.result.principal[1] - a.result.principal[2]) / 2, 1e-12);
    // σi = 3τокт / √2.
    EXPECT_NEAR(a.stressIntensity, 3 * a.result.octahedralShear / std::sqrt(2.0), 1e-12);
    // The closest pair, σ2 and σ3, is still about 6.9 MPa apart, so neither pair may be taken for
    // a repeated root.
    EXPECT_FALSE(a.firstTwoEqual);
    EXPECT_FALSE(a.lastTwoEqual);
    // n = (1, 1, 1) / √3: p = (−35, 25, −100) / √3, p² = 3950, σν = (I1 + 2(τxy + τyz + τzx)) / 3.
    EXPECT_NEAR(a.plane.normalStress, -110.0 / 3, 1e-12);
    // √(3950 − 1344.44) = 51.04.
    EXPECT_NEAR(a.plane.shearStress, std::sqrt(3950 - (110.0 / 3) * (110.0 / 3)), 1e-12);
    // The analysis keeps the normal as it was entered, before it is brought to unit length.
    EXPECT_EQ(a.givenNormal, (Direction{1, 1, 1}));
}

// With no shears the coordinate axes are principal, and a normal equally inclined to them defines
// an octahedral plane. Neither its length nor the sign of a component matters, hence (−2, 2, 2):
// σν = (40 − 10 − 70) / 3 and τν = ⅓√(50² + 60² + 110²) = 44.97.
TEST(SpatialAnalysisTest, theOctahedralPlaneOfPrincipalAxesCarriesTheOctahedralStresses) {
    const SeparatorScope point(U'.');
    const SpatialAnalysis a =
        *SpatialAnalyses::Read(Texts("40", "-10", "-70", "0", "0", "0", {"-2", "2", "2"})).analysis;
    EXPECT_NEAR(a.plane.normalStress, -40.0 / 3, 1e-12);
    EXPECT_NEAR(a.plane.shearStress, a.result.octahedralShear, 1e-12);
}

// The two flags decide whether a principal direction is determined at all, so equality has to
// absorb rounding in the roots yet keep real differences. The first case gives 3 ± 2 in the xy
// plane and 1 along z; the last has roots 1.000001, 1 and 0, and a gap of one millionth must still
// count as a difference.
TEST(SpatialAnalysisTest, repeatedRootsAreToldApartFromNearOnes) {
    const SeparatorScope point(U'.');
    const struct {
        SpatialTexts texts;
        bool firstTwoEqual, lastTwoEqual;
    } cases[] = {
        {Texts("3", "3", "1", "2", "0", "0"), false, true},  // 5, 1, 1
        {Texts("5", "5", "1", "0", "0", "0"), true, false},  // 5, 5, 1
        {Texts("7", "7", "7", "0", "0", "0"), true, true},   // all-round
        {Texts("0", "0", "0", "0", "0", "0"), true, true},   // no stress at all
        {Texts("1", "1.000001", "0", "0", "0", "0"), false, false},
    };
    for (const auto& c : cases) {
        const SpatialReading reading = SpatialAnalyses::Read(c.texts);
        ASSERT_TRUE(reading.analysis) << c.texts.sigmaY;
        EXPECT_EQ(reading.analysis->firstTwoEqual, c.firstTwoEqual) << c.texts.sigmaX << " " << c.texts.sigmaY;
        EXPECT_EQ(reading.analysis->lastTwoEqual, c.lastTwoEqual) << c.texts.sigmaX << " " << c.texts.sigmaY;
    }
}

TEST(SpatialAnalysisTest, aFieldThatDoesNotReadIsNamedAndStopsTheAnalysis) {
    const SeparatorScope comma(U',');
    SpatialTexts texts = Texts("-55", "20", "-65", "30", "-25", "-10");
    // The pointer to member lets one loop spoil a different field in each case.
    const struct {
        std::string SpatialTexts::*text;
        std::string value;
        SpatialField field;
        std::string message;
    } cases[] = {
        {&SpatialTexts::sigmaX, "abc", SpatialField::SigmaX, "σx: не число"},
        {&SpatialTexts::sigmaZ, "1.5", SpatialField::SigmaZ, "σz: десятичный разделитель здесь «,», а не «.»"},
        {&SpatialTexts::tauZX, "1E400", SpatialField::TauZX, "τzx: число слишком велико"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the other fields readable, so exactly one bad field can
        // be expected. 1E400 is well formed but exceeds the largest double, about 1.8E308, and
        // gets a message of its own.
        SpatialTexts bad = texts;
        bad.*c.text = c.value;
        const SpatialReading reading = SpatialAnalyses::Read(bad);
        EXPECT_FALSE(reading.analysis);
        EXPECT_EQ(reading.badFields, std::vector<SpatialField>{c.field});
        EXPECT_EQ(reading.message, c.message);
    }
    // The loop spoiled only copies, so the stresses here still read and the fault lies in the
    // first component of the normal alone.
    texts.normal = {"", "1", "1"};
    EXPECT_EQ(SpatialAnalyses::Read(texts).badFields, std::vector<SpatialField>{SpatialField::NormalL});
    EXPECT_EQ(SpatialAnalyses::Read(texts).message, "l: не число");
}

// Two failures that no single text causes. Three zeros are each a valid number but together give
// no direction, so all three fields of the normal are marked.
TEST(SpatialAnalysisTest, aZeroNormalMarksItsThreeFieldsAndOverflowNone) {
    const SeparatorScope point(U'.');
    const SpatialReading zero = SpatialAnalyses::Read(Texts("1", "2", "3", "0", "0", "0", {"0", "0", "0"}));
    EXPECT_FALSE(zero.analysis);
    EXPECT_EQ(zero.badFields,
              (std::vector<SpatialField>{SpatialField::NormalL, SpatialField::NormalM, SpatialField::NormalN}));
    EXPECT_EQ(zero.message, "Нормаль площадки не может быть нулевой");

    // Each text fits a double, but σx + σy = 2E308 does not. The fault belongs to no field, so the
    // list stays empty and only the message explains it.
    const SpatialReading huge = SpatialAnalyses::Read(Texts("1E308", "1E308", "1", "1E308", "0", "0"));
    EXPECT_FALSE(huge.analysis);
    EXPECT_TRUE(huge.badFields.empty());
    EXPECT_EQ(huge.message, "Напряжённое состояние не вычисляется: числа выходят за пределы представимых");
}

// τxy = −τyx: the plane state's σmax lies at its αSM, and so does σ1 of the spatial state made from it.
TEST(SpatialAnalysisTest, thePlaneStateComesInWithItsShearTurnedToTheTensorConvention) {
    // The sign is changed in the text itself, so the comma, the exponent and the number of digits
    // come through as typed. The fourth text of the plane state has no place in the result, and
    // σz, τyz and τzx come in as 0.
    const std::array<std::string, 3> normal{"0", "0,5", "2"};
    const struct { std::string tauYX, tauXY; } cases[] = {{"120", "-120"}, {"-1,5E2", "1,5E2"}, {"0", "-0"}, {"", "-"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpatialAnalyses::FromPlaneState({"300", "-80", c.tauYX, "30"}, normal),
                  (SpatialTexts{"300", "-80", "0", c.tauXY, "0", "0", normal}));
    }
    const SeparatorScope point(U'.');
    // σx = 300, σy = 80, τyx = 120: σmax = 352.8 at αSM = −23.74°.
    const SpatialAnalysis a =
        *SpatialAnalyses::Read(SpatialAnalyses::FromPlaneState({"300", "80", "120", "30"}, {"1", "1", "1"})).analysis;
    // Degrees to radians, with acos(−1) as π. By hand: centre 190, radius √(110² + 120²) =
    // 162.788, and tan 2α = −240 / 220.
    const double alfa = -23.7447764609995779 * std::acos(-1.0) / 180;
    EXPECT_NEAR(a.result.principal[0], 352.788205960997, 1e-9);
    // The rows of directions go in the order of the principal stresses. The signs are checked too:
    // l = 0.915 and m = −0.403.
    EXPECT_NEAR(a.result.directions[0][0], std::cos(alfa), 1e-12);
    EXPECT_NEAR(a.result.directions[0][1], std::sin(alfa), 1e-12);
    EXPECT_NEAR(a.result.principal[1], 27.211794039003, 1e-9);
    // The free z face contributes the root 0, which comes last because both in-plane roots are
    // positive.
    EXPECT_EQ(a.result.principal[2], 0);
}

TEST(SpatialReportTest, listsThePublishedStateInTheUnitAndDigits) {
    const SeparatorScope comma(U',');
    const SpatialAnalysis a = *SpatialAnalyses::Read(Published).analysis;
    const std::vector<std::string> lines = SpatialReport::Lines(a, DisplaySettings{4, 2}, "МПа");
    // Lines up to index 9 are read below, so a shorter report has to end the test here.
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[0], "Инварианты: I1 = -100 МПа;  I2 = -450 МПа²;  I3 = 1,774E5 МПа³");
    EXPECT_EQ(lines[1], "Кубическое уравнение: σ³ − (-100)σ² + (-450)σ − 1,774E5 = 0");
    // Only the start of these three lines is compared; the cosines that follow are not checked
    // here.
    EXPECT_TRUE(lines[2].starts_with("σ1 = 37,58 МПа:  l = ")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("σ2 = -65,34 МПа:  l = ")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("σ3 = -72,24 МПа:  l = ")) << lines[4];
    // The report shows the unit normal, 1 / √3 = 0,5774, although 1, 1, 1 was entered.
    EXPECT_EQ(lines[7], "Площадка с нормалью l = 0,5774, m = 0,5774, n = 0,5774:");
    EXPECT_EQ(lines[9], "σν = -36,67 МПа;  τν = 51,04 МПа");
}

// A repeated root has no direction of its own. Roots 5, 1, 1 fix only σ1, along (1, 1, 0) / √2; 5,
// 5, 1 fix only σ3, along z; three equal roots fix none, and then no perpendicular is mentioned
// either.
TEST(SpatialReportTest, aRepeatedRootLeavesItsDirectionsFree) {
    const SeparatorScope point(U'.');
    const DisplaySettings digits{4, 2};
    const SpatialAnalysis lastTwo = *SpatialAnalyses::Read(Texts("3", "3", "1", "2", "0", "0")).analysis;
    EXPECT_EQ(SpatialReport::DirectionText(lastTwo, 0, digits), "l = 0.7071, m = 0.7071, n = 0");
    for (const std::size_t k : {1U, 2U}) {
        EXPECT_EQ(SpatialReport::DirectionText(lastTwo, k, digits),
                  "любое направление, перпендикулярное направлению σ1");
    }
    const SpatialAnalysis firstTwo = *SpatialAnalyses::Read(Texts("5", "5", "1", "0", "0", "0")).analysis;
    EXPECT_EQ(SpatialReport::DirectionText(firstTwo, 1, digits), "любое направление, перпендикулярное направлению σ3");
    EXPECT_EQ(SpatialReport::DirectionText(firstTwo, 2, digits), "l = 0, m = 0, n = 1");
    const SpatialAnalysis allRound = *SpatialAnalyses::Read(Texts("7", "7", "7", "0", "0", "0")).analysis;
    for (const std::size_t k : {0U, 1U, 2U})
        EXPECT_EQ(SpatialReport::DirectionText(allRound, k, digits), "любое направление");
}

// The table takes the three roots of the spatial state, so τmax is (37.58 + 72.24) / 2 = 54.91,
// from the largest and the smallest.
TEST(SpatialReportTest, theStrengthTableChecksTheThreePrincipalStresses) {
    const SeparatorScope point(U'.');
    const SpatialAnalysis a = *SpatialAnalyses::Read(Published).analysis;
    const StrengthTable table = SpatialReport::Strength(a, MaterialLimits{160, 160, 0.3}, {4, 2}, StressUnit::MPa);
    EXPECT_EQ(table.principalStresses, "σ1 = 37.58 МПа;  σ2 = -65.34 МПа;  σ3 = -72.24 МПа;  τmax абс = 54.91 МПа");
    ASSERT_EQ(table.rows.size(), 5U);
    // III: σ1 − σ3 = 109.8.
    EXPECT_EQ(table.rows[2].equivalentStress, "109.8");
}

}  // namespace
}  // namespace tensora
