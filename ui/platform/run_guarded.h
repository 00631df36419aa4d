#pragma once

#include <exception>
#include <utility>

#include "ui/platform/message_boxes.h"
#include "ui/qtcore/error_text.h"

class QWidget;

namespace tensora {

void ShowErrorBox(QWidget* parent, const std::exception_ptr& error);

// Runs the handler and hands back what it threw, for a caller that decides itself whether the error
// box is due (and shows it with ShowErrorBox); null when nothing was thrown.
template <typename Handler>
std::exception_ptr RunCaught(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Every handler that runs core code goes through here, so that no exception crosses Qt's event loop:
// the error is shown in the error box, and what ran before it stays done.
template <typename Handler>
void RunGuarded(QWidget* parent, Handler&& handler) {
    if (const std::exception_ptr error = RunCaught(std::forward<Handler>(handler))) ShowErrorBox(parent, error);
}

}  // namespace tensora
