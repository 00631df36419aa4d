/*
 * Lays out a table once, in the constructor, and then paints it from the stored widths and row
 * heights. The constructor measures the texts, settles the column widths and breaks the cells into
 * paragraphs. After that the table can be drawn whole with Draw or handed to the page flow row by
 * row through RowBlocks; both go through DrawRow, so the result looks the same.
 */
#include "ui/output/protocol_table.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace tensora {
namespace {

using ProtocolLayout::Block;
using ProtocolLayout::Paragraph;
using ProtocolLayout::SansFont;

constexpr qreal kPaddingPt = 1.6, kGridPt = 0.5, kAccentPt = 2.5, kSlackPt = 0.5;
const QColor kShade(236, 236, 236);

}  // namespace

// Each row needs at least as many cells as there are columns: a shorter one throws from at(), and
// surplus cells are ignored.
ProtocolTable::ProtocolTable(const ProtocolLayout::Page& page, std::vector<Column> columns, std::vector<Row> rows,
                             qreal width, qreal sizePt)
    : m_columns(std::move(columns)),
      m_width(width),
      m_padding(page.Pt(kPaddingPt)),
      m_grid(page.Pt(kGridPt)),
      m_accentWidth(page.Pt(kAccentPt)) {
    const std::size_t count = m_columns.size();
    std::vector<Row> all;
    Row heading;
    // The titles become row 0, so they are measured and laid out by the same loops; r == 0 then
    // selects the bold font.
    for (const Column& column : m_columns) heading.cells.push_back(column.title);
    all.push_back(std::move(heading));
    for (Row& row : rows) all.push_back(std::move(row));

    // Natural widths, then the stretching column takes what is left (or gives up what is missing).
    m_widths.assign(count, 0);
    // The slack leaves a paragraph slightly more room than its measured text, since only the
    // padding is taken off again below.
    const qreal margins = 2 * m_padding + page.Pt(kSlackPt);
    for (std::size_t r = 0; r < all.size(); ++r) {
        const QFontMetricsF metrics = page.Metrics(SansFont(sizePt, r == 0));
        for (std::size_t c = 0; c < count; ++c) {
            m_widths[c] = std::max(m_widths[c], metrics.horizontalAdvance(all[r].cells.at(c)) + margins);
        }
    }
    const qreal natural = std::accumulate(m_widths.begin(), m_widths.end(), qreal{0});
    const auto stretching =
        std::find_if(m_columns.begin(), m_columns.end(), [](const Column& c) { return c.stretches; });
    if (stretching != m_columns.end()) {
        qreal& grows = m_widths[static_cast<std::size_t>(stretching - m_columns.begin())];
        // Natural widths 50, 40 and 40 add up to 130: for a width of 200 the first column grows to
        // 120, for 100 it shrinks to 20. The lower bound keeps its paragraph width above zero.
        // Only the first stretching column is adjusted.
        grows = std::max(margins, grows + m_width - natural);
    } else {
        // With no stretching column the requested width is dropped and the table is as wide as its
        // texts.
        m_width = natural;
    }

    for (std::size_t r = 0; r < all.size(); ++r) {
        LaidRow laid;
        laid.bold = r == 0;
        laid.shaded = all[r].shaded;
        laid.accent = all[r].accent;
        const QFont font = SansFont(sizePt, laid.bold);
        // Starting from one line's height keeps a row of empty cells from collapsing.
        laid.height = page.Metrics(font).height();
        for (std::size_t c = 0; c < count; ++c) {
            laid.cells.emplace_back(all[r].cells.at(c), font, page, m_widths[c] - 2 * m_padding,
                                    r == 0 ? Qt::AlignLeft : m_columns[c].alignment);
            laid.height = std::max(laid.height, laid.cells.back().Height());
        }
        laid.height += 2 * m_padding;
        m_rows.push_back(std::move(laid));
    }
}

qreal ProtocolTable::Height() const {
    qreal height = 0;
    for (const LaidRow& row : m_rows) height += row.height;
    return height;
}

// The order matters: shade, then accent over it, then texts, and the grid last so that no fill
// covers its lines.
void ProtocolTable::DrawRow(QPainter& painter, const LaidRow& row, QPointF topLeft) const {
    const QRectF whole(topLeft, QSizeF(m_width, row.height));
    if (row.shaded) painter.fillRect(whole, kShade);
    if (row.accent.isValid()) painter.fillRect(QRectF(topLeft, QSizeF(m_accentWidth, row.height)), row.accent);
    qreal left = topLeft.x();
    painter.setPen(Qt::black);
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        row.cells[c].Draw(painter, QPointF(left + m_padding, topLeft.y() + m_padding));
        left += m_widths[c];
    }
    painter.setPen(QPen(Qt::black, m_grid));
    // Without this a brush left on the painter would fill the cells over their texts.
    painter.setBrush(Qt::NoBrush);
    left = topLeft.x();
    for (const qreal width : m_widths) {
        painter.drawRect(QRectF(left, topLeft.y(), width, row.height));
        left += width;
    }
}

void ProtocolTable::Draw(QPainter& painter, QPointF topLeft) const {
    for (const LaidRow& row : m_rows) {
        DrawRow(painter, row, topLeft);
        topLeft.ry() += row.height;
    }
}

std::vector<Block> ProtocolTable::RowBlocks() const {
    std::vector<Block> blocks;
    // The blocks outlive this table: they share one copy of it.
    const auto table = std::make_shared<const ProtocolTable>(*this);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        // The zero spacing lets the grid lines of neighbouring rows meet, and the heading alone is
        // kept with the next block.
        blocks.push_back(Block{m_rows[r].height, 0, r == 0, false, [table, r](QPainter& painter, qreal top) {
                                   table->DrawRow(painter, table->m_rows[r], QPointF(0, top));
                               }});
    }
    return blocks;
}

}  // namespace tensora
