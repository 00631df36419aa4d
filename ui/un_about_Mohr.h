#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tensora {

// The dialog about the author of the method. Modal, made anew at each opening; it frees itself when it closes.
class TfmAboutMohr : public QDialog {
    Q_OBJECT
public:
    explicit TfmAboutMohr(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;

    void BitBtn1Click();
};

}  // namespace tensora
