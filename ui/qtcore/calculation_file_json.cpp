/*
 * Turns a calculation into indented JSON and back, and moves those bytes to and from disk. The
 * same key tables drive Write and Read, so a name changed in a table changes in both directions at
 * once. Load chains ReadBytes and Read; Save hands the bytes of Write to WholeFile. Read starts
 * from the defaults, lays the file's sections over them through one SectionReader that keeps the
 * first problem, then converts the decimal separator and lets the core check the values. Failures
 * come back as a FileProblem with words for the user.
 */
#include "ui/qtcore/calculation_file_json.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "ui/qtcore/json_section_reader.h"
#include "ui/qtcore/optional_sections_json.h"
#include "ui/qtcore/whole_file.h"

namespace tensora::CalculationJson {
namespace {

using JsonSections::BadValue;
using JsonSections::Int32;
using JsonSections::IntegerExpected;
using JsonSections::NumberKey;
using JsonSections::SectionReader;
using JsonSections::TextKey;
using JsonSections::Wrong;

// A calculation file is a few kilobytes, nine texts at their longest below 2 MiB; anything far larger is no such
// file, and is not read into memory whole.
constexpr qint64 Mebibyte = qint64{1024} * 1024;
// The limit is inclusive: 8 * 1,048,576 = 8,388,608 bytes still pass, one more is refused. Keep it
// a whole number of mebibytes, because the message divides it by Mebibyte.
constexpr qint64 MaxFileBytes = 8 * Mebibyte;

// Each row ties a JSON name to the member it fills. Renaming a key here makes Read ignore the old
// name in existing files and keep the default without a word.
constexpr std::array<TextKey<InputTexts>, 4> InputKeys{{
    {QLatin1StringView("sigmaX"), &InputTexts::sigmaX},
    {QLatin1StringView("sigmaY"), &InputTexts::sigmaY},
    {QLatin1StringView("tauYX"), &InputTexts::tauYX},
    {QLatin1StringView("alfa"), &InputTexts::alfa},
}};
// The "view" section also holds integers, a flag and a named value, so Read visits it in four
// calls, one for each kind.
constexpr std::array<TextKey<ViewTexts>, 2> ViewTextKeys{{
    {QLatin1StringView("scaleX"), &ViewTexts::scaleX},
    {QLatin1StringView("scaleY"), &ViewTexts::scaleY},
}};
// youngModulus stays out of this table because its member is an optional, while a TextKey points
// to a plain std::string.
constexpr std::array<TextKey<LimitTexts>, 3> MaterialKeys{{
    {QLatin1StringView("allowableTension"), &LimitTexts::allowableTension},
    {QLatin1StringView("allowableCompression"), &LimitTexts::allowableCompression},
    {QLatin1StringView("poissonRatio"), &LimitTexts::poissonRatio},
}};

// Absent in files of before and until a window of strains takes it up.
constexpr QLatin1StringView YoungModulusKey("youngModulus");

constexpr std::array<TextKey<ProtocolTexts>, 4> ProtocolKeys{{
    {QLatin1StringView("student"), &ProtocolTexts::student},
    {QLatin1StringView("group"), &ProtocolTexts::group},
    {QLatin1StringView("variant"), &ProtocolTexts::variant},
    {QLatin1StringView("teacher"), &ProtocolTexts::teacher},
}};
// Absent in files of before: both parts printed.
constexpr QLatin1StringView StrengthCheckKey("strengthCheck");
constexpr QLatin1StringView SolutionKey("solution");
constexpr QLatin1StringView SpatialStateKey("spatialState");
constexpr QLatin1StringView StrainPageKey("strain");
constexpr QLatin1StringView RosettePageKey("rosette");

// Absent in files of before: the in-plane circle alone, its points labelled by their coordinates.
constexpr QLatin1StringView ThreeCirclesKey("threeCircles");
constexpr QLatin1StringView PointLabelsKey("pointLabels");
// Every value of the enumeration needs a row: Write inserts no key for a value it does not find
// here, and reading that file back would give the default.
constexpr std::array<std::pair<PointLabels, QLatin1StringView>, 2> PointLabelsValues{{
    {PointLabels::Coordinates, QLatin1StringView("coordinates")},
    {PointLabels::Symbols, QLatin1StringView("symbols")},
}};
constexpr std::array<NumberKey<std::int32_t ViewTexts::*>, 2> ViewNumberKeys{{
    {QLatin1StringView("centerX"), &ViewTexts::centerX},
    {QLatin1StringView("centerY"), &ViewTexts::centerY},
}};
// Reading only makes sure that these are whole numbers within std::int32_t, so 2.5 stops there;
// their narrower range is left to CalculationFile::Problem.
constexpr std::array<NumberKey<std::int32_t DisplaySettings::*>, 2> DisplayKeys{{
    {QLatin1StringView("precision"), &DisplaySettings::precision},
    {QLatin1StringView("exponentDigits"), &DisplaySettings::exponentDigits},
}};

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Integer(std::int64_t n) { return Text(NumberText::WriteInteger(n)); }

// The messages name the file in quotation marks of their language, and take their values in one pass, so that a
// "%1" in a file's name stays as it is.
FileProblem CannotRead(const QString& fileName, const QString& error) {
    return {QCoreApplication::translate("CalculationFile", "Не удалось прочитать файл «%1»: %2.").arg(fileName, error)};
}

FileProblem Damaged(const QString& fileName, const QString& what) {
    return {QCoreApplication::translate("CalculationFile", "Файл «%1» повреждён: %2.").arg(fileName, what)};
}

// Built from the core's own limits, so the words follow when MinDigits or MaxDigits change.
QString DigitsExpected() { return IntegerExpected(CalculationFile::MinDigits, CalculationFile::MaxDigits); }

// The length of 1 is needed: a lone char32_t has no terminating zero for fromUcs4 to stop at.
QString SeparatorText(char32_t separator) { return QString::fromUcs4(&separator, 1); }

// Absent in files of before: every stress in MPa.
constexpr QLatin1StringView UnitKey("unit");

QString UnitText(StressUnit unit) {
    // A string_view need not end in a zero, so its size goes along with the pointer.
    const std::string_view key = StressUnits::Key(unit);
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// The units are spelled out in the sentence, not taken from StressUnits, so a new unit must be
// added here and in the translations too.
QString UnitsExpected() {
    return QCoreApplication::translate("CalculationFile", "ожидается «MPa», «kPa», «Pa», «kgf/cm2», «psi» или «ksi»");
}

}  // namespace

// Neither checks nor converts the texts: `separator` must be the one they already use, since Read
// will trust that name. With ',' a stress typed as 12,5 is stored as the string "12,5".
// QJsonObject keeps its keys sorted, so the order of the insertions does not show in the file.
QByteArray Write(const Calculation& calculation, char32_t separator) {
    QJsonObject input, view, display, material, protocol;
    for (const auto& key : InputKeys) input.insert(key.name, Text(calculation.input.*key.member));
    for (const auto& key : ViewTextKeys) view.insert(key.name, Text(calculation.view.*key.member));
    for (const auto& key : ViewNumberKeys) view.insert(key.name, calculation.view.*key.member);
    view.insert(ThreeCirclesKey, calculation.view.threeCircles);
    for (const auto& [labels, name] : PointLabelsValues) {
        if (labels == calculation.view.pointLabels) view.insert(PointLabelsKey, name);
    }
    for (const auto& key : DisplayKeys) display.insert(key.name, calculation.display.*key.member);
    for (const auto& key : MaterialKeys) material.insert(key.name, Text(calculation.material.*key.member));
    for (const auto& key : ProtocolKeys) protocol.insert(key.name, Text(calculation.protocol.*key.member));
    protocol.insert(StrengthCheckKey, calculation.protocol.strengthCheck);
    protocol.insert(SolutionKey, calculation.protocol.solution);
    protocol.insert(SpatialStateKey, calculation.protocol.spatialState);
    protocol.insert(StrainPageKey, calculation.protocol.strain);
    protocol.insert(RosettePageKey, calculation.protocol.rosette);
    // An absent key, not an empty string, says that there is no modulus; an empty text that is
    // present is still written.
    if (calculation.material.youngModulus) material.insert(YoungModulusKey, Text(*calculation.material.youngModulus));

    QJsonObject root;
    root.insert(QLatin1StringView("format"), QLatin1StringView("tensora"));
    root.insert(QLatin1StringView("version"), CalculationFile::FormatVersion);
    root.insert(QLatin1StringView("decimalSeparator"), SeparatorText(separator));
    root.insert(UnitKey, UnitText(calculation.unit));
    // insert stores a copy of the section, so each one must be complete before this point.
    root.insert(QLatin1StringView("input"), input);
    root.insert(QLatin1StringView("view"), view);
    root.insert(QLatin1StringView("display"), display);
    root.insert(QLatin1StringView("material"), material);
    root.insert(QLatin1StringView("protocol"), protocol);
    // Adds its sections straight to the root, so it has to run before the document is made from
    // it.
    OptionalSections::Write(calculation, root);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The order of the checks decides what the user is told: a foreign JSON file is named as such
// before its version is looked at, and a file of a newer version is refused before any of its
// sections can be misread.
std::variant<Calculation, FileProblem> Read(const QByteArray& bytes, char32_t currentSeparator,
                                            const QString& fileName) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return Damaged(fileName, QCoreApplication::translate("CalculationFile", "ошибка JSON в позиции %1: %2")
                                     .arg(Integer(error.offset), error.errorString()));
    }
    // An array such as [1, 2] parses without an error but has no keys to look up.
    if (!document.isObject()) {
        return Damaged(fileName,
                       QCoreApplication::translate("CalculationFile", "на верхнем уровне ожидается объект JSON"));
    }
    const QJsonObject root = document.object();

