#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tensora {

// Counts the paint events a widget receives, so that a benchmark fails when an iteration painted nothing.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace tensora
