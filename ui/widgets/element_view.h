#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/stress_element.h"
#include "ui/output/element_painting.h"

namespace tensora {

// The stress element at α, painted from the core's list of shapes: scaled to fit the view with its labels,
// anti-aliased, sharp at any device pixel ratio. Without a state to show it shows a short note alone.
class ElementView : public QWidget {
    Q_OBJECT
public:
    explicit ElementView(QWidget* parent = nullptr);

    void ShowElement(const StressElementDrawing& drawing);
    void ShowUnavailable(const QString& note);

    const std::optional<StressElementDrawing>& Drawing() const { return m_drawing; }
    const QString& Note() const { return m_note; }
    // Where the last paint put the labels' texts, in the drawing's order of placing.
    const std::vector<QRectF>& LabelPlaces() const { return m_labelPlaces; }

signals:
    void ContextMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays out the texts of the drawing's labels that are not laid out yet, and forgets those of the drawings before
    // the last.
    void PrepareLabels();

    std::optional<StressElementDrawing> m_drawing;
    QString m_note;
    // The labels' texts laid out once in the view's font, this drawing's and the last one's: most of them stay from
    // one drawing to the next, and a digit typed and taken back, or α turned and turned back, brings the others again.
    QHash<QString, QStaticText> m_labels;
    QHash<QString, QStaticText> m_lastLabels;
    // This drawing's texts in its labels' order, as the paint takes them.
    ElementPainting::LaidOutLabels m_texts;
    std::vector<QRectF> m_labelPlaces;
};

}  // namespace tensora
