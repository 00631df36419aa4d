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
#include "ui/output/problem_key_pdf.h"
#include "ui/qtcore/whole_file.h"

namespace tensora::ProblemSetCommand {
namespace {

// A calculation's inputs are a few kilobytes; a class's answers or a key of 500 variants far less than this.
constexpr qint64 MaxInputBytes = qint64{16} * 1024 * 1024;
// The key on paper in the program's default digits.
constexpr DisplaySettings KeyDigits = DefaultDisplaySettings;

struct Output {
    QString path;
    QByteArray bytes;
};

int Fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.simplified().toUtf8().constData());
    return 1;
}

bool EndsWith(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// Every file, or none: a failed write removes the files this run wrote before it.
int WriteAll(const std::vector<Output>& outputs) {
    std::vector<QString> written;
    for (const Output& output : outputs) {
        if (const auto failure = WholeFile::Write(output.path, output.bytes)) {
            for (const QString& path : written) QFile::remove(path);
            return Fail(WholeFile::Message(
                *failure, output.path,
                QCoreApplication::translate("ProblemSetCommand", "Не удалось записать файл «%1»: %2.")));
        }
        written.push_back(output.path);
    }
    return 0;
}

std::optional<QByteArray> ReadInput(const QString& path, QString& problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("ProblemSetCommand", "Не удалось прочитать файл «%1»: %2.")
                      .arg(QFileInfo(path).fileName(), file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.read(MaxInputBytes + 1);
    if (bytes.size() > MaxInputBytes) {
        problem = QCoreApplication::translate("ProblemSetCommand", "Файл «%1» слишком велик.")
                      .arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    return bytes;
}

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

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
        count = 0;
    }
    if (count < 1 || count > ProblemSets::MaxCount) {
        return Fail(
            QCoreApplication::translate("ProblemSetCommand", "Число вариантов «%1»: ожидается целое число от 1 до 500.")
                .arg(request.count));
    }
    const std::optional<std::uint64_t> seed = NumberText::ParseUnsigned64(request.seed.toStdString());
    if (!seed) {
        return Fail(QCoreApplication::translate("ProblemSetCommand",
                                                "Зерно «%1»: ожидается целое число от 0 до 18446744073709551615.")
                        .arg(request.seed));
    }
    if (!request.sheets.isEmpty())
        return Fail(QCoreApplication::translate("ProblemSetCommand", "Листы заданий в PDF эта версия ещё не пишет."));
    for (const QString& key : request.keys) {
        if (!EndsWith(key, "csv") && !EndsWith(key, "pdf")) {
            return Fail(QCoreApplication::translate("ProblemSetCommand", "Ключ «%1»: ожидается .csv или .pdf.")
                            .arg(QFileInfo(key).fileName()));
        }
    }
    if (request.keys.isEmpty() && request.answersTemplate.isEmpty()) {
        return Fail(
            QCoreApplication::translate("ProblemSetCommand", "Не задан ни один файл: --key или --answers-template."));
    }
    try {
        const ProblemKey key{*kind, ProblemSets::Generate(*kind, count, *seed)};
        std::vector<Output> outputs;
        for (const QString& path : request.keys) {
            outputs.push_back(
                {path, EndsWith(path, "pdf") ? ProblemKeyPdf::Bytes(key, KeyDigits) : Bytes(ProblemSets::KeyCsv(key))});
        }
        if (!request.answersTemplate.isEmpty())
            outputs.push_back({request.answersTemplate, Bytes(ProblemSets::AnswersTemplateCsv(key))});
        return WriteAll(outputs);
    } catch (const std::exception& error) {
        return Fail(QString::fromStdString(error.what()));
    }
}

int Check(const QString& answers, const QString& key, const QString& out) {
    QString problem;
    const std::optional<QByteArray> answerBytes = ReadInput(answers, problem);
    if (!answerBytes) return Fail(problem);
    const std::optional<QByteArray> keyBytes = ReadInput(key, problem);
    if (!keyBytes) return Fail(problem);
    try {
        const std::string result = AnswerCheck::CheckClass(keyBytes->toStdString(), answerBytes->toStdString());
        return WriteAll({{out, Bytes(result)}});
    } catch (const std::exception& error) {
        return Fail(QString::fromStdString(error.what()));
    }
}

}  // namespace tensora::ProblemSetCommand
