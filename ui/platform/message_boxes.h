#pragma once

#include <QString>

class QWidget;

namespace tensora {

// The program's modal boxes. Real message boxes by default; tests install their own answers.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // The error box: the application's title, the error icon, one OK button.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    // The information box: title "Information", the information icon, one OK button.
    virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
};

MessageBoxes& CurrentMessageBoxes();
// Installs other boxes (nullptr restores the real ones); the caller keeps ownership.
void SetMessageBoxes(MessageBoxes* boxes);

}  // namespace tensora
