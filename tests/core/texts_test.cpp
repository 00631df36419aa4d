#include "core/texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calculation_file.h"
#include "core/checked_math.h"
#include "core/diagram_points.h"
#include "core/field_reading.h"
#include "core/problem_key_text.h"
#include "core/problem_sheet_text.h"
#include "core/recalculation.h"
#include "core/results_report.h"
#include "core/solution_steps.h"
#include "core/spatial_analysis.h"
#include "core/spatial_report.h"
#include "core/spatial_steps.h"
#include "core/strain_analysis.h"
#include "core/strain_report.h"
#include "core/strain_state.h"
#include "core/strength_check.h"
#include "core/strength_report.h"
#include "core/stress_solver.h"
#include "tests/core/fake_recalc_window.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

using Lines = std::vector<std::string>;

// The text with every Cyrillic letter (U+0400 … U+04FF, two bytes led by 0xD0 … 0xD3) written as 'Z'.
std::string WithoutCyrillic(std::string_view text) {
    std::string written;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0xD0 && byte <= 0xD3 && at + 1 < text.size()) {
            written += 'Z';
            ++at;
        } else {
            written += text[at];
        }
    }
    return written;
}

Lines WithoutCyrillic(const Lines& lines) {
    Lines written;
    for (const std::string& line : lines) written.push_back(WithoutCyrillic(line));
    return written;
}

struct Asked {
    std::string context, source;
    friend bool operator==(const Asked&, const Asked&) = default;
};

void PrintTo(const Asked& asked, std::ostream* os) { *os << asked.context << ": \"" << asked.source << '"'; }

std::vector<Asked>& AskedTexts() {
    static std::vector<Asked> asked;
    return asked;
}

// A translation that writes the Cyrillic letters as 'Z': a text that bypasses it keeps its Cyrillic. It notes what
// it was asked.
std::string FakeTranslator(const char* context, const char* source) {
    AskedTexts().push_back({context, source});
    return WithoutCyrillic(source);
}

// The fake translation installed for a scope; the source texts restored at its end.
class FakeTranslation {
public:
    FakeTranslation() {
        AskedTexts().clear();
        Texts::SetTranslator(&FakeTranslator);
    }
    ~FakeTranslation() { Texts::SetTranslator(nullptr); }
    FakeTranslation(const FakeTranslation&) = delete;
    FakeTranslation& operator=(const FakeTranslation&) = delete;
};

SolveOutcome Solve(double sigmaX, double sigmaY, double tauYX, std::string_view alfaText) {
    return StressSolver::Solve({sigmaX, sigmaY, tauYX, Checked::StoreDouble(NumberText::ParseDecimal(alfaText))});
}

constexpr DisplaySettings Settings{4, 2};

Lines ReportTexts(bool otherValues) {
    const SolveOutcome outcome = otherValues ? Solve(-20, 60, 30, "-15") : Solve(300, 80, 120, "30");
    Lines texts;
    for (const ReportLine& line : ResultsReport::Build(outcome.result, otherValues ? "-15" : "30", Settings)) {
        texts.push_back(line.text);
    }
    return texts;
}

// Every message of the material's fields, every theory's row with a verdict that holds and one that fails, and
// the principal stresses.
Lines StrengthTexts(bool otherValues) {
    Lines texts;
    for (const LimitTexts& bad :
         {LimitTexts{"0", "160", "0,3"}, LimitTexts{"160", "0", "0,3"}, LimitTexts{"160", "160", "0,6"}}) {
        texts.push_back(StrengthReport::ReadLimits(bad).message);
    }
    const SolveOutcome outcome = otherValues ? Solve(-20, 60, 30, "-15") : Solve(300, 80, 120, "30");
    for (const double limit : {1000.0, 10.0}) {
        const StrengthCheck check = CheckStrength(outcome.result, {limit, limit, 0.3});
        for (const StrengthRow& row : StrengthReport::Rows(check, Settings)) {
            texts.insert(texts.end(), {row.theory, row.formula, row.equivalentStress, row.allowableStress,
                                       row.utilisationPercent, row.verdict});
        }
        texts.push_back(StrengthReport::PrincipalStresses(check, Settings));
    }
    return texts;
}

