#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace tensora::ScreenFit {

// The room a window manager's frame takes around a window's contents: the main window's own frame once it is
// shown, else an estimate from the style's title bar and frame.
QSize FrameAllowance(const QWidget& window);

// Shrinks a window that has not been shown to the available area of its screen, frame included, where its size
// does not fit, and moves it into the area where its place does not; a window that fits stays as it is.
void FitIntoScreen(QWidget& window);
// Moves a window whose frame reaches beyond the available area of its screen back into it.
void KeepOnScreen(QWidget& window);

// Where a tool window of `size` (frame included) goes beside the main window's frame, within `available`: at its
// right where there is room, else at its left, else against the area's right edge; its top `down` pixels below the
// main window's top, moved up as far as it must to stay within the area.
QRect PlaceBeside(const QRect& mainFrame, QSize size, const QRect& available, int down);

// Sizes the tool window within the available area of the main window's screen and moves it beside the main window.
void ShowBeside(QWidget& tool, const QWidget& mainWindow, QSize wanted, int down);

}  // namespace tensora::ScreenFit
