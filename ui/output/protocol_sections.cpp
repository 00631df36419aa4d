/*
 * Builds the sections that a protocol page is put together from, as blocks appended to the
 * caller's vector in print order. Each Add function pushes a title block first, then the content
 * collected by a BlockBuilder or handed over by a table. Nothing is painted here: drawings are
 * stored as callbacks that get a painter and a top position later. What a callback captures
 * therefore has to live until the painting.
 */
#include "ui/output/protocol_sections.h"

#include <QCoreApplication>
#include <utility>

#include "ui/output/page_diagram_painting.h"
#include "ui/output/strength_table_layout.h"

namespace tensora::ProtocolSections {

using ProtocolLayout::Block;
using ProtocolLayout::BlockBuilder;
using ProtocolLayout::Page;
using ProtocolLayout::SansFont;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The size is in pixels, not points, so that the scaling set up by InScreenPixels enlarges the
// text together with the drawing around it.
QFont ScreenFont(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

// An empty unit also drops the space, so "0.3" stays "0.3" and does not end in a blank.
QString WithUnit(const std::string& value, const std::string& unit) {
    return unit.empty() ? Text(value) : Text(value) + QLatin1Char(' ') + Text(unit);
}

// The true given to Take keeps the title with the block that follows, so a caller should push its
// content right after it.
Block SectionTitle(const Page& page, const QString& title) {
    BlockBuilder builder(page);
    builder.Line(title, SansFont(kSectionPt, true));
    builder.Space(kUnderSectionTitlePt);
    return builder.Take(kSectionSpacePt, true);
}

void AddPageHeading(std::vector<Block>& blocks, const Page& page, const QString& title, const QStringList& data) {
    Block heading = SectionTitle(page, title);
    // Only the title block carries the page break; the data lines follow it as an ordinary block.
    heading.startsPage = true;
    blocks.push_back(std::move(heading));
    BlockBuilder builder(page);
    for (const QString& line : data) builder.Line(line, SansFont(kBodyPt));
    blocks.push_back(builder.Take());
}

// Turns the points sideways: points A and B give the columns "Точка", A, B and two rows, one for
// each coordinate. A point adds one column and one cell to both rows, which keeps the cell count
// equal to the column count that ProtocolTable needs. The first column stretches, so the table
// fills the page's width.
ProtocolTable CoordinatesTable(const Page& page, const PageDiagram& diagram, const std::string& unit) {
    const QString inUnit = unit.empty() ? QString() : QStringLiteral(", ") + Text(unit);
    std::vector<ProtocolTable::Column> columns{{QCoreApplication::translate("Protocol", "Точка"), Qt::AlignLeft, true}};
    ProtocolTable::Row sigma{{Text(diagram.horizontalName) + inUnit}, false, {}},
        tau{{Text(diagram.verticalName) + inUnit}, false, {}};
    for (const PagePoint& point : diagram.points) {
        columns.push_back({Text(point.name), Qt::AlignRight});
        sigma.cells.push_back(Text(point.sigmaText));
        tau.cells.push_back(Text(point.tauText));
    }
    return ProtocolTable(page, std::move(columns), {std::move(sigma), std::move(tau)}, page.width, kSmallPt);
}

void AddDiagram(std::vector<Block>& blocks, const Page& page, const QString& title, const PageDiagram& diagram,
                const std::string& unit) {
    blocks.push_back(SectionTitle(page, title));
    // On a page 1000 units wide the area is 520 wide and 416 high.
    const QRectF area(0, 0, page.width * kDiagramShare, page.width * kDiagramShare * kDiagramAspect);
    BlockBuilder builder(page);
    // The callback refers to the diagram and the page instead of copying them, so both must
    // outlive the blocks. The area is local and is copied.
    builder.Add(area.height(), [&diagram, &page, area](QPainter& painter, qreal top) {
        InScreenPixels(painter, page, area.translated(0, top), [&](const QRectF& inPixels) {
            PageDiagramPainting::Paint(painter, inPixels, diagram, ScreenFont(kDiagramFontPx));
        });
    });
    builder.Space(kUnderSectionTitlePt * 2);
    const ProtocolTable coordinates = CoordinatesTable(page, diagram, unit);
    // The table is local to this function, so the callback keeps its own copy.
    builder.Add(coordinates.Height(),
                [coordinates](QPainter& painter, qreal top) { coordinates.Draw(painter, QPointF(0, top)); });
    blocks.push_back(builder.Take());
}

void AddLines(std::vector<Block>& blocks, const Page& page, const QString& title, const std::string& problem,
              const std::vector<std::string>& lines) {
    blocks.push_back(SectionTitle(page, title));
    BlockBuilder builder(page);
    // The problem goes above the lines and does not replace them; when both are empty, only the
    // title shows.
    if (!problem.empty()) builder.Line(Text(problem), SansFont(kBodyPt));
    for (const std::string& line : lines) {
        builder.Line(Text(line), SansFont(kBodyPt));
        builder.Space(2);
    }
    blocks.push_back(builder.Take());
}

void AddStrength(std::vector<Block>& blocks, const Page& page, const ProtocolStrength& strength,
                 const std::string& unit, const QString& title, bool startsPage) {
    Block heading = SectionTitle(page, title);
    heading.startsPage = startsPage;
    BlockBuilder builder(page);
    builder.Line(Text(strength.principalStresses), SansFont(kBodyPt));
    const LimitTexts& material = strength.material;
    // One arg call fills the three markers in a single pass, so a percent sign inside a typed
    // value is not taken for another marker.
    builder.Line(QCoreApplication::translate("Protocol", "[σр] = %1;  [σс] = %2;  μ = %3")
                     .arg(WithUnit(material.allowableTension, unit), WithUnit(material.allowableCompression, unit),
                          Text(material.poissonRatio)),
                 SansFont(kBodyPt));
    builder.Space(kUnderSectionTitlePt);
    blocks.push_back(std::move(heading));
    // Kept with what follows, so the material's values are not parted from the start of the table.
    blocks.push_back(builder.Take(0, true));
    StrengthTableLayout::AddTo(blocks, page, strength.rows, Text(unit));
}

void AddSolution(std::vector<Block>& blocks, const Page& page, const std::vector<SolutionLine>& solution,
                 const QString& title, bool startsPage) {
    Block heading = SectionTitle(page, title);
    heading.startsPage = startsPage;
    blocks.push_back(std::move(heading));
    const QFont body = SansFont(kBodyPt), bold = SansFont(kBodyPt, true);
    QFont convention = SansFont(kSmallPt);
    convention.setItalic(true);
    // The width of a two-digit step number with its dot and space, so continued lines of a step
    // start where its text does.
    const qreal indent = page.Metrics(body).horizontalAdvance(QStringLiteral("00. "));
    // Each line becomes a block of its own, which lets a long solution run over several pages.
    for (const SolutionLine& line : solution) {
        BlockBuilder builder(page);
        switch (line.kind) {
        case SolutionLine::Kind::Heading:
            builder.Line(Text(line.text), bold);
            blocks.push_back(builder.Take(6, true));
            // Continues the loop, not the switch: headings and answers have already pushed their
            // block with their own spacing and must skip the shared ending below.
            continue;
        case SolutionLine::Kind::Answer: {
            const qreal rule = page.Pt(kRulePt), width = page.width;
            // The rule's thickness and width are copied, as these locals are gone when the
            // callback runs.
            builder.Add(rule, [rule, width](QPainter& painter, qreal top) {
                painter.fillRect(QRectF(0, top, width, rule), kInk);
            });
            builder.Space(3);
            builder.Line(Text(line.text), bold, kInk, indent);
            blocks.push_back(builder.Take(8));
            continue;
        }
        case SolutionLine::Kind::Convention: builder.Line(Text(line.text), convention); break;
        case SolutionLine::Kind::Step: builder.Line(Text(line.text), body, kInk, indent); break;
        case SolutionLine::Kind::Data:
        case SolutionLine::Kind::Note: builder.Line(Text(line.text), body); break;
        }
        // Shared ending of the kinds that left the switch by break.
        builder.Space(2);
        blocks.push_back(builder.Take());
    }
}

}  // namespace tensora::ProtocolSections