// Every kind of step: the general one, the given planes principal, σmax on the Y plane, α at αSM and at αTM and
// the degenerate state.
Lines StepsTexts(bool otherValues) {
    Lines texts;
    const auto add = [&texts](const SolveOutcome& outcome, std::string_view alfaText) {
        const Lines steps = SolutionSteps::LineTexts(
            SolutionSteps::Build(outcome, alfaText, {Settings, "MPa", MaterialLimits{160, 120, 0.3}}));
        texts.insert(texts.end(), steps.begin(), steps.end());
    };
    add(otherValues ? Solve(-20, 60, 30, "-15") : Solve(300, 80, 120, "30"), otherValues ? "-15" : "30");
    add(otherValues ? Solve(200, 50, 0, "10") : Solve(300, 80, 0, "30"), otherValues ? "10" : "30");
    add(otherValues ? Solve(10, 20, 0, "10") : Solve(80, 300, 0, "30"), otherValues ? "10" : "30");
    add(Solve(300, 80, 120, "-23,7447764609995779"), "-23,7447764609995779");
    add(Solve(300, 80, 120, "21,2552235390004221"), "21,2552235390004221");
    add(otherValues ? Solve(-7, -7, 0, "10") : Solve(50, 50, 0, "30"), otherValues ? "10" : "30");
    return texts;
}

// Every kind of spatial step: distinct roots, the last two equal, the first two equal, all three equal, and roots
// too close for the cubic's p. The strength check's texts are the plane state's.
Lines SpatialStepsTexts(bool otherValues) {
    const std::string allRound = otherValues ? "7" : "-50";
    const std::vector<SpatialTexts> states{
        {otherValues ? "-40" : "-55", "20", "-65", "30", "-25", "-10", {"1", "1", "1"}},
        {otherValues ? "4" : "3", otherValues ? "4" : "3", otherValues ? "2" : "1", "2", "0", "0", {"1", "0", "0"}},
        {"3", "3", "5", "2", "0", "0", {"0", "0", otherValues ? "2" : "1"}},
        {allRound, allRound, allRound, "0", "0", "0", {"1", "2", "2"}},
        {"1", "1", otherValues ? "1,00000000003" : "1,00000000002", "0", "0", "0", {"1", "0", "0"}}};
    Lines texts;
    for (const SpatialTexts& state : states) {
        const Lines steps = SolutionSteps::LineTexts(
            SpatialSteps::Build(*SpatialAnalyses::Read(state).analysis, {Settings, "MPa", std::nullopt}));
        texts.insert(texts.end(), steps.begin(), steps.end());
    }
    return texts;
}

Lines PointTexts(bool otherValues) {
    const SolveOutcome outcome = otherValues ? Solve(-20, 60, 30, "-15") : Solve(300, 80, 120, "30");
    Lines texts;
    for (const DiagramPoint& point : DiagramPoints::List(outcome.result, Settings, DiagramOptions{true})) {
        texts.push_back(DiagramPoints::Description(point, Settings));
    }
    return texts;
}

// The message as the recalculation shows it, and as DegenerateText gives it.
Lines DegenerateTexts(bool otherValues) {
    ProgramState state;
    FakeRecalcWindow window;
    window.fields[TextField::SigmaX] = window.fields[TextField::SigmaY] = otherValues ? "-7" : "50";
    window.fields[TextField::TauYX] = "0";
    Recalculate(state, window);
    Lines texts = window.information;
    texts.push_back(DegenerateText());
    return texts;
}

Lines FileProblemTexts(bool otherValues) {
    const std::vector<std::function<void(Calculation&)>> faults{
        [](Calculation& c) { c.display.precision = 21; },
        [](Calculation& c) { c.display.exponentDigits = -1; },
        [otherValues](Calculation& c) { (otherValues ? c.input.sigmaX : c.material.poissonRatio) = "3\x80"; },
        [otherValues](Calculation& c) { (otherValues ? c.view.scaleY : c.input.alfa) = std::string(32768, '1'); },
    };
    Lines texts;
    for (const auto& fault : faults) {
        Calculation calculation = CalculationFile::Defaults(U',');
        fault(calculation);
        texts.push_back(CalculationFile::Problem(calculation).value_or("no problem"));
    }
    return texts;
}

// Every message of a field's reading.
Lines FieldTexts(bool otherValues) {
    Lines texts;
    for (const std::string text : {"x", "1.5", "1E400", "1E-310"}) {
        const auto reading = FieldReading::Number(text, otherValues ? "σy" : "σx");
        texts.push_back(std::get<std::string>(reading));
    }
    return texts;
}

