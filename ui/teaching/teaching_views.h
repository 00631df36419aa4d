#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "core/stress_solver.h"
#include "ui/session/calculation_session.h"

class QAction;
class QMenu;
class QSplitter;
class QWidget;

namespace tensora {

class AlfaAnimation;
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
};

// The views that teach the state of the main window: the element turned by α in place of the illustration, the
// solution step by step in a tool window, the turns of α to the special planes and its animation. Each view is
// made when first shown and then follows every recalculation; a hidden view costs a recalculation nothing.
class TeachingViews : public QObject {
    Q_OBJECT
public:
    // `typeAlfa` writes the angle field as if the user typed the text: the field's change handling redraws. The
    // views follow every recalculation of the session, in the report's font that `reportFont` gives.
    TeachingViews(QWidget& mainWindow, QSplitter& splitter, QWidget& illustration, const CalculationSession& session,
                  std::function<QFont()> reportFont, std::function<void(const QString&)> typeAlfa);
    ~TeachingViews() override;

    // The menu "Вид" for the menu bar; the turns of α for a context menu.
    QMenu& ViewMenu() { return *m_viewMenu; }
    void AddTurnActions(QMenu& menu);
    // The menu's and the actions' texts in the current language; the main window calls it when the language
    // changes, and its redraw then writes the views' notes anew.
    void RetranslateUi();

    // The element in place of the illustration, as "Элемент при угле α" shows it.
    bool ElementViewShown() const;
    void SetElementViewShown(bool on);

    void StopAnimation();

private:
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

    QWidget& m_mainWindow;
    QSplitter& m_splitter;
    QWidget& m_illustration;
    std::function<void(const QString&)> m_typeAlfa;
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
