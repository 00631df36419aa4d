/*
 * Turns a problem set into files in two phases. Outputs first renders the requested files to
 * bytes, then Write saves them in the order of that list. An exception during rendering therefore
 * ends the work before a file is written, and a failed save has only the earlier entries of the
 * list to undo.
 */
#include "ui/output/problem_set_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <vector>

#include "core/number_text.h"
#include "ui/output/problem_key_pdf.h"
#include "ui/output/problem_sheets_pdf.h"
#include "ui/qtcore/whole_file.h"

namespace tensora::ProblemSetWriting {
namespace {

// The key on paper in the program's default digits, whatever the window shows.
constexpr DisplaySettings KeyDigits = DefaultDisplaySettings;

struct Output {
    QString path;
    QByteArray bytes;
};

// Only the part after the last dot counts, in either case: "key.PDF" matches "pdf", "key.pdf.csv"
// does not.
bool HasSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

std::vector<Output> Outputs(const ProblemKey& key, const ProblemSetFiles& files) {
    std::vector<Output> outputs;
    // The order of the list is the order of writing: if the template fails at the end, the sheets
    // and the keys are what gets removed.
    if (!files.sheets.isEmpty()) outputs.push_back({files.sheets, ProblemSheetsPdf::Bytes(key)});
    for (const QString& path : files.keys) {
        outputs.push_back(
            {path, HasSuffix(path, "pdf") ? ProblemKeyPdf::Bytes(key, KeyDigits) : Bytes(ProblemSets::KeyCsv(key))});
    }
    if (!files.answersTemplate.isEmpty())
        outputs.push_back({files.answersTemplate, Bytes(ProblemSets::AnswersTemplateCsv(key))});
    return outputs;
}

}  // namespace

std::optional<QString> Write(const ProblemKey& key, const ProblemSetFiles& files) {
    std::vector<Output> outputs;
    try {
        outputs = Outputs(key, files);
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    std::vector<QString> written;
    for (const Output& output : outputs) {
        if (const auto failure = WholeFile::Write(output.path, output.bytes)) {
            // The path that failed is not in `written` yet, so it is left out of this removal.
            for (const QString& path : written) QFile::remove(path);
            return WholeFile::Message(
                *failure, output.path,
                QCoreApplication::translate("ProblemSetFiles", "Не удалось записать файл «%1»: %2."));
        }
        written.push_back(output.path);
    }
    return std::nullopt;
}

}  // namespace tensora::ProblemSetWriting
