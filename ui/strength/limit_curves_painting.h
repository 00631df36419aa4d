#pragma once

#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QStaticText>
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

// Texts laid out once in a font for the paints that follow: from one keystroke to the next the axes' round values,
// their titles and most of the legend repeat.
class LaidOutTexts {
public:
    const QStaticText& Of(const QString& text, const QFont& font);
    // The font's ascent, which places a text's baseline.
    qreal Ascent(const QFont& font);
    // For another font.
    void Clear() {
        m_texts.clear();
        m_ascents.clear();
    }

private:
    QHash<QString, QStaticText> m_texts;
    QHash<bool, qreal> m_ascents;
};

// Paints the plot into `view` in the painter's font.
void Paint(QPainter& painter, const QRectF& view, const LimitPlot& plot, const Texts& texts, LaidOutTexts& laidOut);

}  // namespace tensora::LimitCurvesPainting
