/*
 * Checks the written solution of a spatial stress state, line by line. Steps reads the texts into
 * an analysis and has SpatialSteps::Build turn it into lines, each with a kind and a text. The
 * published example is compared from its first line to its answer, while the narrower tests pick
 * out one section or the last line. The step numbers run through the whole solution, so a branch
 * that needs fewer steps shifts all the numbers after it. Numbers are both read and written with
 * the separator in force, so a SeparatorScope has to be alive before Steps is called.
 */
#include "core/spatial_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

using Kind = SolutionLine::Kind;
using Lines = std::vector<std::string>;

// The empty third member means that no material is given, which leaves the strength check out of
// the solution.
const SolutionOptions InMPa{DefaultDisplaySettings, "МПа", std::nullopt};

// The analysis of the texts, read with the separator in force.
SpatialAnalysis Analyse(const SpatialTexts& texts) {
    // The texts have to suit the separator the calling test has set: 0,1 needs a comma in force,
    // while whole numbers read under either.
    const SpatialReading reading = SpatialAnalyses::Read(texts);
    // GoogleTest's fatal assertions work only in functions that return void, so a state that does
    // not read is reported by an exception. It fails the calling test and carries the reader's own
    // message.
    if (!reading.analysis) throw std::runtime_error("no analysis: " + reading.message);
    return *reading.analysis;
}

// Reads and builds in one go, so one separator governs the input and the output. The options carry
// the digits, the unit to write and the material limits, if there are any.
std::vector<SolutionLine> Steps(const SpatialTexts& texts, const SolutionOptions& options) {
    return SpatialSteps::Build(Analyse(texts), options);
}

// The texts of the lines under the heading, up to the next heading or the answer.
Lines Section(const std::vector<SolutionLine>& lines, std::string_view heading) {
    // Steps and notes are both collected, in the order of the solution, so the indices the tests
    // use count the notes as well.
    Lines texts;
    // The kind is compared along with the text, so a step or a note that happened to have the same
    // words would not be taken for the heading.
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const SolutionLine& l) { return l.kind == Kind::Heading && l.text == heading; });
    // A missing heading gives an empty list and no failure of its own. Tests that go on to take
    // the first or last element therefore have to assert first that something was found.
    if (line == lines.end()) return texts;
    // The increment at the start steps over the heading itself. The answer has no heading before
    // it, so it must end the section too, or the last section would swallow it.
    for (++line; line != lines.end() && line->kind != Kind::Heading && line->kind != Kind::Answer; ++line) {
        texts.push_back(line->text);
    }
    return texts;
}

