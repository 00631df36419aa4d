#include "ui/platform/failure_presenter.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "ui/platform/message_boxes.h"
#include "ui/platform/next_user_action.h"
#include "ui/platform/run_guarded.h"

namespace tensora {
namespace {

// Counts a box as open in the gate for as long as it is up.
class OpenBox {
public:
    explicit OpenBox(RedrawGate& gate) : m_gate(gate) { m_gate.BoxOpened(); }
    ~OpenBox() { m_gate.BoxClosed(); }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

private:
    RedrawGate& m_gate;
};

}  // namespace

FailurePresenter::FailurePresenter(QWidget& window, Recalculation recalculate, std::function<void()> beforeBox)
    : QObject(&window),
      m_window(window),
      m_recalculate(std::move(recalculate)),
      m_beforeBox(std::move(beforeBox)),
      m_nextUserAction(new NextUserAction(&window, [this] { ShowQuietFailure(); })) {
    window.installEventFilter(this);
}

void FailurePresenter::Recalculate(RedrawGate::Cause cause) {
    if (m_holding) return RunQuietly();
    switch (m_gate.Ask(cause)) {
    case RedrawGate::Run::WithBoxes: RunWithBoxes(); break;
    case RedrawGate::Run::Quietly: RunQuietly(); break;
    case RedrawGate::Run::AfterTheBox: break;
    }
}

// Every recalculation may change the mapping: the readout's box is due again at its next failure.
void FailurePresenter::RunWithBoxes() {
    m_readoutBoxArmed = true;
    if (const std::optional<RecalcBox> box = m_recalculate()) Show(*box);
    RunWaitingRedraw();
}

// Held until the window is up, the last failure is the one its box tells.
void FailurePresenter::RunQuietly() {
    m_readoutBoxArmed = true;
    const std::optional<RecalcBox> box = m_recalculate();
    if (m_holding) {
        m_heldBox = box;
        return;
    }
    m_gate.QuietRunEnded(box.has_value());
    if (m_gate.FailureKeptQuiet()) m_nextUserAction->Arm();
}

void FailurePresenter::RunWaitingRedraw() {
    if (m_gate.TakeWaitingRedraw()) RunQuietly();
}

// A box stops what must not run under it first.
void FailurePresenter::Show(const RecalcBox& box) {
    m_beforeBox();
    const OpenBox open(m_gate);
    if (box.error) {
        ShowErrorBox(&m_window, box.error);
    } else {
        CurrentMessageBoxes().ShowInformation(&m_window, box.information);
    }
}

void FailurePresenter::ShowReadoutFailure(const std::exception_ptr& error) {
    if (!m_readoutBoxArmed || m_holding) return;
    m_readoutBoxArmed = false;
    Show({error, QString()});
    RunWaitingRedraw();
}

void FailurePresenter::ShowProblem(const QString& message) {
    if (m_holding) {
        if (!m_heldProblem) m_heldProblem = message;
        return;
    }
    ShowProblemNow(message);
}

void FailurePresenter::ShowProblemNow(const QString& message) {
    {
        m_beforeBox();
        const OpenBox open(m_gate);
        CurrentMessageBoxes().ShowError(&m_window, message);
    }
    RunWaitingRedraw();
}

// The window stands on the screen once its native window is exposed; the box follows when the events already queued
// (its first resize and paint) are handled.
bool FailurePresenter::eventFilter(QObject* watched, QEvent* event) {
    QWindow* native = m_window.windowHandle();
    if (m_holding && native != nullptr) {
        if (watched == &m_window && event->type() == QEvent::Show) {
            m_window.removeEventFilter(this);
            native->installEventFilter(this);
        }
        if ((watched == &m_window || watched == native) && native->isExposed()) {
            native->removeEventFilter(this);
            m_window.removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FailurePresenter::WindowUp, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// The held box has told the failure: the window's own redraws keep it quiet until the user acts.
void FailurePresenter::WindowUp() {
    m_holding = false;
    if (const std::optional<QString> problem = std::exchange(m_heldProblem, std::nullopt)) {
        ShowProblemNow(*problem);
    } else if (const std::optional<RecalcBox> box = std::exchange(m_heldBox, std::nullopt)) {
        Show(*box);
        m_gate.QuietRunEnded(true);
        RunWaitingRedraw();
    }
}

// A dialog or a menu still open gets the box when it closes: the dialog's closing recalculates, and a
// menu leaves the watch for the next action.
void FailurePresenter::ShowQuietFailure() {
    if (!m_gate.FailureKeptQuiet()) return;
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
        m_nextUserAction->Arm();
        return;
    }
    Recalculate(RedrawGate::Cause::User);
}

}  // namespace tensora
