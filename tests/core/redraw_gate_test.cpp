/*
 * Checks when a redraw may run and whether it may show message boxes. While a box is open,
 * requests are put off; after a failure kept quiet, the window's requests run quietly, and
 * otherwise boxes are allowed. Each test builds its own gate, so no state passes between them.
 */
#include "core/redraw_gate.h"

#include <gtest/gtest.h>

namespace tensora {
namespace {

using Cause = RedrawGate::Cause;
using Run = RedrawGate::Run;

TEST(RedrawGateTest, WithoutAnOpenBoxEveryRedrawShowsItsBoxes) {
    RedrawGate gate;
    EXPECT_EQ(gate.Ask(Cause::Window), Run::WithBoxes);
    EXPECT_EQ(gate.Ask(Cause::User), Run::WithBoxes);
    EXPECT_FALSE(gate.TakeWaitingRedraw());
}

// Three requests leave a single waiting redraw; taking it uses it up, so the second call after
// closing gives false.
TEST(RedrawGateTest, RedrawsAskedForUnderAnOpenBoxRunOnceAfterIt) {
    RedrawGate gate;
    gate.BoxOpened();
    EXPECT_EQ(gate.Ask(Cause::Window), Run::AfterTheBox);
    EXPECT_EQ(gate.Ask(Cause::Window), Run::AfterTheBox);
    EXPECT_EQ(gate.Ask(Cause::User), Run::AfterTheBox);
    EXPECT_FALSE(gate.TakeWaitingRedraw());  // not while the box is open
    gate.BoxClosed();
    EXPECT_TRUE(gate.TakeWaitingRedraw());
    EXPECT_FALSE(gate.TakeWaitingRedraw());
}

TEST(RedrawGateTest, ABoxOverABoxKeepsTheRedrawWaitingUntilBothClose) {
    RedrawGate gate;
    gate.BoxOpened();
    gate.BoxOpened();
    EXPECT_EQ(gate.Ask(Cause::Window), Run::AfterTheBox);
    gate.BoxClosed();
    // One of two boxes is still open here, so the redraw keeps waiting.
    EXPECT_FALSE(gate.TakeWaitingRedraw());
    gate.BoxClosed();
    EXPECT_TRUE(gate.TakeWaitingRedraw());
}

TEST(RedrawGateTest, AFailureKeptQuietStaysQuietUntilTheUserActs) {
    RedrawGate gate;
    gate.QuietRunEnded(true);
    EXPECT_TRUE(gate.FailureKeptQuiet());
    EXPECT_EQ(gate.Ask(Cause::Window), Run::Quietly);
    EXPECT_EQ(gate.Ask(Cause::Window), Run::Quietly);
    EXPECT_EQ(gate.Ask(Cause::User), Run::WithBoxes);
    // Asking on the user's behalf is what ended the quiet, so the window's next request gets boxes
    // too.
    EXPECT_FALSE(gate.FailureKeptQuiet());
    EXPECT_EQ(gate.Ask(Cause::Window), Run::WithBoxes);
}

TEST(RedrawGateTest, AQuietRunThatSucceedsEndsTheQuiet) {
    RedrawGate gate;
    gate.QuietRunEnded(true);
    gate.QuietRunEnded(false);
    EXPECT_FALSE(gate.FailureKeptQuiet());
    EXPECT_EQ(gate.Ask(Cause::Window), Run::WithBoxes);
}

}  // namespace
}  // namespace tensora
