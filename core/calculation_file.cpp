/*
 * Supplies the texts a calculation starts with, and checks or converts the texts of an existing
 * one in memory. Texts and HeaderTexts list the fields as pairs of a file key and a pointer into
 * the calculation. ReplaceSeparator walks the number list only, while Problem walks both, so a
 * text field left out of the lists is neither converted nor checked. Problem measures each text
 * through Utf16Length, which decodes it with FirstCode and Lead.
 */
#include "core/calculation_file.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/checked_math.h"
#include "core/texts.h"

namespace tensora::CalculationFile {
namespace {

// The numbers' texts with the names the file gives them, in the file's order; the spatial state's when it has one.
template <typename C>
auto Texts(C& calculation) {
    using Text = std::pair<std::string_view, decltype(&calculation.input.sigmaX)>;
    // The pointer type follows the constness of C: Problem gets read-only pointers and
    // ReplaceSeparator writable ones from the same list. They point into the calculation itself,
    // so the list must not outlive it.
    std::vector<Text> texts{
        {"input.sigmaX", &calculation.input.sigmaX},
        {"input.sigmaY", &calculation.input.sigmaY},
        {"input.tauYX", &calculation.input.tauYX},
        {"input.alfa", &calculation.input.alfa},
        {"view.scaleX", &calculation.view.scaleX},
        {"view.scaleY", &calculation.view.scaleY},
        {"material.allowableTension", &calculation.material.allowableTension},
        {"material.allowableCompression", &calculation.material.allowableCompression},
        {"material.poissonRatio", &calculation.material.poissonRatio},
    };
    // An optional text is listed only when present, since there is no string to point at
    // otherwise.
    if (calculation.material.youngModulus)
        texts.push_back({"material.youngModulus", &*calculation.material.youngModulus});
    // These pointers lead inside the optional, so resetting or replacing the spatial state while
    // the list is in use would leave them dangling.
    if (calculation.spatial) {
        auto& spatial = *calculation.spatial;
        texts.insert(texts.end(), {{"spatial.sigmaX", &spatial.sigmaX},
                                   {"spatial.sigmaY", &spatial.sigmaY},
                                   {"spatial.sigmaZ", &spatial.sigmaZ},
                                   {"spatial.tauXY", &spatial.tauXY},
                                   {"spatial.tauYZ", &spatial.tauYZ},
                                   {"spatial.tauZX", &spatial.tauZX},
                                   {"spatial.normal[0]", &spatial.normal[0]},
                                   {"spatial.normal[1]", &spatial.normal[1]},
                                   {"spatial.normal[2]", &spatial.normal[2]}});
    }
    // The choice between stresses and strains is an enum, not a text, and so is not listed.
    if (calculation.strain) {
        auto& strain = *calculation.strain;
        texts.insert(texts.end(), {{"strain.epsX", &strain.epsX},
                                   {"strain.epsY", &strain.epsY},
                                   {"strain.epsZ", &strain.epsZ},
                                   {"strain.gammaXY", &strain.gammaXY},
                                   {"strain.gammaYZ", &strain.gammaYZ},
                                   {"strain.gammaZX", &strain.gammaZX}});
    }
    // The angles are listed for every rosette type, not just Custom, so they are checked and
    // converted like the readings.
    if (calculation.rosette) {
        auto& rosette = *calculation.rosette;
        texts.insert(texts.end(), {{"rosette.angles[0]", &rosette.angles[0]},
                                   {"rosette.angles[1]", &rosette.angles[1]},
                                   {"rosette.angles[2]", &rosette.angles[2]},
                                   {"rosette.readings[0]", &rosette.readings[0]},
                                   {"rosette.readings[1]", &rosette.readings[1]},
                                   {"rosette.readings[2]", &rosette.readings[2]}});
    }
    return texts;
}

// The protocol's texts, which are no numbers, with their names in the file.
template <typename C>
auto HeaderTexts(C& calculation) {
    using Text = std::pair<std::string_view, decltype(&calculation.protocol.student)>;
    // Kept apart from Texts so that a separator change leaves words alone: a group typed as "5,2"
    // would otherwise become "5.2".
    return std::array<Text, 4>{{
        {"protocol.student", &calculation.protocol.student},
        {"protocol.group", &calculation.protocol.group},
        {"protocol.variant", &calculation.protocol.variant},
        {"protocol.teacher", &calculation.protocol.teacher},
    }};
}

// The length of the UTF-8 sequence a byte starts and the byte's bits of the code; length 0 for a byte that starts
// none (a continuation byte, a lead of an overlong two-byte sequence, a lead beyond U+10FFFF).
std::pair<std::size_t, std::uint32_t> Lead(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    // 0xC0 and 0xC1 are left out because they could only spell codes below 0x80, which take one
    // byte.
    if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu};
    if (byte >= 0xE0 && byte <= 0xEF) return {3, byte & 0x0Fu};
    // 0xF4 can still lead to a code beyond U+10FFFF, and 0xE0 or 0xF0 to an overlong one;
    // FirstCode refuses those once the whole code is known.
    if (byte >= 0xF0 && byte <= 0xF4) return {4, byte & 0x07u};
    return {0, 0};
}

// The code of the valid UTF-8 sequence that starts the text, and its length in bytes; nothing for a cut or
// overlong sequence, a surrogate or a code beyond U+10FFFF.
std::optional<std::pair<std::uint32_t, std::size_t>> FirstCode(std::string_view text) {
    // The text must not be empty, which the loop in Utf16Length ensures.
    auto [length, code] = Lead(static_cast<unsigned char>(text.front()));
    // Comparing the length with the text first keeps the loop below from reading past the end of a
    // cut sequence.
    if (length == 0 || length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits. For σ, the bytes CF 83, the lead gives 0x0F and
        // the result is 0x0F · 64 + 3 = 0x3C3.
        code = (code << 6) | (next & 0x3Fu);
    }
    // The bytes E0 81 81 decode to 0x41, which fits in one byte, so they are refused here.
    // Two-byte sequences need no test, as Lead has already excluded their overlong leads.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
    return std::pair{code, length};
}

// The length of valid UTF-8 in UTF-16 units, as a line edit counts its characters; nothing for anything else.
std::optional<std::size_t> Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        const auto first = FirstCode(text);
        if (!first) return std::nullopt;
        // A code from 0x10000 up takes a surrogate pair in UTF-16 and counts as two.
        units += first->first < 0x10000 ? 1 : 2;
        // A decoded sequence is at least one byte long, so the text shrinks on each pass and the
        // loop ends.
        text.remove_prefix(first->second);
    }
    return units;
}