    const QJsonValue format = root.value(QLatin1StringView("format"));
    if (!format.isString() || format.toString() != QLatin1StringView("tensora")) {
        return FileProblem{
            QCoreApplication::translate("CalculationFile", "Файл «%1» не является файлом расчёта Tensora.")
                .arg(fileName)};
    }
    // Int32 gives nothing for a missing version, for "1" in quotes and for 1.5, so all of these
    // get the same message as 0 or a negative number.
    const std::optional<std::int32_t> version = Int32(root.value(QLatin1StringView("version")));
    if (!version || *version < 1) {
        return BadValue(fileName, QStringLiteral("version"),
                        IntegerExpected(1, std::numeric_limits<std::int32_t>::max()));
    }
    // Versions from 1 up to the current one share the code below; keys that an older file lacks
    // keep their defaults.
    if (*version > CalculationFile::FormatVersion) {
        return FileProblem{QCoreApplication::translate("CalculationFile",
                                                       "Файл «%1» создан более новой версией Tensora (формат версии "
                                                       "%2); эта версия читает файлы версии %3.")
                               .arg(fileName, Integer(*version), Integer(CalculationFile::FormatVersion))};
    }

    // The texts are read with the separator they were written with, the defaults too, and then brought to the
    // current one together.
    char32_t fileSeparator = currentSeparator;
    const QJsonValue separator = root.value(QLatin1StringView("decimalSeparator"));
    // Undefined means that the key is absent, and the file is then read with the current
    // separator. A JSON null is not undefined and is refused below.
    if (!separator.isUndefined()) {
        const std::optional<char32_t> named =
            separator.isString() ? CalculationFile::ReadSeparator(separator.toString().toStdString()) : std::nullopt;
        if (!named) {
            return BadValue(fileName, QStringLiteral("decimalSeparator"),
                            QCoreApplication::translate("CalculationFile", "ожидается «,» или «.»"));
        }
        fileSeparator = *named;
    }

