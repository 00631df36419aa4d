/*
 * Carries out the two problem set commands and turns their results into exit codes. Make checks
 * the whole request, generates the variants in memory and only then hands them to
 * ProblemSetWriting. Check reads both inputs completely before it compares them and writes the
 * result. In both, expected problems arrive as texts and exceptions from the core are caught, and
 * either way Fail prints one line and supplies the 1.
 */
#include "app/problem_set_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "core/answer_check.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/problem_sets.h"
#include "ui/output/problem_set_files.h"
#include "ui/qtcore/whole_file.h"

namespace tensora::ProblemSetCommand {
namespace {

// A calculation's inputs are a few kilobytes; a class's answers or a key of 500 variants far less than this.
constexpr qint64 MaxInputBytes = qint64{16} * 1024 * 1024;
int Fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.simplified().toUtf8().constData());
    return 1;
}

// Compares what follows the last dot, without regard to case: "key.v2.CSV" matches "csv". The
// suffix is passed without its dot.
bool EndsWith(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// Returns nothing and fills `problem` on failure; on success `problem` is left alone. An empty
// file is a success with an empty array, so callers must test the optional and not the size.
std::optional<QByteArray> ReadInput(const QString& path, QString& problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("ProblemSetCommand", "Не удалось прочитать файл «%1»: %2.")
                      .arg(QFileInfo(path).fileName(), file.errorString());
        return std::nullopt;
    }
    // Asks for one byte more than the limit, so an oversized file shows itself without being read
    // whole: 16777216 bytes pass, and a 16777217th is enough to refuse.
    QByteArray bytes = file.read(MaxInputBytes + 1);
    if (bytes.size() > MaxInputBytes) {
        problem = QCoreApplication::translate("ProblemSetCommand", "Файл «%1» слишком велик.")
                      .arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

int Make(const ProblemSetRequest& request) {
    const std::string kindName = request.kind.isEmpty() ? std::string("plane") : request.kind.toStdString();
    const std::optional<ProblemKind> kind = ProblemSets::KindNamed(kindName);
    if (!kind)
        return Fail(QCoreApplication::translate("ProblemSetCommand",
                                                "Неизвестный вид заданий «%1»: ожидается plane, spatial или rosette.")
                        .arg(request.kind));
    std::int32_t count = 0;
    try {
        count = NumberText::ParseInteger(request.count.toStdString());
    } catch (const ConversionError&) {
        // Zero lies outside the accepted range, so a text that is no number gets the same message
        // below as "0" or a count over MaxCount.
        count = 0;
    }
    if (count < 1 || count > ProblemSets::MaxCount) {
        return Fail(
            QCoreApplication::translate("ProblemSetCommand", "Число вариантов «%1»: ожидается целое число от 1 до 500.")
                .arg(request.count));
    }
    // Parsed apart from the count because a seed spans all 64 unsigned bits. The optional keeps a
    // bad text distinct from 0, which is a valid seed.
    const std::optional<std::uint64_t> seed = NumberText::ParseUnsigned64(request.seed.toStdString());
    if (!seed) {
        return Fail(QCoreApplication::translate("ProblemSetCommand",
                                                "Зерно «%1»: ожидается целое число от 0 до 18446744073709551615.")
                        .arg(request.seed));
    }
    // Every key is checked before anything is generated, so one wrong extension among several
    // leaves no file behind.
    for (const QString& key : request.keys) {
        if (!EndsWith(key, "csv") && !EndsWith(key, "pdf")) {
            return Fail(QCoreApplication::translate("ProblemSetCommand", "Ключ «%1»: ожидается .csv или .pdf.")
                            .arg(QFileInfo(key).fileName()));
        }
    }
    if (request.sheets.isEmpty() && request.keys.isEmpty() && request.answersTemplate.isEmpty()) {
        return Fail(QCoreApplication::translate("ProblemSetCommand",
                                                "Не задан ни один файл: --sheets, --key или --answers-template."));
    }
    ProblemKey key{*kind, {}};
    try {
        // The generator may throw; the message becomes the program's one line on standard error
        // instead of ending the process through an uncaught exception.
        key.variants = ProblemSets::Generate(*kind, count, *seed);
    } catch (const std::exception& error) {
        return Fail(QString::fromStdString(error.what()));
    }
    const std::optional<QString> failure =
        ProblemSetWriting::Write(key, {request.sheets, request.keys, request.answersTemplate});
    return failure ? Fail(*failure) : 0;
}

int Check(const QString& answers, const QString& key, const QString& out) {
    QString problem;
    // The answers are read first, so when both files are unreadable the message names the answers.
    const std::optional<QByteArray> answerBytes = ReadInput(answers, problem);
    if (!answerBytes) return Fail(problem);
    const std::optional<QByteArray> keyBytes = ReadInput(key, problem);
    if (!keyBytes) return Fail(problem);
    try {
        // CheckClass takes the key first, the reverse of this function's parameters. Both are
        // strings, so a swap would still compile.
        const std::string result = AnswerCheck::CheckClass(keyBytes->toStdString(), answerBytes->toStdString());
        if (const auto failure = WholeFile::Write(out, QByteArray::fromStdString(result))) {
            return Fail(WholeFile::Message(
                *failure, out, QCoreApplication::translate("ProblemSetCommand", "Не удалось записать файл «%1»: %2.")));
        }
        return 0;
    } catch (const std::exception& error) {
        return Fail(QString::fromStdString(error.what()));
    }
}

}  // namespace tensora::ProblemSetCommand
