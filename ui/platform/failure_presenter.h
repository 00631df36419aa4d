#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "core/redraw_gate.h"

class QWidget;

namespace tensora {

class NextUserAction;

// What a recalculation ended with that a box tells: the error it stopped at, or the degenerate state's information.
struct RecalcBox {
    std::exception_ptr error;
    QString information;
};

// Decides when a failure becomes a box, the one place that does. The window's own redraws (shown, resized, activated)
// wait while a box is open and one of them runs after it, quietly; a failure kept quiet so shows again at the user's
// next action (RedrawGate). A readout's failure shows once after each recalculation. Until the window first stands on
// the screen, recalculations run quietly and their last failure, or a file's problem, is held for it: a file given at
// start-up opens before the window shows and still gives its one box over the window.
class FailurePresenter : public QObject {
    Q_OBJECT
public:
    using Recalculation = std::function<std::optional<RecalcBox>()>;
    // `recalculate` runs one recalculation and returns its box, if any; `beforeBox` runs before any box shows (to stop
    // what must not run under it). Watches `window`, which becomes the parent and the boxes' parent.
    FailurePresenter(QWidget& window, Recalculation recalculate, std::function<void()> beforeBox);

    // The recalculation, run for a cause.
    void Recalculate(RedrawGate::Cause cause);
    // A failure of the cursor's readout: its box once after each recalculation.
    void ShowReadoutFailure(const std::exception_ptr& error);
    // A problem of the file in words (it cannot be read, saved or written): its box now, or once the window is up.
    void ShowProblem(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunWithBoxes();
    void RunQuietly();
    void RunWaitingRedraw();
    void Show(const RecalcBox& box);
    void ShowProblemNow(const QString& message);
    // The window stands on the screen: what was held shows.
    void WindowUp();
    // The user acted after a failure was kept quiet: its box is due.
    void ShowQuietFailure();

    QWidget& m_window;
    Recalculation m_recalculate;
    std::function<void()> m_beforeBox;
    RedrawGate m_gate;
    NextUserAction* m_nextUserAction = nullptr;
    bool m_readoutBoxArmed = true;
    bool m_holding = true;
    std::optional<RecalcBox> m_heldBox;
    std::optional<QString> m_heldProblem;
};

}  // namespace tensora