// The published example σx = −55, σy = 20, σz = −65, τxy = 30, τyz = −25, τzx = −10 МПа on the plane with the normal
// (1, 1, 1), against [σр] = 160, [σс] = 120, μ = 0,25. Worked out by hand: I1 = −100, I2 = −1100 − 1300 + 3575 − 900 −
// 625 − 100 = −450, I3 = 71500 + 15000 + 34375 − 2000 + 58500 = 177375; p = −450 − 10000 / 3 = −3783,3,
// q = 74074,1 + 15000 − 177375 = −88300,9, r = √1261,1 = 35,512, cos φ = 88300,9 / (2·44785,0) = 0,98584,
// φ = 9,6544°; the roots 37,579, −65,337, −72,242. Each direction solves the first two equations as the cross product
// of their rows, made unit: (0,3229; 0,9118; −0,2537), (0,9160; −0,3685; −0,1588) and, right-handed as their cross
// product, (−0,2383; −0,1811; −0,9542). On the plane n = (1, 1, 1) / √3: p = (−25; 25; −100) / √3, |p| = 62,849,
// σν = −110 / 3 = −36,667, τν = √(62,849² − 36,667²) = 51,045.
const std::vector<SolutionLine> PublishedExample{
    {Kind::Convention,
     "Правило знаков: σ > 0 при растяжении; τxy — напряжение на площадке с внешней нормалью +x, направленное вдоль оси "
     "+y; τxy = τyx, τyz = τzy, τzx = τxz"},
    {Kind::Data,
     "Исходные данные: σx = -55 МПа;  σy = 20 МПа;  σz = -65 МПа;  τxy = 30 МПа;  τyz = -25 МПа;  τzx = -10 МПа;  "
     "нормаль площадки l = 1;  m = 1;  n = 1"},
    {Kind::Heading, "Инварианты напряжённого состояния"},
    {Kind::Step, "1. I1 = σx + σy + σz = -55 + 20 + (-65) = -100 МПа"},
    {Kind::Step,
     "2. I2 = σxσy + σyσz + σzσx − τxy² − τyz² − τzx² = -55·20 + 20·(-65) + (-65)·(-55) − 30² − (-25)² − (-10)² = "
     "-450 МПа²"},
    {Kind::Step,
     "3. I3 = σxσyσz + 2τxyτyzτzx − σxτyz² − σyτzx² − σzτxy² = -55·20·(-65) + 2·30·(-25)·(-10) − (-55)·(-25)² − "
     "20·(-10)² − (-65)·30² = 1,774E5 МПа³"},
    {Kind::Heading, "Главные напряжения"},
    {Kind::Step, "4. σ³ − I1·σ² + I2·σ − I3 = 0:  σ³ − (-100)·σ² + (-450)·σ − 1,774E5 = 0"},
    {Kind::Note,
     "Подстановка σ = I1 / 3 + y приводит уравнение к виду y³ + p·y + q = 0; его три действительных корня "
     "y = 2r·cos((φ + 360°·k) / 3), k = 0, 1, 2"},
    {Kind::Step, "5. p = I2 − I1² / 3 = -450 − (-100)² / 3 = -3783 МПа²"},
    {Kind::Step, "6. q = −2I1³ / 27 + I1·I2 / 3 − I3 = −2·(-100)³ / 27 + (-100)·(-450) / 3 − 1,774E5 = -8,83E4 МПа³"},
    {Kind::Step, "7. r = √(−p / 3) = √(−(-3783) / 3) = 35,51 МПа"},
    {Kind::Step, "8. cos φ = −q / (2r³) = −(-8,83E4) / (2·35,51³) = 0,9858;  φ = 9,654°"},
    {Kind::Step, "9. σ1 = I1 / 3 + 2r·cos(φ / 3) = -33,33 + 2·35,51·cos 3,218° = 37,58 МПа"},
    {Kind::Step, "10. σ2 = I1 / 3 + 2r·cos((φ + 720°) / 3) = -33,33 + 2·35,51·cos 243,2° = -65,34 МПа"},
    {Kind::Step, "11. σ3 = I1 / 3 + 2r·cos((φ + 360°) / 3) = -33,33 + 2·35,51·cos 123,2° = -72,24 МПа"},
    {Kind::Step, "12. Проверка: σ1 + σ2 + σ3 = 37,58 + (-65,34) + (-72,24) = -100 МПа = I1 = -100 МПа"},
    {Kind::Heading, "Направления главных напряжений"},
    {Kind::Note, "(σx − σk)·lk + τxy·mk + τzx·nk = 0;  τxy·lk + (σy − σk)·mk + τyz·nk = 0;  lk² + mk² + nk² = 1"},
    {Kind::Step,
     "13. σ1 = 37,58 МПа:  (-55 − 37,58)·l1 + 30·m1 + (-10)·n1 = 0;  30·l1 + (20 − 37,58)·m1 + (-25)·n1 = 0;  "
     "l1² + m1² + n1² = 1"},
    {Kind::Step, "14. l1 = 0,3229;  m1 = 0,9118;  n1 = -0,2537"},
    {Kind::Step,
     "15. σ2 = -65,34 МПа:  (-55 − (-65,34))·l2 + 30·m2 + (-10)·n2 = 0;  30·l2 + (20 − (-65,34))·m2 + (-25)·n2 = 0;  "
     "l2² + m2² + n2² = 1"},
    {Kind::Step, "16. l2 = 0,916;  m2 = -0,3685;  n2 = -0,1588"},
    {Kind::Step,
     "17. σ3 = -72,24 МПа:  (-55 − (-72,24))·l3 + 30·m3 + (-10)·n3 = 0;  30·l3 + (20 − (-72,24))·m3 + (-25)·n3 = 0;  "
     "l3² + m3² + n3² = 1"},
    {Kind::Step, "18. l3 = -0,2383;  m3 = -0,1811;  n3 = -0,9542"},
    {Kind::Heading, "Наибольшие касательные напряжения"},
    {Kind::Step, "19. τ12 = (σ1 − σ2) / 2 = (37,58 − (-65,34)) / 2 = 51,46 МПа"},
    {Kind::Step, "20. τ23 = (σ2 − σ3) / 2 = (-65,34 − (-72,24)) / 2 = 3,453 МПа"},
    {Kind::Step, "21. τmax = τ13 = (σ1 − σ3) / 2 = (37,58 − (-72,24)) / 2 = 54,91 МПа"},
    {Kind::Heading, "Октаэдрические напряжения"},
    {Kind::Step, "22. σокт = I1 / 3 = -100 / 3 = -33,33 МПа"},
    {Kind::Step,
     "23. τокт = ⅓√((σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²) = ⅓√((37,58 − (-65,34))² + (-65,34 − (-72,24))² + "
     "(-72,24 − 37,58)²) = 50,22 МПа"},
    {Kind::Step,
     "24. σi = √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²]) = √(½[(37,58 − (-65,34))² + (-65,34 − (-72,24))² + "
     "(-72,24 − 37,58)²]) = 106,5 МПа"},
    {Kind::Note, "σi = 3τокт / √2"},
    {Kind::Heading, "Напряжения на заданной площадке"},
    {Kind::Step, "25. √(l² + m² + n²) = √(1² + 1² + 1²) = 1,732"},
    {Kind::Step, "26. l = 1 / 1,732 = 0,5774;  m = 1 / 1,732 = 0,5774;  n = 1 / 1,732 = 0,5774"},
    {Kind::Step, "27. px = σx·l + τxy·m + τzx·n = -55·0,5774 + 30·0,5774 + (-10)·0,5774 = -20,21 МПа"},
    {Kind::Step, "28. py = τxy·l + σy·m + τyz·n = 30·0,5774 + 20·0,5774 + (-25)·0,5774 = 14,43 МПа"},
    {Kind::Step, "29. pz = τzx·l + τyz·m + σz·n = -10·0,5774 + (-25)·0,5774 + (-65)·0,5774 = -57,74 МПа"},
    {Kind::Step, "30. |p| = √(px² + py² + pz²) = √((-20,21)² + 14,43² + (-57,74)²) = 62,85 МПа"},
    {Kind::Step, "31. σν = px·l + py·m + pz·n = -20,21·0,5774 + 14,43·0,5774 + (-57,74)·0,5774 = -36,67 МПа"},
    {Kind::Step, "32. τν = |p − σν·n| = 51,04 МПа"},
    // σ1 − μ(σ2 + σ3) = 37,579 + 0,25·137,579 = 71,974; σ1 − σ3 = 109,82; σ1 − 4/3·σ3 = 133,90; σ1 / [σр] = 0,235
    // against −σ3 / [σс] = 0,602: theory I holds compression against its limit.
    {Kind::Heading, "Проверка прочности"},
    {Kind::Step, "33. σэкв I = |σ3| = 72,24 МПа ≤ [σс] = 120 МПа: выполняется"},
    {Kind::Step,
     "34. σэкв II = σ1 − μ(σ2 + σ3) = 37,58 − 0,25·(-65,34 + (-72,24)) = 71,97 МПа ≤ [σр] = 160 МПа: выполняется"},
    {Kind::Step, "35. σэкв III = σ1 − σ3 = 37,58 − (-72,24) = 109,8 МПа ≤ [σр] = 160 МПа: выполняется"},
    {Kind::Step,
     "36. σэкв IV = √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²]) = √(½[(37,58 − (-65,34))² + (-65,34 − (-72,24))² + "
     "(-72,24 − 37,58)²]) = 106,5 МПа ≤ [σр] = 160 МПа: выполняется"},
    {Kind::Step, "37. k = [σр] / [σс] = 160 / 120 = 1,333"},
    {Kind::Step, "38. σэкв Мора = σ1 − kσ3 = 37,58 − 1,333·(-72,24) = 133,9 МПа ≤ [σр] = 160 МПа: выполняется"},
    {Kind::Answer,
     "Ответ: σ1 = 37,58 МПа;  σ2 = -65,34 МПа;  σ3 = -72,24 МПа;  τmax = 54,91 МПа;  σν = -36,67 МПа;  "
     "τν = 51,04 МПа"},
};

