#pragma once

#include <QPainter>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QTransform>
#include <vector>

#include "core/stress_element.h"

namespace tensora::ElementPainting {

// The room the element keeps from the edges of its view, in the painter's units.
inline constexpr int ViewMargin = 4;
// An arrow's head, in the painter's units: its length along the arrow and its half width across it.
inline constexpr double ArrowHeadLength = 8;
inline constexpr double ArrowHeadHalfWidth = 3.5;

// A label's text laid out once in a font, for the paints that follow.
QStaticText LaidOut(const QString& text, const QFont& font);

// The texts of a drawing's labels laid out, one for each label, in the drawing's order.
using LaidOutLabels = std::vector<QStaticText>;

// Element coordinates to the view's: the element's box fitted into the room its labels leave in `view`, y pointing
// down.
QTransform Mapping(const QRectF& view, const StressElementDrawing& drawing, const LaidOutLabels& labels,
                   const QFont& font);

// Paints the element into `view` as Mapping places it; returns where the labels went, in the drawing's order. Each
// label takes the place nearest to where its anchor puts it that stays inside the view and clear of every line, arrow,
// outline and arc and of the labels placed before it: first those of the normal stresses, the axes and the angle, then
// the shears', which may run on along their faces.
std::vector<QRectF> Paint(QPainter& painter, const QRectF& view, const StressElementDrawing& drawing,
                          const LaidOutLabels& labels, const QFont& font);

}  // namespace tensora::ElementPainting
