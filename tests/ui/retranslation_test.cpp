/*
 * Checks that an open main window, with the windows, menus and actions it owns, changes language
 * in place. An echo translator puts "EN " before a source text, so the expected translation can be
 * computed from the Russian text alone. The main test collects readers for the shown texts while
 * Russian is on and calls the same readers again after the translator is installed and after it is
 * removed. The other tests cover views without a solution, the filters of the export dialog and a
 * message built from parts. init() opens the main window for each test, and cleanup() takes the
 * translator away before closing it.
 */
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <variant>

#include "tests/ui/window_test_support.h"
#include "ui/platform/file_dialogs.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/strength/strength_window.h"
#include "ui/teaching/solution_window.h"
#include "ui/un_more.h"
#include "ui/widgets/element_view.h"
#include "ui/widgets/lines_view.h"

using namespace tensora;

namespace {

// Translates every text, whatever its context, to "EN " and the source text.
class EchoTranslator final : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one without announcing a language change. SetEnglish() needs both the true result
    // and the announcement.
    bool isEmpty() const override { return false; }
    // Markers such as %1 pass through untouched and are filled after the translation, which the
    // test of file messages relies on.
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        // An empty source text stays empty instead of becoming a lone "EN ". Qt takes a null
        // result as "not found" and falls back to the source text, which is empty as well.
        if (sourceText == nullptr || *sourceText == '\0') return {};
        return QStringLiteral("EN ") + QString::fromUtf8(sourceText);
    }
};

// Has to build the same prefix as EchoTranslator::translate(), since the tests compare the two
// character by character.
QString English(const QString& russian) { return QStringLiteral("EN ") + russian; }

// Covers the block U+0400 to U+04FF. Greek letters such as σ (U+03C3) lie outside it, so a text of
// symbols and digits alone does not count as Russian.
bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; });
}

// One text the user sees, read again at each look.
struct ShownText {
    // Identifies the text in a failure message: class, object name and property, or the table's
    // name and the column number.
    QString where;
    // Holds only a guarded pointer to the object, so it may be called after the object is
    // destroyed.
    std::function<QString()> read;
};

// The property name is captured as a bare pointer and must outlive the reader; the callers pass
// string literals.
ShownText Property(QObject* object, const char* property) {
    const QString where = QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
                          object->objectName() + QLatin1Char('.') + QLatin1String(property);
    // If a language change made a widget anew, the old one would be gone and the reader would give
    // "<gone>". That equals neither the translated nor the unchanged text, so the test fails.
    return {where, [object = QPointer<QObject>(object), property] {
                return object ? object->property(property).toString() : QStringLiteral("<gone>");
            }};
}

// Every text of the window and of the windows, menus and actions it owns: titles, labels, group boxes, buttons,
// menus, actions, tooltips and table headers. The principal stresses of the strength check are written by the
// core, and left out.
QList<ShownText> TextsOf(QWidget& window) {
    // findChildren() returns descendants only, so the window's own title is added by hand.
    QList<ShownText> texts{Property(&window, "windowTitle")};
    // The search is recursive and an owned window is a child object of its owner, so its contents
    // are found too. Objects made after this call are missed, hence the views must be opened
    // first.
    for (QObject* object : window.findChildren<QObject*>()) {
        if (object->objectName() == QLatin1String("lbPrincipal")) continue;
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            // A widget without a tooltip does no harm: it reads as empty in both languages and
            // passes as an unchanged text.
            texts << Property(widget, "toolTip");
            if (widget->isWindow()) texts << Property(widget, "windowTitle");
        }
        if (qobject_cast<QLabel*>(object) != nullptr || qobject_cast<QAbstractButton*>(object) != nullptr ||
            qobject_cast<QAction*>(object) != nullptr) {
            texts << Property(object, "text");
        }
        if (qobject_cast<QGroupBox*>(object) != nullptr || qobject_cast<QMenu*>(object) != nullptr)
            texts << Property(object, "title");
        // An action without a tooltip of its own returns one derived from its text, so this
        // follows the text's translation.
        if (qobject_cast<QAction*>(object) != nullptr) texts << Property(object, "toolTip");
        if (auto* table = qobject_cast<QTableWidget*>(object)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                texts << ShownText{table->objectName() + QStringLiteral(" header ") + QString::number(column),
                                   [table = QPointer<QTableWidget>(table), column] {
                                       // The item is looked up at each read, so a replaced header
                                       // item is still read. The column must have one, as
                                       // horizontalHeaderItem() returns null otherwise.
                                       return table ? table->horizontalHeaderItem(column)->text()
                                                    : QStringLiteral("<gone>");
                                   }};
            }
        }
    }
    return texts;
}

