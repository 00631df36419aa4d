#include "ui/un_options.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "ui/dialog_window_flags.h"
#include "ui/output/default_look.h"
#include "ui/platform/run_guarded.h"
#include "ui/widgets/int_spin_edit.h"

namespace tensora {
namespace {

// The choices in the order of their items.
constexpr InterfaceLanguage kLanguages[] = {InterfaceLanguage::System, InterfaceLanguage::Russian,
                                            InterfaceLanguage::English};

}  // namespace

TfmOptions::TfmOptions(DisplaySettings& settings, FontTarget& diagramFont, FontTarget& reportFont, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBoxOnly),
      m_settings(settings),
      m_diagramFont(diagramFont),
      m_reportFont(reportFont) {
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(tr("Настройки"));
    setFont(DialogFont());
    setFixedSize(234, 195);
    move(556, 499);

    // The group boxes span the client width, one below the other, as top-aligned panels do.
    GroupBox1 = new QGroupBox(tr("Отображение численных значений"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 234, 57);

    Label1 = new QLabel(tr("Точность:"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(16, 26);
    Label1->adjustSize();

    SEprc1 = new IntSpinEdit(GroupBox1);
    SEprc1->setObjectName(QStringLiteral("SEprc1"));
    SEprc1->setGeometry(80, 22, 57, 22);
    SEprc1->SetRange(0, 20);

    SEprc2 = new IntSpinEdit(GroupBox1);
    SEprc2->setObjectName(QStringLiteral("SEprc2"));
    SEprc2->setGeometry(152, 22, 57, 22);
    SEprc2->SetRange(0, 20);

    GroupBox2 = new QGroupBox(tr("Шрифт"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 57, 234, 71);

    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItem(tr("График"));
    ComboBox1->addItem(tr("Результаты"));
    ComboBox1->setEditText(ComboBox1->itemText(0));
    ComboBox1->setGeometry(10, 27, 121, ComboBox1->sizeHint().height());

    BitBtn3 = new QPushButton(tr("Изменить"), GroupBox2);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(150, 25, 70, 25);

    BitBtn1 = new QPushButton(tr("ОК"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(20, 156, 75, 25);

    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(141, 156, 75, 25);

    BuildLanguageRow();

    // The buttons come first in the tab order, so the dialog opens with the focus on "ОК".
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, SEprc1);
    setTabOrder(SEprc1, SEprc2);
    setTabOrder(SEprc2, ComboBox1);
    setTabOrder(ComboBox1, BitBtn3);
    setTabOrder(BitBtn3, cbLanguage);
    BitBtn1->setFocus();

    connect(BitBtn1, &QPushButton::clicked, this, &TfmOptions::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfmOptions::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfmOptions::BitBtn3Click);

    FreeWhenClosed(*this);
    FormCreate();
}

// In the room between the font group and the buttons, so that the dialog keeps its size and every other place.
void TfmOptions::BuildLanguageRow() {
    lbLanguage = new QLabel(tr("Язык интерфейса:"), this);
    lbLanguage->setObjectName(QStringLiteral("lbLanguage"));
    lbLanguage->adjustSize();
    cbLanguage = new QComboBox(this);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->addItems({tr("Как в системе"), tr("Русский"), tr("English")});
    const int comboHeight = cbLanguage->sizeHint().height();
    constexpr int top = 130, left = 10, right = 224, gap = 6;
    const int comboLeft = left + lbLanguage->width() + gap;
    cbLanguage->setGeometry(comboLeft, top, right - comboLeft, comboHeight);
    lbLanguage->move(left, top + (comboHeight - lbLanguage->height()) / 2);
}

void TfmOptions::SetLanguage(InterfaceLanguage language) {
    m_language = language;
    for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i) {
        if (kLanguages[i] == language) cbLanguage->setCurrentIndex(i);
    }
}

void TfmOptions::FormCreate() {
    // The fields always start from the current settings; the range keeps these values as they are.
    SEprc1->SetValue(m_settings.precision);
    SEprc2->SetValue(m_settings.exponentDigits);
}

void TfmOptions::BitBtn1Click() {
    // Leaving a spin field brings a typed value outside its range to the nearest bound before it is read.
    BitBtn1->setFocus();
    RunGuarded(this, [&] {
        m_settings.precision = NumberText::ParseInteger(SEprc1->text().toStdString());
        m_settings.exponentDigits = NumberText::ParseInteger(SEprc2->text().toStdString());
        const InterfaceLanguage chosen = kLanguages[std::max(cbLanguage->currentIndex(), 0)];
        close();
        if (chosen != m_language) emit LanguageChosen(chosen);
    });
}

void TfmOptions::BitBtn2Click() { close(); }

void TfmOptions::BitBtn3Click() {
    RunGuarded(this, [&] {
        FontTarget& target = ComboBox1->currentText() == ComboBox1->itemText(0) ? m_diagramFont : m_reportFont;
        // A confirmed choice applies at once: "Cancel" of this dialog does not take it back.
        if (const std::optional<FontChoice> choice = CurrentFontChooser().Choose(this, target.CurrentFont())) {
            target.ApplyFont(*choice);
        }
    });
}

}  // namespace tensora
