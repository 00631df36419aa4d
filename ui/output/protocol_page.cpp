#include "ui/output/protocol_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "core/errors.h"
#include "ui/output/gui_colours.h"
#include "ui/output/painter_canvas.h"
#include "ui/qtcore/whole_file.h"

namespace tensora {
namespace {

constexpr qreal kMarginMm = 15;
constexpr qreal kPointsPerInch = 72;
// The windows' fonts are sized in pixels of a screen of this resolution.
constexpr qreal kScreenDpi = 96;
// The report is printed at its font's size on the screen, kept within these sizes and to the page's width.
constexpr qreal kSmallestReportPt = 7, kLargestReportPt = 12;
constexpr qreal kTitlePt = 14, kSectionPt = 11, kBodyPt = 10, kFooterPt = 8;
constexpr qreal kSectionSpacePt = 12, kUnderSectionTitlePt = 3, kRulePt = 0.75, kGridPt = 0.5, kBorderPt = 0.5;
constexpr qreal kCellPaddingPt = 3, kFooterSpacePt = 6;

const QColor kInk = Qt::black;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QFont SansFont(qreal points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPageLayout A4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

// The printable part of a page in the device's pixels (the painter's origin is its top left), how many of them
// make a point, and the fonts as the device measures them.
struct Page {
    const QPaintDevice* device = nullptr;
    qreal width = 0, height = 0, pxPerPt = 1;

    qreal Pt(qreal points) const { return points * pxPerPt; }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, device); }
    // The height of everything above the footer.
    qreal BodyHeight() const { return height - Metrics(SansFont(kFooterPt)).height() - Pt(kFooterSpacePt); }
};

Page PageOf(const QPaintDevice& device) {
    return Page{&device, static_cast<qreal>(device.width()), static_cast<qreal>(device.height()),
                device.logicalDpiY() / kPointsPerInch};
}

using DrawAt = std::function<void(QPainter& painter, qreal top)>;

// A part of the protocol laid out as a whole, drawn with its top at the place the pages give it.
struct Block {
    qreal height = 0;
    // The space above it, left out at the top of a page.
    qreal spaceAbove = 0;
    // A heading stays on the page of what follows it.
    bool keepWithNext = false;
    DrawAt draw;
};

// A text broken into lines no wider than a width: at spaces, or inside a word too long for a line.
class Paragraph {
public:
    Paragraph(const QString& text, const QFont& font, const Page& page, qreal width,
              Qt::Alignment alignment = Qt::AlignLeft)
        : m_layout(std::make_shared<QTextLayout>(text, font, page.device)) {
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout->setTextOption(option);
        m_layout->beginLayout();
        for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, m_height));
            m_height += line.height();
        }
        m_layout->endLayout();
    }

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

    void Add(qreal height, DrawAt draw) {
        const qreal offset = m_height;
        m_pieces.push_back(
            [offset, draw = std::move(draw)](QPainter& painter, qreal top) { draw(painter, top + offset); });
        m_height += height;
    }
    void Space(qreal points) { m_height += m_page.Pt(points); }

    // A line of text; one longer than the page is wide goes on over as many lines as it needs.
    void Line(const QString& text, const QFont& font, const QColor& colour = kInk) {
        const QFontMetricsF metrics = m_page.Metrics(font);
        if (metrics.horizontalAdvance(text) <= m_page.width) {
            Add(metrics.lineSpacing(), [text, font, colour, ascent = metrics.ascent()](QPainter& painter, qreal top) {
                painter.setFont(font);
                painter.setPen(colour);
                painter.drawText(QPointF(0, top + ascent), text);
            });
            return;
        }
        const Paragraph paragraph(text, font, m_page, m_page.width);
        Add(paragraph.Height(), [paragraph, colour](QPainter& painter, qreal top) {
            painter.setPen(colour);
            paragraph.Draw(painter, QPointF(0, top));
        });
    }

    Block Take(qreal spaceAbovePt = 0, bool keepWithNext = false) {
        Block block{m_height, m_page.Pt(spaceAbovePt), keepWithNext,
                    [pieces = std::move(m_pieces)](QPainter& painter, qreal top) {
                        for (const DrawAt& piece : pieces) piece(painter, top);
                    }};
        m_pieces.clear();
        m_height = 0;
        return block;
    }

