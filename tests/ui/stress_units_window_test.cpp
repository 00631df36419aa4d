#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "core/calculation_file.h"
#include "tests/ui/window_test_support.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/strength/strength_window.h"
#include "ui/un_more.h"
#include "ui/widgets/element_view.h"

using namespace tensora;

namespace {

// The drawing's geometry: its operations with the labels' texts left out, which name values in the unit.
std::vector<DrawOp> Geometry(const std::vector<DrawOp>& drawing) {
    std::vector<DrawOp> geometry = drawing;
    for (DrawOp& op : geometry) op.text.clear();
    return geometry;
}

}  // namespace

// The menu "Правка" of the main window with the default input (300, 80, 120, 30; scales 1,0; [σр] = [σс] = 160)
// under a decimal comma.
class StressUnitsWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
    QString Text(const char* field) const { return Find<QLineEdit>(field)->text(); }
    // The user types the text in place of the field's.
    void Type(const char* field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }
    StrengthWindow* OpenStrength() {
        Trigger("miStrengthCheck");
        return Find<StrengthWindow>("StrengthWindow");
    }
    QString Field(StrengthWindow* window, const char* name) const {
        return FindChild<QLineEdit>(*window, name)->text();
    }
    // The calculation saved to a file and opened in the window.
    void OpenFile(const Calculation& calculation) {
        const QString path = m_folder.filePath(QStringLiteral("units.tensora"));
        QVERIFY(!CalculationJson::Save(path, calculation, U','));
        QVERIFY(m_window->Document().Open(path));
        QVERIFY(!m_window->isWindowModified());
    }
    // The element's first stress label.
    static QString ElementLabel(const ElementView& view, int index) {
        int stress = 0;
        for (const tensora::ElementLabel& label : view.Drawing()->labels) {
            const QString text = QString::fromStdString(label.text);
            if (text.startsWith(QStringLiteral("σ")) && stress++ == index) return text;
        }
        return QString();
    }
    void CompareFields(const QStringList& texts) {
        QCOMPARE((QStringList{Text("edSigmaX"), Text("edSigmaY"), Text("edTauYX"), Text("edAlfa"), Text("EdScaleX"),
                              Text("EdScaleY")}),
                 texts);
    }

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void theMenuStandsAfterTheFileMenu() {
        QStringList menus;
        for (const QAction* action : m_window->menuBar()->actions()) menus << action->text();
        QCOMPARE(menus.mid(0, 3),
                 (QStringList{QStringLiteral("Файл"), QStringLiteral("Правка"), QStringLiteral("Настройки")}));
        QCOMPARE(m_window->menuBar()->actions().at(1)->menu(), Find<QMenu>("menuEdit"));
        const QStringList units{QStringLiteral("МПа"),     QStringLiteral("кПа"), QStringLiteral("Па"),
                                QStringLiteral("кгс/см²"), QStringLiteral("psi"), QStringLiteral("ksi")};
        for (const auto& [name, title] : {std::pair{"menuStressUnits", QStringLiteral("Единицы напряжений")},
                                          {"menuConvertTo", QStringLiteral("Пересчитать в")}}) {
            auto* menu = Find<QMenu>(name);
            QCOMPARE(menu->title(), title);
            QStringList texts;
            for (const QAction* action : menu->actions()) texts << action->text();
            QCOMPARE(texts, units);
        }
        // A new calculation is in МПа, which the group ticks and there is nothing to convert to.
        QVERIFY(Find<QAction>("actionUnitMPa")->isChecked());
        QVERIFY(!Find<QAction>("actionUnitPsi")->isChecked());
        QVERIFY(!Find<QAction>("actionConvertToMPa")->isEnabled());
        QVERIFY(Find<QAction>("actionConvertToPsi")->isEnabled());
    }

    // The texts stay as they are and mean another unit: the file differs from the window, the report is the same,
    // the strength window names the unit at once.
    void choosingAUnitMarksTheFile() {
        OpenFile(CalculationFile::Defaults(U','));
        StrengthWindow* strength = OpenStrength();
        const QStringList report = ReportLines(*m_window);
        Trigger("actionUnitKPa");
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(m_window->Session().Content().unit, StressUnit::kPa);
        QVERIFY(Find<QAction>("actionUnitKPa")->isChecked());
        QVERIFY(!Find<QAction>("actionUnitMPa")->isChecked());
        CompareFields({"300", "80", "120", "30", "1,0", "1,0"});
        QCOMPARE(ReportLines(*m_window), report);
        QCOMPARE(FindChild<QLabel>(*strength, "lbPrincipal")->text(),
                 QStringLiteral("σ1 = 352,8 кПа;  σ2 = 27,21 кПа;  σ3 = 0 кПа;  τmax абс = 176,4 кПа"));
        Trigger("actionUnitMPa");
        QVERIFY(!m_window->isWindowModified());
    }

    // Every stress in psi with 15 digits, the material too, the scales so that the circle is drawn where it was.
    void convertingRewritesTheStressesTheMaterialAndTheScales() {
        OpenFile(CalculationFile::Defaults(U','));
        StrengthWindow* strength = OpenStrength();
        Type("edSigmaX", QStringLiteral("-1000"));
        const std::vector<DrawOp> drawing = m_window->Session().Outcome().drawing;
        QVERIFY(!drawing.empty());
        const QStringList report = ReportLines(*m_window);

        Trigger("actionConvertToPsi");
        CompareFields({"-145037,737730209", "11603,0190184167", "17404,5285276251", "30", "0,00689475729316836",
                       "0,00689475729316836"});
        QCOMPARE(Field(strength, "edAllowableTension"), QStringLiteral("23206,0380368335"));
        QCOMPARE(Field(strength, "edAllowableCompression"), QStringLiteral("23206,0380368335"));
        QCOMPARE(Field(strength, "edPoissonRatio"), QStringLiteral("0,3"));
        QCOMPARE(m_window->Session().Content().material.allowableTension, std::string("23206,0380368335"));
        QCOMPARE(m_window->Session().Content().unit, StressUnit::Psi);
        QVERIFY(Find<QAction>("actionUnitPsi")->isChecked());
        QVERIFY(!Find<QAction>("actionConvertToPsi")->isEnabled());
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(Geometry(m_window->Session().Outcome().drawing), Geometry(drawing));
        QVERIFY(ReportLines(*m_window) != report);
        QCOMPARE(FindChild<QTableWidget>(*strength, "twTheories")->horizontalHeaderItem(2)->text(),
                 QStringLiteral("σэкв, psi"));
    }

    // The next start is in МПа: the material it remembers is too.
    void theRememberedMaterialIsInMpa() {
        Trigger("actionConvertToKsi");
        StrengthWindow* strength = OpenStrength();
        auto* compression = FindChild<QLineEdit>(*strength, "edAllowableCompression");
        compression->clear();
        QTest::keyClicks(compression, QStringLiteral("10"));
        const LimitTexts remembered = m_window->Settings().material;
        QCOMPARE(remembered.allowableTension, std::string("160"));
        QCOMPARE(remembered.allowableCompression, std::string("68,9475729316836"));
        QCOMPARE(m_window->Session().Content().material.allowableCompression, std::string("10"));
    }

    // -1000 МПа → psi → ksi → кгс/см² → МПа shows -1000 again, and every other text as it was typed.
    void convertingBackWritesTheTypedTexts() {
        Type("edSigmaX", QStringLiteral("-1000"));
        Type("EdScaleY", QStringLiteral("0,5"));
        // A scale typed is drawn with the button.
        Find<QPushButton>("BitBtn1")->click();
        const Calculation typed = m_window->Session().Content();
        const std::vector<DrawOp> drawing = m_window->Session().Outcome().drawing;
        for (const char* action :
             {"actionConvertToPsi", "actionConvertToKsi", "actionConvertToKgfPerCm2", "actionConvertToMPa"}) {
            Trigger(action);
        }
        CompareFields({"-1000", "80", "120", "30", "1,0", "0,5"});
        QCOMPARE(m_window->Session().Content(), typed);
        QCOMPARE(m_window->Session().Outcome().drawing, drawing);
    }

    // A field the user edits after a conversion converts from its new text; the others still come back as typed,
    // and a material edited in the strength window too.
    void editingAFieldForgetsItsTypedText() {
        Trigger("actionConvertToPsi");
        Type("edSigmaY", QStringLiteral("1000"));
        StrengthWindow* strength = OpenStrength();
        auto* tension = FindChild<QLineEdit>(*strength, "edAllowableTension");
        tension->selectAll();
        QTest::keyClicks(tension, QStringLiteral("20000"));
        Trigger("actionConvertToMPa");
        CompareFields({"300", "6,89475729316836", "120", "30", "1,0", "1,0"});
        QCOMPARE(Field(strength, "edAllowableTension"), QStringLiteral("137,895145863367"));
        QCOMPARE(Field(strength, "edAllowableCompression"), QStringLiteral("160"));
    }

    // Choosing a unit gives the texts another meaning: what was typed before no longer converts back.
    void choosingAUnitForgetsTheTypedTexts() {
        Trigger("actionConvertToKPa");
        CompareFields({"300000", "80000", "120000", "30", "0,001", "0,001"});
        Trigger("actionUnitMPa");
        Trigger("actionConvertToKPa");
        CompareFields({"300000000", "80000000", "120000000", "30", "1E-6", "1E-6"});
    }

    void anOverflowIsOneBoxAndChangesNothing() {
        // The fields take no exponent from the keyboard; a paste or a file gives one.
        Find<QLineEdit>("edSigmaX")->setText(QStringLiteral("1E303"));
        // The diagram's own box, of a circle far beyond the paint area.
        m_boxes.TakeErrors();
        const Calculation before = m_window->Session().Content();
        Trigger("actionConvertToPa");
        QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("Floating point overflow.")});
        QCOMPARE(m_window->Session().Content(), before);
        CompareFields({"1E303", "80", "120", "30", "1,0", "1,0"});
        QVERIFY(Find<QAction>("actionUnitMPa")->isChecked());
    }

    // The unit is the file's: a file in кПа shows it, and a new calculation is in МПа again.
    void aFileSetsTheUnitAndANewCalculationIsInMpa() {
        Calculation inKpa = CalculationFile::Defaults(U',');
        inKpa.unit = StressUnit::kPa;
        OpenFile(inKpa);
        QVERIFY(Find<QAction>("actionUnitKPa")->isChecked());
        StrengthWindow* strength = OpenStrength();
        QCOMPARE(FindChild<QLabel>(*strength, "lbPrincipal")->text(),
                 QStringLiteral("σ1 = 352,8 кПа;  σ2 = 27,21 кПа;  σ3 = 0 кПа;  τmax абс = 176,4 кПа"));
        QCOMPARE(FindChild<QTableWidget>(*strength, "twTheories")->horizontalHeaderItem(3)->text(),
                 QStringLiteral("[σ], кПа"));
        const auto* tension = FindChild<QLineEdit>(*strength, "edAllowableTension");
        for (const QLabel* label : strength->findChildren<QLabel*>()) {
            if (label->buddy() == tension)
                QCOMPARE(label->text(), QStringLiteral("[σр], допускаемое напряжение при растяжении, кПа:"));
        }
        Find<QAction>("miElementView")->setChecked(true);
        const ElementView* element = m_window->findChild<ElementView*>();
        QVERIFY(element->isVisible());
        QCOMPARE(ElementLabel(*element, 0), QStringLiteral("σx1 = 141,1 кПа"));
        Trigger("actionUnitKsi");
        QCOMPARE(ElementLabel(*element, 0), QStringLiteral("σx1 = 141,1 ksi"));
        Trigger("actionUnitKPa");
        QVERIFY(!m_window->isWindowModified());

        Trigger("miNew");
        QCOMPARE(m_window->Session().Content().unit, StressUnit::MPa);
        // The material stays, in МПа.
        QCOMPARE(Field(strength, "edAllowableTension"), QStringLiteral("0,16"));
        QVERIFY(Find<QAction>("actionUnitMPa")->isChecked());
        QVERIFY(FindChild<QLabel>(*strength, "lbPrincipal")->text().endsWith(QStringLiteral(" МПа")));
    }
};

QTEST_MAIN(StressUnitsWindowTest)
#include "stress_units_window_test.moc"
