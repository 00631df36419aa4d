/*
 * Measures text and blocks for a device and spreads them over pages before anything is painted.
 * BlockBuilder collects drawing functions with their offsets, Take turns them into a Block that
 * can be drawn at any top, and Paginate picks the page and the top. The drawing functions run only
 * at painting time, so they must own what they use or refer to things that still exist then. The
 * pages hold pointers into the caller's blocks, which must outlive them.
 */
#include "ui/output/protocol_layout.h"

#include <QPaintDevice>
#include <QTextOption>
#include <utility>

namespace tensora::ProtocolLayout {

QFont SansFont(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFontMetricsF Page::Metrics(const QFont& font) const { return QFontMetricsF(font, device); }

qreal Page::BodyHeight() const { return height - Metrics(SansFont(kFooterPt)).height() - Pt(kFooterSpacePt); }

// The page keeps the device's address for measuring fonts, so the device must outlive it. At 1200
// dots per inch a point is 1200 / 72, about 16.7 pixels.
Page PageOf(const QPaintDevice& device) {
    return Page{&device, static_cast<qreal>(device.width()), static_cast<qreal>(device.height()),
                device.logicalDpiY() / kPointsPerInch};
}

Paragraph::Paragraph(const QString& text, const QFont& font, const Page& page, qreal width, Qt::Alignment alignment,
                     qreal indent)
    : m_layout(std::make_shared<QTextLayout>(text, font, page.device)) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->beginLayout();
    bool first = true;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        const qreal shift = first ? 0 : indent;
        // The line loses in width what it is shifted by, so indented lines keep the same right
        // edge.
        line.setLineWidth(width - shift);
        line.setPosition(QPointF(shift, m_height));
        m_height += line.height();
        first = false;
    }
    m_layout->endLayout();
}

void BlockBuilder::Add(qreal height, DrawAt draw) {
    // Taken before the height grows: it is this piece's distance from the block's top, fixed by
    // what was added earlier.
    const qreal offset = m_height;
    m_pieces.push_back([offset, draw = std::move(draw)](QPainter& painter, qreal top) { draw(painter, top + offset); });
    m_height += height;
}

void BlockBuilder::Line(const QString& text, const QFont& font, const QColor& colour, qreal indent) {
    const QFontMetricsF metrics = m_page.Metrics(font);
    if (metrics.horizontalAdvance(text) <= m_page.width) {
        Add(metrics.lineSpacing(), [text, font, colour, ascent = metrics.ascent()](QPainter& painter, qreal top) {
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QPointF(0, top + ascent), text);
        });
        return;
    }
    const Paragraph paragraph(text, font, m_page, m_page.width, Qt::AlignLeft, indent);
    Add(paragraph.Height(), [paragraph, colour](QPainter& painter, qreal top) {
        painter.setPen(colour);
        paragraph.Draw(painter, QPointF(0, top));
    });
}

Block BlockBuilder::Take(qreal spaceAbovePt, bool keepWithNext) {
    // The height is copied into the block before the builder is emptied, so the builder can be
    // filled again for another block.
    Block block{m_height, m_page.Pt(spaceAbovePt), keepWithNext, false,
                [pieces = std::move(m_pieces)](QPainter& painter, qreal top) {
                    for (const DrawAt& piece : pieces) piece(painter, top);
                }};
    m_pieces.clear();
    m_height = 0;
    return block;
}

namespace {

// The height from the top of `first` to the bottom of the first block after it that is not kept with its next.
qreal ChainHeight(const std::vector<Block>& blocks, std::size_t first) {
    // The space above the first block is not included; Paginate adds it. A heading of 20 kept with
    // a block of 30 that has 5 above it gives 55.
    qreal height = blocks[first].height;
    for (std::size_t i = first; blocks[i].keepWithNext && i + 1 < blocks.size(); ++i) {
        height += blocks[i + 1].spaceAbove + blocks[i + 1].height;
    }
    return height;
}

}  // namespace

std::vector<std::vector<Placed>> Paginate(const std::vector<Block>& blocks, qreal pageHeight) {
    std::vector<std::vector<Placed>> pages(1);
    qreal y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        const qreal chain = ChainHeight(blocks, i);
        const bool chainFits = y + block.spaceAbove + chain <= pageHeight;
        const bool blockFits = y + block.spaceAbove + block.height <= pageHeight;
        // On a page of 100 filled to 60, a heading of 10 with a chain of 50 moves to a new page
        // together with its text. If the chain were 120, no page could hold it, so the heading
        // stays and only the blocks that do not fit move. With y at 0 no page is added: a block
        // taller than a page is placed at the top and runs past the bottom.
        if (y > 0 && (block.startsPage || !blockFits || (!chainFits && chain <= pageHeight))) {
            pages.emplace_back();
            y = 0;
        }
        const qreal top = y > 0 ? y + block.spaceAbove : 0;
        pages.back().push_back({&block, top});
        y = top + block.height;
    }
    return pages;
}

}  // namespace tensora::ProtocolLayout
