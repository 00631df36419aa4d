/*
 * Makes numbered problem variants from a seed and moves them to and from CSV keys. Generate draws
 * data, solves it, and keeps a variant only if the draw was accepted and its data are new; KeyCsv
 * and AnswersTemplateCsv write the set, and ReadKey takes a key back. The column tables tie this
 * together: a variant's values are a plain list of doubles in the order of its kind's table, so a
 * table and the function that fills its values must change together. The order of random draws
 * matters too, since a seed stands for a particular set.
 */
#include "core/problem_sets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/csv.h"
#include "core/number_text.h"
#include "core/spatial_stress.h"
#include "core/split_mix64.h"
#include "core/strain_state.h"
#include "core/stress_solver.h"
#include "core/texts.h"

namespace tensora::ProblemSets {
namespace {

using Checked::Number;
using Checked::StoreDouble;

// The two bare flags are set only here: the first marks an answer, which decides where the value
// is printed and whether it counts as given data when duplicates are sought.
constexpr ProblemColumn Given(std::string_view name, Quantity quantity) { return {name, quantity, false, true}; }
constexpr ProblemColumn Data(std::string_view name, Quantity quantity) { return {name, quantity, false, false}; }
constexpr ProblemColumn Principal(std::string_view name, Quantity quantity) { return {name, quantity, true, true}; }
constexpr ProblemColumn Answer(std::string_view name, Quantity quantity) { return {name, quantity, true, false}; }

// Same order as the list in PlaneValues. Data stand before answers, which ProblemKeyText::Given
// needs, as it stops at the first answer. Renaming or moving a column makes keys already written
// unreadable, because ReadKey compares the whole header.
const std::vector<ProblemColumn> PlaneColumns{
    Given("sigmaX", Quantity::Stress),       Given("sigmaY", Quantity::Stress),
    Given("tauYX", Quantity::Stress),        Data("alfa", Quantity::Angle),
    Principal("SigmaMax", Quantity::Stress), Principal("SigmaMin", Quantity::Stress),
    Answer("AlfaSM", Quantity::Angle),       Answer("TauMax", Quantity::Stress),
    Answer("AlfaTM", Quantity::Angle),       Answer("SigmaX1", Quantity::Stress),
    Answer("SigmaY1", Quantity::Stress),     Answer("TauY1X1", Quantity::Stress)};

const std::vector<ProblemColumn> SpatialColumns{Given("sigmaX", Quantity::Stress),
                                                Given("sigmaY", Quantity::Stress),
                                                Given("sigmaZ", Quantity::Stress),
                                                Given("tauXY", Quantity::Stress),
                                                Given("tauYZ", Quantity::Stress),
                                                Given("tauZX", Quantity::Stress),
                                                Data("l", Quantity::Plain),
                                                Data("m", Quantity::Plain),
                                                Data("n", Quantity::Plain),
                                                Principal("sigma1", Quantity::Stress),
                                                Principal("sigma2", Quantity::Stress),
                                                Principal("sigma3", Quantity::Stress),
                                                Answer("tauMax", Quantity::Stress),
                                                Answer("octahedralNormal", Quantity::Stress),
                                                Answer("octahedralShear", Quantity::Stress),
                                                Answer("normalStress", Quantity::Stress),
                                                Answer("shearStress", Quantity::Stress)};

// Strains are in µε here, while the solvers take plain ratios; DrawRosette converts in both
// directions and returns its values in this order.
const std::vector<ProblemColumn> RosetteColumns{
    Data("type", Quantity::RosetteType),   Given("epsA", Quantity::Strain),      Given("epsB", Quantity::Strain),
    Given("epsC", Quantity::Strain),       Data("E", Quantity::Plain),           Data("mu", Quantity::Plain),
    Answer("epsX", Quantity::Strain),      Answer("epsY", Quantity::Strain),     Answer("gammaXY", Quantity::Strain),
    Principal("eps1", Quantity::Strain),   Principal("eps2", Quantity::Strain),  Answer("angle", Quantity::Angle),
    Principal("sigma1", Quantity::Stress), Principal("sigma2", Quantity::Stress)};

// KindNamed and ReadKey search this list, so a kind left out could be generated but not found
// again by name or header.
constexpr std::array<ProblemKind, 3> Kinds{ProblemKind::Plane, ProblemKind::Spatial, ProblemKind::Rosette};

// The normals a spatial variant may take, as the sheets write them.
constexpr std::array<Direction, 7> SpatialNormals{
    {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}}};

// The materials of the rosettes: E in МПа and μ (steel, aluminium, copper).
constexpr std::array<ElasticConstants, 3> RosetteMaterials{{{200000, 0.3}, {70000, 0.33}, {110000, 0.34}}};

// In the CSV the type is one of these two texts; in memory it is the second gauge's angle, 45 or
// 60.
constexpr std::string_view RightAngleRosette = "0/45/90";
constexpr std::string_view DeltaRosette = "0/60/120";

// Whether two angles in degrees lie within limitDeg of each other modulo 180°.
bool Near(double aDeg, double bDeg, double limitDeg) {
    // The remainder lies in −90 … 90, so directions on either side of the wrap are close: 88 and
    // −89 differ by 177, which becomes −3. A difference equal to the limit is not near.
    return std::fabs(std::remainder(static_cast<double>(Checked::Subtract(aDeg, bDeg)), 180.0)) < limitDeg;
}

// Draws in this order: σx, σy, τyx as 10 × (−20 … 20), then α as 15 × (−5 … 5).
std::optional<std::vector<double>> DrawPlane(SplitMix64& random) {
    // Separate statements fix the order of the draws, on which the result of a seed depends.
    StressInput input;
    input.sigmaX = static_cast<double>(10 * random.Between(-20, 20));
    input.sigmaY = static_cast<double>(10 * random.Between(-20, 20));
    input.tauYX = static_cast<double>(10 * random.Between(-20, 20));
    input.alfaDeg = static_cast<double>(15 * random.Between(-5, 5));
    // With τyx = 0 the given planes are already principal, with σx = σy the principal ones lie at
    // 45°, and α = 0 turns nothing.
    if (input.tauYX == 0 || input.sigmaX == input.sigmaY || input.alfaDeg == 0) return std::nullopt;
    const StressResult r = StressSolver::Solve(input).result;
    // On a principal plane or one of the extreme shear the task is trivial.
    for (const double planeDeg : {r.AlfaSM, r.AlfaTM}) {
        // The plane at right angles counts as well: for α = 30 and a principal plane at −57 the
        // first test sees 87, the second 177, that is 3° away, and the draw is rejected.
        if (Near(input.alfaDeg, planeDeg, 5) || Near(input.alfaDeg, planeDeg - 90, 5)) return std::nullopt;
    }
    return PlaneValues(input, r);
}

// Draws in this order: σx, σy, σz, τxy, τyz, τzx as 5 × (−20 … 20), then the normal's index (0 … 6).
std::optional<std::vector<double>> DrawSpatial(SplitMix64& random) {
    StressTensor t;
    for (double* component : {&t.sigmaX, &t.sigmaY, &t.sigmaZ, &t.tauXY, &t.tauYZ, &t.tauZX}) {
        *component = static_cast<double>(5 * random.Between(-20, 20));
    }
    const Direction& normal = SpatialNormals[random.Below(SpatialNormals.size())];
    const SpatialStressResult r = SolveSpatialStress(t);
    const auto& [s1, s2, s3] = r.principal;
    // s2 is left out because the principal stresses are taken to run from largest to smallest; the
    // differences below rely on that too.
    const double largest = std::max(std::fabs(s1), std::fabs(s3));
    // Needs its own test: with all stresses zero the next one would compare 0 < 0 and let the
    // variant through.
    if (largest == 0) return std::nullopt;
    const double closest = std::min({s1 - s2, s2 - s3, s1 - s3});
    // Nearly equal principal stresses are refused: 100, 99.5 and −40 have a gap of 0.5, under the
    // limit of 1.
    if (closest < 0.01 * largest) return std::nullopt;
    const PlaneTraction plane = StressOnPlane(t, normal);
    return std::vector<double>{t.sigmaX,
                               t.sigmaY,
                               t.sigmaZ,
                               t.tauXY,
                               t.tauYZ,
                               t.tauZX,
                               normal[0],
                               normal[1],
                               normal[2],
                               s1,
                               s2,
                               s3,
                               r.tauMax,
                               r.octahedralNormal,
                               r.octahedralShear,
                               plane.normalStress,
                               plane.shearStress};
}

double Micro(double strain) { return StoreDouble(Number(strain) * 1e6L); }

// Draws in this order: the type (0 … 1, 0/45/90 first), the three readings as 10 × (−150 … 150) µε, then the
// material's index (0 … 2).
std::optional<std::vector<double>> DrawRosette(SplitMix64& random) {
    const double secondGaugeDeg = random.Below(2) == 0 ? 45 : 60;
    RosetteGauges gauges;
    // 45 gives gauges at 0, 45 and 90, and 60 gives 0, 60 and 120, so the second angle alone
    // identifies the type.
    gauges.anglesDeg = {0, secondGaugeDeg, 2 * secondGaugeDeg};
    std::array<double, 3> readings{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The reading is kept in µε beside the strain made from it, so the key holds the round
        // number drawn and not one divided and multiplied back.
        readings[i] = static_cast<double>(10 * random.Between(-150, 150));
        gauges.strains[i] = StoreDouble(Number(readings[i]) / 1e6L);
    }
    const ElasticConstants& material = RosetteMaterials[random.Below(RosetteMaterials.size())];
    const PlaneStrain strain = ReduceRosette(gauges);
    const PrincipalStrains principal = PrincipalStrainsOf(strain);
    // Principal strains less than 100 µε apart are refused, since their direction loses its
    // meaning as they approach each other: 520 and 450 go, 600 and 450 stay.
    if (Micro(principal.eps1) - Micro(principal.eps2) < 100) return std::nullopt;
    const StressTensor stress = PlaneStressFromStrain(strain, material);
    // The plane solver's τyx is the tensor's −τxy.
    const StressResult r = StressSolver::Solve({stress.sigmaX, stress.sigmaY, -stress.tauXY, 0}).result;
    return std::vector<double>{secondGaugeDeg,
                               readings[0],
                               readings[1],
                               readings[2],
                               material.youngModulus,
                               material.poissonRatio,
                               Micro(strain.epsX),
                               Micro(strain.epsY),
                               Micro(strain.gammaXY),
                               Micro(principal.eps1),
                               Micro(principal.eps2),
                               principal.angleDeg,
                               r.SigmaMax,
                               r.SigmaMin};
}

std::optional<std::vector<double>> Draw(ProblemKind kind, SplitMix64& random) {
    switch (kind) {
    case ProblemKind::Plane: return DrawPlane(random);
    case ProblemKind::Spatial: return DrawSpatial(random);
    case ProblemKind::Rosette: return DrawRosette(random);
    }
    return std::nullopt;
}

// The answers follow from the data, so the data alone tell whether two variants are the same
// problem.
std::vector<double> DataOf(ProblemKind kind, const std::vector<double>& values) {
    std::vector<double> data;
    const std::vector<ProblemColumn>& columns = Columns(kind);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].answer) data.push_back(values[i]);
    }
    return data;
}

