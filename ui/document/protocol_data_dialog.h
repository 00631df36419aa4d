#pragma once

#include <QDialog>

#include "core/calculation_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tensora {

// "Данные протокола": the header a student fills in for the hand-in (student, group, variant, teacher) and which
// parts the protocol prints (the strength check, the solution step by step, the pages of the spatial state, its strains
// and the rosette).
class ProtocolDataDialog : public QDialog {
    Q_OBJECT
public:
    ProtocolDataDialog(const ProtocolTexts& texts, QWidget* parent);

    // The texts and choices as the dialog shows them.
    ProtocolTexts Texts() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QLabel* m_studentLabel;
    QLabel* m_groupLabel;
    QLabel* m_variantLabel;
    QLabel* m_teacherLabel;
    QLineEdit* m_student;
    QLineEdit* m_group;
    QLineEdit* m_variant;
    QLineEdit* m_teacher;
    QCheckBox* m_strengthCheck;
    QCheckBox* m_solution;
    QCheckBox* m_spatialState;
    QCheckBox* m_strain;
    QCheckBox* m_rosette;
};

}  // namespace tensora
