#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <vector>

#include "ui/output/protocol_layout.h"

namespace tensora {

// A table of the protocol in black on white: a bold heading row, grid lines, and per row an optional light shade
// and a narrow strip of accent colour at its left, which print in grey as shades too. Every column is as wide as
// its widest text; the stretching column takes what the width leaves and breaks its texts over lines where it must.
class ProtocolTable {
public:
    struct Column {
        QString title;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool stretches = false;
    };
    struct Row {
        std::vector<QString> cells;
        bool shaded = false;
        QColor accent;  // none when invalid
    };

    ProtocolTable(const ProtocolLayout::Page& page, std::vector<Column> columns, std::vector<Row> rows, qreal width,
                  qreal sizePt);

    qreal Width() const { return m_width; }
    qreal Height() const;
    void Draw(QPainter& painter, QPointF topLeft) const;
    // The heading kept with the first row, each row a block of the page's flow.
    std::vector<ProtocolLayout::Block> RowBlocks() const;

private:
    struct LaidRow {
        std::vector<ProtocolLayout::Paragraph> cells;
        qreal height = 0;
        bool bold = false, shaded = false;
        QColor accent;
    };

    void DrawRow(QPainter& painter, const LaidRow& row, QPointF topLeft) const;

    std::vector<Column> m_columns;
    std::vector<qreal> m_widths;
    std::vector<LaidRow> m_rows;
    qreal m_width = 0, m_padding = 0, m_grid = 0, m_accentWidth = 0;
};

}  // namespace tensora
