/*
 * Draws the task sheets straight onto the pages of a PDF held in memory. Bytes divides the page
 * into strips of equal height and passes each variant's strip to DrawPart, which keeps a margin
 * and splits the rest into a text column at the left and a drawing at the right, chosen by the
 * problem's kind. Positions are fixed by the strip and nothing is moved to another page, so a
 * part's content has to fit its strip. Lengths in points or millimetres become device pixels
 * through Page.
 */
#include "ui/output/problem_sheets_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QtMath>

#include "core/problem_key_text.h"
#include "core/problem_sheet_text.h"
#include "core/stress_element.h"
#include "ui/output/element_painting.h"
#include "ui/output/protocol_layout.h"
#include "ui/output/protocol_sections.h"

namespace tensora::ProblemSheetsPdf {
namespace {

using namespace ProtocolSections;
using ProtocolLayout::Page;
using ProtocolLayout::Paragraph;
using ProtocolLayout::SansFont;

constexpr qreal kMmPerInch = 25.4;
// Each part's room from the page's edges and from its cut lines, and its drawing's share of the part's width.
constexpr qreal kSideMm = 15, kTopMm = 10, kDrawingShare = 0.42;
constexpr qreal kVariantTitlePt = 13, kWriteOnLinePt = 0.5, kCutLinePt = 0.6;
// A student's name needs a long line, a group a short one.
constexpr qreal kGroupLineShare = 0.5;

// Goes through points, as that is what Page converts: 15 mm is 15 * 72 / 25.4, about 42.5 points.
qreal Mm(const Page& page, qreal mm) { return page.Pt(mm * ProtocolLayout::kPointsPerInch / kMmPerInch); }

// A label and the line to write on after it, up to `right`; returns the height taken.
qreal WriteOnLine(QPainter& painter, const Page& page, const QString& label, QPointF at, qreal right) {
    const QFont font = SansFont(kBodyPt);
    const QFontMetricsF metrics = page.Metrics(font);
    // One body size is left free above the label. The returned height includes that gap, so the
    // caller only adds the result to its y.
    const qreal baseline = at.y() + page.Pt(kBodyPt) + metrics.ascent();
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QPointF(at.x(), baseline), label);
    painter.setPen(QPen(kInk, page.Pt(kWriteOnLinePt)));
    const qreal from = at.x() + metrics.horizontalAdvance(label) + page.Pt(4);
    // The line lies at the depth of the font's descent, below the tails of the label's letters.
    painter.drawLine(QLineF(from, baseline + metrics.descent(), right, baseline + metrics.descent()));
    return page.Pt(kBodyPt) + metrics.height();
}

// The texts of a part down its left column: the number, the name and group to fill in, the data, the task.
void DrawTexts(QPainter& painter, const Page& page, const ProblemSheetText::Sheet& sheet, const QRectF& column) {
    // Holds the top of the next item. The text calls take a baseline, so each adds the font's
    // ascent to it.
    qreal y = column.top();
    const QFont titleFont = SansFont(kVariantTitlePt, true);
    painter.setFont(titleFont);
    painter.setPen(kInk);
    const QFontMetricsF titleMetrics = page.Metrics(titleFont);
    painter.drawText(QPointF(column.left(), y + titleMetrics.ascent()), Text(sheet.title));
    y += titleMetrics.height();
    y += WriteOnLine(painter, page, Text(ProblemSheetText::StudentLabel()), {column.left(), y}, column.right());
    // The last argument is a position on the page and not a length, hence the column's left edge
    // is added to the share of its width.
    y += WriteOnLine(painter, page, Text(ProblemSheetText::GroupLabel()), {column.left(), y},
                     column.left() + column.width() * kGroupLineShare);
    y += page.Pt(kSectionSpacePt);
    const QFont body = SansFont(kBodyPt);
    const QFontMetricsF metrics = page.Metrics(body);
    // WriteOnLine has changed the painter's font and pen. The font is set again for the lines
    // below; the pen can stay, as it has the same ink colour.
    painter.setFont(body);
    painter.drawText(QPointF(column.left(), y + metrics.ascent()),
                     QCoreApplication::translate("ProblemSheetsPdf", "Дано:"));
    y += metrics.lineSpacing();
    for (const std::string& given : sheet.given) {
        painter.drawText(QPointF(column.left() + page.Pt(kBodyPt), y + metrics.ascent()), Text(given));
        y += metrics.lineSpacing();
    }
    y += page.Pt(kSectionSpacePt);
    // The task is the one text here that is wrapped to the column; the lines above are drawn in
    // one piece whatever their width. It is drawn last, so its height is not needed.
    const Paragraph task(Text(sheet.task), body, page, column.width());
    task.Draw(painter, QPointF(column.left(), y));
}

// The digits and the unit are fixed here, not taken from the caller, so a variant's sheet does not
// depend on display settings. The labels are laid out in the same font that is passed on for
// painting.
void DrawElement(QPainter& painter, const Page& page, const ProblemVariant& variant, const QRectF& area) {
    const StressElementDrawing element =
        StressElement::BuildGiven(ProblemSheetText::PlaneInput(variant), DefaultDisplaySettings, StressUnit::MPa);
    InScreenPixels(painter, page, area, [&](const QRectF& inPixels) {
        const QFont font = ScreenFont(kElementFontPx);
        ElementPainting::LaidOutLabels labels;
        for (const ElementLabel& label : element.labels)
            labels.push_back(ElementPainting::LaidOut(Text(label.text), font));
        painter.setFont(font);
        ElementPainting::Paint(painter, inPixels, element, labels, font);
    });
}

// Square brackets around the tensor's three rows, its cells right-aligned in columns, "Tσ =" before it and the
// unit after it, centred in the area.
void DrawTensor(QPainter& painter, const Page& page, const ProblemVariant& variant, const QRectF& area) {
    // The cells are stored row by row: row i, column j is at 3 * i + j.
    const std::array<std::string, 9> cells = ProblemSheetText::TensorCells(variant);
    const QFont font = SansFont(kBodyPt + 1);
    const QFontMetricsF metrics = page.Metrics(font);
    // All three columns take the width of the widest cell, which keeps them evenly spaced.
    qreal cellWidth = 0;
    for (const std::string& cell : cells) cellWidth = std::max(cellWidth, metrics.horizontalAdvance(Text(cell)));
    const qreal gap = page.Pt(10), bracket = page.Pt(4), row = metrics.lineSpacing() * 1.4;
    const QString name = QStringLiteral("Tσ = ");
    const QString unit = QLatin1Char(' ') + QCoreApplication::translate("ProblemSheetsPdf", "МПа");
    // Three cells and two gaps, and on each side a bracket's tick with half a gap. With a gap of
    // 10 points and a tick of 4 that is three cells plus 20 + 2 * 9 = 38 points.
    const qreal matrixWidth = 3 * cellWidth + 2 * gap + 2 * (bracket + gap / 2);
    const qreal width = metrics.horizontalAdvance(name) + matrixWidth + metrics.horizontalAdvance(unit);
    const qreal height = 3 * row;
    const qreal left = area.center().x() - width / 2, top = area.center().y() - height / 2;
    painter.setFont(font);
    painter.setPen(kInk);
    // Puts the middle of the text's height on the centre line. With an ascent of 10 and a descent
    // of 2 the baseline lies 4 below the centre, and the text reaches from 6 above it to 6 below.
    const qreal middle = top + height / 2 + (metrics.ascent() - metrics.descent()) / 2;
    painter.drawText(QPointF(left, middle), name);
    const qreal open = left + metrics.horizontalAdvance(name);
    const qreal close = open + matrixWidth;
    painter.setPen(QPen(kInk, page.Pt(0.8)));
    // The ticks of the closing bracket get a negative length, so both brackets open towards the
    // cells.
    for (const auto& [x, inward] : {std::pair{open, bracket}, std::pair{close, -bracket}}) {
        painter.drawLine(QLineF(x, top, x, top + height));
        painter.drawLine(QLineF(x, top, x + inward, top));
        painter.drawLine(QLineF(x, top + height, x + inward, top + height));
    }
    painter.setPen(kInk);
    const qreal firstCell = open + bracket + gap / 2;
    for (std::size_t i = 0; i < 3; ++i) {
        const qreal baseline = top + row * static_cast<qreal>(i) + (row + metrics.ascent() - metrics.descent()) / 2;
        for (std::size_t j = 0; j < 3; ++j) {
            const QString cell = Text(cells[3 * i + j]);
            // The right edge of column j. For the last column it is three cells and two gaps from
            // the first cell's left, which leaves a tick and half a gap before the closing
            // bracket, as much as at the opening one.
            const qreal right = firstCell + cellWidth * static_cast<qreal>(j + 1) + gap * static_cast<qreal>(j);
            painter.drawText(QPointF(right - metrics.horizontalAdvance(cell), baseline), cell);
        }
    }
    painter.drawText(QPointF(close, middle), unit);
}

// The rosette seen from above: the x axis and the three gauges from a common point, each a grid of wire along its
// direction, named with its angle.
void DrawGauges(QPainter& painter, const Page& page, const ProblemVariant& variant, const QRectF& area) {
    // The size of the whole figure follows from this length, limited by the area's width and
    // height.
    const qreal reach = std::min(area.width() * 0.45, area.height() * 0.8);
    // The origin lies left of and below the centre, since the axis runs right and gauges between
    // 0° and 180° run upwards. The axis ends 1.15 - 0.35 = 0.8 of the reach right of the centre,
    // at most 0.36 of the area's width; a gauge at 90° ends 0.95 - 0.45 = 0.5 of the reach above
    // it, at most 0.4 of the height.
    const QPointF origin(area.center().x() - reach * 0.35, area.center().y() + reach * 0.45);
    const QFont font = SansFont(kBodyPt);
    const QFontMetricsF metrics = page.Metrics(font);
    painter.setFont(font);
    painter.setPen(QPen(kInk, page.Pt(0.5), Qt::DashLine));
    painter.drawLine(QLineF(origin, origin + QPointF(reach * 1.15, 0)));
    painter.setPen(kInk);
    painter.drawText(origin + QPointF(reach * 1.15 + page.Pt(3), metrics.ascent() / 2), QStringLiteral("x"));
    const std::array<double, 3> angles = ProblemSheetText::GaugeAngles(variant);
    const char* const names[] = {"a", "b", "c"};
    const qreal halfWidth = page.Pt(5), from = reach * 0.3, to = reach * 0.95;
    constexpr int Wires = 6;
    for (std::size_t g = 0; g < angles.size(); ++g) {
        const qreal radians = qDegreesToRadians(angles[g]);
        // The painter's y grows downwards, so the sine is negated: 90° gives (0, -1), straight up.
        const QPointF along(std::cos(radians), -std::sin(radians));
        // The carrier hides the axis under it; the wires run along the gauge's direction.
        painter.save();
        painter.translate(origin);
        // A positive angle turns the painter clockwise, hence the minus. From here to the restore,
        // x runs along the gauge and y across it, with the common point at zero.
        painter.rotate(-angles[g]);
        painter.setPen(QPen(kInk, page.Pt(0.4)));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(QPointF(from - page.Pt(2), -halfWidth - page.Pt(2)),
                                QPointF(to + page.Pt(2), halfWidth + page.Pt(2))));
        painter.setPen(QPen(kInk, page.Pt(0.6)));
        for (int w = 0; w < Wires; ++w) {
            // Spreads the wires evenly from one edge to the other: with six wires, w = 0 gives
            // -halfWidth, w = 1 gives -0.6 of it and w = 5 gives +halfWidth.
            const qreal offset = halfWidth * (2.0 * w / (Wires - 1) - 1);
            painter.drawLine(QLineF(from, offset, to, offset));
        }
        painter.restore();
        const QString label =
            QStringLiteral("%1 (%2°)").arg(QLatin1String(names[g]), Text(ProblemKeyText::Exact(angles[g])));
        // Worked out in page coordinates after the restore, so the label stays upright whatever
        // the gauge's angle.
        const QPointF end = origin + along * (to + page.Pt(6));
        // For a gauge off the axis the text moves by half its width times (cosine - 1): at 90° by
        // half its width to the left, which centres it, and at 180° by its whole width, so that it
        // ends where the gauge points.
        const qreal labelWidth = metrics.horizontalAdvance(label);
        // Beyond the gauge's end: to the right of it for the gauge along x, centred over the others.
        const QPointF at = angles[g] == 0 ? end + QPointF(0, -halfWidth - page.Pt(3))
                                          : end + QPointF(along.x() * labelWidth / 2 - labelWidth / 2, 0);
        painter.setPen(kInk);
        painter.drawText(at, label);
    }
}

