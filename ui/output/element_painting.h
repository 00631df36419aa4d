#pragma once

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <vector>

#include "core/stress_element.h"

namespace tensora::ElementPainting {

// The room the element keeps from the edges of its view, in the painter's units.
inline constexpr int ViewMargin = 4;

// A label's text laid out once in a font, for the paints that follow.
QStaticText LaidOut(const QString& text, const QFont& font);

// Paints the element into `view`, scaled to fit with its labels (laid out in `labels` by their texts), on a
// background of `background` (greyed: every shape in one grey); returns where the labels went, in the order of
// placing. The labels of the normal stresses, the axes and the angle keep their places, in the drawing's order;
// the shears' labels, which may run on along their faces, make way for them.
std::vector<QRectF> Paint(QPainter& painter, const QRectF& view, const StressElementDrawing& drawing,
                          const QHash<QString, QStaticText>& labels, const QFont& font, const QColor& background,
                          bool greyed);

}  // namespace tensora::ElementPainting
