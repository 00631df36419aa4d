#pragma once

#include <QDialog>

#include "core/number_text.h"
#include "ui/font_choice.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tensora {

class IntSpinEdit;

// The settings dialog: the precision and exponent digits of every displayed number, and the fonts of the
// diagram and the report. Modal, made anew at each opening; it frees itself when it closes.
class TfmOptions : public QDialog {
    Q_OBJECT
public:
    TfmOptions(DisplaySettings& settings, FontTarget& diagramFont, FontTarget& reportFont, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    IntSpinEdit* SEprc1;
    IntSpinEdit* SEprc2;
    QGroupBox* GroupBox2;
    QComboBox* ComboBox1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    DisplaySettings& m_settings;
    FontTarget& m_diagramFont;
    FontTarget& m_reportFont;
};

}  // namespace tensora
