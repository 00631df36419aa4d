#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "core/colours.h"
#include "ui/widgets/report_pane.h"

using namespace tensora;

namespace {

using Lines = std::vector<ReportLine>;

// What the pane shows and keeps: each block with its pieces of text and their colours, and the
// colour a block keeps for text typed into it when empty.
QStringList Contents(const QTextEdit& pane) {
    QStringList blocks;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        QString shown = block.charFormat().foreground().color().name() + ":";
        for (QTextBlock::iterator piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            shown += QStringLiteral(" [%1 %2 %3]")
                         .arg(piece.fragment().text(), format.foreground().color().name())
                         .arg(format.properties().size());
        }
        blocks << shown;
    }
    return blocks;
}

Lines Report(const QString& firstValue, Colour second = Colours::Red) {
    return {{"Given:", Colours::Green},   {("SigmaX = " + firstValue).toStdString(), Colours::Green},
            {"", Colours::Green},         {"Extremes:", second},
            {"SigmaMax = 352,8", second}, {"", Colours::Black},
            {"end", Colours::Purple}};
}

}  // namespace

class ReportPaneTest : public QObject {
    Q_OBJECT

private slots:
    // A pane that already shows a report of the same length gets only the lines that differ; it must
    // end up exactly as a pane written afresh, whatever the earlier report or the user did to it.
    void rewriteEndsAsAFreshWrite_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("same report") << 0;
        QTest::newRow("one value changed") << 1;
        QTest::newRow("colours changed") << 2;
        QTest::newRow("text typed into a line") << 3;
        QTest::newRow("a line typed in another colour") << 4;
        QTest::newRow("a line split by the user") << 5;
        QTest::newRow("pane emptied") << 6;
        QTest::newRow("a longer earlier report") << 7;
    }
    void rewriteEndsAsAFreshWrite() {
        QFETCH(int, change);
        QTextEdit pane;
        pane.resize(200, 60);
        WriteReportLines(pane, Report("300"));
        QTextCursor user(pane.document());
        switch (change) {
        case 3:
            user.movePosition(QTextCursor::NextBlock);
            user.movePosition(QTextCursor::EndOfBlock);
            user.insertText(QStringLiteral("5"));
            break;
        case 4: {
            user.movePosition(QTextCursor::End);
            QTextCharFormat blue;
            blue.setForeground(QColor(0, 0, 255));
            user.insertText(QStringLiteral("x"), blue);
            break;
        }
        case 5:
            user.movePosition(QTextCursor::NextBlock);
            user.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
            user.insertBlock();
            break;
        case 6: pane.clear(); break;
        case 7: {
            Lines longer = Report("300");
            longer.push_back({"more", Colours::Blue});
            WriteReportLines(pane, longer);
            break;
        }
        default: break;
        }
        const Lines next = change == 2 ? Report("300", Colours::Blue) : Report(change == 0 ? "300" : "3005");
        WriteReportLines(pane, next);

        QTextEdit fresh;
        fresh.resize(200, 60);
        WriteReportLines(fresh, next);
        QCOMPARE(Contents(pane), Contents(fresh));
        QCOMPARE(pane.toPlainText(), fresh.toPlainText());
    }

    // An empty line carries its own colour (the colour changes come before the empty lines), so text
    // typed into it takes that colour, after a fresh write as after a rewrite.
    void textTypedIntoAnEmptyLineTakesItsColour_data() {
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("fresh write") << false;
        QTest::newRow("rewrite") << true;
    }
    void textTypedIntoAnEmptyLineTakesItsColour() {
        QFETCH(bool, rewritten);
        QTextEdit pane;
        pane.resize(200, 60);
        const Lines report = Report("300");
        WriteReportLines(pane, rewritten ? Report("3005") : report);
        if (rewritten) WriteReportLines(pane, report);
        for (std::size_t i = 0; i < report.size(); ++i) {
            const QColor colour(report[i].colour.red, report[i].colour.green, report[i].colour.blue);
            QCOMPARE(pane.document()->findBlockByNumber(int(i)).charFormat().foreground().color(), colour);
        }
        QTextCursor emptyBlackLine(pane.document()->findBlockByNumber(5));
        pane.setTextCursor(emptyBlackLine);
        QTest::keyClicks(&pane, QStringLiteral("x"));
        const QTextBlock typed = pane.document()->findBlockByNumber(5);
        QCOMPARE(typed.text(), QStringLiteral("x"));
        QCOMPARE(typed.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 0));
    }

    // After a rewrite the cursor stands at the end and the view at the top, as after the first write;
    // undo cannot bring back a report that mixes two calculations.
    void rewriteLeavesCursorAtEndAndViewAtTop() {
        QTextEdit pane;
        pane.resize(120, 40);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        WriteReportLines(pane, Report("300"));
        pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
        QVERIFY(pane.verticalScrollBar()->value() > 0);
        QTextCursor middle(pane.document());
        middle.movePosition(QTextCursor::NextBlock);
        pane.setTextCursor(middle);

        WriteReportLines(pane, Report("3005"));
        QCOMPARE(pane.textCursor().position(), pane.document()->characterCount() - 1);
        QVERIFY(!pane.textCursor().hasSelection());
        QCOMPARE(pane.verticalScrollBar()->value(), 0);
        pane.undo();
        QCOMPARE(pane.document()->findBlockByNumber(1).text(), QStringLiteral("SigmaX = 3005"));
        QCOMPARE(pane.document()->findBlockByNumber(4).text(), QStringLiteral("SigmaMax = 352,8"));
    }
};

QTEST_MAIN(ReportPaneTest)
#include "report_pane_test.moc"
