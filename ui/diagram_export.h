#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tensora {

class PaintArea;

// The diagram taken away as a file. Every file is written whole or not at all: into a temporary file that
// replaces the target only when it is complete.
namespace DiagramExport {

enum class Format { Png, Svg, Pdf };

// The format a file name asks for by its extension, in any case.
std::optional<Format> FormatOf(const QString& path);

// The paint area's last drawing: PNG its picture as the area shows it (at the screen's resolution), SVG as
// vectors, PDF a page of the diagram's size as vectors. The problem in words when it fails.
std::optional<QString> Write(const QString& path, Format format, const PaintArea& area);

// The bytes as the whole file at `path`.
std::optional<QString> WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace DiagramExport

}  // namespace tensora