    Calculation calculation = CalculationFile::Defaults(fileSeparator);
    const QJsonValue unit = root.value(UnitKey);
    if (!unit.isUndefined()) {
        // The type is checked first because toString() turns a value that is no string into an
        // empty text. An unknown unit is refused rather than replaced by the default, since the
        // same figure in another unit is another stress.
        const std::optional<StressUnit> named =
            unit.isString() ? StressUnits::FromKey(unit.toString().toStdString()) : std::nullopt;
        if (!named) return BadValue(fileName, UnitKey, UnitsExpected());
        calculation.unit = *named;
    }
    // The reader holds references to root and fileName, so both must outlive it. After its first
    // problem the later calls do nothing, which is why none is checked on its own; their order
    // decides which of several wrong values is reported.
    SectionReader reader(root, fileName);
    reader.ReadTexts(QLatin1StringView("input"), InputKeys, calculation.input);
    reader.ReadTexts(QLatin1StringView("view"), ViewTextKeys, calculation.view);
    reader.ReadIntegers(
        QLatin1StringView("view"), ViewNumberKeys, calculation.view,
        IntegerExpected(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    reader.ReadFlag(QLatin1StringView("view"), ThreeCirclesKey, calculation.view.threeCircles);
    reader.ReadNamed(QLatin1StringView("view"), PointLabelsKey, PointLabelsValues, calculation.view.pointLabels,
                     QCoreApplication::translate("CalculationFile", "ожидается «coordinates» или «symbols»"));
    reader.ReadIntegers(QLatin1StringView("display"), DisplayKeys, calculation.display, DigitsExpected());
    reader.ReadTexts(QLatin1StringView("material"), MaterialKeys, calculation.material);
    reader.ReadTexts(QLatin1StringView("protocol"), ProtocolKeys, calculation.protocol);
    reader.ReadFlag(QLatin1StringView("protocol"), StrengthCheckKey, calculation.protocol.strengthCheck);
    reader.ReadFlag(QLatin1StringView("protocol"), SolutionKey, calculation.protocol.solution);
    reader.ReadFlag(QLatin1StringView("protocol"), SpatialStateKey, calculation.protocol.spatialState);
    reader.ReadFlag(QLatin1StringView("protocol"), StrainPageKey, calculation.protocol.strain);
    reader.ReadFlag(QLatin1StringView("protocol"), RosettePageKey, calculation.protocol.rosette);
    reader.ReadOptionalText(QLatin1StringView("material"), YoungModulusKey, calculation.material.youngModulus);
    OptionalSections::Read(reader, calculation);
    // Must come before the steps below: after a problem the calculation is only partly filled from
    // the file.
    if (reader.Problem()) return *reader.Problem();

    // For a file written with ',' and a program now using '.', "12,5" becomes "12.5", and defaults
    // kept for missing keys change with it.
    CalculationFile::ReplaceSeparator(calculation, fileSeparator, currentSeparator);
    // The types are right by now, but not yet the values: a precision that fits std::int32_t and
    // lies outside MinDigits to MaxDigits passes the reader and is caught here.
    if (const std::optional<std::string> problem = CalculationFile::Problem(calculation)) {
        return Wrong(fileName, Text(*problem));
    }
    return calculation;
}

std::variant<QByteArray, FileProblem> ReadBytes(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return CannotRead(fileName, file.errorString());
    // One byte beyond the limit is enough to tell a file that is too large from one of exactly the
    // limit, without reading the rest.
    QByteArray bytes = file.read(MaxFileBytes + 1);
    // A failed read can return fewer bytes or none, so the error is checked first; otherwise a
    // disk failure would be reported as damaged JSON.
    if (file.error() != QFileDevice::NoError) return CannotRead(fileName, file.errorString());
    if (bytes.size() > MaxFileBytes) {
        return FileProblem{QCoreApplication::translate(
                               "CalculationFile", "Файл «%1» слишком велик для файла расчёта Tensora (больше %2 МиБ).")
                               .arg(fileName, Integer(MaxFileBytes / Mebibyte))};
    }
    return bytes;
}

std::variant<Calculation, FileProblem> Load(const QString& path, char32_t currentSeparator) {
    std::variant<QByteArray, FileProblem> bytes = ReadBytes(path);
    // The variant is local, so its message can be moved out.
    if (auto* problem = std::get_if<FileProblem>(&bytes)) return std::move(*problem);
    return Read(std::get<QByteArray>(bytes), currentSeparator, QFileInfo(path).fileName());
}

std::optional<FileProblem> Save(const QString& path, const Calculation& calculation, char32_t separator) {
    const std::optional<WholeFile::Failure> failure = WholeFile::Write(path, Write(calculation, separator));
    if (!failure) return std::nullopt;
    // The sentence is handed over with its %1 and %2 still open, for WholeFile::Message to
    // complete.
    return FileProblem{WholeFile::Message(
        *failure, path, QCoreApplication::translate("CalculationFile", "Не удалось сохранить файл «%1»: %2."))};
}

}  // namespace tensora::CalculationJson
