/*
 * Encodes a paint area's drawing as PNG, SVG or PDF bytes in memory, then puts them on disk in one
 * whole-file write. A caller turns a path into a format with FormatOf and passes both to Write,
 * which picks the encoder and hands its bytes to WriteFile. An empty optional from the write means
 * success, otherwise it holds a translated message. Nothing is kept between calls.
 */
#include "ui/diagram_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "ui/painter_canvas.h"
#include "ui/qtcore/whole_file.h"
#include "ui/widgets/paint_area.h"
#include "ui/widgets/paint_area_svg.h"

namespace tensora {
namespace DiagramExport {
namespace {

QByteArray PngOf(const PaintArea& area) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(area.Picture());
    return bytes;
}

// One page of the diagram's own size, in points of 1/72 inch at 96 pixels to the inch, as a screen shows it.
QByteArray PdfOf(const PaintArea& area) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const DrawingFrame frame = area.Frame();
    constexpr double pointsPerPixel = 72.0 / 96.0;
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tensora"));
    writer.setResolution(96);
    writer.setPageMargins(QMarginsF());
    // At 72/96 a frame of 960 by 720 pixels becomes a page of 720 by 540 points. ExactMatch keeps
    // Qt from taking a standard paper of nearly that size instead.
    writer.setPageSize(QPageSize(QSizeF(frame.width * pointsPerPixel, frame.height * pointsPerPixel), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch));
    QPainter painter(&writer);
    PainterCanvas canvas(painter, frame);
    for (const DrawOp& op : area.Drawing()) canvas.Apply(op);
    // Ending the painter completes the PDF, so the bytes must not be returned before this.
    painter.end();
    return bytes;
}

}  // namespace

std::optional<Format> FormatOf(const QString& path) {
    // Only the part after the last dot counts: "a.b.PNG" gives Png.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return Format::Png;
    if (suffix == QLatin1String("svg")) return Format::Svg;
    if (suffix == QLatin1String("pdf")) return Format::Pdf;
    return std::nullopt;
}

std::optional<QString> Write(const QString& path, Format format, const PaintArea& area) {
    switch (format) {
    case Format::Png: return WriteFile(path, PngOf(area));
    case Format::Svg: return WriteFile(path, PaintAreaSvg(area));
    case Format::Pdf: return WriteFile(path, PdfOf(area));
    }
    return std::nullopt;
}

std::optional<QString> WriteFile(const QString& path, const QByteArray& bytes) {
    const std::optional<WholeFile::Failure> failure = WholeFile::Write(path, bytes);
    if (!failure) return std::nullopt;
    return WholeFile::Message(*failure, path,
                              QCoreApplication::translate("DiagramExport", "Не удалось сохранить файл «%1»: %2"));
}

}  // namespace DiagramExport
}  // namespace tensora
