#include "core/problem_sets.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/checked_math.h"
#include "core/spatial_stress.h"
#include "core/strain_state.h"
#include "core/stress_solver.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

constexpr std::array<ProblemKind, 3> AllKinds{ProblemKind::Plane, ProblemKind::Spatial, ProblemKind::Rosette};
constexpr std::array<std::uint64_t, 4> Seeds{0, 1, 2027, UINT64_MAX};

// The value of the named column.
double Value(ProblemKind kind, const ProblemVariant& variant, std::string_view column) {
    return variant.values.at(*ProblemSets::ColumnIndex(kind, column));
}

bool MultipleOf(double value, double step) { return std::fmod(value, step) == 0; }

double AngleApartDeg(double a, double b) { return std::fabs(std::remainder(a - b, 180.0)); }

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The key of eight variants of the seed 2027, byte for byte: the sets already handed out stay as they were. When
// a change of the generator is meant, the test writes what it gives next to the build's tests
// (build/tests/golden_actual/); look it over and copy it to tests/core/golden/.
TEST(ProblemSetsGoldenTest, TheSeedGivesTheSameKeyEverywhere) {
    const SeparatorScope comma{U','};
    for (const ProblemKind kind : AllKinds) {
        const std::string name = std::string(ProblemSets::KindName(kind)) + "_seed2027.csv";
        const std::string actual = ProblemSets::KeyCsv({kind, ProblemSets::Generate(kind, 8, 2027)});
        const std::string expected = ReadFile(std::string(TENSORA_GOLDEN_DIR) + "/" + name);
        EXPECT_EQ(actual, expected) << name;
        if (actual != expected) {
            std::ofstream(std::string(TENSORA_GOLDEN_ACTUAL_DIR) + "/" + name, std::ios::binary) << actual;
        }
    }
}

TEST(ProblemSetsTest, WritesTheHeadersOfEachKind) {
    const auto header = [](ProblemKind kind) { return ProblemSets::KeyCsv({kind, {}}); };
    EXPECT_EQ(header(ProblemKind::Plane),
              "variant,sigmaX,sigmaY,tauYX,alfa,SigmaMax,SigmaMin,AlfaSM,TauMax,AlfaTM,SigmaX1,SigmaY1,TauY1X1\n");
    EXPECT_EQ(header(ProblemKind::Spatial),
              "variant,sigmaX,sigmaY,sigmaZ,tauXY,tauYZ,tauZX,l,m,n,sigma1,sigma2,sigma3,tauMax,octahedralNormal,"
              "octahedralShear,normalStress,shearStress\n");
    EXPECT_EQ(header(ProblemKind::Rosette),
              "variant,type,epsA,epsB,epsC,E,mu,epsX,epsY,gammaXY,eps1,eps2,angle,sigma1,sigma2\n");
}

TEST(ProblemSetsTest, TheAnswersTemplateHasARowPerVariantWithOnlyItsNumber) {
    const ProblemKey key{ProblemKind::Rosette, ProblemSets::Generate(ProblemKind::Rosette, 3, 5)};
    EXPECT_EQ(ProblemSets::AnswersTemplateCsv(key),
              "student,variant,epsX,epsY,gammaXY,eps1,eps2,angle,sigma1,sigma2\n"
              ",1,,,,,,,,\n,2,,,,,,,,\n,3,,,,,,,,\n");
}

TEST(ProblemSetsTest, RefusesACountOutsideOneToFiveHundred) {
    EXPECT_THROW(ProblemSets::Generate(ProblemKind::Plane, 0, 1), InputError);
    EXPECT_THROW(ProblemSets::Generate(ProblemKind::Plane, 501, 1), InputError);
    EXPECT_EQ(ProblemSets::Generate(ProblemKind::Plane, 500, 1).size(), 500U);
}

TEST(ProblemSetsTest, OtherSeedsGiveOtherSets) {
    const auto first = [](std::uint64_t seed) { return ProblemSets::Generate(ProblemKind::Plane, 1, seed)[0].values; };
    EXPECT_NE(first(1), first(2));
    EXPECT_EQ(first(2), first(2));
}

