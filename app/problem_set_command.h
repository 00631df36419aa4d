#pragma once

#include <QString>
#include <QStringList>

namespace tensora {

// What --problem-set asks for: the kind's name ("plane" when empty), the count and the seed as typed, and the files.
struct ProblemSetRequest {
    QString count, seed, kind;
    QString sheets;
    QStringList keys;
    QString answersTemplate;
};

namespace ProblemSetCommand {

// Draws the variants and writes the files asked for: keys as .csv or .pdf, the answers template as CSV. Everything is
// made in memory first; a write that fails removes what this run wrote. Returns the process's exit code: 0 when every
// file was written; otherwise 1 after one line on standard error and nothing written.
int Make(const ProblemSetRequest& request);

// Checks a class's answers against a key and writes the result. The same exit codes and the one line.
int Check(const QString& answers, const QString& key, const QString& out);

}  // namespace ProblemSetCommand
}  // namespace tensora
