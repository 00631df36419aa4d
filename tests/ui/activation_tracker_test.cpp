/*
 * Feeds sequences of focus moves into an ActivationTracker and compares, move by move, whether it
 * reports an activation of the main window. The rows give each kind of form a role: a dialog makes
 * the next return to the main window count, while message boxes, common dialogs and an absence of
 * focus do not. The tracker keeps its memory between calls, so each row gets a new one and the
 * order of its steps matters.
 */
#include <QtTest>

#include <vector>

#include "ui/platform/activation_tracker.h"

namespace tensora {

using FormKind = ActivationTracker::FormKind;
using FocusSteps = std::vector<FormKind>;
using Firings = std::vector<bool>;

class ActivationTrackerTest : public QObject {
    Q_OBJECT

private slots:
    void FiresWhenTheMainWindowTakesOverFromAnotherForm_data();
    void FiresWhenTheMainWindowTakesOverFromAnotherForm();
};

// Each row is a sequence of focus moves and, for each move, whether the activation handler runs.
void ActivationTrackerTest::FiresWhenTheMainWindowTakesOverFromAnotherForm_data() {
    QTest::addColumn<FocusSteps>("steps");
    QTest::addColumn<Firings>("fires");
    constexpr FormKind Main = FormKind::MainWindow;
    constexpr FormKind Dialog = FormKind::Dialog;
    constexpr FormKind Box = FormKind::MessageBox;
    constexpr FormKind Common = FormKind::CommonDialog;
    constexpr FormKind None = FormKind::None;

    QTest::newRow("start-up") << FocusSteps{Main} << Firings{true};
    // Having no focus at first does not use up the start-up activation; the first arrival at the
    // main window still fires.
    QTest::newRow("start-up after nothing had the focus") << FocusSteps{None, Main} << Firings{false, true};
    QTest::newRow("focus reported twice") << FocusSteps{Main, Main} << Firings{true, false};
    QTest::newRow("message box closes") << FocusSteps{Main, Box, Main} << Firings{true, false, false};
    // Follows one error box directly after another: only the start fires, and the gap with no
    // focused window changes nothing.
    QTest::newRow("error box after error box")
        << FocusSteps{Main, Box, Main, Box, None, Main} << Firings{true, false, false, false, false, false};
    QTest::newRow("dialog closes") << FocusSteps{Main, Dialog, Main} << Firings{true, false, true};
    QTest::newRow("dialog closes through no window")
        << FocusSteps{Main, Dialog, None, Main} << Firings{true, false, false, true};
    QTest::newRow("back from another program") << FocusSteps{Main, None, Main} << Firings{true, false, false};
    // The box does not erase the dialog beneath it. The last step goes from a box to the main
    // window, yet fires because a dialog was open since the previous activation.
    QTest::newRow("message box over a dialog, then the dialog closes")
        << FocusSteps{Main, Dialog, Box, Main} << Firings{true, false, false, true};
    QTest::newRow("message box over a dialog, back to the dialog")
        << FocusSteps{Main, Dialog, Box, Dialog, Main} << Firings{true, false, false, false, true};
    QTest::newRow("dialog from a dialog")
        << FocusSteps{Main, Dialog, Dialog, Main} << Firings{true, false, false, true};
    QTest::newRow("other program while a dialog is open")
        << FocusSteps{Main, Dialog, None, Dialog, Main} << Firings{true, false, false, false, true};
    // Here a box is followed by a firing, unlike the rows above, because the main window has not
    // been active before.
    QTest::newRow("message box before the main window") << FocusSteps{Box, Main} << Firings{false, true};
    QTest::newRow("file dialog closes, then the action's box")
        << FocusSteps{Main, Common, Main, Box, Main} << Firings{true, false, false, false, false};
    // Several common dialogs in a row still do not add up to an activation.
    QTest::newRow("print dialog over the preview")
        << FocusSteps{Main, Common, Common, Common, Main} << Firings{true, false, false, false, false};
    QTest::newRow("file dialog from a dialog")
        << FocusSteps{Main, Dialog, Common, Dialog, Main} << Firings{true, false, false, false, true};
    // The memory of a dialog is spent by the activation it causes, so each dialog gives exactly
    // one firing.
    QTest::newRow("two dialogs in turn") << FocusSteps{Main, Dialog, Main, Dialog, Main}
                                         << Firings{true, false, true, false, true};
}

void ActivationTrackerTest::FiresWhenTheMainWindowTakesOverFromAnotherForm() {
    QFETCH(FocusSteps, steps);
    QFETCH(Firings, fires);
    ActivationTracker tracker;
    Firings actual;
    for (const FormKind step : steps) {
        // The call both updates the tracker and gives the answer, so it is made once per step and
        // in order.
        actual.push_back(tracker.FocusChanged(step));
    }
    QCOMPARE(actual, fires);
}

}  // namespace tensora

// The tracker works on plain enum values, so no application object or display is needed.
QTEST_APPLESS_MAIN(tensora::ActivationTrackerTest)
#include "activation_tracker_test.moc"
