#include "ui/teaching/teaching_views.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QSplitter>

#include "core/calculation_solution.h"
#include "core/checked_math.h"
#include "core/errors.h"
#include "core/solution_steps.h"
#include "core/stress_element.h"
#include "ui/output/default_look.h"
#include "ui/platform/feature_host.h"
#include "ui/platform/screen_fit.h"
#include "ui/teaching/alfa_animation.h"
#include "ui/teaching/solution_window.h"
#include "ui/widgets/element_view.h"

namespace tensora {
namespace {

// The special planes' angles are written to the last digit, so that the planes are those planes exactly.
constexpr DisplaySettings ExactAngle{18, 2};
// The animation's frames need no more digits than the eye can follow.
constexpr DisplaySettings FrameAngle{6, 2};
// How far below the main window's top the solution opens, clear of the strength window's fields.
constexpr int SolutionWindowDown = 400;

QAction* AddAction(QObject* parent, const char* name) {
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Puts `shown` in the splitter's place of `hidden`, which stays the window's own, hidden. The place keeps its
// height whether or not the splitter has been laid out yet, as it has not when the settings restore the view at
// start-up.
void SwapPanes(QSplitter& splitter, QWidget& shown, QWidget& hidden) {
    QWidget* owner = splitter.window();
    splitter.replaceWidget(splitter.indexOf(&hidden), &shown);
    shown.show();
    hidden.setParent(owner);
}

QString AngleText(double alfaDeg, const DisplaySettings& digits) {
    return QString::fromStdString(NumberText::WriteGeneral(alfaDeg, digits));
}

}  // namespace

TeachingViews::TeachingViews(FeatureHost& host)
    : QObject(&host.Window()),
      m_host(host),
      m_elementAction(AddAction(this, "miElementView")),
      m_solutionAction(AddAction(this, "miSolutionSteps")),
      m_turnToPrincipalAction(AddAction(this, "miTurnToPrincipal")),
      m_turnToShearAction(AddAction(this, "miTurnToShear")),
      m_animateAction(AddAction(this, "miAnimateAlfa")),
      m_viewMenu(new QMenu(&host.Window())),
      m_elementMenu(new QMenu(&host.Window())),
      m_animation(new AlfaAnimation(this, [this](double alfaDeg, bool last) {
          m_host.TypeAlfa(last ? m_textBeforeAnimation : AngleText(alfaDeg, FrameAngle));
      })) {
    m_elementAction->setCheckable(true);
    m_viewMenu->menuAction()->setObjectName(QStringLiteral("miView"));
    m_viewMenu->addAction(m_elementAction);
    m_viewMenu->addAction(m_solutionAction);
    m_viewMenu->addSeparator();
    AddTurnActions(*m_viewMenu);
    m_elementMenu->setObjectName(QStringLiteral("pmElement"));
    AddTurnActions(*m_elementMenu);
    connect(m_elementAction, &QAction::toggled, this, &TeachingViews::ShowElementView);
    connect(m_solutionAction, &QAction::triggered, this, &TeachingViews::ShowSolutionWindow);
    connect(m_turnToPrincipalAction, &QAction::triggered, this, [this] {
        if (const StressResult* result = CompleteResult()) TurnTo(result->AlfaSM);
    });
    connect(m_turnToShearAction, &QAction::triggered, this, [this] {
        if (const StressResult* result = CompleteResult()) TurnTo(result->AlfaTM);
    });
    connect(m_animateAction, &QAction::triggered, this, &TeachingViews::StartAnimation);
    // The last frame comes after the animation stopped: the step ends once it has been typed.
    connect(
        m_animation, &AlfaAnimation::Stopped, this, [this] { m_host.EndStep(); }, Qt::QueuedConnection);
    const CalculationSession& session = host.Session();
    connect(&session, &CalculationSession::Recalculated, this, [this, &session](const RecalcOutcome& outcome) {
        Follow({outcome.solve, session.Content().input.alfa, session.State().settings, m_host.ReportFont(),
                session.Content().unit});
    });
    connect(&session, &CalculationSession::UnitChanged, this, [this](StressUnit unit) {
        m_state.unit = unit;
        if (m_elementView && m_elementView->isVisible()) UpdateElement();
        if (m_solutionWindow && m_solutionWindow->isVisible()) UpdateSolution();
    });
    // The solution's strength check follows the material as the strength window does.
    connect(&session, &CalculationSession::MaterialChanged, this, [this] {
        if (m_solutionWindow && m_solutionWindow->isVisible()) UpdateSolution();
    });
    host.AddMenu(*m_viewMenu);
    AddTurnActions(host.DiagramMenu());
    host.BeforeEveryBox([this] { m_animation->Stop(); });
    host.Window().installEventFilter(this);
    RetranslateUi();
}

// The texts change before the window's redraw writes the views' notes anew.
bool TeachingViews::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_host.Window() && event->type() == QEvent::LanguageChange) RetranslateUi();
    return QObject::eventFilter(watched, event);
}

TeachingViews::~TeachingViews() = default;

// The same three action objects go into every menu, so one setEnabled in Follow or one setText in
// RetranslateUi holds for all of them.
void TeachingViews::AddTurnActions(QMenu& menu) {
    menu.addAction(m_turnToPrincipalAction);
    menu.addAction(m_turnToShearAction);
    menu.addAction(m_animateAction);
}

