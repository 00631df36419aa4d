// The whole recalculation, as the main window runs it, with any field texts, origin values, paint-area
// sizes, precision and decimal separator, and then the cursor readout at any point. Only ConversionError
// and ArithmeticError may leave it; any other exception or a broken promise below is a finding.
//
// The input is text, one item a line, so that the seeds read like the window's fields:
//   SigmaX, SigmaY, TauYX, Alfa, ScaleX, ScaleY texts; origin X and Y; paint width and height;
//   precision; decimal separator (the line's first UTF-8 character); mouse X and Y.
// The integer lines are read like the origin spin fields (a text that is not an integer reads as 0);
// a missing line keeps the window's value at start-up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/recalculation.h"
#include "fuzz/fuzz_check.h"

using namespace tensora;
using Fuzz::Require;

namespace {

constexpr std::size_t DrawingOperations = 48;
constexpr std::size_t ReportLines = 26;

enum class Line : std::size_t {
    SigmaX,
    SigmaY,
    TauYX,
    Alfa,
    ScaleX,
    ScaleY,
    CenterX,
    CenterY,
    Width,
    Height,
    Precision,
    Separator,
    MouseX,
    MouseY,
    Count
};

std::array<std::string, static_cast<std::size_t>(Line::Count)> SplitLines(std::string_view data) {
    std::array<std::string, static_cast<std::size_t>(Line::Count)> lines = {
        "300", "80", "120", "30", "1,0", "1,0", "20", "0", "719", "349", "4", ",", "120", "74"};
    for (std::string& line : lines) {
        if (data.empty()) break;
        const std::size_t end = data.find('\n');
        line = std::string(data.substr(0, end));
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
    }
    return lines;
}

std::int32_t ReadInteger(const std::string& text) {
    try {
        return NumberText::ParseInteger(text);
    } catch (const ConversionError&) {
        return 0;
    }
}

// The first character of a UTF-8 text; a byte that starts no valid sequence stands for itself.
char32_t FirstCharacter(std::string_view text) {
    if (text.empty()) return U',';
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || length > text.size()) return lead;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return lead;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return code;
}

// The window as the recalculation sees it; it records what the user would see.
class FuzzWindow final : public RecalcWindow, private Canvas {
public:
    std::string FieldText(TextField field) const override { return fields[static_cast<std::size_t>(field)]; }
    std::int32_t OriginValue(OriginField field) const override {
        return field == OriginField::CenterX ? centerX : centerY;
    }
    std::int32_t PaintWidth() const override { return width; }
    std::int32_t PaintHeight() const override { return height; }
    void ClearPaintArea() override {
        Require(!cleared && operations == 0 && reportLines == 0 && informations == 0,
                "the paint area is cleared first, and once");
        cleared = true;
    }
    Canvas& PaintCanvas() override { return *this; }
    void WriteReport(const std::vector<ReportLine>& lines) override {
        Require(cleared && reportLines == 0 && operations == 0, "the report is written once, before the drawing");
        Require(lines.size() == ReportLines, "the report has its 26 lines");
        reportLines = lines.size();
    }
    void ShowInformation(std::string_view text) override {
        Require(text == DegenerateMessage, "the only information box is the degenerate state's");
        Require(informations == 0 && reportLines == 0 && operations == 0, "at most one box, and nothing after it");
        ++informations;
    }

    std::array<std::string, 6> fields;
    std::int32_t centerX = 0, centerY = 0, width = 0, height = 0;
    bool cleared = false;
    std::size_t operations = 0, reportLines = 0;
    int informations = 0;

private:
    void Apply(const DrawOp&) override {
        Require(reportLines == ReportLines, "the drawing follows the report");
        ++operations;
    }
};

bool IsArithmeticMessage(std::string_view message) {
    return message == Checked::InvalidOperationMessage || message == Checked::DivisionByZeroMessage ||
           message == Checked::OverflowMessage;
}

bool QuotesAField(std::string_view message, const std::array<std::string, 6>& fields) {
    for (const std::string& field : fields) {
        // what() is a C string: a text holding a zero byte is quoted up to that byte.
        const std::string expected = "'" + field + "' is not a valid floating point value";
        if (message == std::string_view(expected.c_str())) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto line = [&](Line which) -> const std::string& { return lines[static_cast<std::size_t>(which)]; };

    NumberText::SetDecimalSeparator(FirstCharacter(line(Line::Separator)));
    FuzzWindow window;
    for (std::size_t i = 0; i < window.fields.size(); ++i) window.fields[i] = lines[i];
    window.centerX = ReadInteger(line(Line::CenterX));
    window.centerY = ReadInteger(line(Line::CenterY));
    window.width = ReadInteger(line(Line::Width));
    window.height = ReadInteger(line(Line::Height));

    ProgramState state;
    state.mapping = {20, 174, 1.0, 1.0};
    state.settings = {ReadInteger(line(Line::Precision)), 2};
    bool completed = false;
    try {
        Recalculate(state, window);
        completed = true;
    } catch (const ConversionError& error) {
        Require(QuotesAField(error.what(), window.fields), "a conversion error quotes one of the fields");
    } catch (const ArithmeticError& error) {
        Require(IsArithmeticMessage(error.what()), "an arithmetic error has one of the three messages");
    }
    Require(window.cleared, "every recalculation clears the paint area");
    if (completed && window.informations == 0) {
        Require(window.operations == DrawingOperations, "a completed recalculation sends the whole drawing");
    }
    Require(window.operations <= DrawingOperations, "no drawing is longer than the whole one");

    // The mouse over the paint area afterwards, with the mapping the recalculation left.
    const std::int32_t mouseX = ReadInteger(line(Line::MouseX)), mouseY = ReadInteger(line(Line::MouseY));
    const std::string position = CursorReadout::PositionText(mouseX, mouseY);
    Require(position.starts_with("X = "), "the position text starts with its X");
    try {
        const std::string stresses = CursorReadout::StressText(mouseX, mouseY, state.mapping, state.settings);
        Require(stresses.starts_with("     ||     Sigma = "), "the stress text starts with its separator");
    } catch (const ArithmeticError& error) {
        Require(IsArithmeticMessage(error.what()), "the readout fails only with an arithmetic message");
    }
    return 0;
}