private:
    const Page& m_page;
    std::vector<DrawAt> m_pieces;
    qreal m_height = 0;
};

Block SectionTitle(const Page& page, const QString& title) {
    BlockBuilder builder(page);
    builder.Line(title, SansFont(kSectionPt, true));
    builder.Space(kUnderSectionTitlePt);
    return builder.Take(kSectionSpacePt, true);
}

// The heading with the date and time of the calculation at the right (under it when the page is too narrow for
// both), and a rule across the page.
Block Heading(const Page& page, const QDateTime& made) {
    const QString title = QCoreApplication::translate("Protocol", "Протокол расчёта плоского напряжённого состояния");
    const QString date = made.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QFont titleFont = SansFont(kTitlePt, true), dateFont = SansFont(kBodyPt);
    const QFontMetricsF titleMetrics = page.Metrics(titleFont), dateMetrics = page.Metrics(dateFont);
    BlockBuilder builder(page);
    if (titleMetrics.horizontalAdvance(title) + page.Pt(kSectionSpacePt) + dateMetrics.horizontalAdvance(date) <=
        page.width) {
        const qreal width = page.width, baseline = titleMetrics.ascent();
        builder.Add(titleMetrics.lineSpacing(), [=](QPainter& painter, qreal top) {
            painter.setPen(kInk);
            painter.setFont(titleFont);
            painter.drawText(QPointF(0, top + baseline), title);
            painter.setFont(dateFont);
            painter.drawText(QPointF(width - dateMetrics.horizontalAdvance(date), top + baseline), date);
        });
    } else {
        builder.Line(title, titleFont);
        builder.Line(date, dateFont);
    }
    builder.Space(kUnderSectionTitlePt);
    const qreal rule = page.Pt(kRulePt), width = page.width;
    builder.Add(rule,
                [rule, width](QPainter& painter, qreal top) { painter.fillRect(QRectF(0, top, width, rule), kInk); });
    return builder.Take();
}

// The header's four fields in two rows, each text after its name or a line to fill in by hand.
void AddHeader(std::vector<Block>& blocks, const Page& page, const ProtocolTexts& header) {
    const auto field = [](const char* name, const std::string& text) {
        const QString value = text.empty() ? QStringLiteral("____________________") : Text(text);
        return QCoreApplication::translate("Protocol", name) + QLatin1Char(' ') + value;
    };
    const QString gap = QStringLiteral("     ");
    BlockBuilder builder(page);
    builder.Line(field(QT_TRANSLATE_NOOP("Protocol", "Студент:"), header.student) + gap +
                     field(QT_TRANSLATE_NOOP("Protocol", "Группа:"), header.group),
                 SansFont(kBodyPt));
    builder.Line(field(QT_TRANSLATE_NOOP("Protocol", "Вариант:"), header.variant) + gap +
                     field(QT_TRANSLATE_NOOP("Protocol", "Преподаватель:"), header.teacher),
                 SansFont(kBodyPt));
    blocks.push_back(builder.Take(kSectionSpacePt));
}

void AddInput(std::vector<Block>& blocks, const Page& page, const InputTexts& input) {
    blocks.push_back(SectionTitle(page, QCoreApplication::translate("Protocol", "Исходные данные")));
    BlockBuilder builder(page);
    builder.Line(QStringLiteral("σx = ") + Text(input.sigmaX) + QStringLiteral(";  σy = ") + Text(input.sigmaY) +
                     QStringLiteral(";  τyx = ") + Text(input.tauYX) + QStringLiteral(";  α = ") + Text(input.alfa) +
                     QStringLiteral("°"),
                 SansFont(kBodyPt));
    blocks.push_back(builder.Take());
}

// The pane's font at the size the screen shows it, in points, within the report's sizes and narrowed until the
// widest line fits the page.
QFont ReportFont(const Page& page, const ProtocolContent& content) {
    QFont font = content.reportFont;
    const qreal screenPt = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * kPointsPerInch / kScreenDpi;
    font.setPointSizeF(std::clamp(screenPt, kSmallestReportPt, kLargestReportPt));
    qreal widest = 0;
    for (const ReportLine& line : content.report) {
        widest = std::max(widest, page.Metrics(font).horizontalAdvance(Text(line.text)));
    }
    if (widest > page.width) {
        font.setPointSizeF(std::max(kSmallestReportPt, font.pointSizeF() * page.width / widest));
    }
    return font;
}