void TeachingViews::RetranslateUi() {
    m_viewMenu->setTitle(tr("Вид"));
    m_elementAction->setText(tr("Элемент при угле α"));
    m_solutionAction->setText(tr("Решение по шагам"));
    m_turnToPrincipalAction->setText(tr("Повернуть к главным площадкам"));
    m_turnToShearAction->setText(tr("Повернуть к площадкам τmax"));
    m_animateAction->setText(tr("Анимация поворота"));
}

bool TeachingViews::ElementViewShown() const { return m_elementAction->isChecked(); }

// setChecked emits toggled only when the state changes, so asking for the state already in force
// does not swap the panes again.
void TeachingViews::SetElementViewShown(bool on) { m_elementAction->setChecked(on); }

void TeachingViews::AddViewSubmenu(QMenu& submenu) {
    m_viewMenu->addSeparator();
    m_viewMenu->addMenu(&submenu);
}

void TeachingViews::Follow(TeachingState state) {
    m_state = std::move(state);
    const bool turnable = CompleteResult() != nullptr;
    for (QAction* action : {m_turnToPrincipalAction, m_turnToShearAction, m_animateAction})
        action->setEnabled(turnable);
    if (m_elementView && m_elementView->isVisible()) UpdateElement();
    if (m_solutionWindow && m_solutionWindow->isVisible()) UpdateSolution();
}

// Null when there is no solve or the solve is degenerate. The pointer leads into m_state, so it
// must not be kept past the next Follow.
const StressResult* TeachingViews::CompleteResult() const {
    return m_state.outcome && !m_state.outcome->degenerate ? &m_state.outcome->result : nullptr;
}

// The view takes the illustration's place, in the same pane of the same splitter.
void TeachingViews::ShowElementView(bool on) {
    if (!m_elementView) {
        if (!on) return;
        // The window's own until it takes the illustration's place.
        m_elementView = new ElementView(&m_host.Window());
        m_elementView->setObjectName(QStringLiteral("ElementView"));
        QFont labels = FontOfPixelSize(QStringLiteral("Arial"), 12);
        labels.setStyleStrategy(QFont::PreferNoShaping);
        m_elementView->setFont(labels);
        m_elementView->hide();
        connect(m_elementView, &ElementView::ContextMenuRequested, this, &TeachingViews::ShowElementMenu);
    }
    QSplitter& pane = m_host.Pane();
    if (on && pane.indexOf(m_elementView) < 0) {
        SwapPanes(pane, *m_elementView, m_host.Illustration());
        UpdateElement();
    } else if (!on && pane.indexOf(m_elementView) >= 0) {
        SwapPanes(pane, m_host.Illustration(), *m_elementView);
    }
}

// Made when first asked for, beside the main window and sized to its text; later it is shown again where the
// user left it, brought up to date (a closed window does not follow the recalculations).
void TeachingViews::ShowSolutionWindow() {
    const bool first = !m_solutionWindow;
    if (first) m_solutionWindow = new SolutionWindow(&m_host.Window());
    UpdateSolution();
    if (first) {
        // Below where the strength window opens, within the screen.
        ScreenFit::ShowBeside(*m_solutionWindow, m_host.Window(), m_solutionWindow->TextSize(), SolutionWindowDown);
    }
    m_solutionWindow->show();
    m_solutionWindow->raise();
    m_solutionWindow->activateWindow();
}

void TeachingViews::UpdateElement() {
    if (!m_state.outcome) {
        m_elementView->ShowUnavailable(tr("нет решения"));
        return;
    }
    try {
        m_elementView->ShowElement(StressElement::Build(*m_state.outcome, m_state.settings, m_state.unit));
    } catch (const ArithmeticError& error) {
        m_elementView->ShowUnavailable(QString::fromUtf8(error.what()));
    }
}

void TeachingViews::UpdateSolution() {
    if (!m_state.outcome) {
        m_solutionWindow->ShowNote(tr("нет решения"), m_state.reportFont);
        return;
    }
    try {
        const SolutionOptions options = SolutionOptionsFor(m_host.Session().Content(), m_state.settings);
        m_solutionWindow->ShowLines(
            SolutionSteps::LineTexts(SolutionSteps::Build(*m_state.outcome, m_state.alfaText, options)),
            m_state.reportFont);
    } catch (const ArithmeticError& error) {
        m_solutionWindow->ShowNote(QString::fromUtf8(error.what()), m_state.reportFont);
    }
}

void TeachingViews::TurnTo(double alfaDeg) {
    // Stopped first, so that no later frame types over the chosen angle.
    m_animation->Stop();
    m_host.TypeAlfa(AngleText(alfaDeg, ExactAngle));
}

// From the α the last recalculation solved with; a field that no longer parses has no solve to start from.
void TeachingViews::StartAnimation() {
    if (CompleteResult() == nullptr) return;
    double fromDeg = 0;
    try {
        fromDeg = Checked::StoreDouble(NumberText::ParseDecimal(m_state.alfaText));
    } catch (const std::runtime_error&) {
        return;
    }
    m_textBeforeAnimation = QString::fromStdString(m_state.alfaText);
    m_host.BeginStep();
    m_animation->Start(fromDeg);
}

void TeachingViews::ShowElementMenu(const QPoint& globalPosition) { m_elementMenu->popup(globalPosition); }

}  // namespace tensora
