#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "core/results_report.h"
#include "ui/output/drawn_picture.h"

namespace tensora {

// The calculation taken away as files. Every file is written whole or not at all: into a temporary file that
// replaces the target only when it is complete.
namespace OutputFiles {

// What a file holds, by the extension of its name in any case: .txt the report's lines, .png, .svg and .pdf a
// picture (the command line writes the protocol into a .pdf).
enum class Format { Text, Png, Svg, Pdf };
std::optional<Format> FormatOf(const QString& path);

// The report's lines as UTF-8 text, one a line.
std::optional<QString> WriteReport(const QString& path, const std::vector<ReportLine>& lines);

// The drawing: PNG its pixels at its pixel ratio, SVG as vectors, PDF a page of the diagram's size as vectors.
// The problem in words when it fails; a text format is refused as NotAPicture says.
std::optional<QString> WritePicture(const QString& path, Format format, const DrawnPicture& picture);

// Why a file of that name takes no picture.
QString NotAPicture(const QString& path);

// The bytes as the whole file at `path`.
std::optional<QString> WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace OutputFiles

}  // namespace tensora
