/*
 * Shows errors and information in modal boxes built anew for each call, which returns once the
 * user closes the box. Callers get the installed replacement, or the shared real boxes when none
 * is set.
 */
#include "ui/platform/message_boxes.h"

#include <QMessageBox>

#include "ui/platform/error_message_box.h"

namespace tensora {
namespace {

class RealMessageBoxes final : public MessageBoxes {
public:
    void ShowError(QWidget* parent, const QString& message) override {
        ErrorMessageBox box(message, parent);
        box.exec();
    }
    void ShowInformation(QWidget* parent, const QString& text) override {
        // A lone carriage return does not break a line in a Qt label.
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), shown, QMessageBox::Ok, parent);
        box.exec();
    }
};

RealMessageBoxes g_realBoxes;
MessageBoxes* g_installedBoxes = nullptr;

}  // namespace

MessageBoxes& CurrentMessageBoxes() { return g_installedBoxes != nullptr ? *g_installedBoxes : g_realBoxes; }

// Only the pointer is kept, so the object must live until another or nullptr is set.
void SetMessageBoxes(MessageBoxes* boxes) { g_installedBoxes = boxes; }

}  // namespace tensora