// Line by line, so that a report of very long lines may go on over a page. The blank lines between the groups
// are half as high on paper.
void AddReport(std::vector<Block>& blocks, const Page& page, const ProtocolContent& content) {
    blocks.push_back(SectionTitle(page, QCoreApplication::translate("Protocol", "Результаты расчёта")));
    const QFont font = ReportFont(page, content);
    for (const ReportLine& line : content.report) {
        BlockBuilder builder(page);
        if (line.text.empty()) {
            builder.Add(page.Metrics(font).lineSpacing() / 2, [](QPainter&, qreal) {});
        } else {
            builder.Line(Text(line.text), font, ToQColor(line.colour));
        }
        blocks.push_back(builder.Take());
    }
}

// The diagram across the page's width, its proportions kept, and no taller than a page leaves room for.
void AddDiagram(std::vector<Block>& blocks, const Page& page, const ProtocolContent& content) {
    const DrawingFrame& frame = content.diagramFrame;
    if (frame.width <= 0 || frame.height <= 0) return;
    Block title = SectionTitle(page, QCoreApplication::translate("Protocol", "Круг Мора"));
    const qreal tallest = page.BodyHeight() - title.height;
    const qreal scale = std::min(page.width / frame.width, tallest / frame.height);
    const QRectF area(0, 0, frame.width * scale, frame.height * scale);
    const qreal border = page.Pt(kBorderPt);
    blocks.push_back(std::move(title));
    BlockBuilder builder(page);
    builder.Add(area.height(), [&content, area, scale, border](QPainter& painter, qreal top) {
        const QRectF placed = area.translated(0, top);
        painter.save();
        painter.translate(placed.topLeft());
        painter.scale(scale, scale);
        painter.fillRect(QRectF(0, 0, content.diagramFrame.width, content.diagramFrame.height),
                         ToQColor(content.diagramFrame.background));
        PainterCanvas canvas(painter, content.diagramFrame);
        for (const DrawOp& op : content.diagram) canvas.Apply(op);
        painter.restore();
        painter.setPen(QPen(kInk, border));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(placed);
    });
    blocks.push_back(builder.Take());
}

// The check's table across the page's width, in the largest of the table's sizes at which every text fits its
// column on one line; the theory and formula columns share out what the texts leave. Where even the smallest
// size is too wide, their texts go on over lines (SetWidths).
class StrengthTableLayout {
public:
    static constexpr int kColumns = 6;
    static constexpr std::array<const char*, kColumns> kTitles{
        QT_TRANSLATE_NOOP("Protocol", "Теория"), QT_TRANSLATE_NOOP("Protocol", "Формула"),
        QT_TRANSLATE_NOOP("Protocol", "σэкв"),   QT_TRANSLATE_NOOP("Protocol", "[σ]"),
        QT_TRANSLATE_NOOP("Protocol", "%"),      QT_TRANSLATE_NOOP("Protocol", "Условие прочности")};
    static constexpr std::array<qreal, 3> kSizesPt{9, 8.5, 8};

