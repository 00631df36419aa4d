#include "core/input_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

struct KeyCase {
    char32_t separator;
    char32_t key;
    std::string_view text;
    bool admitted;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "separator U+" << std::hex << std::uint32_t{c.separator} << ", key U+" << std::uint32_t{c.key} << std::dec
        << " on \"" << c.text << "\"";
}

class AdmitKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AdmitKeyTest, FiltersTheTypedCharacter) {
    const SeparatorScope separator{GetParam().separator};
    EXPECT_EQ(InputRules::AdmitKey(GetParam().key, GetParam().text), GetParam().admitted);
}

constexpr char32_t Backspace = 8, CarriageReturn = 13;

INSTANTIATE_TEST_SUITE_P(Comma, AdmitKeyTest, ::testing::Values(
    KeyCase{U',', U'0', "", true}, KeyCase{U',', U'5', "12,5", true}, KeyCase{U',', U'9', "-", true},
    KeyCase{U',', Backspace, "12", true}, KeyCase{U',', Backspace, "", true},
    KeyCase{U',', CarriageReturn, "12,5", true},
    KeyCase{U',', U',', "", true}, KeyCase{U',', U',', "-12", true},
    // A second comma is dropped even when it would replace the selected first one.
    KeyCase{U',', U',', "12,5", false}, KeyCase{U',', U',', ",", false},
    KeyCase{U',', U'-', "", true},
    // A minus sign only into an empty field, even when the whole text is selected.
    KeyCase{U',', U'-', "12,5", false}, KeyCase{U',', U'-', "-", false}, KeyCase{U',', U'-', "5", false},
    KeyCase{U',', U'.', "12", false}, KeyCase{U',', U'+', "", false}, KeyCase{U',', U' ', "1", false},
    KeyCase{U',', U'a', "", false}, KeyCase{U',', U'E', "1", false}, KeyCase{U',', U'e', "1", false},
    KeyCase{U',', U'\t', "", false}, KeyCase{U',', 27, "", false}, KeyCase{U',', 127, "1", false},
    KeyCase{U',', 0, "", false}, KeyCase{U',', 22, "", false}, KeyCase{U',', U'Ж', "", false},
    KeyCase{U',', U'٣', "", false}));

INSTANTIATE_TEST_SUITE_P(Point, AdmitKeyTest, ::testing::Values(
    KeyCase{U'.', U'.', "12", true}, KeyCase{U'.', U'.', "", true}, KeyCase{U'.', U'.', "1.5", false},
    KeyCase{U'.', U',', "12", false}, KeyCase{U'.', U',', "", false},
    // A comma already in a pasted text does not block the point.
    KeyCase{U'.', U'.', "1,5", true}, KeyCase{U'.', U'7', "1.5", true}, KeyCase{U'.', U'-', "", true}));

// A separator outside ASCII is found in the text by its UTF-8 form.
INSTANTIATE_TEST_SUITE_P(ArabicSeparator, AdmitKeyTest, ::testing::Values(
    KeyCase{U'٫', U'٫', "12", true}, KeyCase{U'٫', U'٫', "1٫5", false}, KeyCase{U'٫', U',', "12", false},
    KeyCase{U'٫', U'٫', "1٬5", true}));

struct RedrawCase {
    std::string_view text;
    bool redraws;
};

void PrintTo(const RedrawCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }

class ShouldRedrawTest : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(ShouldRedrawTest, RedrawsUnlessEmptyOrALoneMinus) {
    EXPECT_EQ(InputRules::ShouldRedraw(GetParam().text), GetParam().redraws);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShouldRedrawTest, ::testing::Values(
    RedrawCase{"", false}, RedrawCase{"-", false}, RedrawCase{"5", true}, RedrawCase{"-1", true},
    RedrawCase{",", true}, RedrawCase{"-,", true}, RedrawCase{"5-", true}, RedrawCase{"--", true},
    RedrawCase{" ", true}, RedrawCase{"- ", true}, RedrawCase{"abc", true}));

// Typing -, 1, 2, comma, 5 into an empty field: every key is admitted, and every key but the first redraws.
TEST(InputRulesTest, TypingANumberRedrawsAfterEachKeyButTheLeadingMinus) {
    const SeparatorScope comma{U','};
    std::string text;
    std::string redrawn;
    for (const char key : std::string_view("-12,5")) {
        ASSERT_TRUE(InputRules::AdmitKey(static_cast<char32_t>(key), text)) << "key " << key << " on " << text;
        text += key;
        if (InputRules::ShouldRedraw(text)) redrawn += key;
    }
    EXPECT_EQ(text, "-12,5");
    EXPECT_EQ(redrawn, "12,5");
}

}  // namespace
}  // namespace tensora