// Serves both writing and recognising a key, which keeps the two in step.
CsvRow Header(ProblemKind kind) {
    CsvRow header{"variant"};
    for (const ProblemColumn& column : Columns(kind)) header.emplace_back(column.name);
    return header;
}

std::string CellText(const ProblemColumn& column, double value) {
    if (column.quantity == Quantity::RosetteType) {
        return std::string(value == 45 ? RightAngleRosette : DeltaRosette);
    }
    // Writes a point in every locale and enough digits to read back the same double; ReadCell
    // parses with a point to match.
    return NumberText::WriteShortest(value);
}

[[noreturn]] void RefuseKeyLine(std::size_t line) {
    throw InputError(Texts::Fill(TENSORA_TR("ProblemSets", "Строка %1 ключа не читается."),
                                 {NumberText::WriteInteger(static_cast<std::int64_t>(line))}));
}

double ReadCell(const ProblemColumn& column, const std::string& text, std::size_t line) {
    if (column.quantity == Quantity::RosetteType) {
        if (text == RightAngleRosette) return 45;
        if (text == DeltaRosette) return 60;
        RefuseKeyLine(line);
    }
    try {
        return StoreDouble(NumberText::ParseDecimalWith(text, U'.'));
    } catch (const ConversionError&) {
        RefuseKeyLine(line);
    }
}

}  // namespace

