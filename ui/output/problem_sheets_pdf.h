#pragma once

#include <QByteArray>

#include "core/problem_sets.h"

namespace tensora::ProblemSheetsPdf {

// Variants on one A4 page, each in its own part between dashed cut lines.
inline constexpr int VariantsPerPage = 3;

// The task sheets on A4 pages: per variant its number, lines for the student's name and group, its data with
// units, its drawing (the element with the given stresses, the tensor as a matrix, or the rosette's gauges) and the
// task, no answer and no date.
QByteArray Bytes(const ProblemKey& key);

}  // namespace tensora::ProblemSheetsPdf
