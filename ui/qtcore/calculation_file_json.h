#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

#include "core/calculation_file.h"

namespace tensora {

// A calculation file that could not be read, in words for the user; the message names the file.
struct FileProblem {
    QString message;
};

namespace CalculationJson {

// The file's bytes: UTF-8 JSON of the program's shape, indented, the texts written as they are with `separator`
// named as their decimal separator.
QByteArray Write(const Calculation& calculation, char32_t separator);

// The calculation the bytes hold, its texts brought to `currentSeparator`; a missing section or key takes the
// default, unknown keys are ignored. `fileName` (as the user knows it) is named in the problem.
std::variant<Calculation, FileProblem> Read(const QByteArray& bytes, char32_t currentSeparator,
                                            const QString& fileName);

// The bytes of the file at `path`; a file that cannot be read, or is far larger than any calculation, is refused
// with a problem that names it by its file name alone.
std::variant<QByteArray, FileProblem> ReadBytes(const QString& path);

// The file at `path` read as ReadBytes does and checked as Read does.
std::variant<Calculation, FileProblem> Load(const QString& path, char32_t currentSeparator);

// Writes the file through QSaveFile, so that a failure leaves any old file as it was; the problem when it fails.
std::optional<FileProblem> Save(const QString& path, const Calculation& calculation, char32_t separator);

}  // namespace CalculationJson

}  // namespace tensora
