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
#include "ui/qt_colours.h"
#include "ui/ui_fonts.h"

namespace tensora {
namespace {

// Whatever is typed or pasted into the address field becomes lower case.
class LowerCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toLower();
        return Acceptable;
    }
};

void SetTextColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
}

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QFont DialogFontOfPixelSize(int pixelSize) {
    QFont font = DialogFont();
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QString DeveloperName() { return QString::fromUtf8(TENSORA_DEVELOPER_NAME); }

QString ContactAddress() { return QString::fromUtf8(TENSORA_CONTACT_ADDRESS); }

TfmAbout::TfmAbout(QWidget* parent)
    : QDialog(parent, kDialogWithCloseBoxOnly) {
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("О программе..."));
    setFont(DialogFont());
    setFixedSize(280, 228);

    // The title lines and the developer line are centred in their boxes, which are centred in the window.
    StaticText3 = MakeLabel(QStringLiteral("StaticText3"), QStringLiteral("Tensora"), this);
    StaticText3->setGeometry(64, 24, 157, 41);
    StaticText3->setFont(DialogFontOfPixelSize(32));
    StaticText3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(StaticText3, QPalette::WindowText, Colours::Purple);

    StaticText4 = MakeLabel(QStringLiteral("StaticText4"), QStringLiteral("Tensora"), this);
    StaticText4->setGeometry(103, 67, 81, 20);
    StaticText4->setFont(DialogFontOfPixelSize(13));
    StaticText4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(StaticText4, QPalette::WindowText, Colours::Purple);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(22, 94, 241, 2);

    StaticText1 = MakeLabel(QStringLiteral("StaticText1"), QStringLiteral("Разработчик: ") + DeveloperName(), this);
    StaticText1->setGeometry(29, 104, 227, 17);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(StaticText1, QPalette::WindowText, Colours::Green);

    Label3 = MakeLabel(QStringLiteral("Label3"),
                       QStringLiteral("Жду Ваших писем с замечаниями и предложениями по адресу:"), this);
    Label3->setGeometry(39, 129, 209, 27);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(84, 157, 114, 18);
    Edit1->setFrame(false);
    Edit1->setValidator(new LowerCaseValidator(Edit1));
    Edit1->setText(ContactAddress().toLower());
    QPalette editPalette = Edit1->palette();
    editPalette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    editPalette.setColor(QPalette::Text, ToQColor(Colours::Blue));
    Edit1->setPalette(editPalette);

    Label1 = MakeLabel(QStringLiteral("Label1"), QStringLiteral("Версия 1.0 betta"), this);
    Label1->move(21, 185);
    Label1->adjustSize();
    SetTextColour(Label1, QPalette::WindowText, Colours::Green);

    Label2 = MakeLabel(QStringLiteral("Label2"), QStringLiteral("сентябрь 2007 г."), this);
    Label2->move(21, 199);
    Label2->adjustSize();
    SetTextColour(Label2, QPalette::WindowText, Colours::Green);

    BitBtn1 = new QPushButton(QStringLiteral("ОК"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(185, 189, 75, 25);
    SetTextColour(BitBtn1, QPalette::ButtonText, Colours::Black);
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, &TfmAbout::BitBtn1Click);

    if (const QScreen* area = screen()) move(area->geometry().center() - rect().center());
    FormClose();
}

void TfmAbout::BitBtn1Click() { close(); }

// The dialog frees itself whichever way it closes: Qt asks for this before the close, since a dialog
// that ends through done() is closed without a close event reaching it.
void TfmAbout::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

}  // namespace tensora
