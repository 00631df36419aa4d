#pragma once

namespace tensora {

// Decides when the main window's activation handler runs: when the program's focused form becomes the
// main window after another form of the program had it, which happens at start-up and when a dialog
// closes. A message box does not count as a form here, so closing the error box that an activation
// handler raised does not run the handler again; nor do the desktop's dialogs for files and printing,
// which belong to the action that asked for them (that action shows its own box, once); and the focus
// leaving for another program (no form of ours focused) does not count either.
class ActivationTracker {
public:
    enum class FormKind { MainWindow, Dialog, MessageBox, CommonDialog, None };

    // Reports that the focus went to a window of the given kind; true when the activation handler runs.
    bool FocusChanged(FormKind newForm);

private:
    FormKind m_focusedForm = FormKind::None;
};

}  // namespace tensora
