#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/page_diagram.h"

namespace tensora {

// A page diagram's point as a test compares it: its name and its coordinates' texts.
struct NamedPoint {
    std::string name, sigma, tau;
    friend bool operator==(const NamedPoint&, const NamedPoint&) = default;
};
inline void PrintTo(const NamedPoint& p, std::ostream* os) { *os << p.name << " (" << p.sigma << "; " << p.tau << ")"; }

inline std::vector<NamedPoint> Named(const PageDiagram& diagram) {
    std::vector<NamedPoint> points;
    for (const PagePoint& p : diagram.points) points.push_back({p.name, p.sigmaText, p.tauText});
    return points;
}

}  // namespace tensora
