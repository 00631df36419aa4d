/*
 * Composes the calculation protocol as a list of blocks and paints it on a paged device, or saves
 * it as a PDF through the same path. Blocks gathers the sections in reading order, Paginate
 * spreads them over the pages, and Paint draws them and adds the footers. Sections whose data is
 * absent are left out. The diagram's drawing function refers to the content and the page without
 * copying them, so both must exist until painting is over.
 */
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
#include "ui/output/element_painting.h"
#include "ui/output/gui_colours.h"
#include "ui/output/page_diagram_painting.h"
#include "ui/output/protocol_layout.h"
#include "ui/output/protocol_sections.h"
#include "ui/output/protocol_table.h"
#include "ui/qtcore/whole_file.h"

namespace tensora {
namespace {

using ProtocolLayout::Block;
using ProtocolLayout::BlockBuilder;
using ProtocolLayout::Page;
using ProtocolLayout::Paragraph;
using ProtocolLayout::Placed;
using ProtocolLayout::SansFont;
using namespace ProtocolSections;

constexpr qreal kMarginMm = 15;

QPageLayout A4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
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
        // This runs after Heading has returned, so everything it uses is captured by value.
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
    // The rule is a filled rectangle, not a pen's line, so it covers exactly the height reserved
    // for it.
    builder.Add(rule,
                [rule, width](QPainter& painter, qreal top) { painter.fillRect(QRectF(0, top, width, rule), kInk); });
    return builder.Take();
}

// The header's four fields in two rows, each text after its name or a line to fill in by hand.
void AddHeader(std::vector<Block>& blocks, const Page& page, const ProtocolTexts& header) {
    // The names reach translate through a variable, where the translation tools cannot see them;
    // QT_TRANSLATE_NOOP at the calls marks the literals for extraction.
    const auto field = [](const char* name, const std::string& text) {
        const QString value = text.empty() ? QStringLiteral("____________________") : Text(text);
        return QCoreApplication::translate("Protocol", name) + QLatin1Char(' ') + value;
    };
    const QString gap = QStringLiteral("     ");
    BlockBuilder builder(page);
    // Both fields form one text, so long values make the pair wrap together over further lines.
    builder.Line(field(QT_TRANSLATE_NOOP("Protocol", "Студент:"), header.student) + gap +
                     field(QT_TRANSLATE_NOOP("Protocol", "Группа:"), header.group),
                 SansFont(kBodyPt));
    builder.Line(field(QT_TRANSLATE_NOOP("Protocol", "Вариант:"), header.variant) + gap +
                     field(QT_TRANSLATE_NOOP("Protocol", "Преподаватель:"), header.teacher),
                 SansFont(kBodyPt));
    blocks.push_back(builder.Take(kSectionSpacePt));
}

void AddInput(std::vector<Block>& blocks, const Page& page, const InputTexts& input, const std::string& unit) {
    blocks.push_back(SectionTitle(page, QCoreApplication::translate("Protocol", "Исходные данные")));
    BlockBuilder builder(page);
    // The unit is applied to the three stresses only; the angle has its degree sign whatever the
    // unit is.
    builder.Line(QStringLiteral("σx = ") + WithUnit(input.sigmaX, unit) + QStringLiteral(";  σy = ") +
                     WithUnit(input.sigmaY, unit) + QStringLiteral(";  τyx = ") + WithUnit(input.tauYX, unit) +
                     QStringLiteral(";  α = ") + Text(input.alfa) + QStringLiteral("°"),
                 SansFont(kBodyPt));
    blocks.push_back(builder.Take());
}

// The accent of a row: the colour the diagram gives its point.
QColor AccentOf(const ResultRow& row) {
    // The tests run in order, the prefixes first: a symbol that starts with σmax is red even if it
    // ends in 1. "τx1y1" matches no prefix and becomes purple by its ending, and a symbol that
    // matches nothing, such as "σx", is green.
    const std::string& symbol = row.symbol;
    if (symbol.starts_with("σmax") || symbol.starts_with("σmin") || symbol.starts_with("αSM")) {
        return ToQColor(Colours::Red);
    }
    if (symbol.starts_with("τmax") || symbol.starts_with("τmin") || symbol.starts_with("αTM")) {
        return ToQColor(Colours::Blue);
    }
    if (symbol.ends_with("1") || symbol.ends_with("1x1") || symbol.ends_with("1y1")) return ToQColor(Colours::Purple);
    return ToQColor(Colours::Green);
}

// The results as a table: symbol, meaning, value and unit; the answer's rows shaded. A degenerate state's message
// follows its given stresses.
void AddResults(std::vector<Block>& blocks, const Page& page, const ProtocolContent& content) {
    blocks.push_back(SectionTitle(page, QCoreApplication::translate("Protocol", "Результаты расчёта")));
    std::vector<ProtocolTable::Row> rows;
    for (const ResultRow& row : content.results) {
        rows.push_back(
            {{Text(row.symbol), Text(row.meaning), Text(row.value), Text(row.unit)}, row.answer, AccentOf(row)});
    }
    const ProtocolTable table(page,
                              {{QCoreApplication::translate("Protocol", "Обозначение")},
                               {QCoreApplication::translate("Protocol", "Величина"), Qt::AlignLeft, true},
                               {QCoreApplication::translate("Protocol", "Значение"), Qt::AlignRight},
                               {QCoreApplication::translate("Protocol", "Единица")}},
                              std::move(rows), page.width, kTablePt);
    // The table goes in as blocks of its own, not as one, so a long table can continue on the next
    // page.
    for (Block& block : table.RowBlocks()) blocks.push_back(std::move(block));
    // Without a message no block is added, so no empty space is left under the table.
    if (content.note.empty()) return;
    BlockBuilder builder(page);
    builder.Space(kUnderSectionTitlePt);
    for (const std::string& line : content.note) builder.Line(Text(line), SansFont(kBodyPt));
    blocks.push_back(builder.Take());
}

// The circle at the left, fitted to the page, the element at α at its right, and the coordinates of the circle's
// points under both.
void AddDiagram(std::vector<Block>& blocks, const Page& page, const ProtocolContent& content) {
    // Leaves before the title is added, so a protocol without a diagram has no empty section.
    if (!content.diagram) return;
    blocks.push_back(SectionTitle(page, QCoreApplication::translate("Protocol", "Круг Мора")));
    const qreal diagramWidth = page.width * kDiagramShare;
    // Both areas are laid out with their top at 0 and are moved to the block's real top when
    // drawn, as the page is not known yet.
    const QRectF diagramArea(0, 0, diagramWidth, diagramWidth * kDiagramAspect);
    const qreal sideLeft = diagramWidth + page.Pt(kColumnGapPt);
    const QRectF elementArea(sideLeft, 0, page.width - sideLeft, diagramArea.height());
    BlockBuilder builder(page);
    // The content and the page are captured by reference and must outlive the blocks; Paint holds
    // both until it returns. The areas are locals and are copied.
    builder.Add(diagramArea.height(), [&content, &page, diagramArea, elementArea](QPainter& painter, qreal top) {
        InScreenPixels(painter, page, diagramArea.translated(0, top), [&](const QRectF& area) {
            PageDiagramPainting::Paint(painter, area, *content.diagram, ScreenFont(kDiagramFontPx));
        });
        // Without an element the right side stays empty; the height was already reserved for the
        // diagram.
        if (!content.element) return;
        InScreenPixels(painter, page, elementArea.translated(0, top), [&](const QRectF& area) {
            const QFont font = ScreenFont(kElementFontPx);
            ElementPainting::LaidOutLabels labels;
            for (const ElementLabel& label : content.element->labels)
                labels.push_back(ElementPainting::LaidOut(Text(label.text), font));
            painter.setFont(font);
            ElementPainting::Paint(painter, area, *content.element, labels, font);
        });
    });
    builder.Space(kUnderSectionTitlePt * 2);
    const ProtocolTable coordinates = CoordinatesTable(page, *content.diagram, content.unit);
    // The table is a local, so the drawing function keeps a copy of it.
    builder.Add(coordinates.Height(),
                [coordinates](QPainter& painter, qreal top) { coordinates.Draw(painter, QPointF(0, top)); });
    // The circle, the element and the coordinates form one block, so a page break cannot separate
    // them.
    blocks.push_back(builder.Take());
}

// Page 1 holds the calculation; the strength check and the solution follow from page 2.
std::vector<Block> Blocks(const Page& page, const ProtocolContent& content) {
    std::vector<Block> blocks;
    blocks.push_back(Heading(page, content.made));
    AddHeader(blocks, page, content.header);
    AddInput(blocks, page, content.input, content.unit);
    AddResults(blocks, page, content);
    AddDiagram(blocks, page, content);
    if (content.strength) {
        AddStrength(blocks, page, *content.strength, content.unit,
                    QCoreApplication::translate("Protocol", "Проверка прочности"), true);
    }
    // The last argument is true only when there is no strength section, which is itself added with
    // true; when both are present, the solution gets false and follows the strength check.
    if (!content.solution.empty()) {
        AddSolution(blocks, page, content.solution, QCoreApplication::translate("Protocol", "Решение по шагам"),
                    !content.strength);
    }
    if (content.spatial) SpatialProtocol::AddTo(blocks, page, *content.spatial, content.unit);
    if (content.strain) StrainProtocol::AddTo(blocks, page, *content.strain);
    if (content.rosette) RosetteProtocol::AddTo(blocks, page, *content.rosette, content.unit);
    return blocks;
}

void DrawFooter(QPainter& painter, const Page& page, std::size_t number, std::size_t count) {
    const QFont font = SansFont(ProtocolLayout::kFooterPt);
    const QString text = QCoreApplication::translate("Protocol", "Страница %1 из %2")
                             .arg(Text(NumberText::WriteInteger(static_cast<std::int64_t>(number))),
                                  Text(NumberText::WriteInteger(static_cast<std::int64_t>(count))));
    painter.setFont(font);
    painter.setPen(kInk);
    // Aligned to the bottom of the whole page, in the strip that BodyHeight keeps free. BodyHeight
    // measures that strip with the same footer size, so the two have to change together.
    painter.drawText(QRectF(0, 0, page.width, page.height), Qt::AlignRight | Qt::AlignBottom, text);
}

}  // namespace