// Whole numbers only, so the same texts serve the tests with a comma and those with a point.
const SpatialTexts PublishedTexts{"-55", "20", "-65", "30", "-25", "-10", {"1", "1", "1"}};
// The two limits differ on purpose of the expected lines: compression is held against 120 and
// tension against 160, and k = 160 / 120 = 1,333 is visible in Mohr's criterion, where equal
// limits would give 1.
const SolutionOptions PublishedOptions{DefaultDisplaySettings, "МПа", MaterialLimits{160, 120, 0.25}};

// Compares kind and text separately, so a failure tells a wrongly classed line from a wrongly
// worded one. The reported number is the line's place in the whole list, counted from 1, and not
// the step number inside its text.
void ExpectLines(const std::vector<SolutionLine>& lines, const std::vector<SolutionLine>& expected) {
    // Guards the indexing of both lists below. A fatal assertion leaves only this function, not
    // the test that called it, so callers should do nothing after it that relies on equal lengths.
    // On failure it prints the whole solution, which shows where a line is missing or extra.
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(SolutionSteps::LineTexts(lines));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].kind, expected[i].kind) << "line " << i + 1;
        EXPECT_EQ(lines[i].text, expected[i].text) << "line " << i + 1;
    }
}

// The one test that fixes the order of the sections, the numbering and the wording together. Any
// change to the text of a step has to be carried into PublishedExample as well.
TEST(SpatialStepsWholeTest, ThePublishedExampleFromTheConventionToTheAnswer) {
    const SeparatorScope comma{U','};
    ExpectLines(Steps(PublishedTexts, PublishedOptions), PublishedExample);
}

