/*
 * Turns nine typed texts, or a ready tensor with the normal's three texts, into a solved spatial
 * state. Read parses the fields in SpatialField order and stops at the first bad one; Analyse then
 * solves the tensor and the plane and derives the remaining values from the principal stresses. A
 * bad text, InputError and ArithmeticError all end as a message in the reading, with no analysis
 * set. FromPlaneState works on texts alone and solves nothing.
 */
#include "core/spatial_analysis.h"

#include <array>
#include <cmath>
#include <variant>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/errors.h"
#include "core/field_reading.h"
#include "core/texts.h"

namespace tensora::SpatialAnalyses {
namespace {

using Checked::Number;

// Relative to the tensor's size, the distance within which Eigen's roots of one value may part.
constexpr long double kEqualRootsTolerance = 1e-11L;
// The six stress fields come first, the normal's three after them.
constexpr std::size_t StressFields = 6;

// The order must match SpatialField, since Read casts an index of this array to the field. The
// pointers refer into `t`, which has to outlive them.
std::array<const std::string*, 9> FieldTexts(const SpatialTexts& t) {
    return {&t.sigmaX, &t.sigmaY, &t.sigmaZ, &t.tauXY, &t.tauYZ, &t.tauZX, &t.normal[0], &t.normal[1], &t.normal[2]};
}

// √ of the sum of the squares of all nine entries, the shears counted twice.
Number FrobeniusNorm(const StressTensor& t) {
    const Number x = t.sigmaX, y = t.sigmaY, z = t.sigmaZ, xy = t.tauXY, yz = t.tauYZ, zx = t.tauZX;
    return Checked::Sqrt(x * x + y * y + z * z + Number(2) * (xy * xy + yz * yz + zx * zx));
}

SpatialAnalysis Analyse(const StressTensor& tensor, const Direction& normal) {
    SpatialAnalysis a;
    a.tensor = tensor;
    a.givenNormal = normal;
    a.result = SolveSpatialStress(tensor);
    a.plane = StressOnPlane(tensor, normal);
    const Number s1 = a.result.principal[0], s2 = a.result.principal[1], s3 = a.result.principal[2];
    // The sign of d31 does not matter, as it is only squared. For principal stresses 100, 50, 0
    // the differences are 50, 50, −100, so σi = √(15000 / 2) ≈ 86.6.
    const Number d12 = s1 - s2, d23 = s2 - s3, d31 = s3 - s1;
    a.stressIntensity = Checked::StoreDouble(Checked::Sqrt((d12 * d12 + d23 * d23 + d31 * d31) * 0.5L));
    a.shear12 = Checked::StoreDouble(d12 * 0.5L);
    a.shear23 = Checked::StoreDouble(d23 * 0.5L);
    a.firstTwoEqual = PrincipalEqual(tensor, a.result.principal[0], a.result.principal[1]);
    a.lastTwoEqual = PrincipalEqual(tensor, a.result.principal[1], a.result.principal[2]);
    return a;
}

}  // namespace

std::string FieldName(SpatialField field) {
    switch (field) {
    case SpatialField::SigmaX: return "σx";
    case SpatialField::SigmaY: return "σy";
    case SpatialField::SigmaZ: return "σz";
    case SpatialField::TauXY: return "τxy";
    case SpatialField::TauYZ: return "τyz";
    case SpatialField::TauZX: return "τzx";
    case SpatialField::NormalL: return "l";
    case SpatialField::NormalM: return "m";
    case SpatialField::NormalN: return "n";
    }
    return {};
}

SpatialTexts FromPlaneState(const InputTexts& plane, const std::array<std::string, 3>& normal) {
    const std::string& tau = plane.tauYX;
    // The sign is changed in the text, so the digits stay as typed: "-30" gives "30" and "30"
    // gives "-30".
    const std::string tauXY = tau.starts_with('-') ? tau.substr(1) : "-" + tau;
    return {plane.sigmaX, plane.sigmaY, "0", tauXY, "0", "0", normal};
}

bool PrincipalEqual(const StressTensor& tensor, double a, double b) {
    // The bound is inclusive, so the zero tensor, whose norm is 0, still counts its zero roots as
    // equal. A norm of 100 allows a gap of 1e−9.
    return std::fabs((Number(a) - b).Value()) <= (FrobeniusNorm(tensor) * kEqualRootsTolerance).Value();
}

SpatialReading Read(const SpatialTexts& texts) { return Read(texts, std::nullopt); }

SpatialReading Read(const SpatialTexts& texts, const std::optional<StressTensor>& given) {
    SpatialReading reading;
    std::array<double, 9> values{};
    const auto texts9 = FieldTexts(texts);
    // The stress fields are read only when no tensor is given.
    for (std::size_t i = given ? StressFields : 0; i < texts9.size(); ++i) {
        const auto field = static_cast<SpatialField>(i);
        const std::variant<double, std::string> value = FieldReading::Number(*texts9[i], FieldName(field));
        if (const auto* problem = std::get_if<std::string>(&value)) {
            reading.badFields = {field};
            reading.message = *problem;
            return reading;
        }
        values[i] = std::get<double>(value);
    }
    // With a tensor given, the first six values are still zeros, and value_or ignores the tensor
    // built from them.
    const StressTensor tensor =
        given.value_or(StressTensor{values[0], values[1], values[2], values[3], values[4], values[5]});
    try {
        reading.analysis = Analyse(tensor, {values[6], values[7], values[8]});
    } catch (const InputError& error) {
        // The three cosines are marked together, as a zero normal is the fault of no single one.
        reading.badFields = {SpatialField::NormalL, SpatialField::NormalM, SpatialField::NormalN};
        reading.message = error.what();
    } catch (const ArithmeticError&) {
        // badFields stays empty here: the overflow belongs to the numbers together, not to one
        // field.
        reading.message = TENSORA_TR("SpatialAnalyses",
                                     "Напряжённое состояние не вычисляется: числа выходят за пределы представимых");
    }
    return reading;
}

}  // namespace tensora::SpatialAnalyses