// The spatial state's lines, and the directions repeated roots leave free.
Lines SpatialTexts(bool otherValues) {
    const tensora::SpatialTexts given = otherValues
                                            ? tensora::SpatialTexts{"10", "-20", "5", "3", "0", "-4", {"1", "0", "2"}}
                                            : CalculationFile::DefaultSpatial();
    Lines texts = SpatialReport::Lines(*SpatialAnalyses::Read(given).analysis, Settings, "MPa");
    for (const tensora::SpatialTexts& repeated :
         {tensora::SpatialTexts{"3", "3", "1", "2", "0", "0", {"1", "1", "1"}},
          tensora::SpatialTexts{"5", "5", "1", "0", "0", "0", {"1", "1", "1"}},
          tensora::SpatialTexts{"7", "7", "7", "0", "0", "0", {"1", "1", "1"}}}) {
        const SpatialAnalysis analysis = *SpatialAnalyses::Read(repeated).analysis;
        for (std::size_t k = 0; k < 3; ++k) texts.push_back(SpatialReport::DirectionText(analysis, k, Settings));
    }
    return texts;
}

Lines SpatialFailureTexts(bool) {
    return {SpatialAnalyses::Read({"1E308", "1E308", "1", "1E308", "0", "0", {"1", "1", "1"}}).message};
}

// The strains' page by the stresses and by the strains.
Lines StrainTexts(bool otherValues) {
    const tensora::SpatialTexts spatial{otherValues ? "100" : "120", "-40", "10", "5", "0", "0", {"1", "1", "1"}};
    const LimitTexts material{"160", "160", "0,3", "2E5"};
    Lines texts;
    for (const StrainGiven given : {StrainGiven::Stresses, StrainGiven::Strains}) {
        const tensora::StrainTexts strain{given, otherValues ? "700" : "500", "-200", "0", "30", "0", "0"};
        const StrainReading reading = StrainAnalyses::Read(spatial, strain, material, StressUnit::MPa);
        const Lines lines = StrainReport::Lines(reading, given, Settings, "MPa");
        texts.insert(texts.end(), lines.begin(), lines.end());
    }
    return texts;
}

// Every refusal of the strains' material, and arithmetic beyond the numbers held.
Lines StrainReadingTexts(bool otherValues) {
    // 1E10 / 1E-300 overflows the strains.
    const tensora::SpatialTexts spatial{"1E10", "0", "0", "0", "0", "0", {"1", "1", "1"}};
    Lines texts;
    for (const LimitTexts& material : {LimitTexts{"1", "1", "0,3", "0"}, LimitTexts{"1", "1", "0,7", "1"},
                                       LimitTexts{"1", "1", "0,3", otherValues ? "1E-300" : "1E-299"}}) {
        texts.push_back(
            StrainAnalyses::Read(spatial, CalculationFile::DefaultStrain(), material, StressUnit::MPa).message);
    }
    return texts;
}

// The refusals of the strains' own arithmetic.
Lines StrainStateTexts(bool) {
    Lines texts;
    for (const ElasticConstants material :
         {ElasticConstants{0, 0.3}, ElasticConstants{1, 0.7}, ElasticConstants{1, 0.5}}) {
        try {
            StressFromStrain({}, material);
        } catch (const InputError& error) {
            texts.push_back(error.what());
        }
    }
    try {
        ReduceRosette({{0, 0.5, 90}, {0, 0, 0}});
    } catch (const InputError& error) {
        texts.push_back(error.what());
    }
    return texts;
}

// A key of each kind: its title and every variant's lines.
Lines KeyTexts(bool otherValues) {
    Lines texts;
    for (const ProblemKind kind : {ProblemKind::Plane, ProblemKind::Spatial, ProblemKind::Rosette}) {
        const ProblemKey key{kind, ProblemSets::Generate(kind, 2, otherValues ? 8 : 7)};
        texts.push_back(ProblemKeyText::Title(key));
        for (const ProblemKeyText::VariantLines& lines : ProblemKeyText::Lines(key, Settings))
            texts.insert(texts.end(), {lines.title, lines.data, lines.answers});
    }
    return texts;
}

// What a sheet writes of its own: its title, the lines to fill in, the spatial state's normal and the tasks.
Lines SheetTexts(bool otherValues) {
    const ProblemVariant spatial = ProblemSets::Generate(ProblemKind::Spatial, 2, otherValues ? 8 : 7).back();
    const ProblemSheetText::Sheet sheet = ProblemSheetText::Of(ProblemKind::Spatial, spatial);
    Lines texts{sheet.title, ProblemSheetText::StudentLabel(), ProblemSheetText::GroupLabel()};
    texts.insert(texts.end(), sheet.given.begin(), sheet.given.end());
    for (const ProblemKind kind : {ProblemKind::Plane, ProblemKind::Spatial, ProblemKind::Rosette})
        texts.push_back(ProblemSheetText::Task(kind));
    return texts;
}