    StrengthTableLayout(const Page& page, const std::vector<StrengthRow>& rows) : m_page(page) {
        Row heading{{}, kInk};
        for (int column = 0; column < kColumns; ++column)
            heading.cells[column] = QCoreApplication::translate("Protocol", kTitles[column]);
        m_rows.push_back(std::move(heading));
        for (const StrengthRow& row : rows) {
            m_rows.push_back({{Text(row.theory), Text(row.formula), Text(row.equivalentStress),
                               Text(row.allowableStress), Text(row.utilisationPercent), Text(row.verdict)},
                              ToQColor(row.holds ? Colours::Green : Colours::Red)});
        }
        for (const qreal points : kSizesPt) {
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

    static constexpr int kTheoryColumn = 0, kFormulaColumn = 1, kVerdictColumn = 5;
    static constexpr qreal kNarrowestFormulaPt = 90, kSlackPt = 0.5;

    static bool IsNumber(int column) { return column >= 2 && column <= 4; }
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
        const qreal spare = m_page.width - total;
        const qreal texts = natural[kTheoryColumn] + natural[kFormulaColumn];
        m_widths = natural;
        if (spare >= 0) {
            m_widths[kTheoryColumn] += spare * natural[kTheoryColumn] / texts;
            m_widths[kFormulaColumn] += spare * natural[kFormulaColumn] / texts;
            return true;
        }
        const qreal room = texts + spare;
        const qreal theoryWord = needs.widestWord[kTheoryColumn], formulaWord = needs.widestWord[kFormulaColumn];
        if (room >= natural[kTheoryColumn] + m_page.Pt(kNarrowestFormulaPt)) {
            m_widths[kFormulaColumn] = room - natural[kTheoryColumn];
        } else if (room >= theoryWord + formulaWord) {
            m_widths[kTheoryColumn] = std::clamp(room * natural[kTheoryColumn] / texts, theoryWord, room - formulaWord);
            m_widths[kFormulaColumn] = room - m_widths[kTheoryColumn];
        } else {
            for (qreal& width : m_widths) width *= m_page.width / total;
        }
        return false;
    }

    Block RowBlock(std::size_t index) const {
        const Row& row = m_rows[index];
        const QFont font = FontOf(index);
        const qreal padding = Padding(), grid = m_page.Pt(kGridPt);
        std::vector<Paragraph> cells;
        qreal height = m_page.Metrics(font).height();
        for (int column = 0; column < kColumns; ++column) {
            cells.emplace_back(row.cells[column], font, m_page, m_widths[column] - 2 * padding,
                               IsNumber(column) ? Qt::AlignRight : Qt::AlignLeft);
            height = std::max(height, cells.back().Height());
        }
        height += 2 * padding;
        BlockBuilder builder(m_page);
        builder.Add(height, [widths = m_widths, cells = std::move(cells), colour = row.verdictColour, height, padding,
                             grid](QPainter& painter, qreal top) {
            qreal left = 0;
            for (int column = 0; column < kColumns; ++column) {
                painter.setPen(column == kVerdictColumn ? colour : kInk);
                cells[column].Draw(painter, QPointF(left + padding, top + padding));
                left += widths[column];
            }
            painter.setPen(QPen(kInk, grid));
            painter.setBrush(Qt::NoBrush);
            left = 0;
            for (const qreal width : widths) {
                painter.drawRect(QRectF(left, top, width, height));
                left += width;
            }
        });
        return builder.Take(0, index + 1 < m_rows.size());
    }

    const Page& m_page;
    std::vector<Row> m_rows;
    qreal m_sizePt = kSizesPt.back();
    Widths m_widths{};
};

void AddStrength(std::vector<Block>& blocks, const Page& page, const ProtocolStrength& strength) {
    Block title = SectionTitle(page, QCoreApplication::translate("Protocol", "Проверка прочности"));
    BlockBuilder builder(page);
    builder.Line(Text(strength.principalStresses), SansFont(kBodyPt));
    const LimitTexts& material = strength.material;
    builder.Line(
        QCoreApplication::translate("Protocol", "[σр] = %1;  [σс] = %2;  μ = %3")
            .arg(Text(material.allowableTension), Text(material.allowableCompression), Text(material.poissonRatio)),
        SansFont(kBodyPt));
    builder.Space(kUnderSectionTitlePt);
    blocks.push_back(std::move(title));
    blocks.push_back(builder.Take(0, true));
    StrengthTableLayout(page, strength.rows).AddTo(blocks);
}

void AddSolution(std::vector<Block>& blocks, const Page& page, const std::vector<std::string>& solution) {
    blocks.push_back(SectionTitle(page, QCoreApplication::translate("Protocol", "Решение по шагам")));
    const QFont font = SansFont(kBodyPt);
    for (const std::string& line : solution) {
        BlockBuilder builder(page);
        builder.Line(Text(line), font);
        builder.Space(2);
        blocks.push_back(builder.Take());
    }
}

std::vector<Block> Blocks(const Page& page, const ProtocolContent& content) {
    std::vector<Block> blocks;
    blocks.push_back(Heading(page, content.made));
    AddHeader(blocks, page, content.header);
    AddInput(blocks, page, content.input);
    AddReport(blocks, page, content);
    AddDiagram(blocks, page, content);
    if (content.strength) AddStrength(blocks, page, *content.strength);
    if (!content.solution.empty()) AddSolution(blocks, page, content.solution);
    return blocks;
}

struct Placed {
    const Block* block;
    qreal top;
};

// The height from the top of `first` to the bottom of the first block after it that is not kept with its next.
qreal ChainHeight(const std::vector<Block>& blocks, std::size_t first) {
    qreal height = blocks[first].height;
    for (std::size_t i = first; blocks[i].keepWithNext && i + 1 < blocks.size(); ++i) {
        height += blocks[i + 1].spaceAbove + blocks[i + 1].height;
    }
    return height;
}

// A block goes on a new page when it and the blocks kept with it do not fit under what is on the page but would
// fit on a page of their own, or when it alone does not fit.
std::vector<std::vector<Placed>> Paginate(const std::vector<Block>& blocks, qreal pageHeight) {
    std::vector<std::vector<Placed>> pages(1);
    qreal y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        const qreal chain = ChainHeight(blocks, i);
        const bool chainFits = y + block.spaceAbove + chain <= pageHeight;
        const bool blockFits = y + block.spaceAbove + block.height <= pageHeight;
        if (y > 0 && (!blockFits || (!chainFits && chain <= pageHeight))) {
            pages.emplace_back();
            y = 0;
        }
        const qreal top = y > 0 ? y + block.spaceAbove : 0;
        pages.back().push_back({&block, top});
        y = top + block.height;
    }
    return pages;
}

