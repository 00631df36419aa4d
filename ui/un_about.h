#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tensora {

// The build's settings TENSORA_DEVELOPER_NAME and TENSORA_CONTACT_ADDRESS.
QString DeveloperName();
QString ContactAddress();

// The program information dialog. Modal, made anew at each opening; it frees itself when it closes.
class TfmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbout(QWidget* parent = nullptr);

    QLabel* StaticText3;
    QLabel* StaticText4;
    QFrame* Bevel1;
    QLabel* StaticText1;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* BitBtn1;

    void BitBtn1Click();
};

}  // namespace tensora
