/*
 * Replaces a text pane's content with a report, one block per line in that line's colour.
 */
#include "ui/report_pane.h"

#include <QTextCursor>
#include <QTextEdit>

#include "ui/qt_colours.h"

namespace tensora {

void WriteReportLines(QTextEdit& pane, const std::vector<ReportLine>& lines) {
    pane.clear();
    QTextCursor cursor(pane.document());
    cursor.beginEditBlock();
    bool first = true;
    for (const ReportLine& line : lines) {
        // The break goes before each line but the first, so no empty block ends the report.
        if (!first) cursor.insertBlock();
        first = false;
        QTextCharFormat format;
        format.setForeground(ToQColor(line.colour));
        cursor.setCharFormat(format);
        cursor.insertText(QString::fromStdString(line.text), format);
    }
    cursor.endEditBlock();
}

}  // namespace tensora
