/*
 * Looks for Russian text left in the English interface by walking the widgets, menus and actions
 * of the main window and the dialogs and collecting what they show. The walk also counts the texts
 * it reads, so that one which reached nothing cannot pass as a success. Each test gets a newly
 * opened main window, and the cleanup returns the language to Russian before closing it, because
 * the language is not tied to the window and would carry over to the next test. Further tests
 * compare label positions in both languages and the choice of language from the system's list.
 */
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/interface_translation.h"
#include "tests/ui/window_test_support.h"
#include "ui/font_dialog.h"
#include "ui/problem_sets/problem_set_dialog.h"
#include "ui/qtcore/core_translation.h"
#include "ui/un_about.h"
#include "ui/un_about_Mohr.h"
#include "ui/un_options.h"
#include "ui/widgets/element_view.h"
#include "ui/widgets/lines_view.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;

Q_DECLARE_METATYPE(tensora::InterfaceLanguage)

namespace {

// Stands in where the options dialog wants a font target: it reports a default font and ignores
// what is applied.
class NoFont final : public FontTarget {
public:
    FontChoice CurrentFont() const override { return {}; }
    void ApplyFont(const FontChoice&) override {}
};

// The one text that stays as it was set when the program was built.
bool Exempt(const QString& text) { return text.contains(DeveloperName()); }

// Every text a person can see in the widget and its children, with where it was found.
class TextWalk {
public:
    void Widget(const QWidget& root) {
        // Roots are remembered, so a menu that several actions lead to is walked as a root once
        // and the recursion through submenus ends.
        if (m_walked.contains(&root)) return;
        m_walked.insert(&root);
        // Only the root's window title is read; a child window's title is seen when that window is
        // itself walked as a root.
        Add(root.windowTitle(), root, "title");
        QList<const QWidget*> widgets{&root};
        for (const QWidget* child : root.findChildren<QWidget*>()) widgets << child;
        for (const QWidget* widget : widgets) {
            Add(widget->toolTip(), *widget, "tooltip");
            Add(widget->statusTip(), *widget, "status tip");
            if (const auto* label = qobject_cast<const QLabel*>(widget)) Add(label->text(), *widget, "label");
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                Add(button->text(), *widget, "button");
            if (const auto* box = qobject_cast<const QGroupBox*>(widget)) Add(box->title(), *widget, "group");
            if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
                Add(field->text(), *widget, "field");
                Add(field->placeholderText(), *widget, "placeholder");
            }
            if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
                // Every item is read, not just the current one, since the others show when the
                // list drops down.
                for (int i = 0; i < combo->count(); ++i) Add(combo->itemText(i), *widget, "combo item");
            }
            if (const auto* text = qobject_cast<const QTextEdit*>(widget)) Add(text->toPlainText(), *widget, "text");
            if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
                Add(text->toPlainText(), *widget, "text");
            if (const auto* menu = qobject_cast<const QMenu*>(widget)) Add(menu->title(), *widget, "menu");
            if (const auto* table = qobject_cast<const QTableWidget*>(widget)) Table(*table);
            // This view and the two after it have their own sources of text, which are read from
            // their lines, their drawing and the window's last outcome.
            if (const auto* lines = qobject_cast<const LinesView*>(widget))
                Add(lines->Lines().join(u'\n'), *widget, "line");
            if (const auto* element = qobject_cast<const ElementView*>(widget)) Element(*element);
            if (const auto* area = qobject_cast<const PaintArea*>(widget)) Diagram(*area);
        }
        // Actions are not widgets, so the loop above misses them. An action without a tooltip of
        // its own returns one made from its text, which is then checked and counted too.
        for (const QAction* action : root.findChildren<QAction*>()) {
            Add(action->text(), root, "action " + action->objectName().toStdString());
            Add(action->toolTip(), root, "action tooltip " + action->objectName().toStdString());
            if (action->menu() != nullptr) Widget(*action->menu());
        }
    }

    QStringList found;
    // Counts the non-empty texts, exempt ones included; callers use it to tell a clean result from
    // a walk that found nothing to read.
    int texts = 0;

