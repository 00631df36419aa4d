#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tensora::WholeFile {

// Why a write failed: the target exists and is no regular file (a pipe, a device, a folder, or a link to one of
// them), or the system refused with Qt's reason.
struct Failure {
    enum class Kind { NotRegularFile, System };
    Kind kind = Kind::System;
    QString reason;
};

// Writes the bytes as the whole file at `path` through QSaveFile: the old file stays until every byte is written
// and committed, and a failure leaves no temporary file. A target that exists must be a regular file after
// following links: a pipe or a device is never replaced by a file, nor written into. A link to a regular file is
// written through and stays a link.
std::optional<Failure> Write(const QString& path, const QByteArray& bytes);

// The failure in one sentence: for a target that is no regular file the program's own, else `systemProblem`
// (translated by the caller) with %1 the file's name and %2 the system's reason.
QString Message(const Failure& failure, const QString& path, const QString& systemProblem);

}  // namespace tensora::WholeFile
