#pragma once

#include <QDialog>

#include "ui/font_choice.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedLayout;

namespace tensora {

// The font selection dialog: face, style, size in points or pixels, underline and strike-out, one of the
// sixteen standard colours and a sample line. The writing system narrows the list of faces; Cyrillic is
// preselected, since every text of the program is Russian.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(const FontChoice& current, QWidget* parent = nullptr);

    // The font as the controls now describe it: the current font with the controls' settings applied.
    FontChoice Choice() const;

private:
    void NameControls();
    void SetUpSizeControls();
    QGroupBox* BuildEffectsGroup();
    QGroupBox* BuildSampleGroup();
    void BuildLayout();
    void ShowCurrentChoice();
    void ConnectControls();
    void FillStyles();
    void FillSizes(int selectedSize);
    void FillColours(const QColor& selected);
    void FillWritingSystems();
    void WritingSystemChanged();
    void ControlsChanged();

    const FontChoice m_current;
    // The face the list showed at the start; while it stays selected, the current family name is kept
    // as it was (a name like "Arial" shows as the face it resolves to).
    QString m_initialFace;

    QFontComboBox* m_faceBox;
    QComboBox* m_styleBox;
    QComboBox* m_sizeBox;
    QComboBox* m_sizeUnitBox;
    QCheckBox* m_strikeOutBox;
    QCheckBox* m_underlineBox;
    QComboBox* m_colourBox;
    QComboBox* m_writingSystemBox;
    QLabel* m_sampleLabel;
    // Takes the sample's place while the typed size is not allowed, and says why.
    QLabel* m_sizeMessage;
    QStackedLayout* m_samplePlace;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

}  // namespace tensora