private:
    QSet<const QWidget*> m_walked;

    void Add(const QString& text, const QObject& where, const std::string& kind) {
        if (text.isEmpty()) return;
        ++texts;
        // Static, so the pattern is built once for all texts. It covers the Unicode block
        // Cyrillic, and a single such letter anywhere in a text is enough for a match.
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        if (cyrillic.match(text).hasMatch() && !Exempt(text)) {
            // The three strings go in with one call, so a "%1" inside the found text is not taken
            // for a placeholder.
            found << QStringLiteral("%1 (%2 of %3)").arg(text, QString::fromStdString(kind), where.objectName());
        }
    }
    void Table(const QTableWidget& table) {
        for (int column = 0; column < table.columnCount(); ++column) {
            // A column without a header item and a cell without an item give null and are passed
            // over.
            if (const QTableWidgetItem* header = table.horizontalHeaderItem(column))
                Add(header->text(), table, "table header");
            for (int row = 0; row < table.rowCount(); ++row) {
                if (const QTableWidgetItem* item = table.item(row, column)) Add(item->text(), table, "cell");
            }
        }
    }
    void Element(const ElementView& view) {
        // The note is read before the test for a drawing, so it is checked even when the view has
        // none.
        Add(view.Note(), view, "element note");
        if (!view.Drawing()) return;
        for (const ElementLabel& label : view.Drawing()->labels)
            Add(QString::fromStdString(label.text), view, "element label");
    }
    // The area must stand in a TForm1, because its texts come from that window's session.
    void Diagram(const PaintArea& area) {
        // The operations the paint area shows: its window's last outcome.
        for (const DrawOp& op : qobject_cast<const TForm1*>(area.window())->Session().Outcome().drawing) {
            if (op.kind == DrawOp::Kind::Text) Add(QString::fromStdString(op.text), area, "diagram text");
        }
    }
};

}  // namespace

// The interface in English: no Cyrillic letter anywhere a person looks, switched at run time without a restart;
// back in Russian, the Russian texts again.
class EnglishInterfaceTest : public QObject {
    Q_OBJECT

private:
    RecordingBoxes m_boxes;
    std::unique_ptr<TForm1> m_window;

    // Goes through the action by its object name, so the same slots run as when the user picks the
    // menu item.
    void Trigger(const char* action) { FindChild<QAction>(*m_window, action)->trigger(); }
    // Every window the program has, made as the user makes them.
    void OpenEverything() {
        Trigger("miStrengthCheck");
        Trigger("miSelfCheck");
        Trigger("miSolutionSteps");
        Trigger("miElementView");
        Trigger("miThreeCircles");
    }
    QStringList CyrillicTexts() {
        TextWalk walk;
        walk.Widget(*m_window);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The main window has been walked already. Hidden windows are left out, since nobody
            // sees their texts.
            if (window != m_window.get() && window->isVisible()) walk.Widget(*window);
        }
        // A floor against an empty success: if the windows did not open or the walk broke, there
        // would be no Cyrillic to find either. qFatal stops the whole run.
        if (walk.texts < 100) qFatal("the walk found only %d texts", walk.texts);
        return walk.found;
    }

