#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "core/stress_solver.h"
#include "core/stress_units.h"
#include "ui/session/calculation_session.h"

class QAction;
class QMenu;

namespace tensora {

class AlfaAnimation;
class FeatureHost;
class ElementView;
class SolutionWindow;

// What the teaching views show after a recalculation.
struct TeachingState {
    // None when the recalculation failed before its solve was done.
    std::optional<SolveOutcome> outcome;
    // The angle field's text as the recalculation read it.
    std::string alfaText;
    DisplaySettings settings = DefaultDisplaySettings;
    QFont reportFont;
    // The unit of the calculation's stresses, as it is now (a change of unit follows at once).
    StressUnit unit = StressUnit::MPa;
};

// The views that teach the state of the main window: the element turned by α in place of the illustration, the
// solution step by step in a tool window, the turns of α to the special planes and its animation. Each view is
// made when first shown and then follows every recalculation; a hidden view costs a recalculation nothing.
class TeachingViews : public QObject {
    Q_OBJECT
public:
    // Places the menu "Вид" in the host's menu bar and the turns of α in its diagram's menu; the views follow every
    // recalculation of the host's session, in its report's font, and turn α by typing it as the user would.
    explicit TeachingViews(FeatureHost& host);
    ~TeachingViews() override;

    // The element in place of the illustration, as "Элемент при угле α" shows it; the program remembers it.
    bool ElementViewShown() const;
    void SetElementViewShown(bool on);
    // A submenu of the window's own about how the diagram looks, at the end of the menu "Вид".
    void AddViewSubmenu(QMenu& submenu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The turns of α for a context menu.
    void AddTurnActions(QMenu& menu);
    // The menu's and the actions' texts in the current language.
    void RetranslateUi();
    void Follow(TeachingState state);
    void ShowElementView(bool on);
    void ShowSolutionWindow();
    void UpdateElement();
    void UpdateSolution();
    void TurnTo(double alfaDeg);
    void StartAnimation();
    void ShowElementMenu(const QPoint& globalPosition);
    // The result whose special planes the turns go to; none without a complete solve.
    const StressResult* CompleteResult() const;

    FeatureHost& m_host;
    TeachingState m_state;

    QAction* m_elementAction;
    QAction* m_solutionAction;
    QAction* m_turnToPrincipalAction;
    QAction* m_turnToShearAction;
    QAction* m_animateAction;
    QMenu* m_viewMenu;
    QMenu* m_elementMenu;
    QPointer<ElementView> m_elementView;
    QPointer<SolutionWindow> m_solutionWindow;
    AlfaAnimation* m_animation;
    // The angle field's text before the animation, which its last frame brings back.
    QString m_textBeforeAnimation;
};

}  // namespace tensora
