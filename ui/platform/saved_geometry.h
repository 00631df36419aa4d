#pragma once

#include <QByteArray>
#include <QSize>

namespace tensora::SavedGeometry {

// Whether a geometry that QWidget::saveGeometry wrote puts a window of at least `smallest` (its frame) where one
// of the screens shows it. False for bytes that are no saved geometry.
bool Shows(const QByteArray& geometry, QSize smallest);

}  // namespace tensora::SavedGeometry
