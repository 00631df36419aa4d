#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "core/limit_curves.h"
#include "core/number_text.h"
#include "ui/strength/limit_curves_painting.h"

namespace tensora {

// The strength theories' limit curves in the plane of σmax and σmin at one scale for both, fitted to the view: each
// theory's limit in its colour, the state's point, its ray from the origin to where it meets each limit, axes with
// round values in the calculation's unit, and a legend with each theory's factor of safety; the selected theory drawn
// bold. Painted as vectors, so crisp at every scale.
class LimitCurvesView : public QWidget {
    Q_OBJECT
public:
    explicit LimitCurvesView(QWidget* parent = nullptr);

    // The plot with its unit's symbol, its numbers in the display settings, and the legend's factors as the table
    // writes them.
    void ShowPlot(const LimitPlot& plot, const QString& unit, const DisplaySettings& settings,
                  const std::array<QString, 5>& safetyFactors);
    // Nothing to show: the material or the state does not read.
    void Clear();
    void SelectTheory(std::optional<StrengthTheory> theory);
    const std::optional<LimitPlot>& Plot() const { return m_plot; }
    std::optional<StrengthTheory> Selected() const { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<LimitPlot> m_plot;
    QString m_unit;
    DisplaySettings m_settings = DefaultDisplaySettings;
    std::array<QString, 5> m_safetyFactors;
    std::optional<StrengthTheory> m_selected;
    LimitCurvesPainting::LaidOutTexts m_laidOut;
};

}  // namespace tensora
