/*
 * Moves WindowSettings between the main window and a QSettings store, using one set of keys for
 * both directions. Restore lays the stored values over the settings it is given, checking numbers,
 * fonts, material and protocol texts on the way, so a missing or rejected value keeps what the
 * window already had. Keep writes the present state back. RestoreWindow and KeepWindow tie the two
 * to the program's own store; main calls the first before the window shows and the second after
 * the event loop ends.
 */
#include "app/settings_store.h"

#include <QSettings>

#include "core/calculation_file.h"
#include "ui/un_more.h"

namespace tensora {
namespace SettingsStore {
namespace {

// QSettings cannot be copied; returning it this way works because the object is constructed
// directly in the caller's place.
QSettings ProgramStore() { return QSettings(QStringLiteral("Tensora"), QStringLiteral("Tensora")); }

// These names are what lies in users' stores, and the part before the slash is the group. A key
// renamed here reads as missing at the next start, and the value kept under the old name is no
// longer found.
const QString kPrecision = QStringLiteral("display/precision");
const QString kExponentDigits = QStringLiteral("display/exponentDigits");
const QString kDiagramFont = QStringLiteral("fonts/diagram");
const QString kDiagramColour = QStringLiteral("fonts/diagramColour");
const QString kReportFont = QStringLiteral("fonts/report");
const QString kReportColour = QStringLiteral("fonts/reportColour");
// Belongs to the material's texts: it records which separator they were typed with, so
// RestoreMaterial can convert them.
const QString kSeparator = QStringLiteral("material/decimalSeparator");
const QString kTension = QStringLiteral("material/allowableTension");
const QString kCompression = QStringLiteral("material/allowableCompression");
const QString kPoisson = QStringLiteral("material/poissonRatio");
const QString kYoungModulus = QStringLiteral("material/youngModulus");
const QString kThreeCircles = QStringLiteral("view/threeCircles");
const QString kElementView = QStringLiteral("view/elementView");
const QString kStudent = QStringLiteral("protocol/student");
const QString kGroup = QStringLiteral("protocol/group");
const QString kRecentFiles = QStringLiteral("files/recent");
const QString kLastFolder = QStringLiteral("files/lastFolder");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kLanguage = QStringLiteral("interface/language");

// A missing key gives an invalid value, for which toInt clears `ok`, so no separate test is
// needed. A number out of range is ignored rather than clamped.
void RestoreDigits(const QSettings& store, const QString& key, std::int32_t& digits) {
    bool ok = false;
    const int value = store.value(key).toInt(&ok);
    if (ok && value >= CalculationFile::MinDigits && value <= CalculationFile::MaxDigits) digits = value;
}

// A font the font dialog could not have given (a size out of its range, a family the system does not know) keeps
// the window's own, which is what the program keeps at exit.
void RestoreFont(const QSettings& store, const QString& fontKey, const QString& colourKey, FontChoice& choice) {
    QFont font;
    // The order matters: fromString fills `font`, which IsChoosableFont then judges. The result
    // goes into a local first, so a rejected font leaves `choice` untouched.
    if (store.contains(fontKey) && font.fromString(store.value(fontKey).toString()) &&
        IsChoosableFont(font, choice.font)) {
        choice.font = font;
    }
    // Judged apart from the font: a usable colour is taken even when the font was refused, and the
    // other way round.
    const QColor colour = QColor::fromString(store.value(colourKey).toString());
    if (colour.isValid()) choice.colour = colour;
}

// Testing for the key tells a text kept empty, which replaces the given one, from a text never
// kept, which does not.
void RestoreText(const QSettings& store, const QString& key, std::string& text) {
    if (store.contains(key)) text = store.value(key).toString().toStdString();
}

// Without the test a missing key would read as false and switch off a flag that is on by default.
void RestoreFlag(const QSettings& store, const QString& key, bool& flag) {
    if (store.contains(key)) flag = store.value(key).toBool();
}

// The material's texts as typed under the separator they were kept with.
void RestoreMaterial(const QSettings& store, LimitTexts& material) {
    // Worked on in a scratch Calculation, since the CalculationFile functions take a whole one.
    // The material is then accepted or refused together: one bad text leaves all the given ones in
    // place.
    Calculation kept;
    kept.material = material;
    RestoreText(store, kTension, kept.material.allowableTension);
    RestoreText(store, kCompression, kept.material.allowableCompression);
    RestoreText(store, kPoisson, kept.material.poissonRatio);
    // Written out because this field is an optional string, which RestoreText cannot bind to.
    // Without the key the given value stays, set or not.
    if (store.contains(kYoungModulus)) kept.material.youngModulus = store.value(kYoungModulus).toString().toStdString();
    // A ratio kept as "0,3" under a comma becomes "0.3" when the current separator is a point. If
    // the kept separator cannot be read, the texts go on to the check as they are.
    if (const auto separator = CalculationFile::ReadSeparator(store.value(kSeparator).toString().toStdString())) {
        CalculationFile::ReplaceSeparator(kept, *separator, NumberText::DecimalSeparator());
    }
    if (!CalculationFile::Problem(kept)) material = kept.material;
}

// The student and the group as they were kept, when they are texts a file could hold.
void RestoreHeader(const QSettings& store, WindowSettings& settings) {
    // The same scratch approach as for the material: student and group are taken over together or
    // not at all.
    Calculation kept;
    kept.protocol.student = settings.student;
    kept.protocol.group = settings.group;
    RestoreText(store, kStudent, kept.protocol.student);
    RestoreText(store, kGroup, kept.protocol.group);
    if (CalculationFile::Problem(kept)) return;
    settings.student = kept.protocol.student;
    settings.group = kept.protocol.group;
}

}  // namespace

void Restore(const QSettings& store, WindowSettings& settings) {
    RestoreDigits(store, kPrecision, settings.display.precision);
    RestoreDigits(store, kExponentDigits, settings.display.exponentDigits);
    RestoreFont(store, kDiagramFont, kDiagramColour, settings.diagramFont);
    RestoreFont(store, kReportFont, kReportColour, settings.reportFont);
    RestoreMaterial(store, settings.material);
    RestoreHeader(store, settings);
    RestoreFlag(store, kThreeCircles, settings.threeCircles);
    RestoreFlag(store, kElementView, settings.elementView);
    if (store.contains(kRecentFiles)) settings.recentFiles = store.value(kRecentFiles).toStringList();
    if (store.contains(kLastFolder)) settings.lastFolder = store.value(kLastFolder).toString();
    if (store.contains(kGeometry)) settings.geometry = store.value(kGeometry).toByteArray();
    // A key that names no known language leaves the given choice.
    if (const auto language = InterfaceLanguages::FromKey(store.value(kLanguage).toString())) {
        settings.language = *language;
    }
}

void Keep(const WindowSettings& settings, QSettings& store) {
    store.setValue(kPrecision, settings.display.precision);
    store.setValue(kExponentDigits, settings.display.exponentDigits);
    // toString writes the form that fromString reads back in RestoreFont; the two must stay a
    // pair.
    store.setValue(kDiagramFont, settings.diagramFont.font.toString());
    // name() gives the "#rrggbb" form, so opaque red is kept as "#ff0000" and an alpha value is
    // not stored.
    store.setValue(kDiagramColour, settings.diagramFont.colour.name());
    store.setValue(kReportFont, settings.reportFont.font.toString());
    store.setValue(kReportColour, settings.reportFont.colour.name());
    // The separator in force now is the one the material texts below are kept with, so it has to
    // be written along with them.
    store.setValue(kSeparator, QString::fromStdString(NumberText::DecimalSeparatorText()));
    store.setValue(kTension, QString::fromStdString(settings.material.allowableTension));
    store.setValue(kCompression, QString::fromStdString(settings.material.allowableCompression));
    store.setValue(kPoisson, QString::fromStdString(settings.material.poissonRatio));
    if (settings.material.youngModulus) {
        store.setValue(kYoungModulus, QString::fromStdString(*settings.material.youngModulus));
    } else {
        // An unset modulus must remove the key: a value left from an earlier run would otherwise
        // come back at the next start.
        store.remove(kYoungModulus);
    }
    store.setValue(kStudent, QString::fromStdString(settings.student));
    store.setValue(kGroup, QString::fromStdString(settings.group));
    store.setValue(kThreeCircles, settings.threeCircles);
    store.setValue(kElementView, settings.elementView);
    store.setValue(kRecentFiles, settings.recentFiles);
    store.setValue(kLastFolder, settings.lastFolder);
    store.setValue(kGeometry, settings.geometry);
    store.setValue(kLanguage, InterfaceLanguages::Key(settings.language));
}

void RestoreWindow(TForm1& window) {
    // Starts from the window's current settings, so whatever the store lacks is applied back
    // unchanged.
    WindowSettings settings = window.Settings();
    Restore(ProgramStore(), settings);
    window.ApplySettings(settings);
}

// Reads a single key and needs no window, so main can call it before one exists. An unrecognised
// key falls back to the system's language.
InterfaceLanguage RememberedLanguage() {
    return InterfaceLanguages::FromKey(ProgramStore().value(kLanguage).toString()).value_or(InterfaceLanguage::System);
}

void KeepWindow(const TForm1& window) {
    // A named object because Keep takes a non-const reference. Its destructor writes pending
    // changes to the store at the end of this function.
    QSettings store = ProgramStore();
    Keep(window.Settings(), store);
}

}  // namespace SettingsStore
}  // namespace tensora