struct UnitCase {
    std::string_view context;
    // The unit's user texts in a representative run; with otherValues, the same texts with other numbers.
    std::function<Lines(bool otherValues)> texts;
    bool showsNumbers = true;
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.context; }

class CoreTextsTest : public ::testing::TestWithParam<UnitCase> {
protected:
    const SeparatorScope comma{U','};
};

TEST_P(CoreTextsTest, EveryCyrillicLetterComesThroughTheTranslation) {
    const Lines russian = GetParam().texts(false);
    ASSERT_NE(WithoutCyrillic(russian), russian) << "the run shows no Russian text";
    {
        const FakeTranslation translation;
        // The numbers and everything else as they were, the Russian words translated.
        EXPECT_EQ(GetParam().texts(false), WithoutCyrillic(russian));
        for (const Asked& asked : AskedTexts()) EXPECT_EQ(asked.context, GetParam().context) << asked.source;
    }
    EXPECT_EQ(GetParam().texts(false), russian) << "the source texts are back without a translator";
}

// A translator sees each text once, with placeholders for its numbers, whatever the numbers are.
TEST_P(CoreTextsTest, TheTranslatorIsAskedTheSameTextsForOtherNumbers) {
    const FakeTranslation translation;
    GetParam().texts(false);
    const std::vector<Asked> asked = AskedTexts();
    AskedTexts().clear();
    GetParam().texts(true);
    EXPECT_EQ(AskedTexts(), asked);
    if (GetParam().showsNumbers) {
        EXPECT_NE(GetParam().texts(true), GetParam().texts(false)) << "the other run has the same numbers";
    }
}

INSTANTIATE_TEST_SUITE_P(Units, CoreTextsTest, ::testing::Values(
    UnitCase{"ResultsReport", ReportTexts},
    UnitCase{"StrengthReport", StrengthTexts},
    UnitCase{"FieldReading", FieldTexts},
    UnitCase{"SpatialReport", SpatialTexts},
    UnitCase{"SpatialAnalyses", SpatialFailureTexts, false},
    UnitCase{"StrainReport", StrainTexts},
    UnitCase{"StrainAnalyses", StrainReadingTexts, false},
    UnitCase{"StrainState", StrainStateTexts, false},
    UnitCase{"SolutionSteps", StepsTexts},
    UnitCase{"SpatialSteps", SpatialStepsTexts},
    UnitCase{"DiagramPoints", PointTexts},
    UnitCase{"Recalculation", DegenerateTexts, false},
    UnitCase{"CalculationFile", FileProblemTexts},
    UnitCase{"ProblemKeyText", KeyTexts},
    UnitCase{"ProblemSheetText", SheetTexts, false}));

TEST(TextsTest, DegenerateTextWithoutTranslatorIsTheMessage) { EXPECT_EQ(DegenerateText(), DegenerateMessage); }

// Two values each: Fill is given them as a braced list.
struct FillCase {
    std::string_view text;
    std::array<std::string_view, 2> values;
    std::string_view filled;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, ReplacesEachPlaceholderByItsValue) {
    const auto& [first, second] = GetParam().values;
    EXPECT_EQ(Texts::Fill(GetParam().text, {first, second}), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Cases, FillTest, ::testing::Values(
    FillCase{"σ = %1, τ = %2", {"80", "-120"}, "σ = 80, τ = -120"},
    FillCase{"%2 before %1", {"a", "b"}, "b before a"},
    FillCase{"%1 twice: %1", {"3,5", "b"}, "3,5 twice: 3,5"},
    FillCase{"a value's own placeholder stays: %1, %2", {"%2", "b"}, "a value's own placeholder stays: %2, b"},
    FillCase{"Alfa = %1 град", {"%1", "b"}, "Alfa = %1 град"},
    FillCase{"%3 has no value", {"a", "b"}, "%3 has no value"},
    FillCase{"100% of %1 and %0 and %", {"[σ]", "b"}, "100% of [σ] and %0 and %"},
    FillCase{"%1%2%1", {"", "x"}, "x"}));

}  // namespace
}  // namespace tensora
