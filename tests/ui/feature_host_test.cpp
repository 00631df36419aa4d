#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "core/calculation_file.h"
#include "ui/platform/feature_host.h"
#include "ui/problem_sets/problem_set_dialog.h"
#include "ui/problem_sets/problem_set_feature.h"
#include "ui/session/calculation_session.h"
#include "ui/strength/strength_feature.h"
#include "ui/teaching/teaching_views.h"
#include "ui/units/units_feature.h"
#include "ui/widgets/int_spin_edit.h"
#include "window_test_support.h"

using namespace tensora;

namespace {

// A host that is no main window: a plain widget with a menu bar, a diagram menu and a pane, recording what the
// features ask of it.
class PlainHost final : public FeatureHost {
public:
    PlainHost() {
        m_window.resize(600, 400);
        m_bar = new QMenuBar(&m_window);
        m_file = new QMenu(&m_window);
        m_analysis = m_bar->addMenu(QStringLiteral("Анализ"));
        m_toggle = m_analysis->addAction(QStringLiteral("toggle"));
        m_diagramMenu = new QMenu(&m_window);
        m_pane = new QSplitter(Qt::Vertical, &m_window);
        m_illustration = new QWidget(m_pane);
    }

    QWidget& Window() override { return m_window; }
    const CalculationSession& Session() const override { return m_session; }
    void AddMenuAfterFile(QMenu& menu) override { m_bar->insertMenu(m_analysis->menuAction(), &menu); }
    void AddMenu(QMenu& menu) override { m_bar->addMenu(&menu); }
    void AddFileAction(QAction& action) override { m_file->addAction(&action); }
    void AddAnalysisAction(QAction& action) override { m_analysis->insertAction(m_toggle, &action); }
    QMenu& DiagramMenu() override { return *m_diagramMenu; }
    QSplitter& Pane() override { return *m_pane; }
    QWidget& Illustration() override { return *m_illustration; }
    QFont ReportFont() const override { return m_window.font(); }
    void TypeAlfa(const QString& text) override { typed << text; }
    void EditMaterial(const LimitTexts& material) override {
        edited.push_back(material);
        m_session.SetMaterial(material);
    }
    void ChooseUnit(StressUnit unit) override {
        chosen.push_back(unit);
        m_session.SetUnit(unit);
    }
    void EditStresses(const StressConversion& conversion) override {
        converted.push_back(conversion.calculation);
        m_session.SetConverted(conversion);
    }
    void EditSpatial(const SpatialTexts& spatial) override { m_session.SetSpatial(spatial); }
    void EditStrain(const StrainTexts& strain) override { m_session.SetStrain(strain); }
    void EditRosette(const RosetteTexts& rosette) override { m_session.SetRosette(rosette); }
    void EnterPlaneStresses(const std::string& sigmaX, const std::string& sigmaY, const std::string& tauYX) override {
        InputTexts input = m_session.Content().input;
        input.sigmaX = sigmaX;
        input.sigmaY = sigmaY;
        input.tauYX = tauYX;
        m_session.SetInput(input);
        m_session.Recalculate();
    }
    void BeginStep() override {}
    void EndStep() override {}
    void BeforeEveryBox(std::function<void()> stop) override { guards.push_back(std::move(stop)); }

    CalculationSession& Calculation() { return m_session; }
    QMenu& Analysis() { return *m_analysis; }
    QMenu& File() { return *m_file; }
    QMenuBar& Bar() { return *m_bar; }

    QStringList typed;
    std::vector<LimitTexts> edited;
    std::vector<StressUnit> chosen;
    std::vector<tensora::Calculation> converted;
    std::vector<std::function<void()>> guards;

private:
    QWidget m_window;
    CalculationSession m_session;
    QMenuBar* m_bar;
    QMenu* m_file;
    QMenu* m_analysis;
    QAction* m_toggle;
    QMenu* m_diagramMenu;
    QSplitter* m_pane;
    QWidget* m_illustration;
};

}  // namespace

// The features need of the main window only what FeatureHost gives: they register, follow the session and edit it
// through the host alone.
class FeatureHostTest : public QObject {
    Q_OBJECT

private slots:
    void init() { NumberText::SetDecimalSeparator(U','); }