// Five hundred variants of each kind for several seeds: numbered from 1, distinct data, every rule of the kind.
class ProblemRulesTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ProblemRulesTest, PlaneVariantsObeyTheirRules) {
    const ProblemKind kind = ProblemKind::Plane;
    std::set<std::array<double, 4>> seen;
    std::int32_t number = 0;
    for (const ProblemVariant& v : ProblemSets::Generate(kind, 500, GetParam())) {
        EXPECT_EQ(v.number, ++number);
        const double sx = Value(kind, v, "sigmaX"), sy = Value(kind, v, "sigmaY"), t = Value(kind, v, "tauYX");
        const double alfa = Value(kind, v, "alfa");
        for (const double stress : {sx, sy, t}) {
            ASSERT_TRUE(MultipleOf(stress, 10) && std::fabs(stress) <= 200) << stress;
        }
        ASSERT_TRUE(MultipleOf(alfa, 15) && std::fabs(alfa) <= 75 && alfa != 0) << alfa;
        ASSERT_NE(t, 0);
        ASSERT_NE(sx, sy);
        const double alfaSM = Value(kind, v, "AlfaSM"), alfaTM = Value(kind, v, "AlfaTM");
        for (const double plane : {alfaSM, alfaSM - 90, alfaTM, alfaTM - 90}) {
            ASSERT_GE(AngleApartDeg(alfa, plane), 5) << "α " << alfa << " beside " << plane;
        }
        EXPECT_TRUE(seen.insert({sx, sy, t, alfa}).second) << "variant " << v.number << " repeats";
    }
}

