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

#include "ui/qtcore/whole_file.h"

namespace tensora::CalculationJson {
namespace {

// A calculation file is a few kilobytes, nine texts at their longest below 2 MiB; anything far larger is no such
// file, and is not read into memory whole.
constexpr qint64 Mebibyte = qint64{1024} * 1024;
constexpr qint64 MaxFileBytes = 8 * Mebibyte;

template <typename Section>
struct TextKey {
    QLatin1StringView name;
    std::string Section::*member;
};

constexpr std::array<TextKey<InputTexts>, 4> InputKeys{{
    {QLatin1StringView("sigmaX"), &InputTexts::sigmaX},
    {QLatin1StringView("sigmaY"), &InputTexts::sigmaY},
    {QLatin1StringView("tauYX"), &InputTexts::tauYX},
    {QLatin1StringView("alfa"), &InputTexts::alfa},
}};
constexpr std::array<TextKey<ViewTexts>, 2> ViewTextKeys{{
    {QLatin1StringView("scaleX"), &ViewTexts::scaleX},
    {QLatin1StringView("scaleY"), &ViewTexts::scaleY},
}};
constexpr std::array<TextKey<LimitTexts>, 3> MaterialKeys{{
    {QLatin1StringView("allowableTension"), &LimitTexts::allowableTension},
    {QLatin1StringView("allowableCompression"), &LimitTexts::allowableCompression},
    {QLatin1StringView("poissonRatio"), &LimitTexts::poissonRatio},
}};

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
// Absent in files of before and until a window of strains takes it up.
constexpr QLatin1StringView YoungModulusKey("youngModulus");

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
constexpr std::array<std::pair<StrainGiven, QLatin1StringView>, 2> GivenValues{{
    {StrainGiven::Stresses, QLatin1StringView("stresses")},
    {StrainGiven::Strains, QLatin1StringView("strains")},
}};

constexpr QLatin1StringView RosetteSection("rosette");
constexpr QLatin1StringView RosetteTypeKey("type");
constexpr QLatin1StringView AnglesKey("angles");
constexpr QLatin1StringView ReadingsKey("readings");
constexpr std::array<std::pair<RosetteType, QLatin1StringView>, 3> RosetteTypeValues{{
    {RosetteType::Rectangular, QLatin1StringView("0/45/90")},
    {RosetteType::Delta, QLatin1StringView("0/60/120")},
    {RosetteType::Custom, QLatin1StringView("custom")},
}};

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

template <typename Number>
struct NumberKey {
    QLatin1StringView name;
    Number member;
};

// Absent in files of before: the in-plane circle alone, its points labelled by their coordinates.
constexpr QLatin1StringView ThreeCirclesKey("threeCircles");
constexpr QLatin1StringView PointLabelsKey("pointLabels");
constexpr std::array<std::pair<PointLabels, QLatin1StringView>, 2> PointLabelsValues{{
    {PointLabels::Coordinates, QLatin1StringView("coordinates")},
    {PointLabels::Symbols, QLatin1StringView("symbols")},
}};
constexpr std::array<NumberKey<std::int32_t ViewTexts::*>, 2> ViewNumberKeys{{
    {QLatin1StringView("centerX"), &ViewTexts::centerX},
    {QLatin1StringView("centerY"), &ViewTexts::centerY},
}};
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

// The end of the sentence as the core words it: "неверное значение <key>: ожидается <what>".
FileProblem Wrong(const QString& fileName, const QString& problem) {
    return {QCoreApplication::translate("CalculationFile", "В файле «%1» %2.").arg(fileName, problem)};
}

FileProblem BadValue(const QString& fileName, const QString& key, const QString& expected) {
    return Wrong(fileName,
                 QCoreApplication::translate("CalculationFile", "неверное значение %1: %2").arg(key, expected));
}

QString IntegerExpected(std::int64_t lowest, std::int64_t highest) {
    return QCoreApplication::translate("CalculationFile", "ожидается целое число от %1 до %2")
        .arg(Integer(lowest), Integer(highest));
}

// A JSON number that is whole and within std::int32_t; JSON has no NaN, but the parser may give an infinity.
std::optional<std::int32_t> Int32(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    constexpr auto lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr auto highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (!(number >= lowest && number <= highest) || std::trunc(number) != number) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// Reads the sections of a file's top level into a calculation that already holds the defaults; the first value
// of a wrong type ends the reading with its problem.
class SectionReader {
public:
    SectionReader(const QJsonObject& root, const QString& fileName) : m_root(root), m_fileName(fileName) {}

    const std::optional<FileProblem>& Problem() const { return m_problem; }

    // The section's object; nothing when it is missing or not an object (the problem is kept).
    std::optional<QJsonObject> Object(QLatin1StringView name) {
        if (m_problem) return std::nullopt;
        const QJsonValue value = m_root.value(name);
        if (value.isUndefined()) return std::nullopt;
        if (!value.isObject()) {
            Fail(name, QCoreApplication::translate("CalculationFile", "ожидается объект"));
            return std::nullopt;
        }
        return value.toObject();
    }

    template <typename Section, std::size_t N>
    void ReadTexts(QLatin1StringView section, const std::array<TextKey<Section>, N>& keys, Section& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        for (const TextKey<Section>& key : keys) {
            const QJsonValue value = object->value(key.name);
            if (value.isUndefined()) continue;
            if (!value.isString())
                return Fail(section, key.name, QCoreApplication::translate("CalculationFile", "ожидается строка"));
            into.*key.member = value.toString().toStdString();
        }
    }

    // The view's origin takes any std::int32_t; the display's digits are checked by the core, with the same
    // words for a number beyond std::int32_t.
    template <typename Section, std::size_t N>
    void ReadIntegers(QLatin1StringView section, const std::array<NumberKey<std::int32_t Section::*>, N>& keys,
                      Section& into, const QString& expected) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        for (const auto& key : keys) {
            const QJsonValue value = object->value(key.name);
            if (value.isUndefined()) continue;
            const std::optional<std::int32_t> number = Int32(value);
            if (!number) return Fail(section, key.name, expected);
            into.*key.member = *number;
        }
    }

    void ReadFlag(QLatin1StringView section, QLatin1StringView key, bool& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        if (!value.isBool())
            return Fail(section, key, QCoreApplication::translate("CalculationFile", "ожидается true или false"));
        into = value.toBool();
    }

    void ReadPointLabels(QLatin1StringView section, QLatin1StringView key, PointLabels& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        for (const auto& [labels, name] : PointLabelsValues) {
            if (value.isString() && value.toString() == name) {
                into = labels;
                return;
            }
        }
        Fail(section, key, QCoreApplication::translate("CalculationFile", "ожидается «coordinates» или «symbols»"));
    }

    // The spatial state's section, when the file has one: its texts over the defaults, the normal as three strings.
    void ReadSpatial(std::optional<SpatialTexts>& into) {
        if (m_problem || m_root.value(SpatialSection).isUndefined()) return;
        SpatialTexts spatial = CalculationFile::DefaultSpatial();
        ReadTexts(SpatialSection, SpatialKeys, spatial);
        ReadThreeTexts(SpatialSection, NormalKey, spatial.normal);
        if (!m_problem) into = std::move(spatial);
    }

    // The spatial window's strains, when the file has them: over the defaults, given by the stresses or the strains.
    void ReadStrain(std::optional<StrainTexts>& into) {
        if (m_problem || m_root.value(StrainSection).isUndefined()) return;
        StrainTexts strain = CalculationFile::DefaultStrain();
        ReadTexts(StrainSection, StrainKeys, strain);
        ReadNamed(StrainSection, GivenKey, GivenValues, strain.given,
                  QCoreApplication::translate("CalculationFile", "ожидается «stresses» или «strains»"));
        if (!m_problem) into = std::move(strain);
    }

    // The rosette, when the file has one: a type of fixed angles takes its own, whatever the file says.
    void ReadRosette(std::optional<RosetteTexts>& into) {
        if (m_problem || m_root.value(RosetteSection).isUndefined()) return;
        RosetteTexts rosette = CalculationFile::DefaultRosette();
        ReadNamed(RosetteSection, RosetteTypeKey, RosetteTypeValues, rosette.type,
                  QCoreApplication::translate("CalculationFile", "ожидается «0/45/90», «0/60/120» или «custom»"));
        ReadThreeTexts(RosetteSection, AnglesKey, rosette.angles);
        ReadThreeTexts(RosetteSection, ReadingsKey, rosette.readings);
        if (const auto angles = CalculationFile::RosetteAngles(rosette.type)) rosette.angles = *angles;
        if (!m_problem) into = std::move(rosette);
    }

    // A text of the section kept in an optional member: none while the file has none.
    void ReadOptionalText(QLatin1StringView section, QLatin1StringView key, std::optional<std::string>& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        if (!value.isString())
            return Fail(section, key, QCoreApplication::translate("CalculationFile", "ожидается строка"));
        into = value.toString().toStdString();
    }

private:
    // Three strings, as a normal's cosines or a rosette's gauges.
    void ReadThreeTexts(QLatin1StringView section, QLatin1StringView key, std::array<std::string, 3>& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        const QJsonArray texts = value.toArray();
        const bool threeTexts =
            value.isArray() && texts.size() == 3 &&
            std::all_of(texts.begin(), texts.end(), [](const QJsonValue& text) { return text.isString(); });
        if (!threeTexts) {
            return Fail(section, key, QCoreApplication::translate("CalculationFile", "ожидается массив из трёх строк"));
        }
        for (qsizetype i = 0; i < 3; ++i) into[static_cast<std::size_t>(i)] = texts.at(i).toString().toStdString();
    }

    // One of the names a value may have.
    template <typename Value, std::size_t N>
    void ReadNamed(QLatin1StringView section, QLatin1StringView key,
                   const std::array<std::pair<Value, QLatin1StringView>, N>& names, Value& into,
                   const QString& expected) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        for (const auto& [named, name] : names) {
            if (value.isString() && value.toString() == name) {
                into = named;
                return;
            }
        }
        Fail(section, key, expected);
    }

