/*
 * Checks the text side of the strength check: limits typed by the user are read into numbers or
 * refused with a Russian message, and a computed check is turned into table rows and a line of
 * principal stresses. Reading and writing both follow the current decimal separator, so each test
 * sets a SeparatorScope before calling StrengthReport. The display tests pass a solved stress
 * state through CheckStrength and compare the resulting strings.
 */
#include "core/strength_report.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "core/errors.h"
#include "core/stress_solver.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

TEST(StrengthReportTest, DefaultLimitsFollowTheDecimalSeparator) {
    {
        // The inner block ends the comma's scope before the point is set below.
        const SeparatorScope comma{U','};
        const LimitTexts texts = StrengthReport::DefaultLimitTexts();
        EXPECT_EQ(texts.allowableTension, "160");
        EXPECT_EQ(texts.allowableCompression, "160");
        EXPECT_EQ(texts.poissonRatio, "0,3");
        const LimitsReading reading = StrengthReport::ReadLimits(texts);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(reading.limits.has_value());
        // Exact equality holds because the text is read to the double nearest 0.3, the same one
        // the literal gives.
        EXPECT_EQ(reading.limits->poissonRatio, 0.3);
    }
    const SeparatorScope point{U'.'};
    EXPECT_EQ(StrengthReport::DefaultLimitTexts().poissonRatio, "0.3");
}

struct LimitsCase {
    std::string_view name;
    LimitTexts texts;
    // Also decides the other two expectations: limits are present and the message is empty exactly
    // when this is nullopt.
    std::optional<LimitField> badField;  // nullopt: the limits are read
};

class ReadLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(ReadLimitsTest, ReadsOrNamesTheFirstBadField) {
    // The rows are written with a decimal comma, so 1.5 among them is a bad number.
    const SeparatorScope comma{U','};
    const LimitsReading reading = StrengthReport::ReadLimits(GetParam().texts);
    EXPECT_EQ(reading.badField, GetParam().badField) << GetParam().name;
    EXPECT_EQ(reading.limits.has_value(), !GetParam().badField.has_value());
    EXPECT_EQ(reading.message.empty(), !GetParam().badField.has_value());
}

// Blanks around a number are accepted, and 2,4E2 reads as 240. The ratio may be 0 or 0,5, while a
// limit of 0 is refused. In the last row both x and 9 are bad, and the earlier field is the one
// named.
INSTANTIATE_TEST_SUITE_P(Rows, ReadLimitsTest, ::testing::Values(
    LimitsCase{"defaults", {"160", "160", "0,3"}, std::nullopt},
    LimitsCase{"unequal limits, blanks and an exponent", {" 2,4E2 ", "80", "0"}, std::nullopt},
    LimitsCase{"the largest ratio", {"1", "1", "0,5"}, std::nullopt},
    LimitsCase{"tension not a number", {"abc", "160", "0,3"}, LimitField::AllowableTension},
    LimitsCase{"tension empty", {"", "160", "0,3"}, LimitField::AllowableTension},
    LimitsCase{"tension zero", {"0", "160", "0,3"}, LimitField::AllowableTension},
    LimitsCase{"tension beyond a double", {"1E400", "160", "0,3"}, LimitField::AllowableTension},
    LimitsCase{"a point where the comma is meant", {"160", "1.5", "0,3"}, LimitField::AllowableCompression},
    LimitsCase{"compression negative", {"160", "-160", "0,3"}, LimitField::AllowableCompression},
    LimitsCase{"ratio above a half", {"160", "160", "0,6"}, LimitField::PoissonRatio},
    LimitsCase{"ratio below zero", {"160", "160", "-0,1"}, LimitField::PoissonRatio},
    LimitsCase{"the first of two bad fields", {"160", "x", "9"}, LimitField::AllowableCompression}));

