/*
 * Reads and writes the sections that a calculation may lack: the spatial state, the strains and
 * the rosette. Write adds a section only when its optional holds a value, and Read fills the
 * optional only when the file has the key, so absence survives the round trip. Each section is
 * built in a local copy over the defaults and moved into the calculation only while the shared
 * SectionReader has no problem; the caller must ask the reader for that problem afterwards.
 */
#include "ui/qtcore/optional_sections_json.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "core/calculation_file.h"

namespace tensora::OptionalSections {
namespace {

using JsonSections::SectionReader;
using JsonSections::TextKey;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The shear key here is tauXY, while the plane "input" section uses tauYX; each name is looked up
// only in its own section. The normal is missing from the table because it is an array of three
// texts.
constexpr std::array<TextKey<SpatialTexts>, 6> SpatialKeys{{
    {QLatin1StringView("sigmaX"), &SpatialTexts::sigmaX},
    {QLatin1StringView("sigmaY"), &SpatialTexts::sigmaY},
    {QLatin1StringView("sigmaZ"), &SpatialTexts::sigmaZ},
    {QLatin1StringView("tauXY"), &SpatialTexts::tauXY},
    {QLatin1StringView("tauYZ"), &SpatialTexts::tauYZ},
    {QLatin1StringView("tauZX"), &SpatialTexts::tauZX},
}};
constexpr QLatin1StringView SpatialSection("spatial");
constexpr QLatin1StringView NormalKey("normal");

constexpr std::array<TextKey<StrainTexts>, 6> StrainKeys{{
    {QLatin1StringView("epsX"), &StrainTexts::epsX},
    {QLatin1StringView("epsY"), &StrainTexts::epsY},
    {QLatin1StringView("epsZ"), &StrainTexts::epsZ},
    {QLatin1StringView("gammaXY"), &StrainTexts::gammaXY},
    {QLatin1StringView("gammaYZ"), &StrainTexts::gammaYZ},
    {QLatin1StringView("gammaZX"), &StrainTexts::gammaZX},
}};
constexpr QLatin1StringView StrainSection("strain");
constexpr QLatin1StringView GivenKey("given");
// A value without a row would be written without its key and read back as the default.
constexpr std::array<std::pair<StrainGiven, QLatin1StringView>, 2> GivenValues{{
    {StrainGiven::Stresses, QLatin1StringView("stresses")},
    {StrainGiven::Strains, QLatin1StringView("strains")},
}};

constexpr QLatin1StringView RosetteSection("rosette");
constexpr QLatin1StringView RosetteTypeKey("type");
constexpr QLatin1StringView AnglesKey("angles");
constexpr QLatin1StringView ReadingsKey("readings");
// These names are repeated by hand in the message of ReadRosette, so a new type changes both
// places.
constexpr std::array<std::pair<RosetteType, QLatin1StringView>, 3> RosetteTypeValues{{
    {RosetteType::Rectangular, QLatin1StringView("0/45/90")},
    {RosetteType::Delta, QLatin1StringView("0/60/120")},
    {RosetteType::Custom, QLatin1StringView("custom")},
}};

// Keeps the order and the count, as ReadThreeTexts accepts nothing but exactly three strings, for
// example ["0", "45", "90"].
QJsonArray Texts(const std::array<std::string, 3>& texts) {
    QJsonArray array;
    for (const std::string& text : texts) array.append(Text(text));
    return array;
}

// The spatial state's section, when the file has one: its texts over the defaults, the normal as three strings.
void ReadSpatial(SectionReader& reader, std::optional<SpatialTexts>& into) {
    // Has is also false once an earlier section has failed. An empty object counts as present and
    // gives a state made of defaults, while null counts as present too and is then refused as no
    // object.
    if (!reader.Has(SpatialSection)) return;
    SpatialTexts spatial = CalculationFile::DefaultSpatial();
    reader.ReadTexts(SpatialSection, SpatialKeys, spatial);
    reader.ReadThreeTexts(SpatialSection, NormalKey, spatial.normal);
    // Only a section read without a problem is stored, so `into` never holds a half-read state.
    if (!reader.Problem()) into = std::move(spatial);
}

// The spatial window's strains, when the file has them: over the defaults, given by the stresses or the strains.
void ReadStrain(SectionReader& reader, std::optional<StrainTexts>& into) {
    if (!reader.Has(StrainSection)) return;
    StrainTexts strain = CalculationFile::DefaultStrain();
    reader.ReadTexts(StrainSection, StrainKeys, strain);
    // A missing key leaves the choice that DefaultStrain made.
    reader.ReadNamed(StrainSection, GivenKey, GivenValues, strain.given,
                     QCoreApplication::translate("CalculationFile", "ожидается «stresses» или «strains»"));
    if (!reader.Problem()) into = std::move(strain);
}

// The rosette, when the file has one: a type of fixed angles takes its own, whatever the file says.
void ReadRosette(SectionReader& reader, std::optional<RosetteTexts>& into) {
    if (!reader.Has(RosetteSection)) return;
    RosetteTexts rosette = CalculationFile::DefaultRosette();
    reader.ReadNamed(RosetteSection, RosetteTypeKey, RosetteTypeValues, rosette.type,
                     QCoreApplication::translate("CalculationFile", "ожидается «0/45/90», «0/60/120» или «custom»"));
    reader.ReadThreeTexts(RosetteSection, AnglesKey, rosette.angles);
    reader.ReadThreeTexts(RosetteSection, ReadingsKey, rosette.readings);
    // Must follow both the type and the angles: with "0/45/90" and the angles "10", "20", "30" the
    // fixed ones win. The file's angles are still read before that, so a malformed array is
    // refused even for a fixed type. Where RosetteAngles gives nothing, the angles read stay.
    if (const auto angles = CalculationFile::RosetteAngles(rosette.type)) rosette.angles = *angles;
    if (!reader.Problem()) into = std::move(rosette);
}

}  // namespace

// With several faulty sections the first in this order is the one reported.
void Read(SectionReader& reader, Calculation& calculation) {
    ReadSpatial(reader, calculation.spatial);
    ReadStrain(reader, calculation.strain);
    ReadRosette(reader, calculation.rosette);
}

void Write(const Calculation& calculation, QJsonObject& root) {
    if (calculation.spatial) {
        QJsonObject spatial;
        // The unary * binds tighter than .*, so the optional is dereferenced first and the member
        // is then picked from its value.
        for (const auto& key : SpatialKeys) spatial.insert(key.name, Text(*calculation.spatial.*key.member));
        spatial.insert(NormalKey, Texts(calculation.spatial->normal));
        root.insert(SpatialSection, spatial);
    }
    if (calculation.strain) {
        QJsonObject strain;
        for (const auto& key : StrainKeys) strain.insert(key.name, Text(*calculation.strain.*key.member));
        for (const auto& [given, name] : GivenValues) {
            if (given == calculation.strain->given) strain.insert(GivenKey, name);
        }
        root.insert(StrainSection, strain);
    }
    if (calculation.rosette) {
        QJsonObject rosette;
        for (const auto& [type, name] : RosetteTypeValues) {
            if (type == calculation.rosette->type) rosette.insert(RosetteTypeKey, name);
        }
        // Written for the fixed types as well, although reading replaces them there.
        rosette.insert(AnglesKey, Texts(calculation.rosette->angles));
        rosette.insert(ReadingsKey, Texts(calculation.rosette->readings));
        root.insert(RosetteSection, rosette);
    }
}

}  // namespace tensora::OptionalSections
