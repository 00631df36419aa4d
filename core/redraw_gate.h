#pragma once

namespace tensora {

// Decides whether a recalculation may show its boxes. The main window's boxes are modal, but the window
// system still resizes and activates the window under an open one; those redraws wait for the box and
// one of them runs after it closes, without a box, since the user has just closed one. A failure kept
// quiet so is shown again at the user's next action; until then the window's own redraws stay quiet.
class RedrawGate {
public:
    enum class Cause {
        User,    // the draw button, an edit of a field, a dialog closed, the mouse on the diagram
        Window,  // the window shown, resized or activated, a splitter moved
    };
    enum class Run { WithBoxes, Quietly, AfterTheBox };

    Run Ask(Cause cause);

    void BoxOpened() { ++m_boxesOpen; }
    void BoxClosed() { --m_boxesOpen; }
    // Whether a redraw was asked for while a box was open; it is then due, and runs quietly.
    bool TakeWaitingRedraw();

    // A quiet run ended; failed when it would have shown a box.
    void QuietRunEnded(bool failed) { m_failureKeptQuiet = failed; }
    bool FailureKeptQuiet() const { return m_failureKeptQuiet; }

private:
    int m_boxesOpen = 0;
    bool m_redrawWaiting = false;
    bool m_failureKeptQuiet = false;
};

}  // namespace tensora
