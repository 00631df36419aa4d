/*
 * Sizes and places windows within a screen's available area, counting the frame round them.
 * resize() takes a size without that frame while move() places the frame's corner, so
 * FrameAllowance is added before a rectangle is compared or placed and taken off again before
 * resizing. FitIntoScreen shrinks first and then leaves the position to KeepOnScreen; ShowBeside
 * gets its rectangle from PlaceBeside, which works on plain rectangles alone.
 */
#include "ui/platform/screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace tensora::ScreenFit {
namespace {

constexpr int Gap = 8;

QRect AvailableFor(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

QSize FrameAllowance(const QWidget& window) {
    const QWidget& top = *window.window();
    if (top.isVisible()) {
        const QSize frame = top.frameGeometry().size() - top.geometry().size();
        // A measured frame without width or without height falls through to the style's estimate,
        // as a hidden window does.
        if (!frame.isEmpty()) return frame;
    }
    const QStyle* style = top.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &top);
    return {2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &top) + 2 * border};
}

void FitIntoScreen(QWidget& window) {
    const QRect available = AvailableFor(window);
    if (available.isEmpty()) return;
    const QSize frame = FrameAllowance(window);
    const QSize room = available.size() - frame;
    if (window.width() > room.width() || window.height() > room.height()) window.resize(window.size().boundedTo(room));
    KeepOnScreen(window);
}

void KeepOnScreen(QWidget& window) {
    const QRect available = AvailableFor(window);
    const QRect framed(window.pos(), window.size() + FrameAllowance(window));
    if (available.isEmpty() || available.contains(framed)) return;
    window.move(std::clamp(framed.left(), available.left(), available.right() + 1 - framed.width()),
                std::clamp(framed.top(), available.top(), available.bottom() + 1 - framed.height()));
}

QRect PlaceBeside(const QRect& mainFrame, QSize size, const QRect& available, int down) {
    size = size.boundedTo(available.size());
    int left = mainFrame.right() + 1 + Gap;
    // With 1920 px available from 0 and a main frame at 100, 1000 wide, a 400 wide window goes to
    // 1108. One 900 wide fits neither there (it would end at 2008) nor on the left (-808), so it
    // goes flush right at 1020, over the main frame.
    if (left + size.width() > available.right() + 1) {
        left = mainFrame.left() - Gap - size.width();
        if (left < available.left()) left = available.right() + 1 - size.width();
    }
    const int top = std::clamp(mainFrame.top() + down, available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

void ShowBeside(QWidget& tool, const QWidget& mainWindow, QSize wanted, int down) {
    const QRect available = AvailableFor(mainWindow);
    if (available.isEmpty()) return;
    // Until the tool is visible, the main window's frame stands in for its own.
    const QSize frame = FrameAllowance(tool.isVisible() ? tool : mainWindow);
    const QRect placed = PlaceBeside(mainWindow.frameGeometry(), wanted + frame, available, down);
    tool.resize(placed.size() - frame);
    tool.move(placed.topLeft());
}

}  // namespace tensora::ScreenFit
