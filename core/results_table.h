#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "core/stress_solver.h"

namespace tensora {

// One row of the results as the protocol tabulates them: the symbol the steps and the element write, what it
// means, the value in the program's number format and its unit (the stress unit, or "°" for an angle).
struct ResultRow {
    std::string symbol, meaning, value, unit;
    // The rows of the answer: the principal stresses, the extreme shears and their planes' angles.
    bool answer = false;
    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

namespace ResultsTable {

// σx, σy, τyx, τxy and α (as typed).
std::vector<ResultRow> Given(const StressResult& result, std::string_view alfaText, const DisplaySettings& settings,
                             std::string_view unit);

// The given rows, then σmax, σmin, αSM, αSM − 90°, τmax, τmin, αTM, αTM − 90°, σx1, σy1, τy1x1, τx1y1 of a
// complete result. Throws ArithmeticError where the second angle of a pair does.
std::vector<ResultRow> Rows(const StressResult& result, std::string_view alfaText, const DisplaySettings& settings,
                            std::string_view unit);

}  // namespace ResultsTable
}  // namespace tensora
