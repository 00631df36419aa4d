#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/problem_sets.h"

namespace tensora {

enum class Verdict { Right, Wrong, Missing };

namespace AnswerCheck {

// The largest magnitude among the variant's given and principal values of the quantity (its stresses, or its
// strains in µε): M of the tolerance.
double ScaleOf(ProblemKind kind, const ProblemVariant& variant, Quantity quantity);

// The rule for one answer a to the key k:
//   a stress or a strain: |a − k| ≤ 0.005 · max(|k|, M), M the variant's scale of that quantity;
//   an angle: |remainder(a − k, 180°)| ≤ 0.5°, since a plane's angle is known modulo 180°;
//   anything else: |a − k| ≤ 0.005 · |k|.
bool IsRight(Quantity quantity, long double answer, long double key, long double scale);
// The same for the variant's answer column (an index into ProblemSets::Columns).
bool IsRight(ProblemKind kind, const ProblemVariant& variant, std::size_t column, long double answer);
// A typed answer: blank (spaces only) is missing, a text that does not read with the separator is wrong.
Verdict Judge(ProblemKind kind, const ProblemVariant& variant, std::size_t column, std::string_view text,
              char32_t separator);

// RESULT.csv of a class from KEY.csv and ANSWERS.csv, as bytes: "student,variant", a column per answer column of
// the answers' header with "ok", "wrong", "missing", "unknown-variant" or "unknown-column", and "score" as k/n,
// n the number of the header's columns that the kind answers. An unknown column is that in every row, an unknown
// variant's row too; rows with nothing in them are left out. Throws InputError, with the one message to show,
// for a key or answers file it cannot read.
std::string CheckClass(std::string_view keyBytes, std::string_view answersBytes);

}  // namespace AnswerCheck
}  // namespace tensora