std::string_view KindName(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Plane: return "plane";
    case ProblemKind::Spatial: return "spatial";
    case ProblemKind::Rosette: return "rosette";
    }
    return {};
}

std::optional<ProblemKind> KindNamed(std::string_view name) {
    for (const ProblemKind kind : Kinds) {
        if (KindName(kind) == name) return kind;
    }
    return std::nullopt;
}

const std::vector<ProblemColumn>& Columns(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Plane: return PlaneColumns;
    case ProblemKind::Spatial: return SpatialColumns;
    case ProblemKind::Rosette: return RosetteColumns;
    }
    return PlaneColumns;
}

// The index is into a variant's values; in a key's row the same column sits one further on, after
// the variant number.
std::optional<std::size_t> ColumnIndex(ProblemKind kind, std::string_view name) {
    const std::vector<ProblemColumn>& columns = Columns(kind);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == name) return i;
    }
    return std::nullopt;
}

std::vector<double> PlaneValues(const StressInput& input, const StressResult& r) {
    return {r.SigmaX, r.SigmaY, r.TauYX,  input.alfaDeg, r.SigmaMax, r.SigmaMin,
            r.AlfaSM, r.TauMax, r.AlfaTM, r.SigmaX1,     r.SigmaY1,  r.TauY1X1};
}