// With a point every comma of a number becomes one; the words' commas stay.
TEST(SpatialStepsWholeTest, ThePublishedExampleWithADecimalPoint) {
    // The expectation is derived from the comma version, so the two cannot drift apart.
    std::vector<SolutionLine> expected = PublishedExample;
    for (SolutionLine& line : expected) {
        // In the convention and the notes the commas are punctuation, as in «k = 0, 1, 2». In the
        // remaining kinds a comma occurs only inside a number, since lists there are divided by
        // semicolons, and a plain replacement is enough.
        if (line.kind != Kind::Convention && line.kind != Kind::Note) {
            std::replace(line.text.begin(), line.text.end(), ',', '.');
        }
    }
    // Needed only from here on: the replacement above works on finished text, while reading and
    // writing below follow the separator.
    const SeparatorScope point{U'.'};
    ExpectLines(Steps(PublishedTexts, PublishedOptions), expected);
}

// Leaving out the material must remove the check and nothing else.
TEST(SpatialStepsWholeTest, WithoutAMaterialNoStrengthCheck) {
    const SeparatorScope comma{U','};
    const std::vector<SolutionLine> lines = Steps(PublishedTexts, InMPa);
    // Looks for the heading and for any equivalent stress, so neither an empty section nor a stray
    // step can pass.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const SolutionLine& line) {
        return line.text == "Проверка прочности" || line.text.find("σэкв") != std::string::npos;
    }));
    // The answer names only stresses, no verdict on strength, so it has to be the same as with a
    // material.
    ASSERT_EQ(lines.back().kind, Kind::Answer);
    EXPECT_EQ(lines.back().text, PublishedExample.back().text);
    // Step 32 is the last one before the strength check in the full example. Finding it right
    // before the answer shows that the earlier steps kept their numbers.
    EXPECT_TRUE(lines[lines.size() - 2].text.starts_with("32. τν = ")) << lines[lines.size() - 2].text;
}

