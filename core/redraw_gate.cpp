/*
 * Requests made under an open box collapse into one flag, handed out once after the last box
 * closes.
 */
#include "core/redraw_gate.h"

namespace tensora {

RedrawGate::Run RedrawGate::Ask(Cause cause) {
    if (m_boxesOpen > 0) {
        m_redrawWaiting = true;
        return Run::AfterTheBox;
    }
    // Cleared before the test below, so a user's request runs with boxes.
    if (cause == Cause::User) m_failureKeptQuiet = false;
    return m_failureKeptQuiet ? Run::Quietly : Run::WithBoxes;
}

bool RedrawGate::TakeWaitingRedraw() {
    if (m_boxesOpen > 0 || !m_redrawWaiting) return false;
    m_redrawWaiting = false;
    return true;
}

}  // namespace tensora
