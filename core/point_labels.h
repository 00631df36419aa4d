#pragma once

#include <string>

namespace tensora {

// The labelled markers of the Mohr circle drawing, by what they stand for.
enum class DiagramPointKind {
    PlaneX,
    PlaneY,
    SigmaMax,
    SigmaMin,
    Centre,
    TauMax,
    TauMin,
    Pole,
    PlaneX1,
    PlaneY1,
    TauAbsMax,    // listed with the three circles only
    PointCircle,  // the degenerate state's point σmax = σmin, drawn with the three circles only
};

// What the drawing writes beside each marker: its coordinates "(300;  120)", or the symbol of what it stands
// for, "X". The hover names follow the same choice.
enum class PointLabels { Coordinates, Symbols };

namespace PointNames {

// The symbol of a marker: X and Y for the given planes, P for the pole, σ0 for the centre (as the window's
// illustration names it), σmax, σmin, τmax and τmin, X1 and Y1 for the planes turned by α, and "τmax абс" in the
// interface's language; "σmax = σmin" for the point a degenerate circle is.
std::string Symbol(DiagramPointKind kind);

}  // namespace PointNames
}  // namespace tensora