// σ1 / [σр] = 1E150 / 1E-160 does not fit a double: the check says so and the solution goes on to its answer.
TEST(SpatialStepsWholeTest, AStrengthCheckBeyondTheNumbersHeldIsSaidToBe) {
    const SeparatorScope comma{U','};
    // The normal lies along x, so the plane carries the whole of σ1 and no shear. The stress
    // itself is far inside the range of a double; only its ratio to the limit, 1E310, goes past
    // about 1.8E308.
    const std::vector<SolutionLine> lines = Steps({"1E150", "0", "0", "0", "0", "0", {"1", "0", "0"}},
                                                  {DefaultDisplaySettings, "МПа", MaterialLimits{1e-160, 1e-160, 0.3}});
    // One sentence stands for the entire section: no theory is written with a partial result.
    EXPECT_EQ(Section(lines, "Проверка прочности"),
              Lines{"Проверка не вычисляется: числа выходят за пределы представимых"});
    EXPECT_EQ(lines.back().text,
              "Ответ: σ1 = 1E150 МПа;  σ2 = 0 МПа;  σ3 = 0 МПа;  τmax = 5E149 МПа;  σν = 1E150 МПа;  τν = 0 МПа");
}

// The unit is a label here, not a conversion: the same texts give the same numbers in МПа and in
// кПа, and only the written power changes.
struct UnitCase {
    std::string_view unit;
    Lines invariants;  // I2, I3, p and q
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << "unit \"" << c.unit << "\""; }

class SpatialStepsUnitTest : public ::testing::TestWithParam<UnitCase> {};

// I2 and p are in the unit squared, I3 and q in the unit cubed; without a unit none is written.
TEST_P(SpatialStepsUnitTest, WritesThePowersOfTheUnit) {
    const SeparatorScope comma{U','};
    const std::vector<SolutionLine> lines =
        Steps(PublishedTexts, {DefaultDisplaySettings, std::string(GetParam().unit), std::nullopt});
    Lines texts;
    // The values are gathered in the order of the solution, I2, I3, p, q, and the expected lists
    // must keep that order.
    for (const SolutionLine& line : lines) {
        for (const std::string_view start : {"2. I2 = ", "3. I3 = ", "5. p = ", "6. q = "}) {
            // A step has several equals signs, from the formula through the substitution to the
            // result, so the last one marks the result. The offset 3 is the length of « = », which
            // is plain ASCII and so three bytes. For «5. p = I2 − I1² / 3 = -450 − (-100)² / 3 =
            // -3783 МПа²» this leaves «-3783 МПа²».
            if (line.text.starts_with(start)) texts.push_back(line.text.substr(line.text.rfind(" = ") + 3));
        }
    }
    EXPECT_EQ(texts, GetParam().invariants);
}

INSTANTIATE_TEST_SUITE_P(Units, SpatialStepsUnitTest, ::testing::Values(
    UnitCase{"МПа", {"-450 МПа²", "1,774E5 МПа³", "-3783 МПа²", "-8,83E4 МПа³"}},
    UnitCase{"кПа", {"-450 кПа²", "1,774E5 кПа³", "-3783 кПа²", "-8,83E4 кПа³"}},
    UnitCase{"", {"-450", "1,774E5", "-3783", "-8,83E4"}}));

// Two parts of one solution are checked for each state, since equal roots affect both: the way the
// cubic is solved and whether a direction can be given.
struct EqualRootsCase {
    std::string_view what;
    SpatialTexts texts;
    Lines principal;   // the lines under «Главные напряжения» after the cubic
    Lines directions;  // each σ's cosines, or the words that stand for them
};
void PrintTo(const EqualRootsCase& c, std::ostream* os) { *os << c.what; }

class SpatialStepsEqualRootsTest : public ::testing::TestWithParam<EqualRootsCase> {};

// The directions section holds one note and then two lines for each stress, the equations and
// their result, seven in all.
TEST_P(SpatialStepsEqualRootsTest, SolvesTheCubicAndNamesTheDirections) {
    const SeparatorScope comma{U','};
    const std::vector<SolutionLine> lines = Steps(GetParam().texts, InMPa);

    const Lines principal = Section(lines, "Главные напряжения");
    // The iterator one past the start would be invalid for an empty section.
    ASSERT_FALSE(principal.empty());
    // The first line, the cubic with its coefficients, is passed over; the rest has to match in
    // full, including the check of the sum.
    EXPECT_EQ(Lines(principal.begin() + 1, principal.end()), GetParam().principal);

    const Lines directions = Section(lines, "Направления главных напряжений");
    Lines cosines;
    // Index 0 is the note and the odd ones are the systems of equations, so the results stand at
    // 2, 4 and 6.
    for (std::size_t i = 2; i < directions.size(); i += 2) cosines.push_back(directions[i]);
    EXPECT_EQ(cosines, GetParam().directions);
}

