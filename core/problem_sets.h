#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/stress_solver.h"

namespace tensora {

// The kinds of problem a class is set: a plane state with its inclined planes, a spatial state with a plane
// given by its normal, and a strain rosette.
enum class ProblemKind { Plane, Spatial, Rosette };

// What a column holds, which decides how an answer in it is judged. Strains are in µε, stresses and E in МПа,
// angles in degrees; the rosette's type is held as the angle of its second gauge (45 or 60).
enum class Quantity { Stress, Strain, Angle, Plain, RosetteType };

struct ProblemColumn {
    std::string_view name;
    Quantity quantity = Quantity::Plain;
    // The columns after the data, the ones a student answers.
    bool answer = false;
    // A given or a principal value: the largest magnitude among a variant's columns of one quantity that count
    // sets the scale of the tolerance for that quantity.
    bool scale = false;
};

// One variant: its number from 1 and a value per column of its kind, in their order.
struct ProblemVariant {
    std::int32_t number = 0;
    std::vector<double> values;
};

struct ProblemKey {
    ProblemKind kind = ProblemKind::Plane;
    std::vector<ProblemVariant> variants;
};

namespace ProblemSets {

inline constexpr std::int32_t MaxCount = 500;

// "plane", "spatial", "rosette".
std::string_view KindName(ProblemKind kind);
std::optional<ProblemKind> KindNamed(std::string_view name);
// The columns after "variant".
const std::vector<ProblemColumn>& Columns(ProblemKind kind);
std::optional<std::size_t> ColumnIndex(ProblemKind kind, std::string_view name);

// A plane variant's values in the columns' order: the data, then the answers as the solver gives them.
std::vector<double> PlaneValues(const StressInput& input, const StressResult& result);

// Variants 1 … count drawn from the seed with SplitMix64, each kept when it obeys its kind's rules and differs
// from those before it; their answers as the solvers give them. A set of fewer variants of a seed is the start of a
// larger one. Throws InputError for a count outside 1 … 500.
std::vector<ProblemVariant> Generate(ProblemKind kind, std::int32_t count, std::uint64_t seed);

// The key: the header, then every variant with its data and answers, numbers written shortest with a point.
std::string KeyCsv(const ProblemKey& key);
// The header "student,variant," and the answer columns, then a row per variant with all but its number empty.
std::string AnswersTemplateCsv(const ProblemKey& key);
// The key as KeyCsv writes it, its kind known by its header. Throws InputError for anything else.
ProblemKey ReadKey(std::string_view bytes);

}  // namespace ProblemSets
}  // namespace tensora
