#include "ui/platform/run_guarded.h"

#include <QString>
#include <stdexcept>

namespace tensora {

void ShowErrorBox(QWidget* parent, const std::exception_ptr& error) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    try {
        CurrentMessageBoxes().ShowError(parent, ErrorBoxText(message));
    } catch (...) {
        // A failure while showing the box has nowhere else to go; the program goes on.
    }
}

}  // namespace tensora
