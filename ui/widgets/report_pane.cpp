#include "ui/widgets/report_pane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "ui/platform/qt_colours.h"

namespace tensora {
namespace {

QTextCharFormat LineFormat(const ReportLine& line) {
    QTextCharFormat format;
    format.setForeground(ToQColor(line.colour));
    return format;
}

// Whether the block already shows the line: the same text, in one piece of its colour. An empty block
// shows its colour only to text typed into it, through the block's own character format.
bool BlockShows(const QTextBlock& block, const QString& text, const QTextCharFormat& format) {
    if (block.charFormat() != format || block.text() != text) return false;
    if (text.isEmpty()) return true;
    QTextBlock::iterator piece = block.begin();
    if (piece.fragment().charFormat().foreground() != format.foreground()) return false;
    return (++piece).atEnd();
}

void WriteAll(QTextEdit& pane, const std::vector<ReportLine>& lines) {
    pane.clear();
    QTextDocument& document = *pane.document();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool first = true;
    for (const ReportLine& line : lines) {
        const QTextCharFormat format = LineFormat(line);
        if (first) {
            cursor.setBlockCharFormat(format);
        } else {
            cursor.insertBlock(cursor.blockFormat(), format);
        }
        first = false;
        cursor.setCharFormat(format);
        cursor.insertText(QString::fromStdString(line.text), format);
    }
    // A block's layout keeps its shaped glyphs, so that painting the pane does not shape every line again.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
    }
    cursor.endEditBlock();
}

// Rewrites only the blocks whose text or colour differs. Each is a change of its own, so that only
// those blocks are laid out again (within one edit block the layout would redo everything between the
// first change and the last). The pane then stands as after a full rewrite: the cursor at the end, the
// view at the top, and no undo step that could bring back a report mixing two calculations.
void WriteChanged(QTextEdit& pane, const std::vector<ReportLine>& lines) {
    QTextDocument& document = *pane.document();
    QTextBlock block = document.begin();
    for (const ReportLine& line : lines) {
        const QTextBlock next = block.next();
        const QString text = QString::fromStdString(line.text);
        const QTextCharFormat format = LineFormat(line);
        if (!BlockShows(block, text, format)) {
            QTextCursor cursor(block);
            if (block.charFormat() != format) cursor.setBlockCharFormat(format);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(text, format);
        }
        block = next;
    }
    document.clearUndoRedoStacks();
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    pane.setTextCursor(end);
    pane.verticalScrollBar()->setValue(0);
}

}  // namespace

// A keystroke rewrites the report, and most of its lines come out as they were: when the pane holds as
// many lines as the report, only the lines that differ are replaced, which spares laying out and shaping
// the others again.
void WriteReportLines(QTextEdit& pane, const std::vector<ReportLine>& lines) {
    if (!lines.empty() && pane.document()->blockCount() == static_cast<int>(lines.size())) {
        WriteChanged(pane, lines);
    } else {
        WriteAll(pane, lines);
    }
}

std::vector<ReportLine> ReadReportLines(const QTextEdit& pane) {
    std::vector<ReportLine> lines;
    const QTextDocument& document = *pane.document();
    if (document.isEmpty()) return lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QColor colour = block.charFormat().foreground().color();
        lines.push_back({block.text().toStdString(), FromQColor(colour)});
    }
    return lines;
}

}  // namespace tensora
