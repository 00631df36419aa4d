/*
 * Turns a problem key into display lines: each value is paired by index with its column, and the
 * column decides its symbol, its unit and how many digits it gets. Lines and Given build an entry
 * as symbol, equals sign and value text through the same helpers, so a given value reads alike on
 * the sheet and in the key. Words and МПа pass through the translation macro, and the decimal
 * separator is the process-wide one of NumberText.
 */
#include "core/problem_key_text.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/texts.h"

namespace tensora::ProblemKeyText {
namespace {

// The course's symbol of each column of the key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 35> Symbols{{
    {"sigmaX", "σx"},
    {"sigmaY", "σy"},
    {"sigmaZ", "σz"},
    {"tauYX", "τyx"},
    {"tauXY", "τxy"},
    {"tauYZ", "τyz"},
    {"tauZX", "τzx"},
    {"alfa", "α"},
    {"SigmaMax", "σmax"},
    {"SigmaMin", "σmin"},
    {"AlfaSM", "αSM"},
    {"TauMax", "τmax"},
    {"AlfaTM", "αTM"},
    {"SigmaX1", "σx1"},
    {"SigmaY1", "σy1"},
    {"TauY1X1", "τy1x1"},
    {"l", "l"},
    {"m", "m"},
    {"n", "n"},
    {"sigma1", "σ1"},
    {"sigma2", "σ2"},
    {"sigma3", "σ3"},
    {"tauMax", "τmax"},
    {"normalStress", "σν"},
    {"shearStress", "τν"},
    {"epsA", "εa"},
    {"epsB", "εb"},
    {"epsC", "εc"},
    {"E", "E"},
    {"mu", "μ"},
    {"epsX", "εx"},
    {"epsY", "εy"},
    {"gammaXY", "γxy"},
    {"eps1", "ε1"},
    {"eps2", "ε2"},
}};

// The data exactly as given, the answers in the display settings' digits.
std::string Number(const ProblemColumn& column, double value, const DisplaySettings& settings) {
    // At a precision of 4 an answer of 123.456 shows as 123,5, while a given 123.456 keeps all its
    // digits.
    return column.answer ? NumberText::WriteGeneral(value, settings) : Exact(value);
}

std::string Value(const ProblemColumn& column, double value, const DisplaySettings& settings) {
    const std::string number = Number(column, value, settings);
    switch (column.quantity) {
    case Quantity::Stress: return number + " " + TENSORA_TR("ProblemKeyText", "МПа");
    case Quantity::Strain: return number + " µε";
    case Quantity::Angle: return number + "°";
    // The value is the second gauge's angle, 45 or 60, so the text is chosen by it and the
    // formatted number is left out.
    case Quantity::RosetteType: return value == 45 ? "0°/45°/90°" : "0°/60°/120°";
    case Quantity::Plain: break;
    }
    // E is a stress in МПа without being one of the stresses judged.
    return column.name == "E" ? number + " " + TENSORA_TR("ProblemKeyText", "МПа") : number;
}

// The separator goes before a part once text holds something, so one part stands alone and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ";  ") + part;
    return text;
}

std::string VariantTitle(const ProblemVariant& variant) {
    return Texts::Fill(TENSORA_TR("ProblemKeyText", "Вариант %1"), {NumberText::WriteInteger(variant.number)});
}

}  // namespace

std::string Symbol(const ProblemColumn& column) {
    if (column.quantity == Quantity::RosetteType) return TENSORA_TR("ProblemKeyText", "тип розетки");
    // The rosette's direction of ε1 is its angle; every other name is in the table.
    if (column.name == "angle") return "θ1";
    // The octahedral stresses are named by a Russian word.
    if (column.name == "octahedralNormal") return TENSORA_TR("ProblemKeyText", "σокт");
    if (column.name == "octahedralShear") return TENSORA_TR("ProblemKeyText", "τокт");
    // Names match exactly, case included: TauMax of the plane key and tauMax of the spatial one
    // are separate entries with one symbol.
    for (const auto& [name, symbol] : Symbols) {
        if (name == column.name) return std::string(symbol);
    }
    return std::string(column.name);
}

std::string Title(const ProblemKey& key) {
    const std::string count = NumberText::WriteInteger(static_cast<std::int64_t>(key.variants.size()));
    switch (key.kind) {
    case ProblemKind::Plane:
        return Texts::Fill(TENSORA_TR("ProblemKeyText", "Ключ: плоское напряжённое состояние, вариантов: %1"), {count});
    case ProblemKind::Spatial:
        return Texts::Fill(TENSORA_TR("ProblemKeyText", "Ключ: объёмное напряжённое состояние, вариантов: %1"),
                           {count});
    case ProblemKind::Rosette:
        return Texts::Fill(TENSORA_TR("ProblemKeyText", "Ключ: тензорозетка, вариантов: %1"), {count});
    }
    return {};
}

std::string Exact(double value) {
    std::string text = NumberText::WriteShortest(value);
    // WriteShortest puts a point whatever the locale: 0.33 becomes 0,33 with a comma set, and
    // 70000 has no point to replace.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, NumberText::DecimalSeparatorText());
    return text;
}

std::vector<std::string> Given(ProblemKind kind, const ProblemVariant& variant) {
    const std::vector<ProblemColumn>& columns = ProblemSets::Columns(kind);
    std::vector<std::string> given;
    // Stops at the first answer, so it relies on each column table listing its data before its
    // answers. The settings passed have no effect here, because a data value goes through Exact.
    for (std::size_t i = 0; i < columns.size() && !columns[i].answer; ++i)
        given.push_back(Symbol(columns[i]) + " = " + Value(columns[i], variant.values[i], DefaultDisplaySettings));
    return given;
}

std::vector<VariantLines> Lines(const ProblemKey& key, const DisplaySettings& settings) {
    const std::vector<ProblemColumn>& columns = ProblemSets::Columns(key.kind);
    std::vector<VariantLines> lines;
    for (const ProblemVariant& variant : key.variants) {
        std::vector<std::string> data, answers;
        // Splits by the answer flag instead of by position. Each variant must hold a value for
        // every column, as the index runs over the columns without checking the values.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string part = Symbol(columns[i]) + " = " + Value(columns[i], variant.values[i], settings);
            (columns[i].answer ? answers : data).push_back(part);
        }
        lines.push_back({VariantTitle(variant), Texts::Fill(TENSORA_TR("ProblemKeyText", "Дано: %1"), {Joined(data)}),
                         Texts::Fill(TENSORA_TR("ProblemKeyText", "Ответы: %1"), {Joined(answers)})});
    }
    return lines;
}

}  // namespace tensora::ProblemKeyText
