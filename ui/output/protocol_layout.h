#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;

namespace tensora::ProtocolLayout {

inline constexpr qreal kPointsPerInch = 72;
// The windows' fonts are sized in pixels of a screen of this resolution.
inline constexpr qreal kScreenDpi = 96;
inline constexpr qreal kFooterPt = 8, kFooterSpacePt = 6;

QFont SansFont(qreal points, bool bold = false);

// The printable part of a page in the device's pixels (the painter's origin is its top left), how many of them
// make a point, and the fonts as the device measures them.
struct Page {
    const QPaintDevice* device = nullptr;
    qreal width = 0, height = 0, pxPerPt = 1;

    qreal Pt(qreal points) const { return points * pxPerPt; }
    // A screen pixel of the windows' fonts on this page.
    qreal ScreenPx() const { return pxPerPt * kPointsPerInch / kScreenDpi; }
    QFontMetricsF Metrics(const QFont& font) const;
    // The height of everything above the footer.
    qreal BodyHeight() const;
};

Page PageOf(const QPaintDevice& device);

using DrawAt = std::function<void(QPainter& painter, qreal top)>;

// A part of the protocol laid out as a whole, drawn with its top at the place the pages give it.
struct Block {
    qreal height = 0;
    // The space above it, left out at the top of a page.
    qreal spaceAbove = 0;
    // A heading stays on the page of what follows it.
    bool keepWithNext = false;
    // A part that starts a page of its own.
    bool startsPage = false;
    DrawAt draw;
};

// A text broken into lines no wider than a width: at spaces, or inside a word too long for a line.
class Paragraph {
public:
    Paragraph(const QString& text, const QFont& font, const Page& page, qreal width,
              Qt::Alignment alignment = Qt::AlignLeft, qreal indent = 0);

    qreal Height() const { return m_height; }
    // In the painter's pen.
    void Draw(QPainter& painter, QPointF topLeft) const { m_layout->draw(&painter, topLeft); }

private:
    // Shared by the copies the drawing keeps; laid out once, drawn as often as the pages are painted.
    std::shared_ptr<QTextLayout> m_layout;
    qreal m_height = 0;
};

// Stacks pieces of a block from top to bottom.
class BlockBuilder {
public:
    explicit BlockBuilder(const Page& page) : m_page(page) {}

    void Add(qreal height, DrawAt draw);
    void Space(qreal points) { m_height += m_page.Pt(points); }
    // A line of text; one longer than the page is wide goes on over as many lines as it needs, each after the
    // first indented by `indent`.
    void Line(const QString& text, const QFont& font, const QColor& colour = Qt::black, qreal indent = 0);
    Block Take(qreal spaceAbovePt = 0, bool keepWithNext = false);

private:
    const Page& m_page;
    std::vector<DrawAt> m_pieces;
    qreal m_height = 0;
};

struct Placed {
    const Block* block;
    qreal top;
};

// A block goes on a new page when it starts one, when it and the blocks kept with it do not fit under what is on
// the page but would fit on a page of their own, or when it alone does not fit.
std::vector<std::vector<Placed>> Paginate(const std::vector<Block>& blocks, qreal pageHeight);

}  // namespace tensora::ProtocolLayout
