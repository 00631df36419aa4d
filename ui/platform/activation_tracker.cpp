/*
 * Remembers the last main window or dialog focused; ignored kinds leave that memory alone, so
 * Dialog, MessageBox, MainWindow still activates.
 */
#include "ui/platform/activation_tracker.h"

namespace tensora {

bool ActivationTracker::FocusChanged(FormKind newForm) {
    if (newForm == FormKind::MessageBox || newForm == FormKind::CommonDialog || newForm == FormKind::None) {
        return false;
    }
    const bool activates = newForm == FormKind::MainWindow && m_focusedForm != FormKind::MainWindow;
    m_focusedForm = newForm;
    return activates;
}

}  // namespace tensora
