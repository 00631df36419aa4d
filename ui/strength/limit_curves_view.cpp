/*
 * Keeps the last plot with its unit, settings and factors, and draws all of it again on each paint
 * event. The setters store what they get and ask for an update; paintEvent then builds the
 * legend's texts from the stored values and hands them to the painting code with a cache of
 * laid-out texts that outlives the single paint.
 */
#include "ui/strength/limit_curves_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "core/strength_report.h"

namespace tensora {

LimitCurvesView::LimitCurvesView(QWidget* parent) : QWidget(parent) {
    // Qt leaves the background unerased for such a widget, so paintEvent has to fill the whole
    // rectangle before its early return for a missing plot.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize LimitCurvesView::sizeHint() const { return {420, 360}; }
QSize LimitCurvesView::minimumSizeHint() const { return {220, 180}; }

void LimitCurvesView::ShowPlot(const LimitPlot& plot, const QString& unit, const DisplaySettings& settings,
                               const std::array<QString, 5>& safetyFactors) {
    m_plot = plot;
    m_unit = unit;
    m_settings = settings;
    m_safetyFactors = safetyFactors;
    update();
}

void LimitCurvesView::Clear() {
    if (!m_plot) return;
    m_plot.reset();
    update();
}

void LimitCurvesView::SelectTheory(std::optional<StrengthTheory> theory) {
    if (m_selected == theory) return;
    m_selected = theory;
    update();
}

void LimitCurvesView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The cache finds a text by its string alone, so entries laid out in the old font would
    // otherwise be found again.
    if (event->type() == QEvent::FontChange) m_laidOut.Clear();
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) update();
}

void LimitCurvesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_plot) return;
    LimitCurvesPainting::Texts texts;
    texts.across = tr("σmax, %1").arg(m_unit);
    texts.up = tr("σmin, %1").arg(m_unit);
    // The index doubles as the theory's enum value: factor i must belong to theory i.
    for (std::size_t i = 0; i < texts.theories.size(); ++i) {
        const QString name = QString::fromStdString(StrengthReport::TheoryShortName(static_cast<StrengthTheory>(i)));
        texts.theories[i] = tr("%1: n = %2").arg(name, m_safetyFactors[i]);
    }
    texts.state = tr("напряжённое состояние");
    texts.ray = tr("луч нагружения");
    texts.selected = m_selected;
    texts.settings = m_settings;
    LimitCurvesPainting::Paint(painter, QRectF(rect()), *m_plot, texts, m_laidOut);
}

}  // namespace tensora
