#include "core/view_mapping.h"

#include "core/checked_math.h"
#include "core/pixel_arithmetic.h"

namespace tensora {
namespace {

using PixelArithmetic::Low32;
using PixelArithmetic::WrapAdd;
using PixelArithmetic::WrapSubtract;

// round(value × scale): ties to even; only the low 32 bits of the 64-bit result are kept.
std::int32_t ScaledPixels(long double value, double scale) {
    return Low32(Checked::RoundToInt64(Checked::Multiply(value, scale)));
}

}  // namespace

// X = round(σ × sx) + x0
std::int32_t ViewMapping::SigmaToX(long double sigma) const { return WrapAdd(ScaledPixels(sigma, sx), x0); }

// Y = y0 − round(τ × sy)
std::int32_t ViewMapping::TauToY(long double tau) const { return WrapSubtract(y0, ScaledPixels(tau, sy)); }

namespace CursorReadout {

ReadoutLine Line(std::int32_t x, std::int32_t y, const ViewMapping& mapping, const DisplaySettings& settings) {
    ReadoutLine line{PositionText(x, y), std::nullopt};
    try {
        line.text += StressText(x, y, mapping, settings);
    } catch (const ArithmeticError& error) {
        line.failure = error;
    }
    return line;
}

std::string PositionText(std::int32_t x, std::int32_t y) {
    return "X = " + NumberText::WriteInteger(x) + ";  Y = " + NumberText::WriteInteger(y);
}

// σc = (X − x0) / sx, τc = (y0 − Y) / sy; the differences are exact in 64 bits.
std::string StressText(std::int32_t x, std::int32_t y, const ViewMapping& mapping, const DisplaySettings& settings) {
    const std::int64_t columns = std::int64_t{x} - mapping.x0;
    const std::int64_t rows = std::int64_t{mapping.y0} - y;
    const long double sigma = Checked::Divide(static_cast<long double>(columns), mapping.sx);
    const long double tau = Checked::Divide(static_cast<long double>(rows), mapping.sy);
    return "     ||     Sigma = " + NumberText::WriteGeneral(sigma, settings) +
           "; Tau = " + NumberText::WriteGeneral(tau, settings);
}

}  // namespace CursorReadout
}  // namespace tensora
