#include "ui/qtcore/whole_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace tensora::WholeFile {
namespace {

// Writes again after a short write; the one that fails sets the device's error string.
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) return false;
        written += count;
    }
    return true;
}

}  // namespace

std::optional<Failure> Write(const QString& path, const QByteArray& bytes) {
    // QSaveFile would rename its temporary file over a pipe or a device node; QFileInfo follows links, so a
    // link to either is refused too, and a link to nothing creates its target.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) return Failure{Failure::Kind::NotRegularFile, QString()};
    QSaveFile file(path);
    // Unbuffered, and written until every byte is taken: when the disk fills up, the system may take part of a
    // write and refuse the rest; a buffered QSaveFile (Qt 6.4) takes such a short write for success when it
    // flushes, and commits the cut file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) && file.commit()) {
        return std::nullopt;
    }
    // An uncommitted QSaveFile throws its temporary file away.
    return Failure{Failure::Kind::System, file.errorString()};
}

QString Message(const Failure& failure, const QString& path, const QString& systemProblem) {
    const QString fileName = QFileInfo(path).fileName();
    if (failure.kind == Failure::Kind::NotRegularFile) {
        return QCoreApplication::translate("WholeFile", "Нельзя записать «%1»: это не обычный файл").arg(fileName);
    }
    return systemProblem.arg(fileName, failure.reason);
}

}  // namespace tensora::WholeFile