struct MessageCase {
    std::string_view name;
    // Set by row, since the same text can be right under one separator and wrong under the other.
    char32_t separator;
    LimitTexts texts;
    std::string_view message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase; failures then show the row's name.
void PrintTo(const MessageCase& row, std::ostream* out) { *out << row.name; }

class LimitMessageTest : public ::testing::TestWithParam<MessageCase> {};

// Each message names the field and what is wrong with its text.
TEST_P(LimitMessageTest, SaysWhatIsWrong) {
    // Has to be in force before ReadLimits, which judges the text and words its message by it.
    const SeparatorScope separator{GetParam().separator};
    EXPECT_EQ(StrengthReport::ReadLimits(GetParam().texts).message, GetParam().message);
}

// The rows fix which complaint wins when several apply. 1.5E600 is told about its separator, not
// its size; -1E500 about its size, not its sign; 1.2.3 is simply not a number. 1E-320, which a
// double can hold only with reduced precision, is refused as too small. The bound in the ratio's
// message is itself written with the current separator.
INSTANTIATE_TEST_SUITE_P(Rows, LimitMessageTest, ::testing::Values(
    MessageCase{"zero", U',', {"0", "160", "0,3"}, "[σр] должно быть числом больше 0"},
    MessageCase{"negative", U',', {"160", "-1", "0,3"}, "[σс] должно быть числом больше 0"},
    MessageCase{"not a number", U',', {"160", "abc", "0,3"}, "[σс]: не число"},
    MessageCase{"empty", U',', {"", "160", "0,3"}, "[σр]: не число"},
    MessageCase{"two points", U',', {"1.2.3", "160", "0,3"}, "[σр]: не число"},
    MessageCase{"a point under a comma", U',', {"160.5", "160", "0,3"},
                "[σр]: десятичный разделитель здесь «,», а не «.»"},
    MessageCase{"a comma under a point", U'.', {"160", "160", "0,3"},
                "μ: десятичный разделитель здесь «.», а не «,»"},
    MessageCase{"a point in a number beyond any exponent", U',', {"1.5E600", "160", "0,3"},
                "[σр]: десятичный разделитель здесь «,», а не «.»"},
    MessageCase{"beyond a double", U',', {"1E400", "160", "0,3"}, "[σр]: число слишком велико"},
    MessageCase{"beyond any exponent", U',', {"160", "-1E500", "0,3"}, "[σс]: число слишком велико"},
    MessageCase{"below a normal double", U',', {"1E-320", "160", "0,3"}, "[σр]: число слишком мало"},
    MessageCase{"below any exponent", U',', {"1E-600", "160", "0,3"}, "[σр]: число слишком мало"},
    MessageCase{"ratio out of range", U',', {"160", "160", "1"}, "μ должен быть числом от 0 до 0,5"}));

// The table the strength window and the protocol show: the check's line and rows, and its overflow as the check's.
TEST(StrengthReportTest, TableIsTheCheckAsShown) {
    const SeparatorScope comma{U','};
    const StressResult result = StressSolver::Solve({300, 80, 120, 30}).result;
    const MaterialLimits limits{160, 100, 0.3};
    const StrengthTable table = StrengthReport::Table(result, limits, DefaultDisplaySettings);
    const StrengthCheck check = CheckStrength(result, limits);
    // σ1 and σ2 are 190 ± √(110² + 120²) = 190 ± 162.788. The free face's zero stress is σ3, so
    // τmax is 352.788 / 2 = 176.4 and not the in-plane 162.8.
    EXPECT_EQ(table.principalStresses, "σ1 = 352,8;  σ2 = 27,21;  σ3 = 0;  τmax абс = 176,4");
    const std::vector<StrengthRow> rows = StrengthReport::Rows(check, DefaultDisplaySettings);
    // Fatal, because the loop indexes both lists by the size of one.
    ASSERT_EQ(table.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].equivalentStress, rows[i].equivalentStress);
        EXPECT_EQ(table.rows[i].verdict, rows[i].verdict);
    }
    // Positive limits can still be too small for the state: 352.8 / 1E-307 is about 3.5E309,
    // beyond a double.
    EXPECT_THROW(StrengthReport::Table(result, {1E-307, 1E-307, 0.3}, DefaultDisplaySettings), ArithmeticError);
    // In a unit, the line names it after each value; the rows' numbers stay bare under their columns' titles.
    const StrengthTable inKsi = StrengthReport::Table(result, limits, DefaultDisplaySettings, StressUnit::Ksi);
    // The unit is only a label: the numbers are those of the line without one, not converted.
    EXPECT_EQ(inKsi.principalStresses, "σ1 = 352,8 ksi;  σ2 = 27,21 ksi;  σ3 = 0 ksi;  τmax абс = 176,4 ksi");
    EXPECT_EQ(inKsi.rows[0].equivalentStress, "352,8");
}

