#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/point_labels.h"
#include "core/strength_report.h"
#include "core/stress_units.h"

namespace tensora {

// The stress fields' texts as typed.
struct InputTexts {
    std::string sigmaX, sigmaY, tauYX, alfa;
    friend bool operator==(const InputTexts&, const InputTexts&) = default;
};

// The mapping controls: the scale fields' texts and the origin's two values; whether the diagram shows the
// three circles of the plane state, and how it labels its points.
struct ViewTexts {
    std::string scaleX, scaleY;
    std::int32_t centerX = 0, centerY = 0;
    bool threeCircles = false;
    PointLabels pointLabels = PointLabels::Coordinates;
    friend bool operator==(const ViewTexts&, const ViewTexts&) = default;
};

// The protocol's header as the student fills it in, and which of its parts it prints. The texts are words, not
// numbers: a file opened under another decimal separator keeps them as they are.
struct ProtocolTexts {
    std::string student, group, variant, teacher;
    bool strengthCheck = true, solution = true;
    // The spatial state's page, the strains' and the rosette's; each on once the calculation takes it up.
    bool spatialState = false, strain = false, rosette = false;
    friend bool operator==(const ProtocolTexts&, const ProtocolTexts&) = default;
};

// The spatial state's texts as typed: the tensor's six components and the plane's normal l, m, n.
struct SpatialTexts {
    std::string sigmaX, sigmaY, sigmaZ, tauXY, tauYZ, tauZX;
    std::array<std::string, 3> normal;
    friend bool operator==(const SpatialTexts&, const SpatialTexts&) = default;
};

// Which of the two the spatial window is given: the stresses (the strains follow by Hooke's law) or the strains.
enum class StrainGiven { Stresses, Strains };

// The spatial window's strains as typed, in µε (γ the engineering shear strains), and which of the two it is given.
struct StrainTexts {
    StrainGiven given = StrainGiven::Stresses;
    std::string epsX, epsY, epsZ, gammaXY, gammaYZ, gammaZX;
    friend bool operator==(const StrainTexts&, const StrainTexts&) = default;
};

// The gauges' angles of a rosette: 0°/45°/90°, 0°/60°/120°, or any three the user types.
enum class RosetteType { Rectangular, Delta, Custom };

// A strain-gauge rosette as typed: its type, the three gauges' angles in degrees from x counterclockwise, and their
// readings in µε.
struct RosetteTexts {
    RosetteType type = RosetteType::Rectangular;
    std::array<std::string, 3> angles, readings;
    friend bool operator==(const RosetteTexts&, const RosetteTexts&) = default;
};

// Everything a calculation file holds: the whole calculation as the user set it up.
struct Calculation {
    InputTexts input;
    ViewTexts view;
    DisplaySettings display;
    LimitTexts material;
    ProtocolTexts protocol;
    // Every stress text of the calculation is in this unit.
    StressUnit unit = StressUnit::MPa;
    // The spatial state, once it was taken up for this calculation; a file without it has none.
    std::optional<SpatialTexts> spatial = std::nullopt;
    // The spatial state's strains and the rosette, once their windows were opened for this calculation.
    std::optional<StrainTexts> strain = std::nullopt;
    std::optional<RosetteTexts> rosette = std::nullopt;
    friend bool operator==(const Calculation&, const Calculation&) = default;
};

namespace CalculationFile {

// The version this program writes and the newest it reads.
inline constexpr std::int32_t FormatVersion = 1;
// The display settings the options dialog allows, for precision and exponent digits alike.
inline constexpr std::int32_t MinDigits = 0, MaxDigits = 20;
// The longest text a field holds (a line edit's limit); a longer one would be cut when shown.
inline constexpr std::size_t MaxTextLength = 32767;

// What the window starts with: 300, 80, 120, 30; scales 1,0 and origin (20, 0); precision 4, exponent digits 2;
// [σр] 160, [σс] 160, μ 0,3; the texts written with `separator`.
Calculation Defaults(char32_t separator);

// The spatial state a calculation takes up first: σx = −55, σy = 20, σz = −65, τxy = 30, τyz = −25, τzx = −10 and
// the octahedral plane's normal 1, 1, 1 (no text holds a separator).
SpatialTexts DefaultSpatial();

// E of a material that has not taken it up, in МПа: a steel's.
inline constexpr long double DefaultYoungModulusMPa = 200000;
// The material's E as typed, or, not taken up yet, 200 000 МПа written in the unit (with the digits of a
// conversion, in the current decimal separator).
std::string YoungModulusText(const LimitTexts& material, StressUnit unit);

// The strains a calculation takes up first: given by the stresses, every strain 0.
StrainTexts DefaultStrain();
// The rosette a calculation takes up first: 0°/45°/90° reading 770, 1180 and −350 µε.
RosetteTexts DefaultRosette();
// The gauges' angles of a rosette type as texts ("0", "45", "90"); none for Custom.
std::optional<std::array<std::string, 3>> RosetteAngles(RosetteType type);

// Every occurrence of `from` in every number's text replaced by `to`; the protocol's texts are left alone.
void ReplaceSeparator(Calculation& calculation, char32_t from, char32_t to);

// The separator a file names, when it is one the program can read: exactly "," or ".".
std::optional<char32_t> ReadSeparator(std::string_view text);

// What is wrong with a calculation read from a file, in words for the user; nothing when every value is one the
// window can take (display digits within MinDigits … MaxDigits, texts of valid UTF-8 no longer than
// MaxTextLength characters as a line edit counts them, in UTF-16 units). The words name the value by its key in
// the file and end a sentence that names the file: "неверное значение display.precision: ожидается целое число
// от 0 до 20".
std::optional<std::string> Problem(const Calculation& calculation);

}  // namespace CalculationFile

}  // namespace tensora
