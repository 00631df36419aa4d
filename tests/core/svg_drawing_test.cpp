#include "core/svg_drawing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "tests/core/recording_canvas.h"

namespace tensora {
namespace {

using namespace Ops;

// A font in which every byte advances 6 pixels, on a cell 13 high with the baseline 10 below its top.
TextExtent FakeMeasure(const std::string& text) { return {static_cast<std::int32_t>(6 * text.size()), 13, 10}; }

// A 200 × 100 area on white (#fffff0, so that the brush shows apart from a white text background), texts in
// purple, and the pen left navy by the drawing before.
DrawingFrame TestFrame() {
    DrawingFrame frame;
    frame.width = 200;
    frame.height = 100;
    frame.background = Colour{255, 255, 240};
    frame.textColour = Colours::Purple;
    frame.fontFamily = "Arial";
    frame.fontPixelSize = 12;
    frame.pen = Colours::Navy;
    return frame;
}

std::string DocumentOf(const std::vector<DrawOp>& ops, const DrawingFrame& frame = TestFrame()) {
    SvgCanvas canvas(frame, FakeMeasure);
    for (const DrawOp& op : ops) canvas.Apply(op);
    return canvas.Document();
}

// The operations' elements: what follows the background rectangle, up to the closing tag of the document.
std::string ElementsOf(const std::vector<DrawOp>& ops, const DrawingFrame& frame = TestFrame()) {
    const std::string document = DocumentOf(ops, frame);
    const std::size_t background = document.find("<rect class=\"background\"");
    const std::size_t begin = document.find('\n', background) + 1;
    const std::size_t end = document.rfind("</svg>");
    if (background == std::string::npos || end == std::string::npos || begin > end) return "no elements in " + document;
    return document.substr(begin, end - begin);
}

// The value of an attribute of the first element, or "" when it has none.
std::string Attribute(std::string_view element, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t begin = at + key.size();
    return std::string(element.substr(begin, element.find('"', begin) - begin));
}

struct ElementCase {
    std::string_view what;
    std::vector<DrawOp> ops;
    std::string_view elements;
};
void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.what; }

class SvgElementTest : public ::testing::TestWithParam<ElementCase> {};

TEST_P(SvgElementTest, WritesTheElementThatCoversThePaintAreasPixels) {
    EXPECT_EQ(ElementsOf(GetParam().ops), GetParam().elements);
}

constexpr std::string_view LineTail = R"(" stroke="#000080" stroke-width="1" stroke-linecap="square"/>)";

std::string LineElement(std::string_view x1, std::string_view y1, std::string_view x2, std::string_view y2) {
    return std::string(R"(<line class="line" x1=")") + std::string(x1) + R"(" y1=")" + std::string(y1) + R"(" x2=")" +
           std::string(x2) + R"(" y2=")" + std::string(y2) + std::string(LineTail) + "\n";
}

constexpr std::string_view TextAttributes =
    R"(font-family="'Arial'" font-size="12px" font-weight="normal" font-style="normal" fill="#800080" stroke="none" )"
    R"(xml:space="preserve" style="white-space:pre">)";

// A line from the centre of its first pixel to the centre of its last (the end pixel left out); a rectangle
// and an ellipse stroked through their outermost pixels; texts on their cells. The pen is the frame's navy.
const std::string HorizontalRight = LineElement("10.5", "20.5", "29.5", "20.5");
const std::string HorizontalLeft = LineElement("30.5", "20.5", "11.5", "20.5");
const std::string VerticalUp = LineElement("5.5", "40.5", "5.5", "1.5");
const std::string SlantedDown = LineElement("0.5", "0.5", "3.5", "1.5");
const std::string TieTakesUpper = LineElement("0.5", "0.5", "1.5", "0.5");
const std::string DiagonalUp = LineElement("0.5", "0.5", "2.5", "-1.5");
const std::string SteepLeft = LineElement("0.5", "0.5", "-0.5", "-3.5");
const std::string OnePixel = LineElement("7.5", "7.5", "7.5", "7.5");
const std::string CornerToCorner = LineElement("-2147483647.5", "2147483647.5", "2147483646.5", "-2147483646.5");
const std::string TextWithSpaces = std::string(R"(<rect class="text-bg" x="5" y="6" width="30" height="13" )") +
                                   R"(fill="#fffff0" stroke="none"/>)"
                                   "\n"
                                   R"(<text class="text" x="5" y="16" )" +
                                   std::string(TextAttributes) + " a  b" + "</text>\n";
