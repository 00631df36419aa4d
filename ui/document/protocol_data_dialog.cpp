/*
 * Lets the user edit the protocol's header texts and choose its parts. The constructor fills the
 * widgets from the given ProtocolTexts, and Texts() builds a new value from them, so nothing
 * reaches the caller's data by itself. The caller runs the dialog and takes Texts() only when it
 * was accepted.
 */
#include "ui/document/protocol_data_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/output/default_look.h"

namespace tensora {
namespace {

QLineEdit* Field(const char* name, const std::string& text, QWidget* parent) {
    auto* field = new QLineEdit(QString::fromStdString(text), parent);
    field->setObjectName(QLatin1String(name));
    field->setMinimumWidth(260);
    return field;
}

// Made without a caption; RetranslateUi gives it one, at the end of the constructor and after each
// language change.
QCheckBox* Box(const char* name, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

}  // namespace

ProtocolDataDialog::ProtocolDataDialog(const ProtocolTexts& texts, QWidget* parent)
    : QDialog(parent),
      m_studentLabel(new QLabel(this)),
      m_groupLabel(new QLabel(this)),
      m_variantLabel(new QLabel(this)),
      m_teacherLabel(new QLabel(this)),
      m_student(Field("edStudent", texts.student, this)),
      m_group(Field("edGroup", texts.group, this)),
      m_variant(Field("edVariant", texts.variant, this)),
      m_teacher(Field("edTeacher", texts.teacher, this)),
      m_strengthCheck(Box("cbStrengthCheck", texts.strengthCheck, this)),
      m_solution(Box("cbSolution", texts.solution, this)),
      m_spatialState(Box("cbSpatialState", texts.spatialState, this)),
      m_strain(Box("cbStrain", texts.strain, this)),
      m_rosette(Box("cbRosette", texts.rosette, this)) {
    setObjectName(QStringLiteral("ProtocolDataDialog"));
    setFont(DialogFont());
    // Has no parent until addLayout below hands it to the dialog's layout. The labels and fields
    // in it already belong to the dialog.
    auto* fields = new QFormLayout;
    fields->addRow(m_studentLabel, m_student);
    fields->addRow(m_groupLabel, m_group);
    fields->addRow(m_variantLabel, m_variant);
    fields->addRow(m_teacherLabel, m_teacher);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_strengthCheck);
    layout->addWidget(m_solution);
    layout->addWidget(m_spatialState);
    layout->addWidget(m_strain);
    layout->addWidget(m_rosette);
    layout->addWidget(buttons);
    RetranslateUi();
}

// Starts from a default ProtocolTexts and not from the one passed in. A member added there needs a
// widget here and a line in this method, or it comes back at its default after OK.
ProtocolTexts ProtocolDataDialog::Texts() const {
    ProtocolTexts texts;
    texts.student = m_student->text().toStdString();
    texts.group = m_group->text().toStdString();
    texts.variant = m_variant->text().toStdString();
    texts.teacher = m_teacher->text().toStdString();
    texts.strengthCheck = m_strengthCheck->isChecked();
    texts.solution = m_solution->isChecked();
    texts.spatialState = m_spatialState->isChecked();
    texts.strain = m_strain->isChecked();
    texts.rosette = m_rosette->isChecked();
    return texts;
}

void ProtocolDataDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only captions are set again, so a language change while the dialog is open keeps what the
    // user has typed and ticked.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void ProtocolDataDialog::RetranslateUi() {
    setWindowTitle(tr("Данные протокола"));
    m_studentLabel->setText(tr("Студент:"));
    m_groupLabel->setText(tr("Группа:"));
    m_variantLabel->setText(tr("Вариант:"));
    m_teacherLabel->setText(tr("Преподаватель:"));
    m_strengthCheck->setText(tr("Проверка прочности"));
    m_solution->setText(tr("Решение по шагам"));
    m_spatialState->setText(tr("Объёмное напряжённое состояние"));
    m_strain->setText(tr("Деформации"));
    m_rosette->setText(tr("Тензорозетка"));
}

}  // namespace tensora
