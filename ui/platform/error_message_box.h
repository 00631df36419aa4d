#pragma once

#include <QMessageBox>

class QLabel;

namespace tensora {

// The error box: the application's title, the error icon, one OK button. A message with a word too wide for the
// box, such as a pasted number thousands of digits long, is shown broken anywhere, and one too tall for the
// screen with its middle lines left out; text() and the copy that Ctrl+C makes keep the whole message.
class ErrorMessageBox final : public QMessageBox {
    Q_OBJECT
public:
    ErrorMessageBox(const QString& message, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitToScreen();
    QString CopiedText() const;

    // Shows the fitted lines in place of QMessageBox's own label, which keeps the whole text; null while the
    // message fits as it is.
    QLabel* m_fittedLabel = nullptr;
};

}  // namespace tensora
