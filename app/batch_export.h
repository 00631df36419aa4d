#pragma once

#include <QString>

namespace tensora {

// The calculation of a file (or the default one, when `calculationFile` is empty) computed in a window that
// is never shown on a screen, written to `outputFile` by its extension: .txt the report's lines, .png and .svg
// the diagram as the paint area of the default window draws it, .pdf the protocol. Any failure of the
// recalculation, the degenerate state included, writes nothing. Returns the process's exit code: 0 when the
// file was written; otherwise 1 after one line on standard error.
int RunBatchExport(const QString& outputFile, const QString& calculationFile);

}  // namespace tensora