void DrawDrawing(QPainter& painter, const Page& page, ProblemKind kind, const ProblemVariant& variant,
                 const QRectF& area) {
    // Without a default, a compiler can warn when a new kind has no case here; a value outside
    // these three draws nothing.
    switch (kind) {
    case ProblemKind::Plane: return DrawElement(painter, page, variant, area);
    case ProblemKind::Spatial: return DrawTensor(painter, page, variant, area);
    case ProblemKind::Rosette: return DrawGauges(painter, page, variant, area);
    }
}

// Leaves a dashed grey pen in the painter, so whatever is drawn next has to set its own, as
// DrawTexts does.
void DrawCutLine(QPainter& painter, const Page& page, qreal y) {
    painter.setPen(QPen(Qt::gray, page.Pt(kCutLinePt), Qt::DashLine));
    painter.drawLine(QLineF(0, y, page.width, y));
}

void DrawPart(QPainter& painter, const Page& page, ProblemKind kind, const ProblemVariant& variant,
              const QRectF& part) {
    // On A4 the side margins leave 180 mm of the 210. The drawing takes 0.42 of that, 75.6 mm, and
    // the text gets the other 104.4 mm less the gap between the columns.
    const QRectF inner = part.adjusted(Mm(page, kSideMm), Mm(page, kTopMm), -Mm(page, kSideMm), -Mm(page, kTopMm));
    const qreal drawingWidth = inner.width() * kDrawingShare;
    const QRectF column(inner.left(), inner.top(), inner.width() - drawingWidth - page.Pt(kColumnGapPt),
                        inner.height());
    const QRectF drawing(inner.right() - drawingWidth, inner.top(), drawingWidth, inner.height());
    DrawTexts(painter, page, ProblemSheetText::Of(kind, variant), column);
    DrawDrawing(painter, page, kind, variant, drawing);
}

}  // namespace

QByteArray Bytes(const ProblemKey& key) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QCoreApplication::translate("ProblemSheetsPdf", "Листы заданий Tensora"));
    writer.setCreator(QStringLiteral("Tensora"));
    // The cut lines run from edge to edge, so the page has no margins of its own; each part keeps its room.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
    const Page page = ProtocolLayout::PageOf(writer);
    const qreal partHeight = page.height / VariantsPerPage;
    QPainter painter(&writer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < key.variants.size(); ++i) {
        // The strip on the page, counted from the top. Variant index 3 gets place 0 again and
        // starts the second page; with four variants that page holds one part and no cut line,
        // because a line is drawn only above a part that has another over it.
        const auto place = static_cast<int>(i % VariantsPerPage);
        if (i > 0 && place == 0) writer.newPage();
        if (place > 0) DrawCutLine(painter, page, partHeight * place);
        DrawPart(painter, page, key.kind, key.variants[i], QRectF(0, partHeight * place, page.width, partHeight));
    }
    // The PDF is completed here, while the writer and its buffer still exist.
    painter.end();
    return pdf;
}

}  // namespace tensora::ProblemSheetsPdf