    void Fail(QLatin1StringView key, const QString& expected) { m_problem = BadValue(m_fileName, key, expected); }
    void Fail(QLatin1StringView section, QLatin1StringView key, const QString& expected) {
        m_problem = BadValue(m_fileName, section + QLatin1Char('.') + key, expected);
    }

    const QJsonObject& m_root;
    const QString& m_fileName;
    std::optional<FileProblem> m_problem;
};

QString DigitsExpected() { return IntegerExpected(CalculationFile::MinDigits, CalculationFile::MaxDigits); }

QString SeparatorText(char32_t separator) { return QString::fromUcs4(&separator, 1); }

// Absent in files of before: every stress in MPa.
constexpr QLatin1StringView UnitKey("unit");

QString UnitText(StressUnit unit) {
    const std::string_view key = StressUnits::Key(unit);
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString UnitsExpected() {
    return QCoreApplication::translate("CalculationFile", "ожидается «MPa», «kPa», «Pa», «kgf/cm2», «psi» или «ksi»");
}

}  // namespace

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
    if (calculation.material.youngModulus) material.insert(YoungModulusKey, Text(*calculation.material.youngModulus));

    QJsonObject root;
    root.insert(QLatin1StringView("format"), QLatin1StringView("tensora"));
    root.insert(QLatin1StringView("version"), CalculationFile::FormatVersion);
    root.insert(QLatin1StringView("decimalSeparator"), SeparatorText(separator));
    root.insert(UnitKey, UnitText(calculation.unit));
    root.insert(QLatin1StringView("input"), input);
    root.insert(QLatin1StringView("view"), view);
    root.insert(QLatin1StringView("display"), display);
    root.insert(QLatin1StringView("material"), material);
    root.insert(QLatin1StringView("protocol"), protocol);
    if (calculation.spatial) {
        QJsonObject spatial;
        for (const auto& key : SpatialKeys) spatial.insert(key.name, Text(*calculation.spatial.*key.member));
        QJsonArray normal;
        for (const std::string& cosine : calculation.spatial->normal) normal.append(Text(cosine));
        spatial.insert(NormalKey, normal);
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
        QJsonArray angles, readings;
        for (const std::string& angle : calculation.rosette->angles) angles.append(Text(angle));
        for (const std::string& reading : calculation.rosette->readings) readings.append(Text(reading));
        rosette.insert(AnglesKey, angles);
        rosette.insert(ReadingsKey, readings);
        root.insert(RosetteSection, rosette);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<Calculation, FileProblem> Read(const QByteArray& bytes, char32_t currentSeparator,
                                            const QString& fileName) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return Damaged(fileName, QCoreApplication::translate("CalculationFile", "ошибка JSON в позиции %1: %2")
                                     .arg(Integer(error.offset), error.errorString()));
    }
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
    const std::optional<std::int32_t> version = Int32(root.value(QLatin1StringView("version")));
    if (!version || *version < 1) {
        return BadValue(fileName, QStringLiteral("version"),
                        IntegerExpected(1, std::numeric_limits<std::int32_t>::max()));
    }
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
        const std::optional<StressUnit> named =
            unit.isString() ? StressUnits::FromKey(unit.toString().toStdString()) : std::nullopt;
        if (!named) return BadValue(fileName, UnitKey, UnitsExpected());
        calculation.unit = *named;
    }
    SectionReader reader(root, fileName);
    reader.ReadTexts(QLatin1StringView("input"), InputKeys, calculation.input);
    reader.ReadTexts(QLatin1StringView("view"), ViewTextKeys, calculation.view);
    reader.ReadIntegers(
        QLatin1StringView("view"), ViewNumberKeys, calculation.view,
        IntegerExpected(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    reader.ReadFlag(QLatin1StringView("view"), ThreeCirclesKey, calculation.view.threeCircles);
    reader.ReadPointLabels(QLatin1StringView("view"), PointLabelsKey, calculation.view.pointLabels);
    reader.ReadIntegers(QLatin1StringView("display"), DisplayKeys, calculation.display, DigitsExpected());
    reader.ReadTexts(QLatin1StringView("material"), MaterialKeys, calculation.material);
    reader.ReadTexts(QLatin1StringView("protocol"), ProtocolKeys, calculation.protocol);
    reader.ReadFlag(QLatin1StringView("protocol"), StrengthCheckKey, calculation.protocol.strengthCheck);
    reader.ReadFlag(QLatin1StringView("protocol"), SolutionKey, calculation.protocol.solution);
    reader.ReadFlag(QLatin1StringView("protocol"), SpatialStateKey, calculation.protocol.spatialState);
    reader.ReadFlag(QLatin1StringView("protocol"), StrainPageKey, calculation.protocol.strain);
    reader.ReadFlag(QLatin1StringView("protocol"), RosettePageKey, calculation.protocol.rosette);
    reader.ReadOptionalText(QLatin1StringView("material"), YoungModulusKey, calculation.material.youngModulus);
    reader.ReadSpatial(calculation.spatial);
    reader.ReadStrain(calculation.strain);
    reader.ReadRosette(calculation.rosette);
    if (reader.Problem()) return *reader.Problem();

    CalculationFile::ReplaceSeparator(calculation, fileSeparator, currentSeparator);
    if (const std::optional<std::string> problem = CalculationFile::Problem(calculation)) {
        return Wrong(fileName, Text(*problem));
    }
    return calculation;
}

std::variant<QByteArray, FileProblem> ReadBytes(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return CannotRead(fileName, file.errorString());
    QByteArray bytes = file.read(MaxFileBytes + 1);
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
    if (auto* problem = std::get_if<FileProblem>(&bytes)) return std::move(*problem);
    return Read(std::get<QByteArray>(bytes), currentSeparator, QFileInfo(path).fileName());
}

std::optional<FileProblem> Save(const QString& path, const Calculation& calculation, char32_t separator) {
    const std::optional<WholeFile::Failure> failure = WholeFile::Write(path, Write(calculation, separator));
    if (!failure) return std::nullopt;
    return FileProblem{WholeFile::Message(
        *failure, path, QCoreApplication::translate("CalculationFile", "Не удалось сохранить файл «%1»: %2."))};
}

}  // namespace tensora::CalculationJson
