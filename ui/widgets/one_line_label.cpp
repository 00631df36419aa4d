#include "ui/widgets/one_line_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace tensora {

void OneLineLabel::ShowText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    LayOut();
}

void OneLineLabel::LayOut() {
    m_laidOut = QStaticText(text());
    m_laidOut.setTextFormat(Qt::PlainText);
    m_laidOut.prepare(QTransform(), font());
}

// As QLabel measures a line: its advance rounded up, the font's height, and the contents' margins.
QSize OneLineLabel::sizeHint() const {
    if (text().isEmpty()) return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    return {static_cast<int>(std::ceil(m_laidOut.size().width())) + margins.left() + margins.right(),
            static_cast<int>(std::ceil(QFontMetricsF(font()).height())) + margins.top() + margins.bottom()};
}

// Where QLabel draws the line: at the left of its contents, centred in their height, clipped to them, in the
// foreground colour of the label's state.
void OneLineLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty()) return QLabel::paintEvent(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(option.palette.color(foregroundRole()));
    const QRect box = contentsRect();
    painter.setClipRect(box);
    const qreal top = box.top() + (box.height() - QFontMetricsF(font()).height()) / 2;
    painter.drawStaticText(QPointF(box.left(), top), m_laidOut);
}

void OneLineLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) LayOut();
}

}  // namespace tensora