// In the second case I2 = 7500 and p = 7500 − 22500 / 3 = 0, so r = 0 and cos φ would be 0 / 0.
// The solution then takes I1 / 3 as the triple root and needs only steps 5 and 6, where the first
// case runs to 12. That is why its directions are numbered 8, 10 and 12 and not 14, 16 and 18.
INSTANTIATE_TEST_SUITE_P(Cases, SpatialStepsEqualRootsTest, ::testing::Values(
    // (σ − 5)(σ − 1)² = σ³ − 7σ² + 11σ − 5: p = 11 − 49 / 3 = −16 / 3, q = −686 / 27 + 77 / 3 − 5 = −128 / 27,
    // r = 4 / 3, cos φ = (128 / 27) / (2·64 / 27) = 1; σ1 along (1, 1, 0) / √2.
    EqualRootsCase{"the last two equal", {"3", "3", "1", "2", "0", "0", {"1", "0", "0"}}, {
        "Подстановка σ = I1 / 3 + y приводит уравнение к виду y³ + p·y + q = 0; его три действительных корня "
        "y = 2r·cos((φ + 360°·k) / 3), k = 0, 1, 2",
        "5. p = I2 − I1² / 3 = 11 − 7² / 3 = -5,333 МПа²",
        "6. q = −2I1³ / 27 + I1·I2 / 3 − I3 = −2·7³ / 27 + 7·11 / 3 − 5 = -4,741 МПа³",
        "7. r = √(−p / 3) = √(−(-5,333) / 3) = 1,333 МПа",
        "8. cos φ = −q / (2r³) = −(-4,741) / (2·1,333³) = 1;  φ = 0°",
        "9. σ1 = I1 / 3 + 2r·cos(φ / 3) = 2,333 + 2·1,333·cos 0° = 5 МПа",
        "10. σ2 = I1 / 3 + 2r·cos((φ + 720°) / 3) = 2,333 + 2·1,333·cos 240° = 1 МПа",
        "11. σ3 = I1 / 3 + 2r·cos((φ + 360°) / 3) = 2,333 + 2·1,333·cos 120° = 1 МПа",
        "12. Проверка: σ1 + σ2 + σ3 = 5 + 1 + 1 = 7 МПа = I1 = 7 МПа"}, {
        "14. l1 = 0,7071;  m1 = 0,7071;  n1 = 0",
        "16. l2, m2, n2: любое направление, перпендикулярное направлению σ1",
        "18. l3, m3, n3: любое направление, перпендикулярное направлению σ1"}},
    // All-round compression: every direction is a principal one.
    EqualRootsCase{"all three equal", {"-50", "-50", "-50", "0", "0", "0", {"1", "2", "2"}}, {
        "Все три главных напряжения равны: напряжённое состояние всестороннее (гидростатическое)",
        "5. σ1 = σ2 = σ3 = I1 / 3 = -150 / 3 = -50 МПа",
        "6. Проверка: σ1 + σ2 + σ3 = -50 + (-50) + (-50) = -150 МПа = I1 = -150 МПа"}, {
        "8. l1, m1, n1: любое направление",
        "10. l2, m2, n2: любое направление",
        "12. l3, m3, n3: любое направление"}}));

