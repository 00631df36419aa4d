/*
 * Drives the spatial stress window through the real main window and compares the Russian texts
 * shown on screen with values worked out by hand. A test opens the window by its menu action,
 * types into fields found by object name, and then reads back the labels, the tables and the
 * calculation held by the main window's session. Both sides are checked because the window edits
 * that shared calculation, so a text on screen and the one in the session must agree. The main
 * window is set up again before every test function and data row, so no edit carries over between
 * them.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/calculation_file.h"
#include "tests/ui/window_test_support.h"
#include "ui/document/calculation_document.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/spatial/spatial_window.h"
#include "ui/un_more.h"
#include "ui/widgets/lines_view.h"

using namespace tensora;

namespace {

// The background expected on a refused field. Tests compare it exactly with the palette's Base
// colour, so a change of shade in the window must be made here too.
const QColor BadField(255, 200, 200);

// This order is the order of the lists that Texts() returns: three normal stresses, three shear
// stresses, then the normal's l, m, n. The nine-element lists in the tests depend on it.
constexpr std::array<const char*, 9> FieldNames{"edSigmaX", "edSigmaY",  "edSigmaZ",  "edTauXY",  "edTauYZ",
                                                "edTauZX",  "edNormalL", "edNormalM", "edNormalN"};

}  // namespace

// The spatial state's window beside the main window under a decimal comma, on the first assignment's state
// σx = −55, σy = 20, σz = −65, τxy = 30, τyz = −25, τzx = −10 МПа (σ1 = 37,58, σ2 = −65,34, σ3 = −72,24) and the
// octahedral normal (1, 1, 1).
class SpatialWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // Lives as long as the test object, so the test functions share one folder, which is removed
    // with the object.
    QTemporaryDir m_folder;

    // Goes through the menu action on every call, so a second call also tests that the existing
    // window is reused.
    SpatialWindow* Open() {
        Find<QAction>("miSpatialState")->trigger();
        return Find<SpatialWindow>("SpatialWindow");
    }
    static QLineEdit* Field(SpatialWindow* window, const char* name) { return FindChild<QLineEdit>(*window, name); }
    static QStringList Lines(SpatialWindow* window) {
        return FindChild<LinesView>(*window, "teSpatialResults")->Lines();
    }
    static QString Label(SpatialWindow* window, const char* name) { return FindChild<QLabel>(*window, name)->text(); }
    // Dereferences the item without a null check, so the cells must exist even when there are no
    // results. The bad input test relies on this when it reads an empty text from row 0, column 2.
    static QString Cell(SpatialWindow* window, int row, int column) {
        return FindChild<QTableWidget>(*window, "twTheories")->item(row, column)->text();
    }
    static QStringList Texts(SpatialWindow* window) {
        QStringList texts;
        for (const char* name : FieldNames) texts << Field(window, name)->text();
        return texts;
    }
    // Selecting everything first makes the first key replace the old text. The comparison at the
    // end catches a field that refuses or alters a key, which would otherwise surface later as a
    // puzzling wrong result.
    static void Type(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        QCOMPARE(field->text(), text);
    }
    // Writes the calculation with a decimal comma to the same path each time and opens it. Save's
    // result is false on success, hence the negation. The last check gives callers an unmodified
    // window, so a later modified mark comes from what the test did next.
    void OpenFile(const Calculation& calculation) {
        const QString path = m_folder.filePath(QStringLiteral("spatial.tensora"));
        QVERIFY(!CalculationJson::Save(path, calculation, U','));
        QVERIFY(m_window->Document().Open(path));
        QVERIFY(!m_window->isWindowModified());
    }

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and for a data-driven
    // one around each row.
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    // Made when first opened; opened, the calculation takes the spatial state up, and its protocol the page.
    void opensOnceAsAToolWindowAndTakesTheStateUp() {
        OpenFile(CalculationFile::Defaults(U','));
        QVERIFY(m_window->findChild<SpatialWindow*>() == nullptr);
        SpatialWindow* window = Open();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->windowTitle(), QStringLiteral("Объёмное напряжённое состояние — Tensora"));
        QCOMPARE(Texts(window), (QStringList{"-55", "20", "-65", "30", "-25", "-10", "1", "1", "1"}));
        // The default calculation carries no spatial state, so an engaged value here was put there
        // by opening the window.
        QCOMPARE(m_window->Session().Content().spatial, std::optional(CalculationFile::DefaultSpatial()));
        QVERIFY(m_window->Session().Content().protocol.spatialState);
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(Open(), window);
        QCOMPARE(m_window->findChildren<SpatialWindow*>().size(), 1);
    }

    void showsThePublishedResultsAndTheCheck() {
        SpatialWindow* window = Open();
        const QStringList lines = Lines(window);
        // value() gives an empty string for an index out of range, so a missing line fails the
        // comparison instead of stopping the program.
        QCOMPARE(lines.value(0), QStringLiteral("Инварианты: I1 = -100 МПа;  I2 = -450 МПа²;  I3 = 1,774E5 МПа³"));
        QCOMPARE(lines.value(2), QStringLiteral("σ1 = 37,58 МПа:  l = 0,3229, m = 0,9118, n = -0,2537"));
        QCOMPARE(lines.value(3), QStringLiteral("σ2 = -65,34 МПа:  l = 0,916, m = -0,3685, n = -0,1588"));
        QCOMPARE(lines.value(4), QStringLiteral("σ3 = -72,24 МПа:  l = -0,2383, m = -0,1811, n = -0,9542"));
        // For the normal (1, 1, 1)/√3, σν = (−100 + 2·(30 − 25 − 10)) / 3 = −36,67. The stress
        // vector is (−35, 25, −100)/√3, its square is 3950, and τν = √(3950 − 36,67²) = 51,04.
        QVERIFY(lines.contains(QStringLiteral("σν = -36,67 МПа;  τν = 51,04 МПа")));
        QCOMPARE(Label(window, "lbPrincipal"),
                 QStringLiteral("σ1 = 37,58 МПа;  σ2 = -65,34 МПа;  σ3 = -72,24 МПа;  τmax абс = 54,91 МПа"));
        // Row 2 is the theory of the largest shear stress: 37,58 − (−72,24) = 109,8. Against the
        // allowable 160 the factor in column 5 is 160 / 109,8 = 1,457, above 1, so column 6
        // reports the check as met.
        QCOMPARE(Cell(window, 2, 2), QStringLiteral("109,8"));
        QCOMPARE(Cell(window, 2, 5), QStringLiteral("1,457"));
        QCOMPARE(Cell(window, 2, 6), QStringLiteral("выполняется"));
        QCOMPARE(FindChild<QTableWidget>(*window, "twTheories")->horizontalHeaderItem(2)->text(),
                 QStringLiteral("σэкв, МПа"));
    }

    void badInputIsSaidInTheWindow_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        // Names exactly the fields expected in the bad colour. It is empty when every text reads
        // as a number and only the computation fails.
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << QByteArray("edTauYZ") << QStringLiteral("abc") << QStringList{"edTauYZ"}
                                      << QStringLiteral("τyz: не число");
        QTest::newRow("a point under a comma")
            << QByteArray("edNormalM") << QStringLiteral("0.5") << QStringList{"edNormalM"}
            << QStringLiteral("m: десятичный разделитель здесь «,», а не «.»");
        QTest::newRow("a zero normal") << QByteArray("edNormalL") << QStringLiteral("0")
                                       << QStringList{"edNormalL", "edNormalM", "edNormalN"}
                                       << QStringLiteral("Нормаль площадки не может быть нулевой");
        // The texts are valid doubles, but σx + σy = 2E308 already exceeds the largest double,
        // about 1.8E308. No single field is to blame, so none is marked.
        QTest::newRow("beyond the numbers held")
            << QByteArray("edSigmaX") << QStringLiteral("1E308") << QStringList{}
            << QStringLiteral("Напряжённое состояние не вычисляется: числа выходят за пределы представимых");
    }
    void badInputIsSaidInTheWindow() {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QStringList, marked);
        QFETCH(QString, message);
        SpatialWindow* window = Open();
        // The normal starts as (1, 1, 1) and is zero only when all three parts are, so the other
        // two are cleared before the row's own field.
        if (field == "edNormalL") {
            Type(Field(window, "edNormalM"), QStringLiteral("0"));
            Type(Field(window, "edNormalN"), QStringLiteral("0"));
        }
        // These two join the row's σx = 1E308 to push the sums out of range.
        if (field == "edSigmaX") {
            Type(Field(window, "edSigmaY"), QStringLiteral("1E308"));
            Type(Field(window, "edTauXY"), QStringLiteral("1E308"));
        }
        Type(Field(window, field.constData()), text);
        QCOMPARE(Label(window, "lbMessage"), message);
        // Goes over all nine fields, so a mark on a wrong field fails as well as a missing one.
        // The field's name is the failure message.
        for (const char* name : FieldNames) {
            const bool bad = Field(window, name)->palette().color(QPalette::Base) == BadField;
            QVERIFY2(bad == marked.contains(QLatin1String(name)), name);
        }
        // Results of the earlier valid state must not stay beside the message.
        QCOMPARE(Lines(window), QStringList{});
        QCOMPARE(Label(window, "lbPrincipal"), QString());
        QCOMPARE(Cell(window, 0, 2), QString());
        // The calculation keeps what was typed, as a file keeps any text of a field.
        QCOMPARE(QString::fromStdString(m_window->Session().Content().spatial->sigmaZ),
                 Field(window, "edSigmaZ")->text());
    }

    // Typed here, the calculation takes the texts; a file opened brings its own, and one without the state the
    // first assignment's, which its calculation takes up only when edited.
    void theTextsAreTheCalculations() {
        SpatialWindow* window = Open();
        Type(Field(window, "edSigmaZ"), QStringLiteral("-60"));
        QCOMPARE(m_window->Session().Content().spatial->sigmaZ, std::string("-60"));
        QCOMPARE(Lines(window).value(0),
                 QStringLiteral("Инварианты: I1 = -95 МПа;  I2 = -625 МПа²;  I3 = 1,674E5 МПа³"));

        Calculation other = CalculationFile::Defaults(U',');
        // With no shear stresses and the normal along z, the face carries σz alone, which gives σν
        // = 30 and τν = 0 below.
        other.spatial = SpatialTexts{"10", "20", "30", "0", "0", "0", {"0", "0", "1"}};
        OpenFile(other);
        QCOMPARE(Texts(window), (QStringList{"10", "20", "30", "0", "0", "0", "0", "0", "1"}));
        QVERIFY(Lines(window).contains(QStringLiteral("σν = 30 МПа;  τν = 0 МПа")));

        OpenFile(CalculationFile::Defaults(U','));
        QCOMPARE(Texts(window), (QStringList{"-55", "20", "-65", "30", "-25", "-10", "1", "1", "1"}));
        // The window is still open and shows the default texts, yet the calculation has no state.
        // The edit that follows has to create it before the next line dereferences it.
        QVERIFY(!m_window->Session().Content().spatial);
        Type(Field(window, "edTauZX"), QStringLiteral("0"));
        QCOMPARE(m_window->Session().Content().spatial->tauZX, std::string("0"));
        QVERIFY(m_window->isWindowModified());
    }

    // The steps wait in their tab until it is shown, then follow every edit; the answer closes them.
    void theStepsFollowWhileTheirTabIsShown() {
        SpatialWindow* window = Open();
        auto* steps = FindChild<LinesView>(*window, "teSpatialSteps");
        QCOMPARE(steps->Lines(), QStringList{});
        // Tab 1 holds the steps and tab 2, used by the strain tests, the strains.
        FindChild<QTabWidget>(*window, "tabSpatial")->setCurrentIndex(1);
        QStringList lines = steps->Lines();
        QVERIFY(lines.value(0).startsWith(QStringLiteral("Правило знаков")));
        QVERIFY(lines.contains(QStringLiteral("1. I1 = σx + σy + σz = -55 + 20 + (-65) = -100 МПа")));
        QVERIFY(lines.last().startsWith(QStringLiteral("Ответ: σ1 = 37,58 МПа")));
        Type(Field(window, "edSigmaZ"), QStringLiteral("-60"));
        QVERIFY(steps->Lines().contains(QStringLiteral("1. I1 = σx + σy + σz = -55 + 20 + (-60) = -95 МПа")));
        Type(Field(window, "edSigmaZ"), QStringLiteral("x"));
        QCOMPARE(steps->Lines(), QStringList{});
    }

    // Over the circles the window says σ and τ under the cursor in the unit; away from them, nothing.
    void theCirclesTellTheStressUnderTheCursor() {
        SpatialWindow* window = Open();
        // The window has to be on screen before a simulated mouse move can reach the circles.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* circles = FindChild<QWidget>(*window, "pbSpatialCircles");
        QTest::mouseMove(circles, circles->rect().center());
        const QString readout = Label(window, "lbSpatialCursor");
        QVERIFY2(readout.startsWith(QStringLiteral("σ = ")) && readout.contains(QStringLiteral(" МПа;  τ = ")) &&
                     readout.endsWith(QStringLiteral(" МПа")),
                 qPrintable(readout));
        // Sent directly, so leaving doesn't depend on where the real pointer is. sendEvent()
        // delivers before it returns and doesn't take ownership, so the event can live on the
        // stack and the label be read at once.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(circles, &leave);
        QCOMPARE(Label(window, "lbSpatialCursor"), QString());
    }

    // Shown, the strains' page takes the strains and E up; εx = (σx − μ(σy + σz)) / E = (−55 + 13,5) / 200 000.
    void theStrainsPageTakesTheStrainsAndEUp() {
        SpatialWindow* window = Open();
        QVERIFY(!m_window->Session().Content().material.youngModulus);
        QVERIFY(!m_window->Session().Content().strain);
        FindChild<QTabWidget>(*window, "tabSpatial")->setCurrentIndex(2);
        QCOMPARE(m_window->Session().Content().material.youngModulus, std::optional<std::string>("200000"));
        QCOMPARE(m_window->Session().Content().strain, std::optional(CalculationFile::DefaultStrain()));
        QVERIFY(m_window->Session().Content().protocol.strain);
        const QStringList lines = FindChild<LinesView>(*window, "teSpatialStrains")->Lines();
        QCOMPARE(lines.value(0), QStringLiteral("εx = -207,5 µε;  εy = 280 µε;  εz = -272,5 µε"));
        // Shear strains are γ = τ·2(1 + μ)/E, so γxy = 30·2,6 / 200 000 = 390 µε.
        QCOMPARE(lines.value(1), QStringLiteral("γxy = 390 µε;  γyz = -325 µε;  γzx = -130 µε"));
        QVERIFY(lines.value(3).startsWith(QStringLiteral("θ = εx + εy + εz = -200 µε")));
        // E converts with the stresses; the strains in µε stay as they are.
        Find<QAction>("actionConvertToKPa")->trigger();
        // E grows by 1000 along with the stresses, so their ratio, the strain, is unchanged.
        QCOMPARE(Field(window, "edYoungModulus")->text(), QStringLiteral("200000000"));
        QCOMPARE(FindChild<LinesView>(*window, "teSpatialStrains")->Lines().value(0), lines.value(0));
    }

    // Given the strains, their fields start with the state's, the stress fields rest, and what is typed there leads.
    void theStrainsGivenLeadTheState() {
        SpatialWindow* window = Open();
        FindChild<QTabWidget>(*window, "tabSpatial")->setCurrentIndex(2);
        const QString principal = Label(window, "lbPrincipal");
        FindChild<QCheckBox>(*window, "cbGivenStrains")->click();
        QCOMPARE(m_window->Session().Content().strain->given, StrainGiven::Strains);
        QCOMPARE(Field(window, "edEpsX")->text(), QStringLiteral("-207,5"));
        QVERIFY(Field(window, "edEpsX")->isEnabled());
        QVERIFY(!Field(window, "edSigmaX")->isEnabled());
        // The strains were computed from the stresses, so leading with them must give the same
        // principal stresses back.
        QCOMPARE(Label(window, "lbPrincipal"), principal);
        Type(Field(window, "edGammaXY"), QStringLiteral("0"));
        QCOMPARE(m_window->Session().Content().strain->gammaXY, std::string("0"));
        QVERIFY(Label(window, "lbPrincipal") != principal);
        // γxy enters only τxy, so σx is still −55 although the principal stresses have changed.
        QVERIFY(FindChild<LinesView>(*window, "teSpatialStrains")
                    ->Lines()
                    .value(2)
                    .startsWith(QStringLiteral("По закону Гука: σx = -55 МПа")));

        // At μ = 0,5 the strains give no stresses: the field says so, and the results stop.
        Type(Field(window, "edStrainPoissonRatio"), QStringLiteral("0,5"));
        // Hooke's law solved for the stresses divides by 1 − 2μ, which is 0 here.
        QCOMPARE(Field(window, "edStrainPoissonRatio")->palette().color(QPalette::Base), BadField);
        QCOMPARE(Label(window, "lbMessage"),
                 QStringLiteral("При μ = 0,5 материал несжимаем: напряжения по деформациям не определяются"));
        QCOMPARE(Lines(window), QStringList{});
        QCOMPARE(m_window->Session().Content().material.poissonRatio, std::string("0,5"));

        // Given the stresses again, a material that does not read stops the strains only.
        FindChild<QCheckBox>(*window, "cbGivenStrains")->click();
        Type(Field(window, "edYoungModulus"), QStringLiteral("x"));
        // μ is still 0,5, but finding strains from stresses has no such division, so only E is
        // reported.
        QCOMPARE(Field(window, "edYoungModulus")->palette().color(QPalette::Base), BadField);
        QCOMPARE(FindChild<LinesView>(*window, "teSpatialStrains")->Lines(), QStringList{"E: не число"});
        QCOMPARE(Label(window, "lbMessage"), QString());
        QVERIFY(!Lines(window).isEmpty());
    }

    // σx = 300, σy = 80, τyx = 120 of the main window: τxy = −120, and σ1 = σmax along αSM = −23,74° (cos αSM =
    // 0,9153, sin αSM = −0,4027), σ2 = σmin, σ3 = 0.
    void fillsFromThePlaneState() {
        SpatialWindow* window = Open();
        // A normal other than the default shows that the fill replaces the stresses and leaves the
        // normal alone.
        Type(Field(window, "edNormalN"), QStringLiteral("2"));
        FindChild<QPushButton>(*window, "btFromPlaneState")->click();
        QCOMPARE(Texts(window), (QStringList{"300", "80", "0", "-120", "0", "0", "1", "1", "2"}));
        QCOMPARE(m_window->Session().Content().spatial->tauXY, std::string("-120"));
        // The plane circle has its centre at 190 and radius √(110² + 120²) = 162,8, giving 352,8
        // and 27,21. With σ3 = 0, τmax = 352,8 / 2 = 176,4.
        QCOMPARE(Label(window, "lbPrincipal"),
                 QStringLiteral("σ1 = 352,8 МПа;  σ2 = 27,21 МПа;  σ3 = 0 МПа;  τmax абс = 176,4 МПа"));
        QCOMPARE(Lines(window).value(2), QStringLiteral("σ1 = 352,8 МПа:  l = 0,9153, m = -0,4027, n = 0"));
    }

    // The unit's conversion rewrites the six stresses, not the normal; the labels and the check name the unit.
    void followsTheUnitAndTheMaterial() {
        SpatialWindow* window = Open();
        Find<QAction>("actionConvertToKPa")->trigger();
        QCOMPARE(Texts(window), (QStringList{"-55000", "20000", "-65000", "30000", "-25000", "-10000", "1", "1", "1"}));
        QCOMPARE(FindChild<QLabel>(*window, "lbMessage")->text(), QString());
        QCOMPARE(Label(window, "lbPrincipal"),
                 QStringLiteral("σ1 = 3,758E4 кПа;  σ2 = -6,534E4 кПа;  σ3 = -7,224E4 кПа;  τmax абс = 5,491E4 кПа"));
        QCOMPARE(Cell(window, 2, 3), QStringLiteral("1,6E5"));
        QCOMPARE(FindChild<QTableWidget>(*window, "twTheories")->horizontalHeaderItem(3)->text(),
                 QStringLiteral("[σ], кПа"));

        m_window->EditMaterial({"1000", "1000", "x"});
        // A material that doesn't read empties the strength table only; the stress results don't
        // need it.
        QCOMPARE(Label(window, "lbStrengthMessage"),
                 QStringLiteral("Материал (окно «Проверка прочности»): μ: не число"));
        QCOMPARE(Cell(window, 2, 2), QString());
        QVERIFY(!Lines(window).isEmpty());
        m_window->EditMaterial({"100000", "100000", "0,3"});
        // The limits are read in the current unit: 100000 кПа is 100 МПа, below the 109,8 МПа
        // needed.
        QCOMPARE(Cell(window, 2, 6), QStringLiteral("не выполняется"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SpatialWindowTest)
#include "spatial_window_test.moc"
