#pragma once

#include <QByteArray>

#include "core/number_text.h"
#include "core/problem_sets.h"

namespace tensora::ProblemKeyPdf {

// The key on A4 pages: its title, then per variant its data beside its answers in the display settings' digits,
// no date; a variant is never split over two pages.
QByteArray Bytes(const ProblemKey& key, const DisplaySettings& settings);

}  // namespace tensora::ProblemKeyPdf