std::vector<ProblemVariant> Generate(ProblemKind kind, std::int32_t count, std::uint64_t seed) {
    if (count < 1 || count > MaxCount) {
        throw InputError(TENSORA_TR("ProblemSets", "Число вариантов должно быть от 1 до 500."));
    }
    // One generator runs through the whole set, so with the same kind and seed a set of 20 is the
    // beginning of a set of 30.
    SplitMix64 random(seed);
    std::set<std::vector<double>> seen;
    std::vector<ProblemVariant> variants;
    // Every kind has far more distinct variants than 500, so the loop ends.
    while (variants.size() < static_cast<std::size_t>(count)) {
        std::optional<std::vector<double>> values = Draw(kind, random);
        // A refused or repeated draw is dropped before it gets a number, so the numbering runs 1,
        // 2, 3 without gaps. The generator has moved on by then, and the next attempt draws
        // afresh.
        if (!values || !seen.insert(DataOf(kind, *values)).second) continue;
        variants.push_back({static_cast<std::int32_t>(variants.size() + 1), std::move(*values)});
    }
    return variants;
}

std::string KeyCsv(const ProblemKey& key) {
    const std::vector<ProblemColumn>& columns = Columns(key.kind);
    std::string text = Csv::WriteRow(Header(key.kind));
    for (const ProblemVariant& variant : key.variants) {
        CsvRow row{NumberText::WriteInteger(variant.number)};
        for (std::size_t i = 0; i < columns.size(); ++i) row.push_back(CellText(columns[i], variant.values[i]));
        text += Csv::WriteRow(row);
    }
    return text;
}

std::string AnswersTemplateCsv(const ProblemKey& key) {
    CsvRow header{"student", "variant"};
    for (const ProblemColumn& column : Columns(key.kind)) {
        if (column.answer) header.emplace_back(column.name);
    }
    std::string text = Csv::WriteRow(header);
    for (const ProblemVariant& variant : key.variants) {
        // All cells start empty and only the second is filled: a plane row has ten, for student,
        // variant and eight answers.
        CsvRow row(header.size());
        row[1] = NumberText::WriteInteger(variant.number);
        text += Csv::WriteRow(row);
    }
    return text;
}

ProblemKey ReadKey(std::string_view bytes) {
    const CsvTable table = Csv::Read(bytes);
    ProblemKey key;
    const auto kind = std::find_if(Kinds.begin(), Kinds.end(), [&table](ProblemKind k) {
        return !table.rows.empty() && table.rows.front() == Header(k);
    });
    if (kind == Kinds.end() || table.delimiter != ',') {
        throw InputError(TENSORA_TR("ProblemSets", "Это не ключ: его заголовок не совпадает ни с одним видом задач."));
    }
    key.kind = *kind;
    const std::vector<ProblemColumn>& columns = Columns(key.kind);
    for (std::size_t line = 2; line <= table.rows.size(); ++line) {
        const CsvRow& row = table.rows[line - 1];
        // Checked before any cell is read, since the loop below indexes up to row[columns.size()].
        if (row.size() != columns.size() + 1) RefuseKeyLine(line);
        ProblemVariant variant;
        const std::optional<std::uint64_t> number = NumberText::ParseUnsigned64(row[0]);
        // The upper bound keeps the cast to 32 bits exact; 0 is refused because numbering starts
        // at 1.
        if (!number || *number == 0 || *number > static_cast<std::uint64_t>(INT32_MAX)) RefuseKeyLine(line);
        variant.number = static_cast<std::int32_t>(*number);
        // Answers are taken as written and not solved again from the data.
        for (std::size_t i = 0; i < columns.size(); ++i)
            variant.values.push_back(ReadCell(columns[i], row[i + 1], line));
        key.variants.push_back(std::move(variant));
    }
    return key;
}

}  // namespace tensora::ProblemSets
