/*
 * Shows selectable plain text and redraws as little as it can when that text is replaced. SetLines
 * compares each new text with the stored one, sends the changed ones through Rewrite and GrowTo,
 * and invalidates just the strip that differs; paintEvent later draws whatever region Qt hands
 * back. Mouse and key handlers turn input into a pair of places, the anchor and the cursor, which
 * painting and copying read in sorted order. Painting, hit testing and sizing share one margin and
 * one line height, so these must change together.
 */
#include "ui/widgets/lines_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

#include "ui/platform/qt_colours.h"

namespace tensora {
namespace {

constexpr int Margin = 4;

int LineHeight(const QWidget& widget) { return QFontMetrics(widget.font()).lineSpacing(); }

}  // namespace

LinesView::LinesView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Qt does not erase the background under this attribute, so paintEvent has to fill every piece
    // of its region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LinesView::~LinesView() = default;

// Makes exactly one unwrapped line, which is why the other methods read just lineAt(0) of a head
// or a tail.
std::unique_ptr<QTextLayout> LinesView::LaidOut(const QString& text) const {
    auto layout = std::make_unique<QTextLayout>(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    // The glyphs are kept for the repaints to come.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

qreal LinesView::Line::Width() const { return headAdvance + tail->lineAt(0).naturalTextWidth(); }

void LinesView::LayOut(Line& line, qsizetype keep) const {
    // With "x = 1.5" and keep 6 the search starts at index 5, finds the space at 3 and gives a
    // head of 4 characters, "x = ", and a tail "1.5". The test for 0 is needed because a start of
    // -1 would make lastIndexOf search from the end of the text.
    line.headLength = keep > 0 ? line.text.lastIndexOf(QChar(u' '), keep - 1) + 1 : 0;
    line.head = LaidOut(line.text.left(line.headLength));
    // The advance counts the space that ends the head, so the tail starts where it would in an
    // undivided line.
    line.headAdvance = line.head->lineAt(0).horizontalAdvance();
    line.tail = LaidOut(line.text.mid(line.headLength));
}

// A step's formula stays while its numbers change: the head is kept and only the tail is laid out again. Otherwise
// the head is made of what the old and the new text share.
qreal LinesView::Rewrite(Line& line, const QString& text) const {
    // Compared before line.text is overwritten. If "x = 1.5" becomes "x = 1.7", the first rewrite
    // finds 6 shared characters, makes the head "x = " and returns 0; a following "x = 2.0" still
    // starts with that head, so just the tail is laid out and the head's advance is returned.
    if (line.headLength > 0 && text.startsWith(QStringView(line.text).left(line.headLength))) {
        line.text = text;
        line.tail = LaidOut(text.mid(line.headLength));
        return line.headAdvance;
    }
    qsizetype shared = 0;
    if (line.tail) {
        const qsizetype both = std::min(text.size(), line.text.size());
        while (shared < both && text[shared] == line.text[shared]) ++shared;
    }
    line.text = text;
    LayOut(line, shared);
    return 0;
}

// A line that stays as it was keeps its layout and is not painted again; a rewritten one is painted again from where
// it changed, as far across as its old text or its new one reaches.
void LinesView::SetLines(const QStringList& lines) {
    const auto count = static_cast<std::size_t>(lines.size());
    if (count != m_lines.size()) {
        m_lines.resize(count);
        // A changed count repaints everything, as removed lines would otherwise stay on the
        // screen.
        update();
    }
    for (std::size_t i = 0; i < count; ++i) {
        Line& line = m_lines[i];
        const QString& text = lines[static_cast<qsizetype>(i)];
        // A null tail marks a line just added. It must be laid out even when its text is empty and
        // so equals the default text, because Width and DrawLine dereference the tail.
        if (line.tail && line.text == text) continue;
        // Measured before Rewrite replaces the layouts, so that the end of a longer old text is
        // painted over too.
        const qreal oldWidth = line.tail ? line.Width() : width();
        const qreal from = Rewrite(line, text);
        GrowTo(line);
        const QRect whole = LineRect(static_cast<int>(i));
        // Rounded up here and down in paintEvent, so a kept head stays outside the update: an
        // advance of 20.4 gives a left edge of 25, while the head is taken to end before 24.
        const int left = Margin + static_cast<int>(std::ceil(from));
        const int right = Margin + static_cast<int>(std::ceil(std::max(oldWidth, line.Width()))) + 1;
        update(QRect(left, whole.top(), std::max(right - left, 1), whole.height()));
    }
    // Keeps the selection inside the new text: column 12 in a line now 8 characters long becomes
    // 8, and with no lines both places become 0, 0.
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
    // The default m_content is -1 by -1, so the first line laid out sets a size.
    const QSize needed(static_cast<int>(std::ceil(line.Width())) + 2 * Margin,
                       static_cast<int>(m_lines.size()) * LineHeight(*this) + 2 * Margin);
    if (needed.width() <= m_content.width() && needed.height() <= m_content.height()) return;
    m_content = m_content.expandedTo(needed);
    updateGeometry();
}

QSize LinesView::sizeHint() const { return m_content; }

QRect LinesView::LineRect(int line) const {
    const int height = LineHeight(*this);
    return {0, Margin + line * height, width(), height};
}

LinesView::Place LinesView::PlaceAt(QPoint point) const {
    if (m_lines.empty()) return {};
    // Points above or below the text fall to the first or last line. With a line height of 16, y =
    // 40 gives (40 - 4) / 16 = 2, the third line.
    const int line = std::clamp((point.y() - Margin) / LineHeight(*this), 0, static_cast<int>(m_lines.size()) - 1);
    const Line& at = m_lines[static_cast<std::size_t>(line)];
    const qreal x = point.x() - Margin;
    const bool inHead = x < at.headAdvance;
    const QTextLine laidOut = (inHead ? at.head : at.tail)->lineAt(0);
    if (!laidOut.isValid()) return {line, 0};
    return {line,
            inHead ? laidOut.xToCursor(x) : static_cast<int>(at.headLength) + laidOut.xToCursor(x - at.headAdvance)};
}

// The selection comes in columns of the whole line and is cut to each piece. For "x = 1.5" with a
// head of 4, columns 2 to 6 select 2 to 4 in the head and 0 to 2 in the tail; equal bounds select
// nothing.
void LinesView::DrawLine(QPainter& painter, const Line& line, QPointF at, int selectFrom, int selectTo,
                         bool withHead) const {
    // Most lines are drawn without a selection, and need no format for it.
    const auto draw = [&](const QTextLayout& layout, int offset, QPointF where) {
        QList<QTextLayout::FormatRange> selections;
        const int start = std::max(selectFrom - offset, 0);
        const int end = std::min(selectTo - offset, static_cast<int>(layout.text().size()));
        if (end > start) {
            QTextLayout::FormatRange selected;
            selected.format.setBackground(palette().color(QPalette::Highlight));
            selected.format.setForeground(palette().color(QPalette::HighlightedText));
            selected.start = start;
            selected.length = end - start;
            selections << selected;
        }
        layout.draw(&painter, where, selections);
    };
    if (withHead) draw(*line.head, 0, at);
    draw(*line.tail, static_cast<int>(line.headLength), at + QPointF(line.headAdvance, 0));
}

void LinesView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    for (const QRect& piece : region) painter.fillRect(piece, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    // Places compare by line, then by column, so a selection dragged upwards is drawn like one
    // dragged down.
    const auto [start, end] = std::minmax(m_anchor, m_cursor);
    const int height = LineHeight(*this);
    const int first = std::max((event->rect().top() - Margin) / height, 0);
    const int last = std::min((event->rect().bottom() - Margin) / height, static_cast<int>(m_lines.size()) - 1);
    for (int i = first; i <= last; ++i) {
        const Line& line = m_lines[static_cast<std::size_t>(i)];
        const int top = Margin + i * height;
        // The first and last line come from the bounding rectangle, which may span lines lying
        // between separate pieces of the region.
        if (!region.intersects(QRect(0, top, width(), height))) continue;
        int from = 0, to = 0;
        if (start != end && i >= start.line && i <= end.line) {
            from = i == start.line ? start.column : 0;
            to = i == end.line ? end.column : static_cast<int>(line.text.size());
        }
        // A head the update does not reach keeps what was painted: its glyphs would all be clipped.
        const int headEnd = Margin + static_cast<int>(std::floor(line.headAdvance));
        DrawLine(painter, line, QPointF(Margin, top), from, to,
                 region.intersects(QRect(0, top, std::max(headEnd, 0), height)));
    }
}

void LinesView::Select(Place anchor, Place cursor) {
    // Mouse moves within one character position cause no repaint.
    if (anchor == m_anchor && cursor == m_cursor) return;
    m_anchor = anchor;
    m_cursor = cursor;
    update();
}

void LinesView::SelectAll() {
    if (m_lines.empty()) return;
    Select({}, {static_cast<int>(m_lines.size()) - 1, static_cast<int>(m_lines.back().text.size())});
}

// Takes the end of the first line, whole lines between and the start of the last. For ab, cd, ef
// with places 0, 1 and 2, 1 the pieces are b, cd and e, joined by newlines.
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
    // Copying with nothing selected leaves the clipboard as it was.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void LinesView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const Place place = PlaceAt(event->position().toPoint());
    // Shift keeps the old anchor and extends the selection; a plain click puts both places at the
    // same point, which clears it and starts a drag.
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
        // Dropping the old size lets the view shrink for a smaller font, which GrowTo alone never
        // does.
        m_content = QSize();
        for (Line& line : m_lines) {
            if (!line.tail) continue;
            // The character before headLength is a space, so the same split is found again.
            LayOut(line, line.headLength);
            GrowTo(line);
        }
        update();
    }
    QWidget::changeEvent(event);
}

// The scroll area takes ownership of the lines. Being resizable, it stretches them to fill the
// viewport, while their minimum size hint keeps them at full content size, so longer text scrolls.
// Base is the colour paintEvent fills with.
void HoldInScrollArea(QScrollArea& scroll, LinesView& lines) {
    SetPaletteColour(lines, QPalette::Base, MenuBackground());
    scroll.setWidget(&lines);
    scroll.setWidgetResizable(true);
    SetPaletteColour(*scroll.viewport(), QPalette::Window, MenuBackground());
}

}  // namespace tensora
