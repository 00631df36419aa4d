#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tensora::WholeFile {

// Writes the bytes as the whole file at `path` through QSaveFile: the old file stays until every byte is written
// and committed, and a failure leaves no temporary file. Qt's reason when it fails.
std::optional<QString> Write(const QString& path, const QByteArray& bytes);

}  // namespace tensora::WholeFile
