/*
 * Shows a fixed biographical note in a scrolling text field with a button that closes the dialog.
 * The note is a constant marked for translation and is looked up when the constructor fills the
 * field, so each opening uses the language current at that moment.
 */
#include "ui/un_about_Mohr.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/dialog_window_flags.h"
#include "ui/output/default_look.h"

namespace tensora {
namespace {

// Twenty lines of at most 48 characters: the name, a rule, then the biography.
constexpr const char* kNote = QT_TRANSLATE_NOOP("tensora::TfmAboutMohr",
                                                "Христиан Отто Мор (Christian Otto Mohr)\n"
                                                "----------------------------\n"
                                                "Родился 8 октября 1835 г. в Вессельбурене\n"
                                                "(Гольштейн), умер 2 октября 1918 г.\n"
                                                "в Дрездене.\n"
                                                "Немецкий учёный в области строительной\n"
                                                "механики и сопротивления материалов.\n"
                                                "Учился в Политехнической школе в Ганновере,\n"
                                                "работал инженером на железных дорогах.\n"
                                                "С 1868 г. — профессор политехникума\n"
                                                "в Штутгарте, с 1873 г. — политехникума\n"
                                                "в Дрездене.\n"
                                                "Автор теории прочности и графического метода\n"
                                                "определения напряжений при сложном\n"
                                                "напряжённом состоянии (круг Мора, 1882 г.).\n"
                                                "Развил теорию линий влияния, метод сил\n"
                                                "для расчёта статически неопределимых систем,\n"
                                                "вывел уравнение трёх моментов для\n"
                                                "неразрезных балок и предложил графическое\n"
                                                "построение упругой линии.");

}  // namespace

TfmAboutMohr::TfmAboutMohr(QWidget* parent) : QDialog(parent, kDialogWithCloseBoxOnly) {
    setObjectName(QStringLiteral("fmAboutMohr"));
    setWindowTitle(tr("Об авторе метода"));
    setFont(DialogFont());
    setFixedSize(420, 272);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(11, 9, 400, 208);
    // Courier New advances 0.6 of its size, about 7.8 pixels here, so a line of 48 characters
    // takes about 375 of the field's 400 pixels and leaves room for the scroll bar.
    Memo1->setFont(FontOfPixelSize(QStringLiteral("Courier New"), 13));
    // Twenty lines of 13 pixels need at least 260, more than the field's height of 208.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The note carries its own line breaks; a translated line that is too long scrolls sideways
    // instead of breaking again.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The lookup uses this class's full name as its context, which must stay equal to the one
    // given at kNote, or the note appears untranslated.
    Memo1->setPlainText(tr(kNote));

    BitBtn1 = new QPushButton(tr("ОК"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(326, 232, 76, 25);
    // Keeps the focus off the text field, so that Space presses the button at once.
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, &TfmAboutMohr::BitBtn1Click);

    // Relies on the size fixed above: on a 1920 × 1080 screen at the origin the corner is (959 -
    // 209, 539 - 135), that is (750, 404).
    if (const QScreen* area = screen()) move(area->geometry().center() - rect().center());
    FreeWhenClosed(*this);
}

void TfmAboutMohr::BitBtn1Click() { close(); }

}  // namespace tensora