void DrawFooter(QPainter& painter, const Page& page, std::size_t number, std::size_t count) {
    const QFont font = SansFont(kFooterPt);
    const QString text = QCoreApplication::translate("Protocol", "Страница %1 из %2")
                             .arg(Text(NumberText::WriteInteger(static_cast<std::int64_t>(number))),
                                  Text(NumberText::WriteInteger(static_cast<std::int64_t>(count))));
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, 0, page.width, page.height), Qt::AlignRight | Qt::AlignBottom, text);
}

}  // namespace

namespace Protocol {

std::optional<ProtocolStrength> StrengthOf(const StressResult& result, const LimitTexts& material,
                                           const DisplaySettings& settings) {
    const LimitsReading reading = StrengthReport::ReadLimits(material);
    if (!reading.limits) return std::nullopt;
    try {
        StrengthTable table = StrengthReport::Table(result, *reading.limits, settings);
        return ProtocolStrength{std::move(table.principalStresses), material, std::move(table.rows)};
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

// Laid out in full first, so that every page can say how many there are.
bool Paint(QPagedPaintDevice& device, const ProtocolContent& content) {
    device.setPageLayout(A4Layout());
    const Page page = PageOf(device);
    const std::vector<Block> blocks = Blocks(page, content);
    const std::vector<std::vector<Placed>> pages = Paginate(blocks, page.BodyHeight());
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (std::size_t number = 0; number < pages.size(); ++number) {
        if (number > 0) device.newPage();
        for (const Placed& placed : pages[number]) {
            painter.save();
            painter.setClipRect(QRectF(0, 0, page.width, page.BodyHeight()));
            placed.block->draw(painter, placed.top);
            painter.restore();
        }
        if (pages.size() > 1) DrawFooter(painter, page, number + 1, pages.size());
    }
    return true;
}

std::optional<QString> WritePdf(const QString& path, const ProtocolContent& content) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QCoreApplication::translate("Protocol", "Протокол Tensora"));
        writer.setCreator(QStringLiteral("Tensora"));
        Paint(writer, content);
    }
    const std::optional<WholeFile::Failure> failure = WholeFile::Write(path, pdf);
    if (!failure) return std::nullopt;
    return WholeFile::Message(*failure, path,
                              QCoreApplication::translate("Protocol", "Не удалось сохранить протокол «%1»: %2."));
}

}  // namespace Protocol

}  // namespace tensora
