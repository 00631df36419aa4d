/*
 * Tests how a calculation is turned into JSON, saved to disk and read back, and which Russian
 * message comes out when that fails. The data-driven tests feed tables of bytes or separators to
 * one checking method, and helpers build the input files and the expected messages. A reader's
 * result is either a calculation or a problem, so a check first compares the problem's text with
 * an empty string or a message, and takes the calculation out only once no problem is known to be
 * there. Tests that touch the disk work in their own temporary folder. The separator used for
 * writing and the one used for reading are passed on each call, and much of the expected data
 * turns on whether they differ.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <string>

#include "tests/core/separator_scope.h"
#include "tests/ui/file_size_limit.h"
#include "ui/qtcore/calculation_file_json.h"

namespace tensora {

// QCOMPARE finds this overload through the argument's namespace and prints its text for both sides
// when two calculations differ. It therefore has to stay in the same namespace as Calculation.
char* toString(const Calculation& c) {
    const std::string text = "{input {" + c.input.sigmaX + " | " + c.input.sigmaY + " | " + c.input.tauYX + " | " +
                             c.input.alfa + "} view {" + c.view.scaleX + " | " + c.view.scaleY + " | " +
                             std::to_string(c.view.centerX) + " | " + std::to_string(c.view.centerY) + "} display {" +
                             std::to_string(c.display.precision) + " | " + std::to_string(c.display.exponentDigits) +
                             "} material {" + c.material.allowableTension + " | " + c.material.allowableCompression +
                             " | " + c.material.poissonRatio + "} unit " + std::string(StressUnits::Key(c.unit)) + "}";
    // Qt Test releases the returned text with delete[], so it has to be a fresh copy from qstrdup
    // and not a pointer into the local string.
    return qstrdup(text.c_str());
}

}  // namespace tensora

// Lets a Calculation travel in a QVariant, which addColumn and QFETCH need for the "expected"
// column. The macro has to stand outside any namespace and before those uses.
Q_DECLARE_METATYPE(tensora::Calculation)

using namespace tensora;

namespace {

// The name handed to Read, which gets bytes and no path. The expected messages quote it, so it has
// to agree with the «x.tensora» written out in them.
const QString FileName = QStringLiteral("x.tensora");

// Every value differs from the defaults; one text holds what JSON must escape and what UTF-8 writes in several
// bytes.
Calculation Changed(const std::string& separator) {
    const std::string& s = separator;
    // The values are given by position, so reordering or inserting a field in these structs moves
    // values to other fields or stops the build. A new field also needs a value here that differs
    // from its default; otherwise a reader that drops it would still pass the round trip.
    return {{"-1" + s + "5E2", "2" + s + "25 \"\\/ я😀\t", "-0" + s + "5", "45" + s + "5"},
            {"2" + s + "5", "0" + s + "75", std::numeric_limits<std::int32_t>::min(),
             std::numeric_limits<std::int32_t>::max(), true, PointLabels::Symbols},
            {20, 0},
            {"200" + s + "5", "150", "0" + s + "25", "7" + s + "1E4"},
            // Words, not numbers: a name with a comma and a variant with a point survive either separator.
            {"Иванов, И. И.", "МТ-21", "7.3", "доц. Петров", false, false, true, true, true},
            StressUnit::KgfPerCm2,
            SpatialTexts{"-5" + s + "5", "2" + s + "0", "-65", "3E1", "-2" + s + "5", "-10", {"1", "0" + s + "5", "2"}},
            StrainTexts{StrainGiven::Strains, "770" + s + "5", "-350", "0", "1" + s + "9E3", "0", "-2"},
            RosetteTexts{RosetteType::Custom, {"0", "22" + s + "5", "-30"}, {"770", "1180" + s + "5", "-350"}}};
}

// A file of this version and format with the given members after them.
QByteArray File(const QByteArray& members) {
    // With no members the ", " is left out too, since a comma before the closing brace would be
    // broken JSON. The prefix up to the 1 is 34 bytes long and the first member starts at offset
    // 36; the error positions expected further down count on that.
    return R"({"format": "tensora", "version": 1)" + (members.isEmpty() ? QByteArray() : ", " + members) + "}";
}

// An empty string stands for success. Comparing this text, and not just testing which alternative
// is held, makes a failed check print the reader's own reason.
QString ProblemOf(const std::variant<Calculation, FileProblem>& result) {
    const FileProblem* problem = std::get_if<FileProblem>(&result);
    return problem != nullptr ? problem->message : QString();
}

// The key is the full dotted path, such as view.centerY for a value inside a section, and the
// plain name at the top level. The final period is added here, so callers pass the expectation
// without one.
QString BadValue(const QString& key, const QString& expected) {
    return QStringLiteral("В файле «x.tensora» неверное значение ") + key + QStringLiteral(": ") + expected +
           QStringLiteral(".");
}

// For bytes that are not valid JSON, or JSON whose top level is no object. A wrong value inside a
// readable file gets BadValue's wording instead.
QString Damaged(const QString& what) { return QStringLiteral("Файл «x.tensora» повреждён: ") + what + '.'; }

// The marker for a failed open differs from every content the tests write, so a file that has
// vanished cannot pass for an unchanged one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// True only if the file opened and took every byte. Opening for writing also empties a file that
// is already there, so the same path can be filled again within a test.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Qt Test runs each private slot as a test, apart from those whose name ends in _data: these fill
// the table for the slot of the same name without the ending, which then runs once per row.
// Renaming one of a pair without the other leaves the test without its rows.
class CalculationFileJsonTest : public QObject {
    Q_OBJECT

    // The file layer takes its separators as parameters: the process-wide one is neither of them.
    SeparatorScope m_neither{U'#'};

private slots:
    void roundTripKeepsEveryValue_data();
    void roundTripKeepsEveryValue();
    void roundTripKeepsEveryUnit();
    void writesTheProgramsShape();
    void writesTextsAsTheyAre();
    void missingValuesTakeDefaultsAndUnknownKeysAreIgnored_data();
    void missingValuesTakeDefaultsAndUnknownKeysAreIgnored();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void namesTheFileItCannotOpen();
    void refusesAFileFarLargerThanACalculation();
    void failedSaveLeavesTheOldFile();
};

void CalculationFileJsonTest::roundTripKeepsEveryValue_data() {
    QTest::addColumn<QChar>("written");
    QTest::addColumn<QChar>("read");
    QTest::newRow("comma") << QChar(u',') << QChar(u',');
    QTest::newRow("point") << QChar(u'.') << QChar(u'.');
    // In the mixed rows the file holds one separator and the caller asks for the other, so number
    // texts have to be converted: "-1,5E2" on disk comes back as "-1.5E2".
    QTest::newRow("comma read with a point") << QChar(u',') << QChar(u'.');
    QTest::newRow("point read with a comma") << QChar(u'.') << QChar(u',');
}

// Saved over an older file and loaded again, under the same separator and under the other one.
void CalculationFileJsonTest::roundTripKeepsEveryValue() {
    QFETCH(QChar, written);
    QFETCH(QChar, read);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("calc.tensora"));
    // The old content makes the save replace a file and not just create one. Anything of it left
    // behind would make the loaded file invalid.
    QVERIFY(WriteFile(path, "an older, longer file that the new one replaces entirely"));

    // Save returns a problem or nothing, so an empty optional means the file was written.
    const std::optional<FileProblem> saved =
        CalculationJson::Save(path, Changed(std::string(1, written.toLatin1())), written.unicode());
    QVERIFY2(!saved, saved ? qPrintable(saved->message) : "");
    const auto loaded = CalculationJson::Load(path, read.unicode());
    QCOMPARE(ProblemOf(loaded), QString());
    // The expected value is built with the reading separator, not the writing one. Number texts
    // must follow it, while the name "Иванов, И. И." and the variant "7.3" must come back
    // unchanged in all four rows.
    QCOMPARE(std::get<Calculation>(loaded), Changed(std::string(1, read.toLatin1())));
    // The folder may hold the saved file and nothing else, so a helper file used while saving must
    // not be left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("calc.tensora")});
}

void CalculationFileJsonTest::roundTripKeepsEveryUnit() {
    for (const StressUnit unit : StressUnits::All) {
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.unit = unit;
        const QByteArray bytes = CalculationJson::Write(calculation, U',');
        const QByteArray key = QByteArray::fromStdString(std::string(StressUnits::Key(unit)));
        // Checks the key in the bytes as well as the value read back. A writer and reader that
        // agreed on a wrong key would pass the second check alone. The comma at the end of the
        // pattern relies on another member following the unit.
        QVERIFY2(bytes.contains(R"("unit": ")" + key + R"(",)"), bytes.constData());
        const auto read = CalculationJson::Read(bytes, U',', FileName);
        QCOMPARE(ProblemOf(read), QString());
        QCOMPARE(std::get<Calculation>(read).unit, unit);
    }
}

void CalculationFileJsonTest::writesTheProgramsShape() {
    // The text is compared byte for byte: keys in alphabetical order, as QJsonObject keeps them,
    // four spaces of indent and a line break at the end. The defaults produce no spatial, strain
    // or rosette section and no youngModulus; the flags of similar names under protocol are
    // separate values. Any new key written for a default calculation has to be added here.
    const QByteArray expected = R"({
    "decimalSeparator": ",",
    "display": {
        "exponentDigits": 2,
        "precision": 4
    },
    "format": "tensora",
    "input": {
        "alfa": "30",
        "sigmaX": "300",
        "sigmaY": "80",
        "tauYX": "120"
    },
    "material": {
        "allowableCompression": "160",
        "allowableTension": "160",
        "poissonRatio": "0,3"
    },
    "protocol": {
        "group": "",
        "rosette": false,
        "solution": true,
        "spatialState": false,
        "strain": false,
        "strengthCheck": true,
        "student": "",
        "teacher": "",
        "variant": ""
    },
    "unit": "MPa",
    "version": 1,
    "view": {
        "centerX": 20,
        "centerY": 0,
        "pointLabels": "coordinates",
        "scaleX": "1,0",
        "scaleY": "1,0",
        "threeCircles": false
    }
}
)";
    QCOMPARE(CalculationJson::Write(CalculationFile::Defaults(U','), U','), expected);
    QVERIFY(CalculationJson::Write(CalculationFile::Defaults(U'.'), U'.').contains(R"("decimalSeparator": ".",)"));
}

void CalculationFileJsonTest::writesTextsAsTheyAre() {
    // In the file the quote, the backslash and the tab are escaped, while the slash, the Cyrillic
    // letter and the emoji stand as they are.
    const QByteArray bytes = CalculationJson::Write(Changed(","), U',');
    // UTF-8 as it stands, not escaped.
    QVERIFY(bytes.contains(R"("sigmaY": "2,25 \"\\/ я😀\t",)"));
    // The lowest 32-bit value has to appear with all its digits, not in exponent form or rounded.
    // The highest one is checked below through Qt's own parser, independently of Read.
    QVERIFY(bytes.contains(R"("centerX": -2147483648,)"));
    const QJsonObject view = QJsonDocument::fromJson(bytes).object().value(QLatin1StringView("view")).toObject();
    QCOMPARE(view.value(QLatin1StringView("centerY")).toInteger(), 2147483647);
}

void CalculationFileJsonTest::missingValuesTakeDefaultsAndUnknownKeysAreIgnored_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Calculation>("expected");

    QTest::newRow("only the format and version") << File("") << QChar(u'.') << CalculationFile::Defaults(U'.');
    // The separator named in the file describes only the texts in that file. Values it lacks are
    // filled with defaults in the reader's separator, here a point.
    QTest::newRow("defaults of the other separator")
        << File(R"("decimalSeparator": ",")") << QChar(u'.') << CalculationFile::Defaults(U'.');
    QTest::newRow("empty sections") << File(R"("input": {}, "view": {}, "display": {}, "material": {},)"
                                            R"( "protocol": {})")
                                    << QChar(u',') << CalculationFile::Defaults(U',');

    Calculation some = CalculationFile::Defaults(U'.');
    some.input.sigmaX = "5.5";
    some.view.centerY = -3;
    some.view.threeCircles = true;
    some.display.exponentDigits = 3;
    some.material.poissonRatio = "0.25";
    some.protocol.student = "Сидорова, А.";
    some.protocol.solution = false;
    // Number texts are converted, so "5,5" becomes "5.5" and "0,25" becomes "0.25", but the comma
    // in the student's name stays. Keys left out of a section that is present take their defaults
    // one by one.
    QTest::newRow("some keys, written with a comma")
        << File(R"("decimalSeparator": ",", "input": {"sigmaX": "5,5"}, "view": {"centerY": -3, "threeCircles": true},)"
                R"( "display": {"exponentDigits": 3}, "material": {"poissonRatio": "0,25"},)"
                R"( "protocol": {"student": "Сидорова, А.", "solution": false})")
        << QChar(u'.') << some;

    Calculation symbols = CalculationFile::Defaults(U',');
    symbols.view.pointLabels = PointLabels::Symbols;
    QTest::newRow("points labelled by their symbols")
        << File(R"("view": {"pointLabels": "symbols"})") << QChar(u',') << symbols;
    QTest::newRow("points labelled by their coordinates")
        << File(R"("view": {"pointLabels": "coordinates"})") << QChar(u',') << CalculationFile::Defaults(U',');
    Calculation inKpa = CalculationFile::Defaults(U',');
    inKpa.unit = StressUnit::kPa;
    QTest::newRow("a unit") << File(R"("unit": "kPa")") << QChar(u',') << inKpa;
    // The spatial state's section: a missing component or normal takes the first assignment's, the texts the
    // current separator; a file without the section has no spatial state.
    Calculation spatial = CalculationFile::Defaults(U',');
    spatial.spatial = CalculationFile::DefaultSpatial();
    spatial.spatial->sigmaZ = "-6,5";
    QTest::newRow("a spatial state in part")
        << File(R"("decimalSeparator": ".", "spatial": {"sigmaZ": "-6.5"})") << QChar(u',') << spatial;
    // Builds on the previous row's expectation, so sigmaZ is still "-6,5". The row already added
    // keeps its own copy and does not change.
    spatial.spatial->normal = {"0", "0,5", "1"};
    QTest::newRow("a spatial state with its normal")
        << File(R"("decimalSeparator": ".", "spatial": {"sigmaZ": "-6.5", "normal": ["0", "0.5", "1"]})") << QChar(u',')
        << spatial;
    // The strains and the rosette alike; a rosette of a fixed type takes its own angles, E is kept as written.
    Calculation strains = CalculationFile::Defaults(U',');
    strains.strain = CalculationFile::DefaultStrain();
    strains.strain->given = StrainGiven::Strains;
    strains.strain->epsZ = "1,5";
    strains.rosette = CalculationFile::DefaultRosette();
    strains.rosette->type = RosetteType::Delta;
    // The file gives the angles 1, 2 and 3, but the type 0/60/120 fixes them, so the expected ones
    // are those of the type. Of the readings only the middle one is changed here, since the other
    // two in the file equal the defaults.
    strains.rosette->angles = {"0", "60", "120"};
    strains.rosette->readings[1] = "2,5";
    strains.material.youngModulus = "7E4";
    QTest::newRow("strains, a rosette and E")
        << File(R"("decimalSeparator": ".", "strain": {"given": "strains", "epsZ": "1.5"}, "material": )"
                R"({"youngModulus": "7E4"}, "rosette": {"type": "0/60/120", "angles": ["1", "2", "3"], )"
                R"("readings": ["770", "2.5", "-350"]})")
        << QChar(u',') << strains;

    // Conversion needs a separator named by the file. Without one, "5,5" is kept even though the
    // reader works with a point.
    Calculation unnamed = CalculationFile::Defaults(U'.');
    unnamed.input.sigmaX = "5,5";
    QTest::newRow("no separator named: the texts stay as they are")
        << File(R"("input": {"sigmaX": "5,5"})") << QChar(u'.') << unnamed;

    Calculation unknown = CalculationFile::Defaults(U',');
    unknown.input.sigmaX = "7";
    // A key is known only in its own section: sigmaZ belongs to spatial, so inside input it is
    // skipped even with a number where a text would be required. Skipped values may have any type
    // or depth.
    QTest::newRow("unknown keys")
        << File(R"("comment": "x", "input": {"sigmaZ": 5, "sigmaX": "7"}, "future": [1, {"a": null}],)"
                R"( "display": {"style": true}, "view": {"centerZ": "?"})")
        << QChar(u',') << unknown;

    // Whole numbers are judged by value, not by spelling: 1.0e3 is 1000, 2.0E1 is 20 and -0 is 0.
    // The bytes are written out in full because File always puts a plain 1 as the version.
    Calculation whole = CalculationFile::Defaults(U',');
    whole.view.centerX = 1000;
    whole.view.centerY = 0;
    whole.display.precision = 20;
    QTest::newRow("whole numbers written with a fraction or an exponent")
        << QByteArray(R"({"format": "tensora", "version": 1.0, "view": {"centerX": 1.0e3, "centerY": -0},)"
                      R"( "display": {"precision": 2.0E1}})")
        << QChar(u',') << whole;
}

void CalculationFileJsonTest::missingValuesTakeDefaultsAndUnknownKeysAreIgnored() {
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(Calculation, expected);
    const auto read = CalculationJson::Read(bytes, separator.unicode(), FileName);
    // Has to come before std::get, which throws if the result holds a problem. A failing QCOMPARE
    // leaves the method first.
    QCOMPARE(ProblemOf(read), QString());
    QCOMPARE(std::get<Calculation>(read), expected);
}

void CalculationFileJsonTest::refusesWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QString newer = QStringLiteral(
        "Файл «x.tensora» создан более новой версией Tensora (формат версии 2); эта версия читает файлы версии 1.");
    QTest::newRow("a newer version") << QByteArray(R"({"format": "tensora", "version": 2})") << newer;
    // The version is judged before the other members. Here input and decimalSeparator are both
    // wrong for version 1, yet the message must speak only of the newer version.
    QTest::newRow("a newer version, whatever else it holds")
        << QByteArray(R"({"format": "tensora", "version": 17, "input": 5, "decimalSeparator": ";"})")
        << QStringLiteral(
               "Файл «x.tensora» создан более новой версией Tensora (формат версии 17); эта версия "
               "читает файлы версии 1.");

    const QString notTensora = QStringLiteral("Файл «x.tensora» не является файлом расчёта Tensora.");
    QTest::newRow("another format") << QByteArray(R"({"format": "tensora2", "version": 1})") << notTensora;
    QTest::newRow("another case") << QByteArray(R"({"format": "Tensora", "version": 1})") << notTensora;
    QTest::newRow("no format") << QByteArray(R"({"version": 1})") << notTensora;
    QTest::newRow("a format that is no text") << QByteArray(R"({"format": 1, "version": 1})") << notTensora;
    // A version of 9 alone would be reported as newer, so this row fixes the order: a file of
    // another format is turned away before its version is looked at.
    QTest::newRow("the format before the version") << QByteArray(R"({"format": "x", "version": 9})") << notTensora;
    QTest::newRow("an empty object") << QByteArray("{}") << notTensora;

    const QString version =
        BadValue(QStringLiteral("version"), QStringLiteral("ожидается целое число от 1 до 2147483647"));
    // 2147483648 is one above the highest 32-bit value, so it counts as a bad value and not as a
    // newer version. 1.5 and the text "1" are refused, not rounded or converted.
    for (const char* value : {"0", "-1", "1.5", "\"1\"", "null", "true", "2147483648", "[1]"}) {
        QTest::addRow("version %s", value)
            << (R"({"format": "tensora", "version": )" + QByteArray(value) + "}") << version;
    }
    QTest::newRow("no version") << QByteArray(R"({"format": "tensora"})") << version;

    // The positions are byte offsets reported by Qt's parser, and the English reason is Qt's own
    // text. Here the single brace has been read, which gives 1; in the next row all 22 bytes have
    // been.
    QTest::newRow("an unfinished object")
        << QByteArray("{") << Damaged(QStringLiteral("ошибка JSON в позиции 1: unterminated object"));
    QTest::newRow("a comma before the end")
        << QByteArray(R"({"format": "tensora",})")
        << Damaged(QStringLiteral("ошибка JSON в позиции 22: object is missing after a comma"));
    QTest::newRow("no bytes") << QByteArray() << Damaged(QStringLiteral("ошибка JSON в позиции 0: illegal value"));
    // The string starts at offset 56 and the digit 3 stands at 57, so 58 is the offset of the byte
    // that is not UTF-8.
    QTest::newRow("invalid UTF-8 in a text")
        << File("\"input\": {\"sigmaX\": \"3\xff\"}")
        << Damaged(QStringLiteral("ошибка JSON в позиции 58: invalid UTF8 string"));
    QTest::newRow("a number beyond a double")
        << File(R"("view": {"centerX": 1e400})") << Damaged(QStringLiteral("ошибка JSON в позиции 61: illegal number"));
    // Qt's parser allows 1024 levels of nesting, so the error comes at the 1025th bracket, well
    // before the end of the 5000.
    QTest::newRow("nesting without end") << QByteArray(5000, '[')
                                         << Damaged(QStringLiteral(
                                                "ошибка JSON в позиции 1025: too deeply nested document"));

    // These bytes are valid JSON, so the message carries no position. A proper header inside an
    // array does not count, since it is looked for only in a top-level object.
    const QString notObject = Damaged(QStringLiteral("на верхнем уровне ожидается объект JSON"));
    QTest::newRow("an array") << QByteArray(R"([{"format": "tensora", "version": 1}])") << notObject;
    QTest::newRow("an empty array") << QByteArray("[]") << notObject;

    const QString separator = BadValue(QStringLiteral("decimalSeparator"), QStringLiteral("ожидается «,» или «.»"));
    // The whole text has to be one comma or one point: ",," and ", " begin correctly and are still
    // refused. 44 is the character code of a comma, which must not be taken for the comma itself.
    for (const char* value : {R"(";")", R"("")", R"(",,")", R"(", ")", R"("٫")", "44", "null", "[\",\"]"}) {
        QTest::addRow("separator %s", value) << File("\"decimalSeparator\": " + QByteArray(value)) << separator;
    }

    const QString unit =
        BadValue(QStringLiteral("unit"), QStringLiteral("ожидается «MPa», «kPa», «Pa», «kgf/cm2», «psi» или «ksi»"));
    // Keys are matched exactly, including case and spaces: "mpa" and "MPa " fail, and "kgf/cm²" is
    // not accepted for "kgf/cm2".
    for (const char* value : {R"("mpa")", R"("MPa ")", R"("")", R"("bar")", R"("kgf/cm²")", "1", "null", "[\"MPa\"]"}) {
        QTest::addRow("unit %s", value) << File("\"unit\": " + QByteArray(value)) << unit;
    }

    // A section may be missing but not of another type. Even null is refused and not treated as an
    // absent section.
    const QString object = QStringLiteral("ожидается объект");
    QTest::newRow("input an array") << File(R"("input": [])") << BadValue(QStringLiteral("input"), object);
    QTest::newRow("view a number") << File(R"("view": 1)") << BadValue(QStringLiteral("view"), object);
    QTest::newRow("display a text") << File(R"("display": "4")") << BadValue(QStringLiteral("display"), object);
    QTest::newRow("material null") << File(R"("material": null)") << BadValue(QStringLiteral("material"), object);
    QTest::newRow("protocol a list") << File(R"("protocol": ["x"])") << BadValue(QStringLiteral("protocol"), object);

    // Quantities are stored as text, so a plain JSON number such as 300 is refused and not turned
    // into "300". From here on the expected key is a dotted path.
    const QString text = QStringLiteral("ожидается строка");
    QTest::newRow("a stress as a number")
        << File(R"("input": {"sigmaX": 300})") << BadValue(QStringLiteral("input.sigmaX"), text);
    QTest::newRow("the angle as an object")
        << File(R"("input": {"alfa": {}})") << BadValue(QStringLiteral("input.alfa"), text);
    QTest::newRow("a scale as true") << File(R"("view": {"scaleY": true})")
                                     << BadValue(QStringLiteral("view.scaleY"), text);
    QTest::newRow("the ratio null") << File(R"("material": {"poissonRatio": null})")
                                    << BadValue(QStringLiteral("material.poissonRatio"), text);
    QTest::newRow("a variant as a number")
        << File(R"("protocol": {"variant": 7})") << BadValue(QStringLiteral("protocol.variant"), text);

    // Flags take only true and false. 1, the text "true" and null are refused, for a flag of the
    // view and for one of the protocol alike.
    for (const char* value : {"1", "\"true\"", "null"}) {
        QTest::addRow("three circles %s", value)
            << File(R"("view": {"threeCircles": )" + QByteArray(value) + "}")
            << BadValue(QStringLiteral("view.threeCircles"), QStringLiteral("ожидается true или false"));
        QTest::addRow("the solution %s", value)
            << File(R"("protocol": {"solution": )" + QByteArray(value) + "}")
            << BadValue(QStringLiteral("protocol.solution"), QStringLiteral("ожидается true или false"));
    }

    for (const char* value :
         {R"("Symbols")", R"("symbol")", R"("")", R"(" symbols")", "1", "true", "null", R"(["symbols"])"}) {
        QTest::addRow("point labels %s", value)
            << File(R"("view": {"pointLabels": )" + QByteArray(value) + "}")
            << BadValue(QStringLiteral("view.pointLabels"), QStringLiteral("ожидается «coordinates» или «symbols»"));
    }

    // The array needs exactly three texts: two or four fail, and so does one number among them.
    // The message names the array as a whole, not the faulty element.
    for (const char* value : {R"(["1", "1"])", R"(["1", "1", "1", "1"])", R"(["1", 1, "1"])", R"("1, 1, 1")", "null"}) {
        QTest::addRow("the spatial normal %s", value)
            << File(R"("spatial": {"normal": )" + QByteArray(value) + "}")
            << BadValue(QStringLiteral("spatial.normal"), QStringLiteral("ожидается массив из трёх строк"));
    }
    QTest::newRow("strains given by neither")
        << File(R"("strain": {"given": "stress"})")
        << BadValue(QStringLiteral("strain.given"), QStringLiteral("ожидается «stresses» или «strains»"));
    QTest::newRow("a rosette of an unknown type")
        << File(R"("rosette": {"type": "0/45/135"})")
        << BadValue(QStringLiteral("rosette.type"), QStringLiteral("ожидается «0/45/90», «0/60/120» или «custom»"));
    QTest::newRow("a rosette of two readings")
        << File(R"("rosette": {"readings": ["1", "2"]})")
        << BadValue(QStringLiteral("rosette.readings"), QStringLiteral("ожидается массив из трёх строк"));
    QTest::newRow("an E that is no text")
        << File(R"("material": {"youngModulus": 200000})")
        << BadValue(QStringLiteral("material.youngModulus"), QStringLiteral("ожидается строка"));
    QTest::newRow("a spatial section that is no object")
        << File(R"("spatial": [1])") << BadValue(QStringLiteral("spatial"), QStringLiteral("ожидается объект"));
    QTest::newRow("a spatial component that is no text")
        << File(R"("spatial": {"tauYZ": -25})")
        << BadValue(QStringLiteral("spatial.tauYZ"), QStringLiteral("ожидается строка"));

    // The message is spelled out in full here, which checks the wording independently of BadValue.
    QTest::newRow("an origin with a fraction")
        << File(R"("view": {"centerX": 20.5})")
        << QStringLiteral(
               "В файле «x.tensora» неверное значение view.centerX: ожидается целое число от "
               "-2147483648 до 2147483647.");
    const QString origin = QStringLiteral("ожидается целое число от -2147483648 до 2147483647");
    // 2147483648 and -2147483649 each lie one step outside the 32-bit range whose ends the round
    // trip accepts, so both sides of each limit are covered.
    for (const char* value : {"\"20\"", "2147483648", "-2147483649", "1e20", "null", "[0]"}) {
        QTest::addRow("origin %s", value) << File(R"("view": {"centerY": )" + QByteArray(value) + "}")
                                          << BadValue(QStringLiteral("view.centerY"), origin);
    }

    const QString digits = QStringLiteral("ожидается целое число от 0 до 20");
    // 21 and -1 lie just outside the range, whose upper end 20 is accepted by the table of
    // readable files. 1e10 is whole but does not fit in 32 bits, and it has to give the same
    // message.
    for (const char* value : {"4.5", "\"4\"", "1e10", "-1e10", "21", "-1", "false"}) {
        QTest::addRow("precision %s", value) << File(R"("display": {"precision": )" + QByteArray(value) + "}")
                                             << BadValue(QStringLiteral("display.precision"), digits);
    }
    QTest::newRow("exponent digits above")
        << File(R"("display": {"exponentDigits": 21})") << BadValue(QStringLiteral("display.exponentDigits"), digits);

    // 32768 digits are one more than the 32767 allowed. The text is otherwise fit for the field,
    // so the length alone is the reason for refusing it.
    QTest::newRow("a text too long for its field")
        << File(R"("material": {"allowableTension": ")" + QByteArray(32768, '1') + "\"}")
        << BadValue(QStringLiteral("material.allowableTension"),
                    QStringLiteral("ожидается текст не длиннее 32767 знаков"));
}

void CalculationFileJsonTest::refusesWhatItCannotRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // Each row is read under both separators, because a refusal and its wording must not depend on
    // the one the reader prefers.
    QCOMPARE(ProblemOf(CalculationJson::Read(bytes, U',', FileName)), message);
    QCOMPARE(ProblemOf(CalculationJson::Read(bytes, U'.', FileName)), message);
}

void CalculationFileJsonTest::namesTheFileItCannotOpen() {
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The words after the colon come from the system or from Qt and are expected in English, while
    // the sentence around them is the program's own.
    QCOMPARE(ProblemOf(CalculationJson::Load(dir.filePath(QStringLiteral("missing.tensora")), U',')),
             QStringLiteral("Не удалось прочитать файл «missing.tensora»: No such file or directory."));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.tensora")));
    QCOMPARE(ProblemOf(CalculationJson::Load(dir.filePath(QStringLiteral("folder.tensora")), U',')),
             QStringLiteral("Не удалось прочитать файл «folder.tensora»: file to open is a directory."));
    // The name alone, as the user knows it, from a path in another folder.
    const QString path = dir.filePath(QStringLiteral("old.tensora"));
    QVERIFY(WriteFile(path, File(R"("input": 5)")));
    QCOMPARE(ProblemOf(CalculationJson::Load(path, U',')),
             QStringLiteral("В файле «old.tensora» неверное значение input: ожидается объект."));
}

void CalculationFileJsonTest::refusesAFileFarLargerThanACalculation() {
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const qint64 limit = qint64{8} * 1024 * 1024;
    const QString path = dir.filePath(QStringLiteral("big.tensora"));
    QByteArray bytes = File("");
    // Spaces after the closing brace are legal in JSON, so the file stays readable at exactly
    // 8388608 bytes. The header alone takes 35 bytes and the padding the remaining 8388573.
    bytes.append(limit - bytes.size(), ' ');
    QVERIFY(WriteFile(path, bytes));
    QCOMPARE(ProblemOf(CalculationJson::Load(path, U',')), QString());

    // One more space changes nothing in the content but passes the limit, so 8 MiB is the largest
    // size still accepted.
    QVERIFY(WriteFile(path, bytes + ' '));
    QCOMPARE(ProblemOf(CalculationJson::Load(path, U',')),
             QStringLiteral("Файл «big.tensora» слишком велик для файла расчёта Tensora (больше 8 МиБ)."));
}

void CalculationFileJsonTest::failedSaveLeavesTheOldFile() {
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old = "the old file";

    // A folder that cannot be: the path goes through a regular file.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    QVERIFY(WriteFile(plain, old));
    // The save has to fail here, since the returned optional is dereferenced without a check. The
    // message names only the last part of the path.
    QCOMPARE(CalculationJson::Save(plain + QStringLiteral("/calc.tensora"), Changed(","), U',')->message,
             QStringLiteral("Не удалось сохранить файл «calc.tensora»: Not a directory."));
    QCOMPARE(Contents(plain), old);

    // The disk fills up after a few bytes of the new file.
    const QString path = dir.filePath(QStringLiteral("calc.tensora"));
    // Removed so that the listing at the end can expect calc.tensora alone.
    QVERIFY(QFile::remove(plain));
    QVERIFY(WriteFile(path, old));
    // Declared outside the block so that the result outlives the limit, which then covers the save
    // and none of the checks after it.
    std::optional<FileProblem> problem;
    {
        // 64 bytes are far fewer than this calculation needs, so writing starts and then fails.
        // The old file is written before the limit is set.
        const FileSizeLimit limit(64);
        // If the limit did not take effect, the save would succeed and the checks below would fail
        // for a misleading reason.
        QVERIFY(limit.Active());
        problem = CalculationJson::Save(path, Changed(","), U',');
    }
    QVERIFY(problem.has_value());
    QCOMPARE(problem->message, QStringLiteral("Не удалось сохранить файл «calc.tensora»: File too large."));
    // The old bytes must survive a save that broke off midway, so the target may be replaced only
    // once the new content is complete. The listing below also rules out a partly written file
    // left beside it.
    QCOMPARE(Contents(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("calc.tensora")});
}

// Supplies main, which creates the application object and runs the slots. The .moc include after
// it is needed because a class with Q_OBJECT is defined in a .cpp file, and it has to follow that
// class.
QTEST_MAIN(CalculationFileJsonTest)
#include "calculation_file_json_test.moc"
