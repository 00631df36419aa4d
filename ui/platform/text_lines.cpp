/*
 * Breaks text into lines that fit a pixel width, measures its widest word and shortens a list of
 * lines around its middle. Break splits the text at newlines and has BreakParagraph append the
 * lines of each part to one shared list.
 */
#include "ui/platform/text_lines.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

namespace tensora::TextLines {
namespace {

QString WithoutTrailingSpaces(QString line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace()) --end;
    line.truncate(end);
    return line;
}

void BreakParagraph(const QString& paragraph, const QFont& font, int widthPx, QStringList& lines) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes before the line's range is read: it decides how many characters the line
        // takes and where the next one starts.
        line.setLineWidth(widthPx);
        lines << WithoutTrailingSpaces(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    // An empty paragraph makes no line in a layout but is still a line of the text.
    if (paragraph.isEmpty()) lines << QString();
}

}  // namespace

QStringList Break(const QString& text, const QFont& font, int widthPx) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) BreakParagraph(paragraph, font, widthPx, lines);
    return lines;
}

int WidestWordPx(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : text.split(spaces, Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

QStringList ElideMiddle(const QStringList& lines, int maxLines) {
    if (lines.size() <= maxLines) return lines;
    // One line goes to the ellipsis and at least two are kept around it. With maxLines 6, kept is
    // 5: the first 3 lines, the ellipsis, the last 2.
    const qsizetype kept = std::max(maxLines - 1, 2);
    const qsizetype first = (kept + 1) / 2;
    QStringList shown = lines.first(first);
    shown << QStringLiteral("…");
    shown << lines.last(kept - first);
    return shown;
}

}  // namespace tensora::TextLines