    // The strength check's action stands before the host's toggles; its window edits the material through the host,
    // and a material the calculation takes from elsewhere reaches the open window, leaving a field being typed in.
    void theStrengthCheckWorksThroughTheHost() {
        PlainHost host;
        new StrengthFeature(host);
        const QList<QAction*> analysis = host.Analysis().actions();
        QCOMPARE(analysis.size(), 2);
        QCOMPARE(analysis.first()->objectName(), QStringLiteral("miStrengthCheck"));
        QCOMPARE(analysis.first()->text(), QStringLiteral("Проверка прочности…"));

        analysis.first()->trigger();
        auto* tension = FindChild<QLineEdit>(host.Window(), "edAllowableTension");
        QTest::keyClicks(tension, QStringLiteral("5"));
        QCOMPARE(host.edited.size(), std::size_t{1});
        QCOMPARE(host.edited.back().allowableTension, std::string("1605"));
        QCOMPARE(host.Calculation().Content().material.allowableTension, std::string("1605"));
        QCOMPARE(tension->text(), QStringLiteral("1605"));

        tension->setCursorPosition(1);
        host.Calculation().SetMaterial(host.Calculation().Content().material);
        QCOMPARE(tension->cursorPosition(), 1);
        host.Calculation().SetMaterial({"200", "180", "0,25"});
        QCOMPARE(tension->text(), QStringLiteral("200"));
        QCOMPARE(FindChild<QLineEdit>(host.Window(), "edPoissonRatio")->text(), QStringLiteral("0,25"));
        QCOMPARE(host.edited.size(), std::size_t{1});
    }

    // The units bring their menu "Правка" to the place after the file menu, choose the unit and convert the
    // calculation's stresses through the host, and tick the unit the calculation takes from elsewhere.
    void theUnitsWorkThroughTheHost() {
        PlainHost host;
        new UnitsFeature(host);
        QCOMPARE(host.Bar().actions().size(), 2);
        QCOMPARE(host.Bar().actions().first()->menu()->objectName(), QStringLiteral("menuEdit"));

        FindChild<QAction>(host.Window(), "actionUnitKsi")->trigger();
        QCOMPARE(host.chosen, std::vector<StressUnit>{StressUnit::Ksi});
        FindChild<QAction>(host.Window(), "actionConvertToKPa")->trigger();
        QCOMPARE(host.converted.size(), std::size_t{1});
        QCOMPARE(host.converted.front().unit, StressUnit::kPa);
        QCOMPARE(host.converted.front().input.sigmaX, std::string("2068427,18795051"));
        QCOMPARE(host.Calculation().Typed().at(StressField::SigmaX).typed, std::string("300"));

        tensora::Calculation inPa = host.Calculation().Content();
        inPa.unit = StressUnit::Pa;
        host.Calculation().SetContent(inPa);
        QVERIFY(FindChild<QAction>(host.Window(), "actionUnitPa")->isChecked());
        QVERIFY(!FindChild<QAction>(host.Window(), "actionConvertToPa")->isEnabled());
        QVERIFY(host.Calculation().Typed().empty());
    }

    // The teaching views bring their menu "Вид" and the turns of α to the host, stop their animation before its boxes
    // and turn α by typing it through the host.
    void theTeachingViewsWorkThroughTheHost() {
        PlainHost host;
        new TeachingViews(host);
        QCOMPARE(host.Bar().actions().size(), 2);
        QCOMPARE(host.Bar().actions().last()->objectName(), QStringLiteral("miView"));
        QCOMPARE(host.DiagramMenu().actions().size(), 3);
        QCOMPARE(host.guards.size(), std::size_t{1});

        host.Calculation().SetPaintSize(719, 349);
        host.Calculation().Recalculate();
        auto* principal = FindChild<QAction>(host.Window(), "miTurnToPrincipal");
        QVERIFY(principal->isEnabled());
        principal->trigger();
        // The default state 300, 80, 120: the principal planes at tan 2α = 2·120 / (300 − 80), turned clockwise.
        QCOMPARE(host.typed.size(), 1);
        const double typed = QString(host.typed.first()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QVERIFY(std::abs(typed + std::atan2(240.0, 220.0) * 90 / std::numbers::pi) < 1e-12);
    }

    // The problem sets bring their action to the host's file menu and count the variants written in the status bar
    // of the host's window.
    void theProblemSetsWorkThroughTheHost() {
        PlainHost host;
        auto* bar = new QStatusBar(&host.Window());
        new ProblemSetFeature(host);
        QCOMPARE(host.File().actions().size(), 1);
        QAction* action = host.File().actions().first();
        QCOMPARE(action->objectName(), QStringLiteral("miProblemSets"));
        QTemporaryDir folder;
        QTimer::singleShot(0, &host.Window(), [&folder] {
            auto* dialog = qobject_cast<ProblemSetDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            FindChild<IntSpinEdit>(*dialog, "spProblemCount")->SetValue(3);
            FindChild<QLineEdit>(*dialog, "edKeyCsvPath")->setText(folder.filePath(QStringLiteral("key.csv")));
            FindChild<QPushButton>(*dialog, "btCreateProblemSet")->click();
        });
        action->trigger();
        QCOMPARE(bar->currentMessage(), QStringLiteral("Записано вариантов: 3"));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("key.csv"))));
    }
};

QTEST_MAIN(FeatureHostTest)
#include "feature_host_test.moc"
