#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <utility>
#include <vector>

#include "core/page_diagram.h"

namespace tensora::PageDiagramPainting {

// Stress coordinates to the painter's and back: σ to the right, τ up, one scale for both so that a circle is round.
class Mapping {
public:
    // The diagram's box fitted into the area, centred.
    Mapping(const PageDiagram& diagram, const QRectF& area);

    QPointF operator()(double sigma, double tau) const {
        return m_centre + QPointF((sigma - m_sigmaMiddle) * m_scale, -(tau - m_tauMiddle) * m_scale);
    }
    // σ and τ at a point of the painter.
    std::pair<double, double> StressAt(QPointF point) const {
        return {m_sigmaMiddle + (point.x() - m_centre.x()) / m_scale,
                m_tauMiddle - (point.y() - m_centre.y()) / m_scale};
    }
    qreal Length(double stress) const { return stress * m_scale; }
    // Painter units per unit of stress.
    double Scale() const { return m_scale; }

    // The scale times `factor`, the stress at `fixed` staying where it is.
    void ZoomAbout(QPointF fixed, double factor);
    // Every stress moved on by `by` in the painter's units.
    void Pan(QPointF by);

private:
    double m_scale = 1, m_sigmaMiddle = 0, m_tauMiddle = 0;
    QPointF m_centre;
};

// Paints the diagram into `area` on white: the shaded region, the axes with their arrows, the circles, the
// construction lines, the points and their names in `font`, each name clear of the names before it. Sizes are in
// the painter's units, taken as pixels of a 96 dpi screen. Returns where the names went, in the order of the points.
std::vector<QRectF> Paint(QPainter& painter, const QRectF& area, const PageDiagram& diagram, const QFont& font,
                          const Mapping& map);
// The same with the diagram's box fitted into the area.
std::vector<QRectF> Paint(QPainter& painter, const QRectF& area, const PageDiagram& diagram, const QFont& font);

}  // namespace tensora::PageDiagramPainting
