/*
 * Solves two stress states and compares the table rows built from them, in order, with expected
 * symbols, values, units and answer marks. Each test sets the decimal separator first, then passes
 * the solver's result with the angle's text and the stress unit to the table. Rows are cut down to
 * a local type before comparing, so their meanings are checked separately.
 */
#include "core/results_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/checked_math.h"
#include "core/errors.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

struct Row {
    std::string symbol, value, unit;
    bool answer;
    // Memberwise equality lets EXPECT_EQ compare whole vectors of rows, order included.
    friend bool operator==(const Row&, const Row&) = default;
};
// GoogleTest finds this by argument-dependent lookup and prints a readable row when a comparison
// fails.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.symbol << " " << row.value << " " << row.unit << (row.answer ? " (answer)" : "");
}

std::vector<Row> Short(const std::vector<ResultRow>& rows) {
    std::vector<Row> shorter;
    for (const ResultRow& row : rows) shorter.push_back({row.symbol, row.value, row.unit, row.answer});
    return shorter;
}

// The default state: the report's numbers, each with its unit, the answer's rows marked; α as typed.
TEST(ResultsTableTest, TabulatesTheDefaultState) {
    const SeparatorScope comma{U','};
    const StressResult result = StressSolver::Solve({300, 80, 120, 30}).result;
    // The angle goes in as text: "30,0" must come back unchanged, although the solver was given
    // the number 30.
    const std::vector<ResultRow> rows = ResultsTable::Rows(result, "30,0", DefaultDisplaySettings, "кПа");
    EXPECT_EQ(Short(rows), (std::vector<Row>{
                               {"σx", "300", "кПа", false},
                               {"σy", "80", "кПа", false},
                               {"τyx", "120", "кПа", false},
                               {"τxy", "-120", "кПа", false},
                               {"α", "30,0", "°", false},
                               {"σmax", "352,8", "кПа", true},
                               {"σmin", "27,21", "кПа", true},
                               {"αSM", "-23,74", "°", true},
                               {"αSM − 90°", "-113,7", "°", false},
                               {"τmax", "162,8", "кПа", true},
                               {"τmin", "-162,8", "кПа", false},
                               {"αTM", "21,26", "°", true},
                               {"αTM − 90°", "-68,74", "°", false},
                               {"σx1", "141,1", "кПа", true},
                               {"σy1", "238,9", "кПа", true},
                               {"τy1x1", "155,3", "кПа", true},
                               {"τx1y1", "-155,3", "кПа", false},
                           }));
    for (const ResultRow& row : rows) EXPECT_FALSE(row.meaning.empty()) << row.symbol;
    // Index 5 is σmax, the first row after the five given values.
    EXPECT_EQ(rows[5].meaning, "наибольшее главное напряжение в плоскости");
}

// A degenerate state has its given stresses alone.
TEST(ResultsTableTest, GivesTheGivenStressesAlone) {
    const SeparatorScope point{U'.'};
    const SolveOutcome outcome = StressSolver::Solve({-50, -50, 0, 30});
    // Equal normal stresses without shear give a circle of radius 0.
    ASSERT_TRUE(outcome.degenerate);
    // τxy is τyx with its sign reversed, so zero shear must still read "0", without a minus.
    EXPECT_EQ(Short(ResultsTable::Given(outcome.result, "30", {6, 2}, "psi")),
              (std::vector<Row>{{"σx", "-50", "psi", false},
                                {"σy", "-50", "psi", false},
                                {"τyx", "0", "psi", false},
                                {"τxy", "0", "psi", false},
                                {"α", "30", "°", false}}));
}

}  // namespace
}  // namespace tensora