namespace Protocol {

std::optional<ProtocolStrength> StrengthOf(const StressResult& result, const LimitTexts& material,
                                           const DisplaySettings& settings, StressUnit unit) {
    const LimitsReading reading = StrengthReport::ReadLimits(material);
    // Limits that cannot be read and a calculation that ends in an ArithmeticError both give no
    // strength section; other exceptions go on to the caller.
    if (!reading.limits) return std::nullopt;
    try {
        StrengthTable table = StrengthReport::Table(result, *reading.limits, settings, unit);
        // The material is passed on as the texts that were entered, not as the limits read from
        // them.
        return ProtocolStrength{std::move(table.principalStresses), material, std::move(table.rows)};
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

// Laid out in full first, so that every page can say how many there are.
bool Paint(QPagedPaintDevice& device, const ProtocolContent& content) {
    // Has to come before PageOf: the device's width and height depend on the layout, and the
    // blocks are wrapped to that width.
    device.setPageLayout(A4Layout());
    const Page page = ProtocolLayout::PageOf(device);
    const std::vector<Block> blocks = Blocks(page, content);
    const std::vector<std::vector<Placed>> pages = ProtocolLayout::Paginate(blocks, page.BodyHeight());
    QPainter painter(&device);
    // The painter is inactive when the device could not be opened for painting; the caller then
    // gets false and nothing is drawn.
    if (!painter.isActive()) return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (std::size_t number = 0; number < pages.size(); ++number) {
        if (number > 0) device.newPage();
        for (const Placed& placed : pages[number]) {
            // Each block starts from the same painter state, and its clip ends where the body
            // does, so a block taller than the page cannot run into the footer. The restore also
            // lifts the clip, without which the footer would not show.
            painter.save();
            painter.setClipRect(QRectF(0, 0, page.width, page.BodyHeight()));
            placed.block->draw(painter, placed.top);
            painter.restore();
        }
        // A protocol of a single page carries no number. Pages are counted from 0 here and printed
        // from 1.
        if (pages.size() > 1) DrawFooter(painter, page, number + 1, pages.size());
    }
    return true;
}

std::optional<QString> WritePdf(const QString& path, const ProtocolContent& content) {
    // Declared outside the inner scope, so the writer and the buffer are gone before the bytes are
    // saved. The painter has already ended by then, since it is local to Paint.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QCoreApplication::translate("Protocol", "Протокол Tensora"));
        writer.setCreator(QStringLiteral("Tensora"));
        Paint(writer, content);
    }
    // The file is written only now, from the finished bytes; a failure becomes one sentence with
    // the path and the reason.
    const std::optional<WholeFile::Failure> failure = WholeFile::Write(path, pdf);
    if (!failure) return std::nullopt;
    return WholeFile::Message(*failure, path,
                              QCoreApplication::translate("Protocol", "Не удалось сохранить протокол «%1»: %2."));
}

}  // namespace Protocol

}  // namespace tensora
