#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tensora {

// Calls `retranslate` each time `window` is told the interface's language changed, for as long as `owner` lives:
// what a feature of the main window needs for the texts of its actions.
void FollowLanguage(QObject& owner, QWidget& window, std::function<void()> retranslate);

}  // namespace tensora
