/*
 * Draws a column of read-only text lines that can be selected with the mouse or keyboard and
 * copied to the clipboard. SetLines compares the incoming texts with those held, lays out the
 * changed ones and grows the size hint to fit them; paintEvent then draws the cached layouts of
 * the rows that need repainting. The selection is a pair of places, an anchor that stays put and a
 * cursor that moves, each a line index with a column. Either may come first in the text, so
 * painting and copying sort them before use. SetLines, painting and hit testing rely on every held
 * line having a layout.
 */
#include "ui/widgets/lines_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tensora {
namespace {

constexpr int Margin = 4;

// Sizing, row rectangles, hit testing and painting share this one height; a different measure in
// any of them would put clicks and repaints on the wrong row.
int LineHeight(const QWidget& widget) { return QFontMetrics(widget.font()).lineSpacing(); }

}  // namespace

LinesView::LinesView(QWidget* parent) : QWidget(parent) {
    // Without focus from a click or Tab, the copy and select-all keys would not reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Qt no longer clears the background before a paint, so paintEvent must fill the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LinesView::~LinesView() = default;

void LinesView::LayOut(Line& line) const {
    line.layout = std::make_unique<QTextLayout>(line.text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    line.layout->setTextOption(option);
    // The glyphs are kept for the repaints to come.
    line.layout->setCacheEnabled(true);
    line.layout->beginLayout();
    // With wrapping off, one line takes the whole text, which is why the other methods read just
    // lineAt(0).
    line.layout->createLine();
    line.layout->endLayout();
}

// A line that stays as it was keeps its layout and is not painted again.
void LinesView::SetLines(const QStringList& lines) {
    const auto count = static_cast<std::size_t>(lines.size());
    if (count != m_lines.size()) {
        // Resized before the loop because GrowTo takes the height from the number of lines held.
        m_lines.resize(count);
        update();
    }
    for (std::size_t i = 0; i < count; ++i) {
        Line& line = m_lines[i];
        const QString& text = lines[static_cast<qsizetype>(i)];
        // The layout is tested as well as the text: a newly added line has an empty text, which
        // may equal the incoming one, yet still needs a layout for painting.
        if (line.layout && line.text == text) continue;
        line.text = text;
        LayOut(line);
        GrowTo(line);
        update(LineRect(static_cast<int>(i)));
    }
    const int last = std::max(static_cast<int>(count) - 1, 0);
    const auto clamp = [&](Place p) {
        p.line = std::min(p.line, last);
        p.column = count == 0 ? 0 : std::min<int>(p.column, static_cast<int>(m_lines[p.line].text.size()));
        return p;
    };
    m_anchor = clamp(m_anchor);
    m_cursor = clamp(m_cursor);
}

QStringList LinesView::Lines() const {
    QStringList lines;
    for (const Line& line : m_lines) lines << line.text;
    return lines;
}

// The widget grows with its longest line and its lines; it never shrinks, so that a keystroke that shortens a
// number does not lay out the window around it.
void LinesView::GrowTo(const Line& line) {
    // A text 100.3 pixels wide needs 101 + 8 = 109; three lines of height 16 need 48 + 8 = 56.
    const QSize needed(static_cast<int>(std::ceil(line.layout->lineAt(0).naturalTextWidth())) + 2 * Margin,
                       static_cast<int>(m_lines.size()) * LineHeight(*this) + 2 * Margin);
    if (needed.width() <= m_content.width() && needed.height() <= m_content.height()) return;
    m_content = m_content.expandedTo(needed);
    updateGeometry();
}

QSize LinesView::sizeHint() const { return m_content; }

QRect LinesView::LineRect(int line) const {
    const int height = LineHeight(*this);
    // Spans the widget's full width, so that repainting a shortened line also wipes the tail of
    // its former text.
    return {0, Margin + line * height, width(), height};
}

LinesView::Place LinesView::PlaceAt(QPoint point) const {
    if (m_lines.empty()) return {};
    const int line = std::clamp((point.y() - Margin) / LineHeight(*this), 0, static_cast<int>(m_lines.size()) - 1);
    const QTextLine laidOut = m_lines[static_cast<std::size_t>(line)].layout->lineAt(0);
    return {line, laidOut.isValid() ? laidOut.xToCursor(point.x() - Margin) : 0};
}

void LinesView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const auto [start, end] = std::minmax(m_anchor, m_cursor);
    QTextLayout::FormatRange selected;
    selected.format.setBackground(palette().color(QPalette::Highlight));
    selected.format.setForeground(palette().color(QPalette::HighlightedText));
    const int height = LineHeight(*this);
    const int first = std::max((event->rect().top() - Margin) / height, 0);
    // With no lines this is at most -1, and the loop below does not run.
    const int last = std::min((event->rect().bottom() - Margin) / height, static_cast<int>(m_lines.size()) - 1);
    for (int i = first; i <= last; ++i) {
        const Line& line = m_lines[static_cast<std::size_t>(i)];
        QList<QTextLayout::FormatRange> selections;
        if (start != end && i >= start.line && i <= end.line) {
            selected.start = i == start.line ? start.column : 0;
            selected.length = static_cast<int>(i == end.line ? end.column : line.text.size()) - selected.start;
            selections << selected;
        }
        line.layout->draw(&painter, QPointF(Margin, Margin + i * height), selections);
    }
}

void LinesView::Select(Place anchor, Place cursor) {
    if (anchor == m_anchor && cursor == m_cursor) return;
    m_anchor = anchor;
    m_cursor = cursor;
    update();
}

void LinesView::SelectAll() {
    if (m_lines.empty()) return;
    Select({}, {static_cast<int>(m_lines.size()) - 1, static_cast<int>(m_lines.back().text.size())});
}

QString LinesView::SelectedText() const {
    const auto [start, end] = std::minmax(m_anchor, m_cursor);
    QStringList pieces;
    for (int i = start.line; i <= end.line && i < static_cast<int>(m_lines.size()); ++i) {
        const QString& text = m_lines[static_cast<std::size_t>(i)].text;
        const int from = i == start.line ? start.column : 0;
        const int to = i == end.line ? end.column : static_cast<int>(text.size());
        pieces << text.mid(from, to - from);
    }
    return start == end ? QString() : pieces.join(QChar(u'\n'));
}

void LinesView::CopySelection() const {
    const QString text = SelectedText();
    // An empty selection leaves the clipboard's present content alone.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void LinesView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const Place place = PlaceAt(event->position().toPoint());
    // With Shift held the old anchor stays and the selection stretches to the click; otherwise
    // both ends meet there, which clears it.
    Select(event->modifiers().testFlag(Qt::ShiftModifier) ? m_anchor : place, place);
}

void LinesView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) Select(m_anchor, PlaceAt(event->position().toPoint()));
}

// A double-click takes the whole line.
void LinesView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_lines.empty()) return;
    const int line = PlaceAt(event->position().toPoint()).line;
    Select({line, 0}, {line, static_cast<int>(m_lines[static_cast<std::size_t>(line)].text.size())});
}

void LinesView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void LinesView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("Копировать"), this, &LinesView::CopySelection);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!SelectedText().isEmpty());
    menu.addAction(tr("Выделить всё"), this, &LinesView::SelectAll)->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

// In another font every line is laid out again, and the size follows.
void LinesView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // GrowTo only enlarges, so the size is reset first; otherwise a smaller font would keep
        // the room of the larger one.
        m_content = QSize();
        for (Line& line : m_lines) {
            if (!line.layout) continue;
            LayOut(line);
            GrowTo(line);
        }
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tensora
