#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/qtcore/whole_file.h"

using namespace tensora;

namespace {

const QByteArray Bytes = "whole\n";

QString Refused(const QString& fileName) {
    return QStringLiteral("Нельзя записать «%1»: это не обычный файл").arg(fileName);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

mode_t TypeOf(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

}  // namespace

// The one writer of every file the program saves: a file replaced whole, and never anything but a file.
class WholeFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void init() {
        for (const QString& name : Entries()) {
            if (!QFile::remove(Path(name))) QDir(Path(name)).removeRecursively();
        }
    }

    // A pipe with a reader waiting gets no byte and stays a pipe; no temporary file is left beside it.
    void aPipeIsRefused() {
        const QString fifo = Path(QStringLiteral("o.txt"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const std::optional<WholeFile::Failure> failure = WholeFile::Write(fifo, Bytes);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->kind, WholeFile::Failure::Kind::NotRegularFile);
        QCOMPARE(WholeFile::Message(*failure, fifo, QStringLiteral("%1 %2")), Refused(QStringLiteral("o.txt")));
        char byte = 0;
        QCOMPARE(read(reader, &byte, 1), ssize_t{0});
        close(reader);
        QCOMPARE(TypeOf(fifo), mode_t{S_IFIFO});
        QCOMPARE(Entries(), QStringList{QStringLiteral("o.txt")});
    }

    // A device node of our own (only root may make one; elsewhere the case is skipped).
    void aDeviceIsRefused() {
        const QString device = Path(QStringLiteral("device"));
        if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            QSKIP("mknod is refused here");
        }
        const std::optional<WholeFile::Failure> failure = WholeFile::Write(device, Bytes);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->kind, WholeFile::Failure::Kind::NotRegularFile);
        QCOMPARE(TypeOf(device), mode_t{S_IFCHR});
        QCOMPARE(Entries(), QStringList{QStringLiteral("device")});
    }

    void aFolderIsRefused() {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        const std::optional<WholeFile::Failure> failure = WholeFile::Write(Path(QStringLiteral("folder")), Bytes);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->kind, WholeFile::Failure::Kind::NotRegularFile);
    }

    // A link to a pipe is refused and stays the link it was.
    void aLinkToAPipeIsRefused() {
        const QString fifo = Path(QStringLiteral("fifo"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString link = Path(QStringLiteral("link.pdf"));
        QVERIFY(QFile::link(fifo, link));
        const std::optional<WholeFile::Failure> failure = WholeFile::Write(link, Bytes);
        QVERIFY(failure.has_value());
        QCOMPARE(WholeFile::Message(*failure, link, QString()), Refused(QStringLiteral("link.pdf")));
        QCOMPARE(TypeOf(link), mode_t{S_IFLNK});
        QCOMPARE(TypeOf(fifo), mode_t{S_IFIFO});
    }

    // A link to a regular file is written through and stays a link; a link to nothing creates its target.
    void aLinkToAFileIsWrittenThrough() {
        const QString file = Path(QStringLiteral("file"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const QString link = Path(QStringLiteral("link"));
        QVERIFY(QFile::link(file, link));
        QCOMPARE(WholeFile::Write(link, Bytes).has_value(), false);
        QCOMPARE(TypeOf(link), mode_t{S_IFLNK});
        QCOMPARE(Contents(file), Bytes);

        const QString dangling = Path(QStringLiteral("dangling"));
        const QString target = Path(QStringLiteral("target"));
        QVERIFY(QFile::link(target, dangling));
        QCOMPARE(WholeFile::Write(dangling, Bytes).has_value(), false);
        QCOMPARE(TypeOf(dangling), mode_t{S_IFLNK});
        QCOMPARE(Contents(target), Bytes);
    }

    // The system's reason goes into the caller's sentence.
    void aSystemFailureIsTheCallersSentence() {
        const QString path = Path(QStringLiteral("no-folder/x.txt"));
        const std::optional<WholeFile::Failure> failure = WholeFile::Write(path, Bytes);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->kind, WholeFile::Failure::Kind::System);
        QVERIFY(!failure->reason.isEmpty());
        QCOMPARE(WholeFile::Message(*failure, path, QStringLiteral("«%1»: %2")),
                 QStringLiteral("«x.txt»: ") + failure->reason);
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "whole_file_test.moc"