private slots:
    // As the program does at start.
    void initTestCase() { InstallCoreTranslation(); }
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() {
        // Runs after a failed test as well, so a test that stops halfway in English does not
        // change the start of the next one.
        ShowInterfaceIn(InterfaceLanguage::Russian);
        CloseMainWindow(m_window, m_boxes);
    }

    void everythingShowsInEnglish() {
        QCOMPARE(ShowInterfaceIn(InterfaceLanguage::English), ShownLanguage::English);
        OpenEverything();
        // Lets events still in the queue reach the windows before their texts are read.
        QCoreApplication::processEvents();
        const QStringList cyrillic = CyrillicTexts();
        QVERIFY2(cyrillic.isEmpty(), qPrintable(cyrillic.join(u'\n')));
        // Having no Cyrillic does not prove a translation is in place, so one known English text
        // is checked too.
        QCOMPARE(m_window->menuBar()->actions().first()->text(), QStringLiteral("File"));
    }

    void dialogsShowInEnglish() {
        // The switch comes before the dialogs are made, so this tests the texts they are built
        // with, not a change while they are open.
        ShowInterfaceIn(InterfaceLanguage::English);
        DisplaySettings settings = DefaultDisplaySettings;
        NoFont diagramFont, reportFont;
        TfmOptions options(settings, diagramFont, reportFont);
        TfmAbout about;
        TfmAboutMohr aboutMohr;
        FontDialog fontDialog(FontChoice{QFont(QStringLiteral("Arial")), Qt::black});
        ProblemSetDialog problemSets(nullptr);
        for (QDialog* dialog :
             std::initializer_list<QDialog*>{&options, &about, &aboutMohr, &fontDialog, &problemSets}) {
            // The dialogs are local variables, so closing one must not delete it.
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
            // A new walk for each dialog makes its count speak for that dialog alone. The dialogs
            // are never shown, so CyrillicTexts would pass them over.
            TextWalk walk;
            walk.Widget(*dialog);
            QVERIFY2(walk.texts > 0, qPrintable(dialog->objectName()));
            QVERIFY2(walk.found.isEmpty(), qPrintable(walk.found.join(u'\n')));
        }
    }

    // The choice takes effect at once in the open windows, the report and the diagram included, and back.
    void languageSwitchesWhileTheWindowIsOpen() {
        // The windows open in Russian and stay open, so they have to replace texts they already
        // show.
        OpenEverything();
        const QStringList russianReport = ReportLines(*m_window);
        ShowInterfaceIn(InterfaceLanguage::English);
        QCoreApplication::processEvents();
        const QStringList cyrillic = CyrillicTexts();
        QVERIFY2(cyrillic.isEmpty(), qPrintable(cyrillic.join(u'\n')));
        QVERIFY(ReportLines(*m_window) != russianReport);
        ShowInterfaceIn(InterfaceLanguage::Russian);
        QCoreApplication::processEvents();
        // The report must come back line for line, which also shows that switching leaves the
        // calculation as it was.
        QCOMPARE(ReportLines(*m_window), russianReport);
        QCOMPARE(m_window->menuBar()->actions().first()->text(), QStringLiteral("Файл"));
        VerifyNoUnexpectedBoxes(m_boxes);
    }

    // The main window's labels stand at fixed places: in every language the program ships, each ends before the
    // control that follows it on its row.
    void labelsEndBeforeTheirControls_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::newRow("Russian") << InterfaceLanguage::Russian;
        QTest::newRow("English") << InterfaceLanguage::English;
    }
    void labelsEndBeforeTheirControls() {
        QFETCH(InterfaceLanguage, language);
        ShowInterfaceIn(language);
        QCoreApplication::processEvents();
        // Each pair is a label and its right-hand neighbour. Label6 and Label2 occur on both sides
        // because they stand between another label and a field.
        const std::pair<const char*, const char*> rows[] = {
            {"Label1", "edSigmaX"},  {"Label4", "edSigmaY"}, {"Label3", "edTauYX"},  {"Label11", "edAlfa"},
            {"Label10", "Label6"},   {"Label6", "EdScaleX"}, {"Label7", "EdScaleY"}, {"Label9", "Label2"},
            {"Label2", "seCenterX"}, {"Label8", "seCenterY"}};
        for (const auto& [labelName, nextName] : rows) {
            const QWidget* label = FindChild<QLabel>(*m_window, labelName);
            const QWidget* next = FindChild<QWidget>(*m_window, nextName);
            // A widget's geometry is relative to its parent, so the two edges can be compared only
            // under the same parent.
            QCOMPARE(label->parentWidget(), next->parentWidget());
            // QRect's right edge is left + width − 1: a label at 10 with width 50 ends at 59, so
            // its neighbour may begin at 60 at the earliest.
            QVERIFY2(label->geometry().right() < next->geometry().left(),
                     qPrintable(QStringLiteral("%1 «%2» ends at %3, %4 begins at %5")
                                    .arg(QLatin1String(labelName), qobject_cast<const QLabel*>(label)->text())
                                    .arg(label->geometry().right())
                                    .arg(QLatin1String(nextName))
                                    .arg(next->geometry().left())));
        }
    }

    void systemChoiceFollowsTheFirstInterfaceLanguage() {
        // Fixes the choice to System, so the cases below differ only in the list of languages.
        const auto shown = [](const QStringList& languages) {
            return InterfaceLanguages::Shown(InterfaceLanguage::System, languages);
        };
        QCOMPARE(shown({"en-US", "en"}), ShownLanguage::English);
        QCOMPARE(shown({"en"}), ShownLanguage::English);
        // Only the first entry decides: English in second place does not count. Another language,
        // "C" and an empty list all give Russian.
        QCOMPARE(shown({"ru-RU", "en-US"}), ShownLanguage::Russian);
        QCOMPARE(shown({"de-DE"}), ShownLanguage::Russian);
        QCOMPARE(shown({"C"}), ShownLanguage::Russian);
        QCOMPARE(shown({}), ShownLanguage::Russian);
        // An explicit choice wins over the system's list, in both directions.
        QCOMPARE(InterfaceLanguages::Shown(InterfaceLanguage::English, {"ru-RU"}), ShownLanguage::English);
        QCOMPARE(InterfaceLanguages::Shown(InterfaceLanguage::Russian, {"en-US"}), ShownLanguage::Russian);
    }
};

QTEST_MAIN(EnglishInterfaceTest)
#include "english_interface_test.moc"