const std::string TextEscaped = std::string(R"(<rect class="text-bg" x="-3" y="-20" width="30" height="13" )") +
                                R"(fill="#fffff0" stroke="none"/>)"
                                "\n"
                                R"(<text class="text" x="-3" y="-10" )" +
                                std::string(TextAttributes) + "&lt;&amp;&gt;&quot;&apos;" + "</text>\n";
// A control character is left out, a byte that is no UTF-8 shows as U+FFFD, tab and line break are kept.
const std::string TextCleaned = std::string(R"(<rect class="text-bg" x="0" y="0" width="48" height="13" )") +
                                R"(fill="#fffff0" stroke="none"/>)"
                                "\n"
                                R"(<text class="text" x="0" y="10" )" +
                                std::string(TextAttributes) + "a\xEF\xBF\xBD\xCF\x83&#9;&#10;&#13;" + "</text>\n";
const std::string TextFarAway = std::string(R"(<rect class="text-bg" x="2147483647" y="-2147483648" width="12" )") +
                                R"(height="13" fill="#fffff0" stroke="none"/>)"
                                "\n" +
                                R"(<text class="text" x="2147483647" y="-2147483638" )" + std::string(TextAttributes) +
                                "ab</text>\n";

INSTANTIATE_TEST_SUITE_P(Operations, SvgElementTest, ::testing::Values(
    ElementCase{"line rightwards", {MoveTo(10, 20), LineTo(30, 20)}, HorizontalRight},
    ElementCase{"line leftwards", {MoveTo(30, 20), LineTo(10, 20)}, HorizontalLeft},
    ElementCase{"line upwards", {MoveTo(5, 40), LineTo(5, 0)}, VerticalUp},
    ElementCase{"slanted line, last pixel one row down", {LineTo(4, 1)}, SlantedDown},
    ElementCase{"half-way tie goes to the upper pixel", {LineTo(2, 1)}, TieTakesUpper},
    ElementCase{"diagonal up, last pixel off the end's row", {LineTo(3, -3)}, DiagonalUp},
    ElementCase{"steep line leftwards", {LineTo(-1, -5)}, SteepLeft},
    ElementCase{"one-pixel line", {MoveTo(7, 7), LineTo(8, 7)}, OnePixel},
    ElementCase{"line of no length", {MoveTo(7, 7), LineTo(7, 7)}, "<g class=\"line\"/>\n"},
    ElementCase{"line corner to corner of 32 bits", {MoveTo(INT32_MIN, INT32_MAX), LineTo(INT32_MAX, INT32_MIN)},
                CornerToCorner},
    ElementCase{"rectangle", {Rectangle(4, 8, 10, 20)},
                R"(<rect class="rect" x="4.5" y="8.5" width="5" height="11" fill="#fffff0" stroke="#000080" stroke-width="1"/>)" "\n"},
    ElementCase{"rectangle from its bottom right corner", {Rectangle(10, 20, 4, 8)},
                R"(<rect class="rect" x="4.5" y="8.5" width="5" height="11" fill="#fffff0" stroke="#000080" stroke-width="1"/>)" "\n"},
    ElementCase{"rectangle two pixels wide is a bar", {Rectangle(5, 3, 3, 10)},
                R"(<rect class="rect" x="3" y="3" width="2" height="7" fill="#000080" stroke="none"/>)" "\n"},
    ElementCase{"rectangle with no height", {Rectangle(3, 3, 30, 3)}, "<g class=\"rect\"/>\n"},
    ElementCase{"rectangle of 32 bits", {Rectangle(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN)},
                R"(<rect class="rect" x="-2147483647.5" y="-2147483647.5" width="4294967294" height="4294967294" fill="#fffff0" stroke="#000080" stroke-width="1"/>)" "\n"},
    ElementCase{"ellipse", {Ellipse(10, 40, 50, 20)},
                R"(<ellipse class="ellipse" cx="30" cy="30" rx="19.5" ry="9.5" fill="#fffff0" stroke="#000080" stroke-width="1"/>)" "\n"},
    ElementCase{"ellipse of odd size, below the origin", {Ellipse(0, -1, -5, 3)},
                R"(<ellipse class="ellipse" cx="-2.5" cy="1" rx="2" ry="1.5" fill="#fffff0" stroke="#000080" stroke-width="1"/>)" "\n"},
    ElementCase{"ellipse of 32 bits", {Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX)},
                R"(<ellipse class="ellipse" cx="-0.5" cy="-0.5" rx="2147483647" ry="2147483647" fill="#fffff0" stroke="#000080" stroke-width="1"/>)" "\n"},
    ElementCase{"ellipse one pixel high is a bar", {Ellipse(0, 9, 6, 10)},
                R"(<rect class="ellipse" x="0" y="9" width="6" height="1" fill="#000080" stroke="none"/>)" "\n"},
    ElementCase{"outline", {EllipseOutline(0, 0, 100, 60)},
                R"(<ellipse class="outline" cx="50" cy="30" rx="49.5" ry="29.5" fill="none" stroke="#000080" stroke-width="1"/>)" "\n"},
    ElementCase{"outline with no width", {EllipseOutline(4, 0, 4, 60)}, "<g class=\"outline\"/>\n"},
    ElementCase{"text with spaces", {Text(5, 6, " a  b")}, TextWithSpaces},
    ElementCase{"text with markup characters", {Text(-3, -20, "<&>\"'")}, TextEscaped},
    ElementCase{"text with characters XML does not allow", {Text(0, 0, "a\x01\xFF\xCF\x83\t\n\r")}, TextCleaned},
    ElementCase{"text far away", {Text(INT32_MAX, INT32_MIN, "ab")}, TextFarAway},
    ElementCase{"pen and position alone draw nothing", {SetPen(Colours::Red), MoveTo(3, 4)}, ""}));

// Across a step the pen and the position carry on: the frame's pen draws until the first SetPen; a line
// starts where the last line or MoveTo ended, or after the last text.
TEST(SvgCanvasTest, PenAndPositionCarryFromOperationToOperation) {
    const std::string elements = ElementsOf({LineTo(0, 9), SetPen(Colours::Red), LineTo(9, 9), SetPen(Colours::Green),
                                             Text(20, 30, "abc"), LineTo(38, 40), Rectangle(0, 0, 5, 5)});
    const std::string expected =
        R"(<line class="line" x1="0.5" y1="0.5" x2="0.5" y2="8.5" stroke="#000080" stroke-width="1" stroke-linecap="square"/>)"
        "\n"
        R"(<line class="line" x1="0.5" y1="9.5" x2="8.5" y2="9.5" stroke="#ff0000" stroke-width="1" stroke-linecap="square"/>)"
        "\n"
        R"(<rect class="text-bg" x="20" y="30" width="18" height="13" fill="#fffff0" stroke="none"/>)"
        "\n"
        R"(<text class="text" x="20" y="40" )" +
        std::string(TextAttributes) +
        "abc</text>\n"
        R"(<line class="line" x1="38.5" y1="30.5" x2="38.5" y2="39.5" stroke="#008000" stroke-width="1" stroke-linecap="square"/>)"
        "\n"
        R"(<rect class="rect" x="0.5" y="0.5" width="4" height="4" fill="#fffff0" stroke="#008000" stroke-width="1"/>)"
        "\n";
    EXPECT_EQ(elements, expected);
}

// The position after a text is held to 32 bits, as the paint area holds it.
TEST(SvgCanvasTest, PositionAfterATextAtTheEdgeOf32BitsStaysThere) {
    const std::string elements = ElementsOf({Text(INT32_MAX - 3, 0, "ab"), LineTo(INT32_MAX, 5)});
    const std::size_t line = elements.find("<line");
    ASSERT_NE(line, std::string::npos) << elements;
    EXPECT_EQ(Attribute(elements.substr(line), "x1"), "2147483647.5");
    EXPECT_EQ(Attribute(elements.substr(line), "y1"), "0.5");
}

// The last pixel of every line of up to 12 pixels either way from a start off the origin, against the paint
// area's rule: step i of L lies round(i d / L) across the major axis, a half rounded down.
TEST(SvgCanvasTest, EveryShortLineEndsOnThePaintAreasLastPixel) {
    const auto floorDiv = [](std::int64_t n, std::int64_t d) { return n / d - (n % d < 0 ? 1 : 0); };
    const auto centre = [](std::int64_t n) {
        const std::int64_t halves = 2 * n + 1;
        return (halves < 0 ? "-" : "") + NumberText::WriteInteger((halves < 0 ? -halves : halves) / 2) + ".5";
    };
    for (std::int32_t dx = -12; dx <= 12; ++dx) {
        for (std::int32_t dy = -12; dy <= 12; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const bool xMajor = std::abs(dx) >= std::abs(dy);
            const std::int64_t length = xMajor ? std::abs(dx) : std::abs(dy), step = (xMajor ? dx : dy) > 0 ? 1 : -1;
            const std::int64_t minor = floorDiv((length - 1) * 2 * (xMajor ? dy : dx) + length - 1, 2 * length);
            const std::int64_t lastX = 3 + (xMajor ? step * (length - 1) : minor);
            const std::int64_t lastY = -2 + (xMajor ? minor : step * (length - 1));
            const std::string element = ElementsOf({MoveTo(3, -2), LineTo(3 + dx, -2 + dy)});
            SCOPED_TRACE(element);
            EXPECT_EQ(Attribute(element, "x1"), "3.5");
            EXPECT_EQ(Attribute(element, "y1"), "-1.5");
            EXPECT_EQ(Attribute(element, "x2"), centre(lastX));
            EXPECT_EQ(Attribute(element, "y2"), centre(lastY));
        }
    }
}

TEST(SvgCanvasTest, TextTakesTheFramesFontQuotedForAnyFamilyName) {
    DrawingFrame frame = TestFrame();
    frame.fontFamily = "Ta'b\"<&\\ x\n";
    frame.fontPixelSize = 15;
    frame.bold = true;
    frame.italic = true;
    frame.textColour = Colour{1, 0xab, 0xff};
    const std::string elements = ElementsOf({Text(1, 2, "x")}, frame);
    EXPECT_EQ(Attribute(elements.substr(elements.find("<text")), "font-family"), R"('Ta\'b&quot;&lt;&amp;\\ x')");
    EXPECT_NE(elements.find(R"(font-size="15px" font-weight="bold" font-style="italic" fill="#01abff")"),
              std::string::npos)
        << elements;
}

// The background is the first element and covers the frame; the document is a standalone SVG whose tags
// balance, for a drawing of every kind of operation with texts that need escaping.
TEST(SvgCanvasTest, DocumentIsAStandaloneSvgOfTheFramesSize) {
    const std::string document =
        DocumentOf({SetPen(Colours::Red), Ellipse(0, 0, 50, 40), Text(3, 3, "</text>&<svg>"), MoveTo(0, 0),
                    LineTo(80, 50), Rectangle(1, 1, 1, 1), EllipseOutline(5, 5, 9, 9), Text(0, 0, "]]>")});
    EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                             "version=\"1.1\" width=\"200\" height=\"100\" viewBox=\"0 0 200 100\"",
                             0),
              0U)
        << document;
    const std::size_t background = document.find("<rect");
    EXPECT_EQ(document.substr(background, document.find('\n', background) - background),
              R"(<rect class="background" x="0" y="0" width="200" height="100" fill="#fffff0" stroke="none"/>)");

    // Every start tag closed in order, nothing after the root.
    std::vector<std::string> open;
    std::size_t at = document.find("<svg");
    std::size_t elements = 0;
    while (at != std::string::npos) {
        const std::size_t end = document.find('>', at);
        ASSERT_NE(end, std::string::npos);
        const std::string tag = document.substr(at + 1, end - at - 1);
        EXPECT_EQ(tag.find('<'), std::string::npos) << tag;
        if (tag.front() == '/') {
            ASSERT_FALSE(open.empty()) << tag;
            EXPECT_EQ(tag.substr(1), open.back());
            open.pop_back();
            if (open.empty()) {
                EXPECT_EQ(document.substr(end + 1), "\n");
            }
        } else {
            ++elements;
            if (tag.back() != '/') open.push_back(tag.substr(0, tag.find(' ')));
        }
        at = document.find('<', end);
    }
    EXPECT_TRUE(open.empty());
    // svg, background, ellipse, text's cell and glyphs, line, empty rectangle, outline, text's cell and glyphs.
    EXPECT_EQ(elements, 10U);
}

}  // namespace
}  // namespace tensora
