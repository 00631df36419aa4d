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

signals:
    // Once for every change of the text, typed or set.
    void Changed();
};

}  // namespace tensora
