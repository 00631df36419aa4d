#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

namespace tensora {

// The classic integer spin field: its text may hold whatever the user types from digits, signs and the
// decimal separator, and its value is the integer in the text, or the minimum when the text is not one.
class IntSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit IntSpinEdit(QWidget* parent = nullptr);

    // Equal bounds (the default 0, 0) mean no limits; otherwise the value is clamped into the range
    // and a text outside it is brought to the nearest bound when the field loses the focus.
    void SetRange(std::int32_t minValue, std::int32_t maxValue);
    std::int32_t Value() const;
    void SetValue(std::int32_t value);

    // The spin box's own hooks, with the access QAbstractSpinBox gives them.
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // Once for every change of the text, typed or set.
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool HasRange() const;
    std::int64_t Clamp(std::int64_t value) const;

    std::int32_t m_minValue = 0;
    std::int32_t m_maxValue = 0;
    // The text last announced by Changed, so that a set to the same text announces nothing.
    QString m_lastText;
};

}  // namespace tensora
