#pragma once

#include <QDialog>

#include "core/number_text.h"
#include "ui/font_choice.h"
#include "ui/qtcore/interface_language.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tensora {

class IntSpinEdit;

// The settings dialog: the precision and exponent digits of every displayed number, the fonts of the
// diagram and the report, and the language of the interface. Modal, made anew at each opening; it frees itself
// when it closes.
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
    QLabel* lbLanguage;
    QComboBox* cbLanguage;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The language the dialog starts with; "ОК" tells a different choice through LanguageChosen.
    void SetLanguage(InterfaceLanguage language);

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

signals:
    void LanguageChosen(InterfaceLanguage language);

private:
    void BuildLanguageRow();

    DisplaySettings& m_settings;
    FontTarget& m_diagramFont;
    FontTarget& m_reportFont;
    InterfaceLanguage m_language = InterfaceLanguage::System;
};

}  // namespace tensora
