#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "core/page_diagram.h"

namespace tensora::PageDiagramPainting {

// Paints the diagram fitted into `area` (σ and τ at one scale, so that the circle is round) on white: the axes with
// their arrows, the circles, the construction lines, the points and their names in `font`, each name clear of the
// names before it. Sizes are in the painter's units, taken as pixels of a 96 dpi screen. Returns where the names
// went, in the order of the points.
std::vector<QRectF> Paint(QPainter& painter, const QRectF& area, const PageDiagram& diagram, const QFont& font);

}  // namespace tensora::PageDiagramPainting
