#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/problem_sets.h"

namespace tensora {

// Where a problem set goes: the task sheets as PDF, keys (a .pdf on A4 pages, anything else as CSV), the answers
// template as CSV; empty paths are not written.
struct ProblemSetFiles {
    QString sheets;
    QStringList keys;
    QString answersTemplate;
};

namespace ProblemSetWriting {

// Makes every file of the set in memory, then writes them one by one; a write that fails removes the files written
// before it. Returns the failure in one sentence, or nothing when every file was written.
std::optional<QString> Write(const ProblemKey& key, const ProblemSetFiles& files);

}  // namespace ProblemSetWriting
}  // namespace tensora
