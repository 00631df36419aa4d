#pragma once

#include <QStringList>

class QFont;

namespace tensora::TextLines {

// The lines of text in font, none wider than widthPx: broken at spaces where a line can be, anywhere inside a
// word too long for a line, and at every '\n'. The space a line is broken at ends no line.
QStringList Break(const QString& text, const QFont& font, int widthPx);

// The width of text's widest word, in pixels.
int WidestWordPx(const QString& text, const QFont& font);

// lines cut to at most maxLines (never fewer than three): the first and the last lines with a line holding only
// "…" between them.
QStringList ElideMiddle(const QStringList& lines, int maxLines);

}  // namespace tensora::TextLines
