#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "app/interface_translation.h"
#include "ui/font_choice.h"
#include "ui/platform/message_boxes.h"
#include "ui/qtcore/application_title.h"
#include "ui/un_more.h"
#include "ui/un_options.h"

using namespace tensora;

namespace {

// The texts of a menu's commands as the user reads them, without the shortcuts Qt may write after a tab.
QStringList CommandTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

// The commands of the context menu that a right click on widget opens, read while it is open and then closed.
QStringList ContextMenuOf(QWidget* widget) {
    if (widget == nullptr) qFatal("no such field");
    QStringList texts;
    const auto readOpenMenu = [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = CommandTexts(*menu);
            menu->close();
        }
    };
    // A spin field's menu holds the click until it closes, so it is read from the event loop; a line edit's
    // pops up and lets the click return.
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, readOpenMenu);
    whileOpen.start(0);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &click);
    readOpenMenu();
    return texts;
}

// The title and the buttons of the modal box that show opens, read and then answered with its first button.
struct SeenBox {
    QString title;
    QStringList buttons;
};

template <typename Show>
SeenBox LookAtTheBox(Show show) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.title = box->windowTitle();
        for (const QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        box->buttons().first()->click();
    });
    show();
    return seen;
}

// Fails the test at any box, for as long as it lives.
class NoBoxes final : public MessageBoxes {
public:
    NoBoxes() { SetMessageBoxes(this); }
    ~NoBoxes() override { SetMessageBoxes(nullptr); }
    void ShowError(QWidget*, const QString& message) override { QFAIL(qPrintable(message)); }
    void ShowInformation(QWidget*, const QString& text) override { QFAIL(qPrintable(text)); }
};

class FixedFontTarget final : public FontTarget {
public:
    FontChoice CurrentFont() const override { return {}; }
    void ApplyFont(const FontChoice&) override {}
};

const QStringList kLineEditCommands{QStringLiteral("&Отменить действие"), QStringLiteral("&Повторить действие"),
                                    QStringLiteral("&Вырезать"),          QStringLiteral("&Копировать"),
                                    QStringLiteral("В&ставить"),          QStringLiteral("Удалить"),
                                    QStringLiteral("Выделить всё")};

}  // namespace

class QtTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(ShowInterfaceIn(InterfaceLanguage::Russian), ShownLanguage::Russian); }

    void lineEditMenuIsInRussian() {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QCOMPARE(CommandTexts(*menu), kLineEditCommands);
    }

    void fieldsOfTheMainWindowHaveRussianMenus() {
        const NoBoxes noBoxes;
        TForm1 window;
        window.show();
        QCOMPARE(ContextMenuOf(window.findChild<QWidget*>(QStringLiteral("edSigmaX"))), kLineEditCommands);
        // The spin field's own "Select All" has a mnemonic; its steps follow the edit commands.
        QStringList spinCommands = kLineEditCommands;
        spinCommands.last() = QStringLiteral("&Выделить всё");
        spinCommands << QStringLiteral("Шаг вв&ерх") << QStringLiteral("Шаг вн&из");
        QCOMPARE(ContextMenuOf(window.findChild<QWidget*>(QStringLiteral("seCenterX"))), spinCommands);
    }

    // Texts the program sets itself stay as they are, English ones included.
    void programsOwnTextsStay() {
        const SeenBox error = LookAtTheBox([] { CurrentMessageBoxes().ShowError(nullptr, QStringLiteral("x")); });
        QCOMPARE(error.title, ApplicationTitle());
        QCOMPARE(error.buttons, QStringList{QStringLiteral("OK")});
        const SeenBox information =
            LookAtTheBox([] { CurrentMessageBoxes().ShowInformation(nullptr, QStringLiteral("x")); });
        QCOMPARE(information.title, QStringLiteral("Information"));
        QCOMPARE(information.buttons, QStringList{QStringLiteral("OK")});

        DisplaySettings settings;
        FixedFontTarget diagramFont;
        FixedFontTarget reportFont;
        const std::unique_ptr<TfmOptions> options(new TfmOptions(settings, diagramFont, reportFont));
        QCOMPARE(options->BitBtn2->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