std::string BadValue(std::string_view name, std::string_view expected) {
    return Texts::Fill(TENSORA_TR("CalculationFile", "неверное значение %1: %2"), {name, expected});
}

}  // namespace

// Only the scales and Poisson's ratio carry a separator: for a comma they read "1,0" and "0,3".
// The fields not named here keep their member defaults, so the unit is МПа and there is no spatial
// state, strain or rosette.
Calculation Defaults(char32_t separator) {
    const std::string one = "1" + NumberText::SeparatorText(separator) + "0";
    return {
        .input = {"300", "80", "120", "30"},
        .view = {.scaleX = one, .scaleY = one, .centerX = 20, .centerY = 0},
        .display = DefaultDisplaySettings,
        .material = {"160", "160", "0" + NumberText::SeparatorText(separator) + "3"},
        .protocol = {},
    };
}

// The values are matched to the members by position, so reordering SpatialTexts would silently
// change the state.
SpatialTexts DefaultSpatial() { return {"-55", "20", "-65", "30", "-25", "-10", {"1", "1", "1"}}; }

std::string YoungModulusText(const LimitTexts& material, StressUnit unit) {
    // A typed modulus is returned without conversion, even when empty, so it must already be in
    // the given unit.
    if (material.youngModulus) return *material.youngModulus;
    // The digits a conversion of unit writes: 200 000 МПа is 29 007 547,5460418 psi.
    constexpr DisplaySettings ConvertedDigits{15, DefaultDisplaySettings.exponentDigits};
    return NumberText::WriteGeneral(
        Checked::StoreDouble(StressUnits::Convert(DefaultYoungModulusMPa, StressUnit::MPa, unit)), ConvertedDigits);
}