TEST_P(ProblemRulesTest, SpatialVariantsObeyTheirRules) {
    const ProblemKind kind = ProblemKind::Spatial;
    const std::set<std::array<double, 3>> normals{{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1},
                                                  {1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    std::set<std::vector<double>> seen;
    for (const ProblemVariant& v : ProblemSets::Generate(kind, 500, GetParam())) {
        const std::vector<double> data(v.values.begin(), v.values.begin() + 9);
        for (std::size_t i = 0; i < 6; ++i) ASSERT_TRUE(MultipleOf(data[i], 5) && std::fabs(data[i]) <= 100);
        ASSERT_EQ(normals.count({data[6], data[7], data[8]}), 1U);
        const double s1 = Value(kind, v, "sigma1"), s2 = Value(kind, v, "sigma2"), s3 = Value(kind, v, "sigma3");
        const double largest = std::max(std::fabs(s1), std::fabs(s3));
        ASSERT_GT(largest, 0);
        for (const double gap : {s1 - s2, s2 - s3, s1 - s3}) ASSERT_GE(gap, 0.01 * largest);
        EXPECT_TRUE(seen.insert(data).second) << "variant " << v.number << " repeats";
    }
}

TEST_P(ProblemRulesTest, RosetteVariantsObeyTheirRules) {
    const ProblemKind kind = ProblemKind::Rosette;
    const std::set<std::pair<double, double>> materials{{200000, 0.3}, {70000, 0.33}, {110000, 0.34}};
    std::set<std::vector<double>> seen;
    std::set<double> types;
    for (const ProblemVariant& v : ProblemSets::Generate(kind, 500, GetParam())) {
        const std::vector<double> data(v.values.begin(), v.values.begin() + 6);
        types.insert(data[0]);
        ASSERT_TRUE(data[0] == 45 || data[0] == 60);
        for (std::size_t i = 1; i < 4; ++i) ASSERT_TRUE(MultipleOf(data[i], 10) && std::fabs(data[i]) <= 1500);
        ASSERT_EQ(materials.count({data[4], data[5]}), 1U);
        ASSERT_GE(Value(kind, v, "eps1") - Value(kind, v, "eps2"), 100);
        const double angle = Value(kind, v, "angle");
        ASSERT_TRUE(angle > -90 && angle <= 90) << angle;
        EXPECT_TRUE(seen.insert(data).second) << "variant " << v.number << " repeats";
    }
    EXPECT_EQ(types.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProblemRulesTest, ::testing::ValuesIn(Seeds));

// The key's answers are the solvers' own for the data, to the last bit.
TEST(ProblemAnswersTest, PlaneAnswersAreTheSolversFields) {
    for (const ProblemVariant& v : ProblemSets::Generate(ProblemKind::Plane, 100, 3)) {
        const StressResult r = StressSolver::Solve({v.values[0], v.values[1], v.values[2], v.values[3]}).result;
        EXPECT_EQ(std::vector<double>(v.values.begin() + 4, v.values.end()),
                  (std::vector<double>{r.SigmaMax, r.SigmaMin, r.AlfaSM, r.TauMax, r.AlfaTM, r.SigmaX1, r.SigmaY1,
                                       r.TauY1X1}));
    }
}

TEST(ProblemAnswersTest, SpatialAnswersAreTheSolversValues) {
    for (const ProblemVariant& v : ProblemSets::Generate(ProblemKind::Spatial, 100, 3)) {
        const StressTensor t{v.values[0], v.values[1], v.values[2], v.values[3], v.values[4], v.values[5]};
        const SpatialStressResult r = SolveSpatialStress(t);
        const PlaneTraction p = StressOnPlane(t, {v.values[6], v.values[7], v.values[8]});
        EXPECT_EQ(std::vector<double>(v.values.begin() + 9, v.values.end()),
                  (std::vector<double>{r.principal[0], r.principal[1], r.principal[2], r.tauMax, r.octahedralNormal,
                                       r.octahedralShear, p.normalStress, p.shearStress}));
    }
}

TEST(ProblemAnswersTest, RosetteAnswersAreTheSolversValuesInMicrostrain) {
    for (const ProblemVariant& v : ProblemSets::Generate(ProblemKind::Rosette, 100, 3)) {
        const double step = v.values[0];
        const PlaneStrain strain =
            ReduceRosette({{0, step, 2 * step}, {v.values[1] / 1e6, v.values[2] / 1e6, v.values[3] / 1e6}});
        const PrincipalStrains principal = PrincipalStrainsOf(strain);
        const StressTensor stress = PlaneStressFromStrain(strain, {v.values[4], v.values[5]});
        const StressResult planar = StressSolver::Solve({stress.sigmaX, stress.sigmaY, -stress.tauXY, 0}).result;
        const std::vector<double> expected{strain.epsX * 1e6,    strain.epsY * 1e6,    strain.gammaXY * 1e6,
                                           principal.eps1 * 1e6, principal.eps2 * 1e6, principal.angleDeg,
                                           planar.SigmaMax,      planar.SigmaMin};
        // Within 4 ulps: the key converts µε in extended precision, this test in doubles.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_DOUBLE_EQ(v.values[6 + i], expected[i]) << "variant " << v.number << ", answer " << i;
        }
        // σ1 and σ2 by Hooke's law from ε1 and ε2 directly, within rounding.
        const double factor = v.values[4] / (1 - v.values[5] * v.values[5]);
        EXPECT_NEAR(planar.SigmaMax, factor * (principal.eps1 + v.values[5] * principal.eps2), 1e-9);
    }
}

TEST(ProblemKeyTest, ReadsBackWhatItWrote) {
    for (const ProblemKind kind : AllKinds) {
        const ProblemKey written{kind, ProblemSets::Generate(kind, 50, 11)};
        const ProblemKey read = ProblemSets::ReadKey(ProblemSets::KeyCsv(written));
        ASSERT_EQ(read.kind, kind);
        ASSERT_EQ(read.variants.size(), written.variants.size());
        for (std::size_t i = 0; i < read.variants.size(); ++i) {
            EXPECT_EQ(read.variants[i].number, written.variants[i].number);
            EXPECT_EQ(read.variants[i].values, written.variants[i].values);
        }
    }
}

TEST(ProblemKeyTest, RefusesWhatIsNoKey) {
    const std::string key = ProblemSets::KeyCsv({ProblemKind::Plane, ProblemSets::Generate(ProblemKind::Plane, 2, 1)});
    EXPECT_THROW(ProblemSets::ReadKey("student,variant,SigmaMax\n,1,\n"), InputError);
    EXPECT_THROW(ProblemSets::ReadKey(""), InputError);
    EXPECT_THROW(ProblemSets::ReadKey(key + "3,10,20\n"), InputError);
    EXPECT_THROW(ProblemSets::ReadKey(key + "x" + key.substr(key.find('\n') + 2)), InputError);
}

}  // namespace
}  // namespace tensora