// σ1 = σ2 = 5 in the plane perpendicular to σ3 = 1 along (1, −1, 0) / √2. Which way σ3's direction points is a
// free choice, so either sign is right.
TEST(SpatialStepsEqualRootsTest, TheFirstTwoEqualArePerpendicularToTheThird) {
    const SeparatorScope comma{U','};
    // Here 3 ± 2 in the xy plane gives 5 and 1, and σz adds the second 5. With I1 / 3 = 3,667 and
    // 2r = 2,667 the angle is φ = 180°: cos 60° and cos 300° both give 5, and cos 180° gives 1.
    const Lines directions =
        Section(Steps({"3", "3", "5", "2", "0", "0", {"0", "0", "1"}}, InMPa), "Направления главных напряжений");
    // The tests below index up to 6, so the note and all three pairs of lines have to be there.
    ASSERT_EQ(directions.size(), 7U) << ::testing::PrintToString(directions);
    EXPECT_EQ(directions[2], "14. l1, m1, n1: любое направление, перпендикулярное направлению σ3");
    EXPECT_EQ(directions[4], "16. l2, m2, n2: любое направление, перпендикулярное направлению σ3");
    EXPECT_TRUE(directions[6] == "18. l3 = 0,7071;  m3 = -0,7071;  n3 = 0" ||
                directions[6] == "18. l3 = -0,7071;  m3 = 0,7071;  n3 = 0")
        << directions[6];
}

// The doubles of 0,1, 0,2 and 0,3 are themselves the principal stresses; their sum 0,6000000000000000056 is written
// at 17 digits as 0,60000000000000001, while I1 stored as a double is 0,5999999999999999778.
TEST(SpatialStepsCheckTest, ASumThatPartsFromI1InTheLastDigitAgreesApproximately) {
    const SeparatorScope comma{U','};
    // Seventeen significant digits are enough to tell any two doubles apart. With the usual few
    // digits both sides would be written 0,6 and the difference would not show.
    const std::vector<SolutionLine> lines =
        Steps({"0,1", "0,2", "0,3", "0", "0", "0", {"1", "0", "0"}}, {{17, 2}, "", std::nullopt});
    const Lines principal = Section(lines, "Главные напряжения");
    ASSERT_FALSE(principal.empty());
    // The sign follows the numbers as they are written: the other checks of the sum end in «=»
    // because both sides read the same, while here they part in the last digit and get «≈».
    EXPECT_EQ(principal.back(),
              "12. Проверка: σ1 + σ2 + σ3 = 0,29999999999999999 + 0,20000000000000001 + 0,10000000000000001 = "
              "0,60000000000000001 ≈ I1 = 0,59999999999999998");
}

// Only the answer is expected, since the steps before it are worked from rounded invariants and
// are not fixed for such states.
struct NearlyEqualCase {
    std::string_view what;
    SpatialTexts texts;
    // At 12 digits; τmax = (σ1 − σ3) / 2 of the doubles the texts give: 1,00000000002 is 1 + 90072·2⁻⁵².
    std::string_view answer;
};
void PrintTo(const NearlyEqualCase& c, std::ostream* os) { *os << c.what; }

class SpatialStepsNearlyEqualTest : public ::testing::TestWithParam<NearlyEqualCase> {};

// Roots closer than the invariants' rounding: the cubic's p may come out zero or its cos φ past ±1; the solution
// is still written, with the principal stresses of the analysis.
TEST_P(SpatialStepsNearlyEqualTest, StillWritesThePrincipalStresses) {
    const SeparatorScope comma{U','};
    // Twelve digits are just enough to write 1,00000000002 in full; with fewer it would be
    // indistinguishable from 1.
    const std::vector<SolutionLine> lines = Steps(GetParam().texts, {{12, 2}, "", std::nullopt});
    EXPECT_EQ(lines.back().text, GetParam().answer);
}

// In both cases the plane is normal to a coordinate axis, so σν is simply the normal stress given
// for that axis, and τν is zero because no shear acts on that face.
INSTANTIATE_TEST_SUITE_P(Cases, SpatialStepsNearlyEqualTest, ::testing::Values(
    NearlyEqualCase{"a triple root parted by 2e-11", {"1", "1", "1,00000000002", "0", "0", "0", {"1", "0", "0"}},
                    "Ответ: σ1 = 1,00000000002;  σ2 = 1;  σ3 = 1;  τmax = 1,00000008274E-11;  σν = 1;  τν = 0"},
    NearlyEqualCase{"a double root parted by 1e-9", {"3", "3", "1,000000001", "2", "0", "0", {"0", "0", "1"}},
                    "Ответ: σ1 = 5;  σ2 = 1,000000001;  σ3 = 1;  τmax = 2;  σν = 1,000000001;  τν = 0"}));

}  // namespace
}  // namespace tensora