StrainTexts DefaultStrain() { return {StrainGiven::Stresses, "0", "0", "0", "0", "0", "0"}; }

RosetteTexts DefaultRosette() {
    // Rectangular has fixed angles, so the optional holds a value here; Custom would leave nothing
    // to dereference.
    return {RosetteType::Rectangular, *RosetteAngles(RosetteType::Rectangular), {"770", "1180", "-350"}};
}

std::optional<std::array<std::string, 3>> RosetteAngles(RosetteType type) {
    switch (type) {
    case RosetteType::Rectangular: return std::array<std::string, 3>{"0", "45", "90"};
    case RosetteType::Delta: return std::array<std::string, 3>{"0", "60", "120"};
    // A custom rosette has no angles of its own to offer, so the caller has to keep or ask for the
    // user's.
    case RosetteType::Custom: return std::nullopt;
    }
    return std::nullopt;
}

void ReplaceSeparator(Calculation& calculation, char32_t from, char32_t to) {
    if (from == to) return;
    const std::string fromText = NumberText::SeparatorText(from), toText = NumberText::SeparatorText(to);
    for (const auto& [name, text] : Texts(calculation)) {
        // The search resumes after the inserted text, so a replacement is not scanned again. From
        // comma to point, "1,5" becomes "1.5".
        for (std::size_t at = text->find(fromText); at != std::string::npos;
             at = text->find(fromText, at + toText.size())) {
            text->replace(at, fromText.size(), toText);
        }
    }
}

std::optional<char32_t> ReadSeparator(std::string_view text) {
    if (text == ",") return U',';
    if (text == ".") return U'.';
    return std::nullopt;
}

// Reports only the first problem, in the order precision, exponent digits, number texts, protocol
// texts. The number texts are not parsed: "abc" passes, because a field can hold it.
std::optional<std::string> Problem(const Calculation& calculation) {
    // Built once up front because both digit settings share it.
    const std::string digitsRange =
        Texts::Fill(TENSORA_TR("CalculationFile", "ожидается целое число от %1 до %2"),
                    {NumberText::WriteInteger(MinDigits), NumberText::WriteInteger(MaxDigits)});
    const auto inRange = [](std::int32_t digits) { return digits >= MinDigits && digits <= MaxDigits; };
    if (!inRange(calculation.display.precision)) return BadValue("display.precision", digitsRange);
    if (!inRange(calculation.display.exponentDigits)) return BadValue("display.exponentDigits", digitsRange);
    const auto textProblem = [](std::string_view name, const std::string& text) -> std::optional<std::string> {
        // Encoding is tested before length, since a text that is not valid UTF-8 has no length in
        // UTF-16 units.
        const std::optional<std::size_t> length = Utf16Length(text);
        if (!length) return BadValue(name, TENSORA_TR("CalculationFile", "ожидается текст в кодировке UTF-8"));
        // Exactly 32767 units still pass. 16384 characters beyond U+FFFF make 32768 units and are
        // refused.
        if (*length > MaxTextLength) {
            return BadValue(name, Texts::Fill(TENSORA_TR("CalculationFile", "ожидается текст не длиннее %1 знаков"),
                                              {NumberText::WriteInteger(static_cast<std::int64_t>(MaxTextLength))}));
        }
        return std::nullopt;
    };
    for (const auto& [name, text] : Texts(calculation)) {
        if (auto problem = textProblem(name, *text)) return problem;
    }
    for (const auto& [name, text] : HeaderTexts(calculation)) {
        if (auto problem = textProblem(name, *text)) return problem;
    }
    return std::nullopt;
}

}  // namespace tensora::CalculationFile
