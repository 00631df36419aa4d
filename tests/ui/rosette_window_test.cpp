/*
 * Drives the strain rosette window through its fields and checks both what it shows and what the
 * session's calculation holds. The helpers open it by the main window's action, find widgets by
 * object name and return the shown texts as lists. The rosette's texts and the material belong to
 * the session, so the tests edit them from either side and expect the other to follow. Open() has
 * to come before the window's fields are looked up, since the window does not exist until then.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/calculation_file.h"
#include "tests/ui/window_test_support.h"
#include "ui/document/calculation_document.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/rosette/rosette_window.h"
#include "ui/session/calculation_session.h"
#include "ui/un_more.h"
#include "ui/widgets/lines_view.h"

using namespace tensora;

namespace {

// Compared for exact equality, so it must be the very colour the window gives a rejected field.
const QColor BadField(255, 200, 200);

// The order counts: Texts() returns the fields in it, and tests take 0 to 2 as the angles and 3 to
// 5 as the readings, with the two material fields last.
constexpr std::array<const char*, 8> FieldNames{"edAngle1",   "edAngle2",   "edAngle3",       "edReading1",
                                                "edReading2", "edReading3", "edYoungModulus", "edPoissonRatio"};

}  // namespace

// The rosette's window beside the main window under a decimal comma, on the published 0°/45°/90° rosette reading
// 770, 1180, −350 µε; aluminium (E = 70 000 МПа, μ = 0,33) gives εx = 770, εy = −350, γxy = 1940 µε, ε1 = 1330 µε
// at 30°, σ1 = 80,89 МПа.
class RosetteWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // Shared by the tests of this class; OpenFile() writes the same file name in it each time.
    QTemporaryDir m_folder;

    RosetteWindow* Open() {
        Find<QAction>("miRosette")->trigger();
        return Find<RosetteWindow>("RosetteWindow");
    }
    // Changes the material only. The angles 0, 45, 90 and the readings 770, 1180, -350 are the
    // defaults already in the window.
    RosetteWindow* OpenOnAluminium() {
        RosetteWindow* window = Open();
        Type(Field(window, "edYoungModulus"), QStringLiteral("70000"));
        Type(Field(window, "edPoissonRatio"), QStringLiteral("0,33"));
        return window;
    }
    // Searches inside the given window, because the strength window has a field named
    // edPoissonRatio too.
    static QLineEdit* Field(RosetteWindow* window, const char* name) { return FindChild<QLineEdit>(*window, name); }
    static QStringList Lines(RosetteWindow* window) {
        return FindChild<LinesView>(*window, "teRosetteResults")->Lines();
    }
    static QString Label(RosetteWindow* window, const char* name) { return FindChild<QLabel>(*window, name)->text(); }
    static QStringList Texts(RosetteWindow* window) {
        QStringList texts;
        for (const char* name : FieldNames) texts << Field(window, name)->text();
        return texts;
    }
    // Sends key events, so the field signals an edit by the user, which setText() would not do.
    // Each key is an edit of its own: "70000" passes through "7" and "70". The closing check
    // catches keys that a read-only field ignored.
    static void Type(QLineEdit* field, const QString& text) {
        // The first key replaces the selection; without it the new text would be inserted into the
        // old one.
        field->selectAll();
        QTest::keyClicks(field, text);
        QCOMPARE(field->text(), text);
    }
    static void ChooseType(RosetteWindow* window, RosetteType type) {
        auto* box = FindChild<QComboBox>(*window, "cbRosetteType");
        box->setCurrentIndex(static_cast<int>(type));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so it is emitted by hand. The enum's values have to follow the order of the box's
        // items.
        emit box->activated(static_cast<int>(type));
    }
    void OpenFile(const Calculation& calculation) {
        const QString path = m_folder.filePath(QStringLiteral("rosette.tensora"));
        // Save() returns a value that tests false on success.
        QVERIFY(!CalculationJson::Save(path, calculation, U','));
        QVERIFY(m_window->Document().Open(path));
        // Starting from an unmodified window lets a test attribute a later modified mark to its
        // own action.
        QVERIFY(!m_window->isWindowModified());
    }
    QString MainField(const char* name) const { return Find<QLineEdit>(name)->text(); }

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    // Made when first opened; opened, the calculation takes the rosette up with the protocol's page, and E.
    void opensOnceAsAToolWindowAndTakesTheRosetteAndEUp() {
        // With the calculation just opened from a file, the modified mark checked below can only
        // come from opening the rosette window.
        OpenFile(CalculationFile::Defaults(U','));
        QVERIFY(m_window->findChild<RosetteWindow*>() == nullptr);
        RosetteWindow* window = Open();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->windowTitle(), QStringLiteral("Тензорозетка — Tensora"));
        QCOMPARE(Texts(window), (QStringList{"0", "45", "90", "770", "1180", "-350", "200000", "0,3"}));
        QCOMPARE(m_window->Session().Content().rosette, std::optional(CalculationFile::DefaultRosette()));
        QCOMPARE(m_window->Session().Content().material.youngModulus, std::optional<std::string>("200000"));
        QVERIFY(m_window->Session().Content().protocol.rosette);
        QVERIFY(m_window->isWindowModified());
        Open();
        QCOMPARE(m_window->findChildren<RosetteWindow*>().size(), 1);
    }

    // For 0°/45°/90° the outer gauges give εx and εy, and γxy = 2·1180 − 770 + 350 = 1940. The
    // circle has its centre at (770 − 350)/2 = 210 and the radius √(560² + 970²) ≈ 1120, hence
    // 1330 and −910. With E/(1 − μ²) = 70000/0,8911, σx = 78555·(770 − 0,33·350)·10⁻⁶ ≈ 51,41.
    void showsThePublishedResults() {
        RosetteWindow* window = OpenOnAluminium();
        QCOMPARE(Lines(window), (QStringList{
                                    "Деформации: εx = 770 µε;  εy = -350 µε;  γxy = 1940 µε",
                                    "Главные деформации: ε1 = 1330 µε;  ε2 = -910 µε;  γmax = 2240 µε",
                                    "Направление ε1 от оси x против часовой стрелки: θ1 = 30°",
                                    "Напряжения: σx = 51,41 МПа;  σy = -7,533 МПа;  τxy = 51,05 МПа",
                                    "Главные напряжения: σ1 = 80,89 МПа;  σ2 = -37,01 МПа;  направление σ1: 30°",
                                }));
        QCOMPARE(Label(window, "lbMessage"), QString());
        // E and μ are the calculation's material, which the strength window shows too.
        QCOMPARE(m_window->Session().Content().material.youngModulus, std::optional<std::string>("70000"));
        QCOMPARE(m_window->Session().Content().material.poissonRatio, std::string("0,33"));
        Find<QAction>("miStrengthCheck")->trigger();
        auto* strength = Find<QWidget>("StrengthWindow");
        QCOMPARE(FindChild<QLineEdit>(*strength, "edPoissonRatio")->text(), QStringLiteral("0,33"));
        Type(FindChild<QLineEdit>(*strength, "edPoissonRatio"), QStringLiteral("0,25"));
        QCOMPARE(Field(window, "edPoissonRatio")->text(), QStringLiteral("0,25"));
        QCOMPARE(Lines(window).value(3),
                 QStringLiteral("Напряжения: σx = 50,96 МПа;  σy = -11,76 МПа;  τxy = 54,32 МПа"));
    }

    void badInputIsSaidInTheWindow_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        // Names the fields that must be coloured; the test also demands that the others are not.
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("message");
        QTest::newRow("a reading that is no number") << QByteArray("edReading2") << QStringLiteral("abc")
                                                     << QStringList{"edReading2"} << QStringLiteral("εb: не число");
        QTest::newRow("a point under a comma")
            << QByteArray("edPoissonRatio") << QStringLiteral("0.3") << QStringList{"edPoissonRatio"}
            << QStringLiteral("μ: десятичный разделитель здесь «,», а не «.»");
        // "-1" is a number, so this row tests the range and not the reading of the text.
        QTest::newRow("no modulus") << QByteArray("edYoungModulus") << QStringLiteral("-1")
                                    << QStringList{"edYoungModulus"} << QStringLiteral("E должен быть числом больше 0");
        // A gauge's direction repeats after 180°, so 180,5° is the same as 0,5° and lies half a
        // degree from the first gauge at 0°. The fault is in the set of angles, so all three
        // fields are marked.
        QTest::newRow("gauges too close")
            << QByteArray("edAngle3") << QStringLiteral("180,5") << QStringList{"edAngle1", "edAngle2", "edAngle3"}
            << QStringLiteral("Направления двух тензодатчиков различаются меньше чем на 1°");
    }
    void badInputIsSaidInTheWindow() {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QStringList, marked);
        QFETCH(QString, message);
        RosetteWindow* window = Open();
        // One row types into edAngle3, which is read-only for a type of fixed angles.
        ChooseType(window, RosetteType::Custom);
        Type(Field(window, field.constData()), text);
        QCOMPARE(Label(window, "lbMessage"), message);
        for (const char* name : FieldNames) {
            const bool bad = Field(window, name)->palette().color(QPalette::Base) == BadField;
            QVERIFY2(bad == marked.contains(QLatin1String(name)), name);
        }
        // The earlier results must go, not stay beside the message; with none there is nothing to
        // hand to the main window, so its button is off.
        QCOMPARE(Lines(window), QStringList{});
        QVERIFY(!FindChild<QPushButton>(*window, "btToMainWindow")->isEnabled());
    }

    // A type of fixed angles shows them and keeps them from being typed over; any three are typed.
    void theTypeGivesTheAngles() {
        RosetteWindow* window = Open();
        QVERIFY(Field(window, "edAngle2")->isReadOnly());
        ChooseType(window, RosetteType::Delta);
        QCOMPARE(Texts(window).mid(0, 3), (QStringList{"0", "60", "120"}));
        QVERIFY(Field(window, "edAngle1")->isReadOnly());
        QCOMPARE(m_window->Session().Content().rosette->type, RosetteType::Delta);
        // At 0°/60°/120° the same readings mean other strains: εy = (2·1180 − 2·350 − 770)/3 ≈
        // 296,7 and γxy = 2·(1180 + 350)/√3 ≈ 1767.
        QCOMPARE(Lines(window).value(0), QStringLiteral("Деформации: εx = 770 µε;  εy = 296,7 µε;  γxy = 1767 µε"));
        ChooseType(window, RosetteType::Custom);
        QVERIFY(!Field(window, "edAngle3")->isReadOnly());
        // The first angle is not typed: it is 0 for Delta and has to stay so after the change to
        // Custom.
        Type(Field(window, "edAngle3"), QStringLiteral("90"));
        Type(Field(window, "edAngle2"), QStringLiteral("45"));
        QCOMPARE(m_window->Session().Content().rosette->angles, (std::array<std::string, 3>{"0", "45", "90"}));
        QCOMPARE(Lines(window).value(0), QStringLiteral("Деформации: εx = 770 µε;  εy = -350 µε;  γxy = 1940 µε"));
    }

    // The calculation's rosette changed shows here; a file opened without one shows the default, taken up only
    // when edited.
    void theTextsAreTheCalculations() {
        RosetteWindow* window = Open();
        m_window->EditRosette(RosetteTexts{RosetteType::Custom, {"0", "30", "90"}, {"100", "200", "300"}});
        QCOMPARE(Texts(window).mid(0, 6), (QStringList{"0", "30", "90", "100", "200", "300"}));
        // Index 2 is the Custom type, so the box has to follow an edit made outside this window.
        QCOMPARE(FindChild<QComboBox>(*window, "cbRosetteType")->currentIndex(), 2);
        OpenFile(CalculationFile::Defaults(U','));
        QCOMPARE(Texts(window).mid(0, 6), (QStringList{"0", "45", "90", "770", "1180", "-350"}));
        // The fields show the default while the session still holds no rosette, so looking at a
        // file does not change it.
        QVERIFY(!m_window->Session().Content().rosette);
        Type(Field(window, "edReading1"), QStringLiteral("700"));
        QCOMPARE(m_window->Session().Content().rosette->readings[0], std::string("700"));
        QVERIFY(m_window->isWindowModified());
    }

    // σx, σy and τyx = −τxy in the main window's fields at 15 digits, α kept, one recalculation.
    void givesTheMainWindowThePlaneStresses() {
        RosetteWindow* window = OpenOnAluminium();
        // Made after the material is typed, so the recalculations counted are those of the click
        // alone: three fields change, yet only one is allowed.
        QSignalSpy recalculated(&m_window->Session(), &CalculationSession::Recalculated);
        FindChild<QPushButton>(*window, "btToMainWindow")->click();
        QCOMPARE(recalculated.size(), 1);
        // value() throws if there are no stresses. The order is σx, σy, τyx, the last with its
        // sign already turned.
        const std::array<std::string, 3> stresses = window->PlaneStressTexts().value();
        QCOMPARE(MainField("edSigmaX"), QString::fromStdString(stresses[0]));
        QCOMPARE(MainField("edSigmaY"), QString::fromStdString(stresses[1]));
        QCOMPARE(MainField("edTauYX"), QString::fromStdString(stresses[2]));
        // Far finer than the 51,41 in the results. The fifteenth digit is a zero and is left out.
        QCOMPARE(MainField("edSigmaX"), QStringLiteral("51,413982717989"));
        QVERIFY2(MainField("edTauYX").startsWith(QStringLiteral("-51,05")), qPrintable(MainField("edTauYX")));
        QCOMPARE(MainField("edAlfa"), QStringLiteral("30"));
        QCOMPARE(m_window->Session().Content().input.sigmaY, stresses[1]);
    }

    // The steps wait in their tab until it is shown, then follow every edit.
    void theStepsFollowWhileTheirTabIsShown() {
        RosetteWindow* window = OpenOnAluminium();
        auto* steps = FindChild<LinesView>(*window, "teRosetteSteps");
        // The first tab is in front, so no steps have been written yet.
        QCOMPARE(steps->Lines(), QStringList{});
        FindChild<QTabWidget>(*window, "tabRosette")->setCurrentIndex(1);
        // 210 is the circle's centre, (770 − 350)/2, and 1120 its radius, √(560² + 970²), rounded.
        QVERIFY(steps->Lines().contains(QStringLiteral("9. ε1 = εc + R = 210 + 1120 = 1330 µε")));
        QVERIFY(steps->Lines().last().startsWith(QStringLiteral("Ответ: εx = 770 µε")));
        Type(Field(window, "edReading3"), QStringLiteral("-150"));
        // The third gauge stands at 90°, so its reading is εy itself and the new value must appear
        // unchanged.
        QVERIFY(steps->Lines().contains(QStringLiteral("5. εy = -150 µε")));
        Type(Field(window, "edReading3"), QStringLiteral("x"));
        // A reading that is no number clears the steps, so none are left over from the last good
        // input.
        QCOMPARE(steps->Lines(), QStringList{});
    }

    void theCircleTellsTheStrainUnderTheCursor() {
        RosetteWindow* window = Open();
        // The window must be on screen and laid out before the circle's centre is a useful place
        // for the mouse.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* circle = FindChild<QWidget>(*window, "pbStrainCircle");
        QTest::mouseMove(circle, circle->rect().center());
        const QString readout = Label(window, "lbStrainCursor");
        // Only the form is checked, since the values under the centre depend on the scale and size
        // of the drawing.
        QVERIFY2(readout.startsWith(QStringLiteral("ε = ")) && readout.contains(QStringLiteral(" µε;  γ/2 = ")) &&
                     readout.endsWith(QStringLiteral(" µε")),
                 qPrintable(readout));
    }

    // The unit names E and the stresses; the material edited elsewhere shows here.
    void followsTheUnitAndTheMaterial() {
        RosetteWindow* window = OpenOnAluminium();
        Find<QAction>("actionConvertToKPa")->trigger();
        // 1 МПа is 1000 кПа, so the text of E is converted along with the stresses.
        QCOMPARE(Field(window, "edYoungModulus")->text(), QStringLiteral("70000000"));
        // Four significant digits are kept: 51414 becomes 5,141E4, while -7533 fits and stays
        // plain.
        QCOMPARE(Lines(window).value(3),
                 QStringLiteral("Напряжения: σx = 5,141E4 кПа;  σy = -7533 кПа;  τxy = 5,105E4 кПа"));
        // E is passed back as the session holds it, already in кПа, so this edit leaves it alone.
        m_window->EditMaterial({"160", "160", "0", m_window->Session().Content().material.youngModulus});
        QCOMPARE(Field(window, "edPoissonRatio")->text(), QStringLiteral("0"));
        // With μ = 0 the stress is E·εx = 70000000·770·10⁻⁶ = 53900 кПа.
        QVERIFY(Lines(window).value(3).startsWith(QStringLiteral("Напряжения: σx = 5,39E4 кПа")));
    }
};

QTEST_MAIN(RosetteWindowTest)
#include "rosette_window_test.moc"
