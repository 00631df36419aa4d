#pragma once

#include <QLabel>
#include <QStaticText>

namespace tensora {

// A label of one line of plain text, left-aligned, that looks and measures as a QLabel does, for a line the program
// rewrites at every keystroke: its text is laid out once when it is set, for its size and for every paint, where a
// QLabel measures a new text three times and lays it out again at each paint.
class OneLineLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text, set only when it differs.
    void ShowText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut();

    QStaticText m_laidOut;
};

}  // namespace tensora
