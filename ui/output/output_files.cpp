/*
 * Turns a report or a drawn picture into the bytes of a txt, png, svg or pdf file and stores them
 * at a path. Each format is first built whole in memory, then handed to WriteFile, the one place
 * that touches the disk. An empty result means success; a returned string is the problem, worded
 * for the user.
 */
#include "ui/output/output_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "ui/output/drawing_svg.h"
#include "ui/output/painter_canvas.h"
#include "ui/qtcore/whole_file.h"

namespace tensora {
namespace OutputFiles {
namespace {

QByteArray PngOf(const DrawnPicture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(RasterImage(picture));
    return bytes;
}

// One page of the diagram's own size, in points of 1/72 inch at 96 pixels to the inch, as a screen shows it.
QByteArray PdfOf(const DrawnPicture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const DrawingFrame& frame = picture.frame;
    constexpr double pointsPerPixel = 72.0 / 96.0;
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tensora"));
    writer.setResolution(96);
    // With no margins the painter's origin is the page's corner, so the frame's pixels need no
    // offset.
    writer.setPageMargins(QMarginsF());
    // A frame 960 pixels wide makes a page of 720 points, 10 inches, which at 96 dots to the inch
    // is again 960 units: the operations draw unscaled. ExactMatch keeps a near-standard size from
    // snapping to the standard one.
    writer.setPageSize(QPageSize(QSizeF(frame.width * pointsPerPixel, frame.height * pointsPerPixel), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch));
    QPainter painter(&writer);
    PainterCanvas canvas(painter, frame);
    for (const DrawOp& op : picture.ops) canvas.Apply(op);
    // Ending the painter completes the PDF in the buffer, so it must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

}  // namespace

std::optional<Format> FormatOf(const QString& path) {
    // Only what follows the last dot counts: "a.txt.PNG" is a png.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt")) return Format::Text;
    if (suffix == QLatin1String("png")) return Format::Png;
    if (suffix == QLatin1String("svg")) return Format::Svg;
    if (suffix == QLatin1String("pdf")) return Format::Pdf;
    return std::nullopt;
}

std::optional<QString> WriteReport(const QString& path, const std::vector<ReportLine>& lines) {
    QByteArray text;
    // The last line ends in a newline too; no lines give an empty file.
    for (const ReportLine& line : lines) text += QByteArray::fromStdString(line.text) + '\n';
    return WriteFile(path, text);
}

std::optional<QString> WritePicture(const QString& path, Format format, const DrawnPicture& picture) {
    switch (format) {
    case Format::Png: return WriteFile(path, PngOf(picture));
    case Format::Svg: return WriteFile(path, DrawingSvg(picture));
    case Format::Pdf: return WriteFile(path, PdfOf(picture));
    // Falls to the refusal below, with nothing written.
    case Format::Text: break;
    }
    return NotAPicture(path);
}

QString NotAPicture(const QString& path) {
    return QCoreApplication::translate("tensora::CalculationDocument",
                                       "Неизвестный формат рисунка «%1»: рисунок записывается в .png, .svg или .pdf.")
        .arg(QFileInfo(path).fileName());
}

std::optional<QString> WriteFile(const QString& path, const QByteArray& bytes) {
    const std::optional<WholeFile::Failure> failure = WholeFile::Write(path, bytes);
    if (!failure) return std::nullopt;
    return WholeFile::Message(*failure, path,
                              QCoreApplication::translate("DiagramExport", "Не удалось сохранить файл «%1»: %2"));
}

}  // namespace OutputFiles
}  // namespace tensora
