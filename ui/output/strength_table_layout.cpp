/*
 * Lays out the strength check's table, one block for each row. The constructor of Layout does the
 * measuring: it fills the cells, then tries the font sizes from the largest down and keeps the
 * first at which the texts fit on one line. The size and widths it settles on are shared by all
 * rows, which keeps the columns aligned. If no size fits, the widths of the last attempt stay and
 * the cells grow in height instead. Painting happens later, from copies held by each block.
 */
#include "ui/output/strength_table_layout.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "ui/output/gui_colours.h"

namespace tensora::StrengthTableLayout {
namespace {

using ProtocolLayout::Block;
using ProtocolLayout::BlockBuilder;
using ProtocolLayout::Paragraph;
using ProtocolLayout::SansFont;

constexpr qreal kCellPaddingPt = 3, kGridPt = 0.5;
const QColor kInk = Qt::black;

QString Text(const std::string& text) { return QString::fromStdString(text); }

class Layout {
public:
    static constexpr int kColumns = 7;
    // Only marked for translation here; the constructor looks the titles up at run time. Their
    // order must match the cells filled there and the column numbers used below.
    static constexpr std::array<const char*, kColumns> kTitles{QT_TRANSLATE_NOOP("Protocol", "Теория"),
                                                               QT_TRANSLATE_NOOP("Protocol", "Формула"),
                                                               QT_TRANSLATE_NOOP("Protocol", "σэкв"),
                                                               QT_TRANSLATE_NOOP("Protocol", "[σ]"),
                                                               QT_TRANSLATE_NOOP("Protocol", "%"),
                                                               QT_TRANSLATE_NOOP("Protocol", "n"),
                                                               QT_TRANSLATE_NOOP("Protocol", "Условие прочности")};
    // Must run from largest to smallest, since the search stops at the first size that fits and
    // falls back on the last.
    static constexpr std::array<qreal, 3> kSizesPt{9, 8.5, 8};

    Layout(const ProtocolLayout::Page& page, const std::vector<StrengthRow>& rows, const QString& unit) : m_page(page) {
        Row heading{{}, kInk};
        for (int column = 0; column < kColumns; ++column)
            heading.cells[column] = QCoreApplication::translate("Protocol", kTitles[column]);
        // The stress columns name the unit once.
        if (!unit.isEmpty()) {
            // Added before measuring, so the longer heading counts towards the width: with "МПа"
            // column 2 reads "σэкв, МПа".
            for (const int column : {2, 3}) heading.cells[column] += QStringLiteral(", ") + unit;
        }
        m_rows.push_back(std::move(heading));
        for (const StrengthRow& row : rows) {
            m_rows.push_back(
                {{Text(row.theory), Text(row.formula), Text(row.equivalentStress), Text(row.allowableStress),
                  Text(row.utilisationPercent), Text(row.safetyFactor), Text(row.verdict)},
                 ToQColor(row.holds ? Colours::Green : Colours::Red)});
        }
        for (const qreal points : kSizesPt) {
            // Set before the measuring, because FontOf takes the size from this member.
            m_sizePt = points;
            if (SetWidths(NeedsOfColumns())) break;
        }
    }

    // The heading row first, each row a block, all kept on one page where they fit on one.
    void AddTo(std::vector<Block>& blocks) const {
        for (std::size_t row = 0; row < m_rows.size(); ++row) blocks.push_back(RowBlock(row));
    }

private:
    struct Row {
        std::array<QString, kColumns> cells;
        QColor verdictColour;
    };
    using Widths = std::array<qreal, kColumns>;

    static constexpr int kTheoryColumn = 0, kFormulaColumn = 1, kVerdictColumn = 6;
    // The formula column gives way alone while it can keep 90 pt; below that the theory column
    // shrinks as well.
    static constexpr qreal kNarrowestFormulaPt = 90, kSlackPt = 0.5;

    static bool IsNumber(int column) { return column >= 2 && column <= 5; }
    QFont FontOf(std::size_t row) const { return SansFont(m_sizePt, row == 0); }
    qreal Padding() const { return m_page.Pt(kCellPaddingPt); }
    // Keeps a text measured to fit its column from being broken by the layout's rounding.
    qreal Slack() const { return m_page.Pt(kSlackPt); }

    // What each column needs for its texts on one line, and for their widest words.
    struct Needs {
        Widths natural{}, widestWord{};
    };

