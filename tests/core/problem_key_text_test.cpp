#include "core/problem_key_text.h"

#include <gtest/gtest.h>

#include "core/stress_solver.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// The default state as a plane variant: its data and the solver's answers, named and in their units.
TEST(ProblemKeyTextTest, aVariantsDataStandBesideItsAnswers) {
    const SeparatorScope comma(U',');
    const StressResult r = StressSolver::Solve({300, 80, 120, 30}).result;
    const ProblemKey key{
        ProblemKind::Plane,
        {{7,
          {300, 80, 120, 30, r.SigmaMax, r.SigmaMin, r.AlfaSM, r.TauMax, r.AlfaTM, r.SigmaX1, r.SigmaY1, r.TauY1X1}}}};
    EXPECT_EQ(ProblemKeyText::Title(key), "Ключ: плоское напряжённое состояние, вариантов: 1");
    const std::vector<ProblemKeyText::VariantLines> lines = ProblemKeyText::Lines(key, DisplaySettings{4, 2});
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].title, "Вариант 7");
    EXPECT_EQ(lines[0].data, "Дано: σx = 300 МПа;  σy = 80 МПа;  τyx = 120 МПа;  α = 30°");
    EXPECT_EQ(lines[0].answers,
              "Ответы: σmax = 352,8 МПа;  σmin = 27,21 МПа;  αSM = -23,74°;  τmax = 162,8 МПа;  αTM = 21,26°;  "
              "σx1 = 141,1 МПа;  σy1 = 238,9 МПа;  τy1x1 = 155,3 МПа");
}

// Every column of every kind has the course's symbol, the rosette's type its words.
TEST(ProblemKeyTextTest, everyColumnIsNamedByItsSymbol) {
    const SeparatorScope point(U'.');
    for (const ProblemKind kind : {ProblemKind::Plane, ProblemKind::Spatial, ProblemKind::Rosette}) {
        const ProblemKey key{kind, ProblemSets::Generate(kind, 3, 11)};
        for (const ProblemKeyText::VariantLines& variant : ProblemKeyText::Lines(key, DefaultDisplaySettings)) {
            for (const ProblemColumn& column : ProblemSets::Columns(kind)) {
                // A name of one letter (l, m, n, E) is its own symbol.
                if (column.name.size() == 1) continue;
                const std::string written = variant.data + variant.answers;
                EXPECT_EQ(written.find(std::string(column.name) + " ="), std::string::npos) << column.name;
            }
        }
    }
    const ProblemKey rosettes{ProblemKind::Rosette, ProblemSets::Generate(ProblemKind::Rosette, 1, 11)};
    EXPECT_TRUE(ProblemKeyText::Lines(rosettes, DefaultDisplaySettings)[0].data.starts_with("Дано: тип розетки = 0°/"));
}

}  // namespace
}  // namespace tensora