// Keeps the order of the list, so two readings can be compared index by index.
QStringList Read(const QList<ShownText>& texts) {
    QStringList read;
    for (const ShownText& text : texts) read << text.read();
    return read;
}

// Answers the save dialog with a path and the filter the test names, and notes what the dialog offered.
class ChoosingDialogs final : public FileDialogs {
public:
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(QWidget*, const QString& shownCaption, const QString&, const QStringList& shownFilters,
                         QString* chosenFilter) override {
        caption = shownCaption;
        filters = shownFilters;
        // The choice is handed back as the offered, already translated text, so the exporter has
        // to recognise the format from that. value() gives an empty string for an index outside
        // the list.
        if (chosenFilter != nullptr) *chosenFilter = shownFilters.value(filterIndex);
        return path;
    }
    UnsavedAnswer AskToSave(QWidget*, const QString&) override { return UnsavedAnswer::Cancel; }
    ChangedFileAnswer AskToOverwrite(QWidget*) override { return ChangedFileAnswer::Cancel; }
    bool AskToReload(QWidget*) override { return false; }

    // Returned as it stands; no extension is added here.
    QString path;
    int filterIndex = 0;
    QString caption;
    QStringList filters;
};

}  // namespace

// The main window's texts and those of the windows and menus it owns follow a translator installed and removed
// while they are open, at once, without anything being made again.
class RetranslationTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // Installs or removes the translator and lets the windows take the change.
    void SetEnglish(bool english) {
        if (english) {
            // A failed QVERIFY here marks the test as failed but returns only from this helper,
            // not from the calling test.
            QVERIFY(QCoreApplication::installTranslator(&m_translator));
        } else {
            QCoreApplication::removeTranslator(&m_translator);
        }
        // Language change events are posted to the windows, so they arrive only when events are
        // processed. Without this call the texts read next could still be the old ones.
        QCoreApplication::processEvents();
    }
    // The element at α, the solution window, the strength check, the spatial state and the rosette, all open.
    void OpenEveryView() {
        // setChecked(true) keeps the view on if it is on already, where trigger() would toggle it.
        Find<QAction>("miElementView")->setChecked(true);
        Find<QAction>("miSolutionSteps")->trigger();
        Find<QAction>("miStrengthCheck")->trigger();
        Find<QAction>("miSpatialState")->trigger();
        Find<QAction>("miRosette")->trigger();
    }

    // The application keeps a bare pointer to an installed translator, so it lives as long as the
    // test object and cleanup() can still reach it.
    EchoTranslator m_translator;

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() {
        // A failed check ends a test at once, perhaps with English still on; without this the next
        // test would start in English.
        QCoreApplication::removeTranslator(&m_translator);
        CloseMainWindow(m_window, m_boxes);
    }

    // Reads the same readers in Russian, in English and in Russian again. The named texts, menus,
    // headers and turns are checked separately, so an object that TextsOf() failed to collect
    // cannot go unnoticed among them.
    void everyTextFollowsTheLanguage() {
        OpenEveryView();
        const QList<ShownText> texts = TextsOf(*m_window);
        const QStringList russian = Read(texts);

        // The texts the user meets first, one of each kind, by the object that shows them.
        struct Named {
            const char* object;
            const char* property;
            QString russian;
        };
        // The Russian texts are literals rather than readings of the window, so the first
        // comparison also fixes the source texts themselves.
        const QList<Named> named{
            {"GroupBox1", "title", QStringLiteral("Напряжения:")},
            {"BitBtn1", "text", QStringLiteral("Отрисовка !")},
            {"GroupBox2", "title", QStringLiteral("Результаты:")},
            {"Label10", "text", QStringLiteral("Масштаб:")},
            {"Label9", "text", QStringLiteral("Центр координат 0:")},
            {"Label5", "text", QStringLiteral("Координаты...")},
            {"miStrengthCheck", "text", QStringLiteral("Проверка прочности…")},
            {"miThreeCircles", "toolTip", QStringLiteral("Три круга Мора (σ3 = 0)")},
            {"N2", "text", QStringLiteral("О программе...")},
            {"N5", "text", QStringLiteral("Об авторе метода...")},
            {"miFitCircle", "text", QStringLiteral("Вписать круг")},
            {"miCopyPicture", "text", QStringLiteral("Копировать рисунок")},
            {"miNew", "text", QStringLiteral("Новый")},
            {"miSaveProtocol", "text", QStringLiteral("Сохранить протокол (PDF)…")},
            {"miPrint", "text", QStringLiteral("Печать…")},
            {"miElementView", "text", QStringLiteral("Элемент при угле α")},
            {"miTurnToShear", "text", QStringLiteral("Повернуть к площадкам τmax")},
            {"miAnimateAlfa", "text", QStringLiteral("Анимация поворота")},
            {"miPointLabels", "text", QStringLiteral("Подписи точек")},
            {"actionPointLabelsSymbols", "text", QStringLiteral("Обозначения")},
            {"StrengthWindow", "windowTitle", QStringLiteral("Проверка прочности")},
            {"SolutionWindow", "windowTitle", QStringLiteral("Решение по шагам")},
            {"miSpatialState", "text", QStringLiteral("Объёмное напряжённое состояние…")},
            {"SpatialWindow", "windowTitle", QStringLiteral("Объёмное напряжённое состояние — Tensora")},
            {"btFromPlaneState", "text", QStringLiteral("Из плоского состояния")},
            {"cbGivenStrains", "text", QStringLiteral("Задать деформации (напряжения — по закону Гука)")},
            {"miRosette", "text", QStringLiteral("Тензорозетка…")},
            {"RosetteWindow", "windowTitle", QStringLiteral("Тензорозетка — Tensora")},
            {"btToMainWindow", "text", QStringLiteral("В основное окно")},
        };
        // Looks each object up by name on every call, whereas the readers in texts hold on to the
        // objects found at the start.
        const auto namedTexts = [&] {
            QStringList read;
            for (const Named& text : named) read << Find<QObject>(text.object)->property(text.property).toString();
            return read;
        };
        const auto menuBar = [&] {
            QStringList titles;
            for (const QAction* action : m_window->menuBar()->actions()) titles << action->text();
            return titles;
        };
        const auto header = [&] {
            auto* table = FindChild<QTableWidget>(*Find<StrengthWindow>("StrengthWindow"), "twTheories");
            QStringList titles;
            for (int column = 0; column < table->columnCount(); ++column)
                titles << table->horizontalHeaderItem(column)->text();
            return titles;
        };
        const auto elementMenu = [&] {
            QStringList actions;
            for (const QAction* action : Find<QMenu>("pmElement")->actions()) actions << action->text();
            return actions;
        };
        QStringList namedRussian;
        for (const Named& text : named) namedRussian << text.russian;
        QCOMPARE(namedTexts(), namedRussian);
        const QStringList menus{QStringLiteral("Файл"),   QStringLiteral("Правка"), QStringLiteral("Настройки"),
                                QStringLiteral("Анализ"), QStringLiteral("Вид"),    QStringLiteral("Справка"),
                                QStringLiteral("Выход")};
        QCOMPARE(menuBar(), menus);
        const QStringList columns{QStringLiteral("Теория"),           QStringLiteral("Формула"),
                                  QStringLiteral("σэкв, МПа"),        QStringLiteral("[σ], МПа"),
                                  QStringLiteral("Использование, %"), QStringLiteral("n"),
                                  QStringLiteral("Условие прочности")};
        QCOMPARE(header(), columns);
        const QStringList turns{QStringLiteral("Повернуть к главным площадкам"),
                                QStringLiteral("Повернуть к площадкам τmax"), QStringLiteral("Анимация поворота")};
        QCOMPARE(elementMenu(), turns);
        // The title's own entry in texts does not change with the language either, so it can pass
        // the loop below only if it has no Cyrillic letter.
        const QString title = m_window->windowTitle();

        SetEnglish(true);
        const QStringList english = Read(texts);
        QStringList untranslated;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Demands exactly one prefix in front of the whole text. A label joined from two
            // translated parts would read "EN a: EN b" instead of "EN a: b" and be reported.
            const bool translated = english[i] == English(russian[i]);
            // An unchanged text is accepted only without Cyrillic letters: "10" passes, "Масштаб:"
            // left in Russian does not.
            const bool kept = english[i] == russian[i] && !HasCyrillic(russian[i]);
            if (!translated && !kept) untranslated << texts[i].where + QStringLiteral(": ") + english[i];
        }
        // Reports all the offending texts in one failure, one to a line, instead of stopping at
        // the first.
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
        QStringList expected;
        for (const QString& text : namedRussian) expected << English(text);
        QCOMPARE(namedTexts(), expected);
        expected.clear();
        for (const QString& text : menus) expected << English(text);
        QCOMPARE(menuBar(), expected);
        expected.clear();
        for (const QString& text : columns) expected << English(text);
        QCOMPARE(header(), expected);
        expected.clear();
        for (const QString& text : turns) expected << English(text);
        QCOMPARE(elementMenu(), expected);
        // A name, in every language.
        QCOMPARE(m_window->windowTitle(), title);

        SetEnglish(false);
        // A view that built its new text on the one it was showing, not on the source, would still
        // have "EN " in it here.
        QCOMPARE(Read(texts), russian);
        QCOMPARE(menuBar(), menus);
    }

    // Without a solution the views say so in the new language; the failure, already shown and kept quiet, shows
    // no box again.
    void notesWithoutSolutionFollowTheLanguage() {
        // Set before the edit and cleared right after it, so FormActivate() is called from the
        // callback only while the failing edit is handled.
        m_boxes.whileOpen = [&] { m_window->FormActivate(); };
        Find<QLineEdit>("edSigmaX")->setText(QStringLiteral("abc"));
        m_boxes.whileOpen = nullptr;
        // The edit and the activation during it together may give one error only.
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        OpenEveryView();
        // These pointers are taken once and used through both switches, so the same three objects
        // have to change their texts in place.
        auto* element = Find<ElementView>("ElementView");
        auto* solution = Find<LinesView>("teSolution");
        auto* message = Find<QLabel>("lbMessage");
        const QString none = QStringLiteral("нет решения");
        QCOMPARE(element->Note(), none);
        QCOMPARE(solution->Lines(), QStringList{none});
        QCOMPARE(message->text(), none);

        SetEnglish(true);
        QCOMPARE(element->Note(), English(none));
        QCOMPARE(solution->Lines(), QStringList{English(none)});
        QCOMPARE(message->text(), English(none));

        SetEnglish(false);
        QCOMPARE(element->Note(), none);
        QCOMPARE(solution->Lines(), QStringList{none});
        QCOMPARE(message->text(), none);
        // cleanup() checks that no box came up.
    }

    // The export's dialog offers the filters in the language of the moment, and the chosen one still names the
    // format written.
    void exportTakesTheTranslatedFilters() {
        const QTemporaryDir folder;
        ChoosingDialogs dialogs;
        // Given without an extension, while the file looked for below is circle.svg: the ending
        // has to come from the chosen filter.
        dialogs.path = folder.filePath(QStringLiteral("circle"));
        dialogs.filterIndex = 1;
        SetFileDialogs(&dialogs);
        SetEnglish(true);
        Find<QAction>("miExportPicture")->trigger();
        // Undone before the first check, because a failing QCOMPARE returns at once and would
        // leave the pointer aimed at a destroyed local object.
        SetFileDialogs(nullptr);
        QCOMPARE(dialogs.caption, English(QStringLiteral("Экспорт рисунка")));
        QCOMPARE(dialogs.filters, (QStringList{English(QStringLiteral("Рисунок PNG (*.png)")),
                                               English(QStringLiteral("Рисунок SVG (*.svg)")),
                                               English(QStringLiteral("Документ PDF (*.pdf)"))}));
        QFile svg(folder.filePath(QStringLiteral("circle.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // The name alone would not prove the format; the tag shows that SVG was written under it.
        QVERIFY(svg.readAll().contains("<svg"));
    }

    // A file's message is put together from translated parts, the values in their places.
    void fileMessagesAreTranslatedWithTheirValues() {
        SetEnglish(true);
        // "[]" is valid JSON but an array, so reading fails on the top-level type. The file name
        // itself contains "%1": filling the message with one arg() call after another would put
        // the second value inside the name.
        const auto read = CalculationJson::Read(QByteArrayLiteral("[]"), U',', QStringLiteral("%1.tensora"));
        // std::get throws if Read() returned a calculation instead of a problem, which also fails
        // the test. The two "EN " show that the frame and the reason are translated apart.
        QCOMPARE(std::get<FileProblem>(read).message,
                 QStringLiteral("EN Файл «%1.tensora» повреждён: EN на верхнем уровне ожидается объект JSON."));
    }
};

// Creates the QApplication that widgets need. The .moc is included below because a class with
// Q_OBJECT is defined in a .cpp.
QTEST_MAIN(RetranslationTest)
#include "retranslation_test.moc"
