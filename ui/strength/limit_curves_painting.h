#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>

#include "core/limit_curves.h"
#include "core/number_text.h"

namespace tensora::LimitCurvesPainting {

// What the plot says besides its geometry: the axes' titles, the legend's lines and the selected theory.
struct Texts {
    QString across, up;               // "σmax, МПа", "σmin, МПа"
    std::array<QString, 5> theories;  // "III   n = 0,4535"
    QString state, ray;               // the legend's last two lines
    std::optional<StrengthTheory> selected;
    DisplaySettings settings = DefaultDisplaySettings;
};

// Paints the plot into `view` in the painter's font.
void Paint(QPainter& painter, const QRectF& view, const LimitPlot& plot, const Texts& texts);

}  // namespace tensora::LimitCurvesPainting
