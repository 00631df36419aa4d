// A desktop toolkit switches the C library to the user's locale; no number text may change with it. The build
// makes ru_RU.UTF-8 (decimal comma) with localedef in a folder of its own and runs this test with LOCPATH
// pointing there (tests/CMakeLists.txt); where localedef cannot make it, the test is not built.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "tests/core/long_double_bits.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// Switches the C library to ru_RU.UTF-8 and back to "C" on exit, whatever happened.
class CommaLocale {
public:
    CommaLocale() : m_active(std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr) {}
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return m_active; }

private:
    bool m_active;
};

std::vector<std::string> ConversionsUnderTest() {
    std::vector<std::string> texts;
    for (const long double value : {352.7882059609971L, -23.74477646099958L, 0.00009L, 1e20L, 123.45L}) {
        texts.push_back(NumberText::WriteGeneral(value, {4, 2}));
        texts.push_back(NumberText::WriteGeneral(value, {18, 2}));
    }
    // The last one is a subnormal, which is read by another way than normal values.
    for (const std::string& text : {std::string("352,7882059609971"), std::string("-1,5E+2"), std::string("1E400"),
                                    std::string("0,1"), std::string("12,"), "0," + std::string(4939, '0') + "1"}) {
        texts.push_back(LongDoubleBits(NumberText::ParseDecimal(text)));
    }
    for (const std::string& text : {std::string("1.5"), std::string("1,2,3"), "1" + std::string(4933, '0')}) {
        try {
            NumberText::ParseDecimal(text);
            texts.emplace_back("accepted");
        } catch (const ConversionError& error) {
            texts.emplace_back(error.what());
        }
    }
    texts.push_back(NumberText::WriteInteger(-1234567));
    texts.push_back(std::to_string(NumberText::ParseInteger(" -$7F")));
    return texts;
}

TEST(NumberTextLocaleTest, CommaLocaleOfTheCLibraryChangesNoText) {
    const SeparatorScope comma{U','};
    const std::vector<std::string> inC = ConversionsUnderTest();

    const CommaLocale russian;
    ASSERT_TRUE(russian.Active()) << "no ru_RU.UTF-8 locale: run this test through ctest, which sets LOCPATH to "
                                     "the folder where the build made it";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 3.5);
    ASSERT_STREQ(probe, "3,5") << "the C library does not format with a comma, so this test proves nothing";

    EXPECT_EQ(ConversionsUnderTest(), inC);
}

}  // namespace
}  // namespace tensora