    Needs NeedsOfColumns() const {
        Needs needs;
        // RowBlock takes only the two paddings off again, so of the 3 + 3 + 0.5 pt added here, 0.5
        // pt is left to the text.
        const qreal margins = 2 * Padding() + Slack();
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            const QFontMetricsF metrics = m_page.Metrics(FontOf(row));
            for (int column = 0; column < kColumns; ++column) {
                const QString& text = m_rows[row].cells[column];
                needs.natural[column] = std::max(needs.natural[column], metrics.horizontalAdvance(text) + margins);
                for (const QString& word : text.split(QLatin1Char(' '))) {
                    needs.widestWord[column] =
                        std::max(needs.widestWord[column], metrics.horizontalAdvance(word) + margins);
                }
            }
        }
        return needs;
    }

    // True when every text fits its column on one line. Otherwise the theory and formula columns get what the
    // others leave: the formula's first, then both down to their widest words; beyond that every column gives
    // up a share.
    bool SetWidths(const Needs& needs) {
        const Widths& natural = needs.natural;
        qreal total = 0;
        for (const qreal width : natural) total += width;
        // Negative when the table is wider than the page.
        const qreal spare = m_page.width - total;
        const qreal texts = natural[kTheoryColumn] + natural[kFormulaColumn];
        m_widths = natural;
        if (spare >= 0) {
            // Shared in proportion to the texts: with 60 to spare and widths of 100 and 200,
            // theory gains 20 and formula 40, and the table fills the page exactly.
            m_widths[kTheoryColumn] += spare * natural[kTheoryColumn] / texts;
            m_widths[kFormulaColumn] += spare * natural[kFormulaColumn] / texts;
            return true;
        }
        // What the other five columns leave for these two: texts of 300 with a spare of -60 give a
        // room of 240.
        const qreal room = texts + spare;
        const qreal theoryWord = needs.widestWord[kTheoryColumn], formulaWord = needs.widestWord[kFormulaColumn];
        if (room >= natural[kTheoryColumn] + m_page.Pt(kNarrowestFormulaPt)) {
            m_widths[kFormulaColumn] = room - natural[kTheoryColumn];
        } else if (room >= theoryWord + formulaWord) {
            // The branch's condition keeps the lower bound from passing the upper one, which
            // std::clamp requires. With a room of 170, natural widths of 100 and 200 and widest
            // words of 60 and 80, the share of about 57 is raised to 60 and the formula gets 110.
            m_widths[kTheoryColumn] = std::clamp(room * natural[kTheoryColumn] / texts, theoryWord, room - formulaWord);
            m_widths[kFormulaColumn] = room - m_widths[kTheoryColumn];
        } else {
            // The widths are still the natural ones here, so the scaled ones add up to the page: a
            // total of 800 on a page of 600 makes each 0.75 of its width. Words may then be wider
            // than their column.
            for (qreal& width : m_widths) width *= m_page.width / total;
        }
        return false;
    }

    Block RowBlock(std::size_t index) const {
        const Row& row = m_rows[index];
        const QFont font = FontOf(index);
        const qreal padding = Padding(), grid = m_page.Pt(kGridPt);
        std::vector<Paragraph> cells;
        // Starting from one line of the font keeps a row of empty texts from collapsing.
        qreal height = m_page.Metrics(font).height();
        for (int column = 0; column < kColumns; ++column) {
            cells.emplace_back(row.cells[column], font, m_page, m_widths[column] - 2 * padding,
                               IsNumber(column) ? Qt::AlignRight : Qt::AlignLeft);
            height = std::max(height, cells.back().Height());
        }
        height += 2 * padding;
        BlockBuilder builder(m_page);
        // Widths, cells and colour are captured by value because the function is called after this
        // Layout is gone.
        builder.Add(height, [widths = m_widths, cells = std::move(cells), colour = row.verdictColour, height, padding,
                             grid](QPainter& painter, qreal top) {
            qreal left = 0;
            for (int column = 0; column < kColumns; ++column) {
                painter.setPen(column == kVerdictColumn ? colour : kInk);
                cells[column].Draw(painter, QPointF(left + padding, top + padding));
                left += widths[column];
            }
            painter.setPen(QPen(kInk, grid));
            // The frames are drawn over the texts, so a brush left on the painter would cover
            // them.
            painter.setBrush(Qt::NoBrush);
            left = 0;
            for (const qreal width : widths) {
                painter.drawRect(QRectF(left, top, width, height));
                left += width;
            }
        });
        // True for each row but the last, which has no next row to stay with.
        return builder.Take(0, index + 1 < m_rows.size());
    }

    // Held by reference, so the page must outlive the layout.
    const ProtocolLayout::Page& m_page;
    std::vector<Row> m_rows;
    qreal m_sizePt = kSizesPt.back();
    Widths m_widths{};
};

}  // namespace

void AddTo(std::vector<Block>& blocks, const ProtocolLayout::Page& page, const std::vector<StrengthRow>& rows,
           const QString& unit) {
    Layout(page, rows, unit).AddTo(blocks);
}

}  // namespace tensora::StrengthTableLayout
