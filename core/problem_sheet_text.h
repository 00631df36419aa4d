#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/problem_sets.h"
#include "core/stress_solver.h"

// A variant's task sheet as a student reads it: its number, its data with units, the task in the course's words, and
// what the sheet draws (the element, the tensor, the gauges), without an answer.
namespace tensora::ProblemSheetText {

struct Sheet {
    std::string title;               // "Вариант 3"
    std::vector<std::string> given;  // "σx = -150 МПа", … one a line
    std::string task;                // "Задание: найти …"
};

// The lines a student fills in.
std::string StudentLabel();  // "Фамилия, имя:"
std::string GroupLabel();    // "Группа:"

// "Задание: найти …" in the course's words.
std::string Task(ProblemKind kind);
Sheet Of(ProblemKind kind, const ProblemVariant& variant);

// A plane variant's data as the element takes it.
StressInput PlaneInput(const ProblemVariant& variant);
// A spatial variant's tensor row by row (σx τxy τzx / τxy σy τyz / τzx τyz σz), written exactly, without units.
std::array<std::string, 9> TensorCells(const ProblemVariant& variant);
// A rosette variant's gauges: their angles from x in degrees, 0, 45, 90 or 0, 60, 120.
std::array<double, 3> GaugeAngles(const ProblemVariant& variant);

}  // namespace tensora::ProblemSheetText