// The default state (σx = 300, σy = 80, τyx = 120): σ1 = 352,8, σ2 = 27,21, σ3 = 0, against 160, 100 and 0,3.
TEST(StrengthReportTest, RowsOfTheDefaultState) {
    const SeparatorScope comma{U','};
    const StressResult result = StressSolver::Solve({300, 80, 120, 30}).result;
    const StrengthCheck check = CheckStrength(result, {160, 100, 0.3});
    const std::vector<StrengthRow> rows = StrengthReport::Rows(check, DefaultDisplaySettings);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].theory, "I (наибольших нормальных напряжений)");
    EXPECT_EQ(rows[0].equivalentStress, "352,8");
    EXPECT_EQ(rows[0].allowableStress, "160");
    // 352.788 / 160 = 2.2049, shown as a percentage to four significant digits.
    EXPECT_EQ(rows[0].utilisationPercent, "220,5");
    EXPECT_EQ(rows[0].safetyFactor, "0,4535");  // 160 / 352,8
    EXPECT_EQ(rows[0].verdict, "не выполняется");
    EXPECT_FALSE(rows[0].holds);
    EXPECT_EQ(rows[1].formula, "σ1 − μ(σ2 + σ3)");
    EXPECT_EQ(rows[1].equivalentStress, "344,6");  // 352,8 − 0,3 · 27,21
    EXPECT_EQ(rows[4].theory, "Мора");
    EXPECT_EQ(rows[4].formula, "σ1 − kσ3");
    // k = 160 / 100 = 1.6 has no effect while σ3 is 0, so the row equals σ1.
    EXPECT_EQ(rows[4].equivalentStress, "352,8");  // σ3 = 0
}

// The line over the table: σ1 … σ3 in algebraic order and τmax абс = (σ1 − σ3) / 2, in the program's format.
TEST(StrengthReportTest, PrincipalStressesInTheProgramsFormat) {
    {
        const SeparatorScope comma{U','};
        const StrengthCheck check = CheckStrength(StressSolver::Solve({300, 80, 120, 30}).result, {160, 160, 0.3});
        EXPECT_EQ(StrengthReport::PrincipalStresses(check, DefaultDisplaySettings),
                  "σ1 = 352,8;  σ2 = 27,21;  σ3 = 0;  τmax абс = 176,4");
        // The first setting is the number of significant digits: six here, where the default shows
        // four.
        EXPECT_EQ(StrengthReport::PrincipalStresses(check, {6, 2}),
                  "σ1 = 352,788;  σ2 = 27,2118;  σ3 = 0;  τmax абс = 176,394");
    }
    const SeparatorScope point{U'.'};
    // With both in-plane stresses negative the zero one becomes σ1, and τmax is (0 + 100) / 2 =
    // 50, not the in-plane 30.
    const StrengthCheck compressed = CheckStrength(StressSolver::Solve({-40, -100, 0, 0}).result, {160, 160, 0.3});
    EXPECT_EQ(StrengthReport::PrincipalStresses(compressed, DefaultDisplaySettings),
              "σ1 = 0;  σ2 = -40;  σ3 = -100;  τmax абс = 50");
    EXPECT_EQ(StrengthReport::PrincipalStresses(compressed, DefaultDisplaySettings, StressUnit::MPa),
              "σ1 = 0 МПа;  σ2 = -40 МПа;  σ3 = -100 МПа;  τmax абс = 50 МПа");
    EXPECT_EQ(StrengthReport::PrincipalStresses(compressed, DefaultDisplaySettings, StressUnit::KgfPerCm2),
              "σ1 = 0 кгс/см²;  σ2 = -40 кгс/см²;  σ3 = -100 кгс/см²;  τmax абс = 50 кгс/см²");
}

TEST(StrengthReportTest, AStateWithinTheLimitsHolds) {
    const SeparatorScope point{U'.'};
    // Under tension along one axis σ2 and σ3 are 0, so the five theories all reduce to σэкв = 50
    // and one pair of figures serves the whole loop.
    const StrengthCheck check = CheckStrength(StressSolver::Solve({50, 0, 0, 0}).result, {160, 160, 0.3});
    for (const StrengthRow& row : StrengthReport::Rows(check, DefaultDisplaySettings)) {
        EXPECT_TRUE(row.holds) << row.theory;
        EXPECT_EQ(row.verdict, "выполняется");
        EXPECT_EQ(row.utilisationPercent, "31.25") << row.theory;  // 50 / 160
        // 160 / 50, the inverse of the utilisation.
        EXPECT_EQ(row.safetyFactor, "3.2") << row.theory;
    }
    // With no stress σэкв is 0 in all rows, and the infinite factor has to appear as a sign, not
    // as a number or an error.
    const StrengthCheck none = CheckStrength(StressSolver::Solve({0, 0, 0, 0}).result, {160, 160, 0.3});
    for (const StrengthRow& row : StrengthReport::Rows(none, DefaultDisplaySettings)) {
        EXPECT_EQ(row.safetyFactor, "∞") << row.theory;
    }
}

}  // namespace
}  // namespace tensora
