/*
 * Shows either a drawing or a note, and repaints when one replaces the other. The paint takes the
 * laid-out texts by their place in the drawing's labels, so each change of drawing or font runs
 * PrepareLabels before the next paint.
 */
#include "ui/widgets/element_view.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <utility>

#include "ui/output/element_painting.h"

namespace tensora {

ElementView::ElementView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setMinimumSize(1, 1);
}

void ElementView::ShowElement(const StressElementDrawing& drawing) {
    m_drawing = drawing;
    m_note.clear();
    PrepareLabels();
    update();
}

// Looks a text up among those already met in this drawing, then in the two kept sets, and lays it
// out only when all miss. If "12" becomes "123" and then "12" again, the second change finds "12"
// in m_lastLabels.
void ElementView::PrepareLabels() {
    QHash<QString, QStaticText> kept;
    m_texts.clear();
    if (m_drawing) {
        for (const ElementLabel& label : m_drawing->labels) {
            const QString text = QString::fromStdString(label.text);
            if (const auto known = kept.constFind(text); known != kept.cend()) {
                m_texts.push_back(*known);
                continue;
            }
            QStaticText laidOut;
            if (const auto known = m_labels.constFind(text); known != m_labels.cend()) {
                laidOut = *known;
            } else if (const auto last = m_lastLabels.constFind(text); last != m_lastLabels.cend()) {
                laidOut = *last;
            } else {
                laidOut = ElementPainting::LaidOut(text, font());
            }
            kept.insert(text, laidOut);
            m_texts.push_back(laidOut);
        }
    }
    m_lastLabels = std::exchange(m_labels, std::move(kept));
}

void ElementView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // The sets are keyed by text alone, so layouts in the old font would be found again if
        // either set stayed.
        m_labels.clear();
        m_lastLabels.clear();
        PrepareLabels();
    }
    QWidget::changeEvent(event);
}

// The element drawn before is forgotten, so that no view shows a state that is no longer the calculation's.
void ElementView::ShowUnavailable(const QString& note) {
    // An empty note equals the cleared m_note while a drawing is shown, hence the second test.
    if (m_note == note && !m_drawing) return;
    m_note = note;
    m_drawing.reset();
    // Without a drawing the paint returns before it sets the places, so the old ones would stay.
    m_labelPlaces.clear();
    PrepareLabels();
    update();
}

void ElementView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!m_note.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(ElementPainting::ViewMargin, ElementPainting::ViewMargin,
                                         -ElementPainting::ViewMargin, -ElementPainting::ViewMargin),
                         Qt::AlignLeft | Qt::AlignTop, m_note);
    }
    if (!m_drawing) return;
    m_labelPlaces = ElementPainting::Paint(painter, QRectF(rect()), *m_drawing, m_texts, font());
}

void ElementView::contextMenuEvent(QContextMenuEvent* event) { emit ContextMenuRequested(event->globalPos()); }

}  // namespace tensora
