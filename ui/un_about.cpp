/*
 * Builds the fixed-size program information dialog, with every child placed by pixel coordinates.
 * The developer's name and the contact address come from build settings through two small
 * functions. The constructor does all the work, ending with the move to the screen's centre; after
 * that the one action is the button's click, which closes the dialog.
 */
#include "ui/un_about.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include "core/colours.h"
#include "ui/dialog_window_flags.h"
#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"

namespace tensora {
namespace {

// Whatever is typed or pasted into the address field becomes lower case.
class LowerCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Accepts every text, so nothing typed is refused; the field takes over the string as changed
    // here.
    State validate(QString& input, int&) const override {
        input = input.toLower();
        return Acceptable;
    }
};

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Replaces only the size, so the family and the narrowing of the dialog font stay.
QFont DialogFontOfPixelSize(int pixelSize) {
    QFont font = DialogFont();
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QString DeveloperName() { return QString::fromUtf8(TENSORA_DEVELOPER_NAME); }

QString ContactAddress() { return QString::fromUtf8(TENSORA_CONTACT_ADDRESS); }

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent, kDialogWithCloseBoxOnly) {
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(tr("О программе..."));
    setFont(DialogFont());
    setFixedSize(280, 228);

    // The title lines and the developer line are centred in their boxes, which are centred in the window.
    StaticText3 = MakeLabel(QStringLiteral("StaticText3"), QStringLiteral("Tensora"), this);
    StaticText3->setGeometry(64, 24, 157, 41);
    StaticText3->setFont(DialogFontOfPixelSize(32));
    StaticText3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetPaletteColour(*StaticText3, QPalette::WindowText, ToQColor(Colours::Purple));

    StaticText4 = MakeLabel(QStringLiteral("StaticText4"), QStringLiteral("Tensora"), this);
    StaticText4->setGeometry(103, 67, 81, 20);
    StaticText4->setFont(DialogFontOfPixelSize(13));
    StaticText4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetPaletteColour(*StaticText4, QPalette::WindowText, ToQColor(Colours::Purple));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(22, 94, 241, 2);

    StaticText1 = MakeLabel(QStringLiteral("StaticText1"), tr("Разработчик: %1").arg(DeveloperName()), this);
    StaticText1->setGeometry(29, 104, 227, 17);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetPaletteColour(*StaticText1, QPalette::WindowText, ToQColor(Colours::Green));

    Label3 = MakeLabel(QStringLiteral("Label3"), tr("Жду Ваших писем с замечаниями и предложениями по адресу:"), this);
    Label3->setGeometry(39, 129, 209, 27);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Without a frame and on the menu's background the field looks like a label, yet its address
    // can be selected and copied.
    Edit1->setGeometry(84, 157, 114, 18);
    Edit1->setFrame(false);
    // The field is the validator's parent and frees it.
    Edit1->setValidator(new LowerCaseValidator(Edit1));
    Edit1->setText(ContactAddress().toLower());
    SetPaletteColour(*Edit1, QPalette::Base, MenuBackground());
    SetPaletteColour(*Edit1, QPalette::Text, ToQColor(Colours::Blue));

    Label1 = MakeLabel(QStringLiteral("Label1"), tr("Версия 1.0 betta"), this);
    Label1->move(21, 185);
    // The version and date labels have no fixed box: they take the size of their text, so a longer
    // translation is not cut off.
    Label1->adjustSize();
    SetPaletteColour(*Label1, QPalette::WindowText, ToQColor(Colours::Green));

    Label2 = MakeLabel(QStringLiteral("Label2"), tr("сентябрь 2007 г."), this);
    Label2->move(21, 199);
    Label2->adjustSize();
    SetPaletteColour(*Label2, QPalette::WindowText, ToQColor(Colours::Green));

    BitBtn1 = new QPushButton(tr("ОК"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(185, 189, 75, 25);
    SetPaletteColour(*BitBtn1, QPalette::ButtonText, ToQColor(Colours::Black));
    // Otherwise the address field, created earlier, would be first in line for the focus.
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, &TfmAbout::BitBtn1Click);

    // Needs the fixed size set above. On a 1920 × 1080 screen at the origin the centre is (959,
    // 539) and the dialog's own is (139, 113), so the corner goes to (820, 426). A screen
    // elsewhere on the desktop brings its own offset in its geometry.
    if (const QScreen* area = screen()) move(area->geometry().center() - rect().center());
    // The dialog must therefore be created with new; the main window keeps it in a QPointer, which
    // becomes null once it is gone.
    FreeWhenClosed(*this);
}

// Closing ends the exec() in the main window's RunDialog, which then redraws.
void TfmAbout::BitBtn1Click() { close(); }

}  // namespace tensora
