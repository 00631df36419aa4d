#pragma once

#include <QString>

namespace tensora {

// The calculation of a file (or the default one, when `calculationFile` is empty) recalculated in a session of its own,
// without a window, for the paint area of the main window's default layout, and written to `outputFile` by its
// extension: .txt the report's lines (a solved state), .png and .svg the diagram as the default window draws it (a
// whole drawing), .pdf the protocol (a solved or a degenerate state). Returns the process's exit code: 0 when the
// file was written; otherwise 1 after one line on standard error, the message a window's box would show.
int RunBatchExport(const QString& outputFile, const QString& calculationFile);

}  // namespace tensora
