#include "ui/widgets/int_spin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

#include "core/errors.h"
#include "core/number_text.h"

namespace tensora {
namespace {

bool IsTypedCharacterAllowed(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == NumberText::DecimalSeparator();
}

enum class KeyVerdict { Pass, Refuse };

// The field takes digits, signs, the decimal separator and every control key but Enter. Whether a key
// types a character is read from its text, except that a held Ctrl (or Cmd) makes it a command, and
// Delete counts as a control key although X11 gives it the text U+007F.
KeyVerdict JudgeKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return KeyVerdict::Refuse;
    }
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace) {
        return KeyVerdict::Pass;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return KeyVerdict::Pass;
    }
    const QList<uint> characters = event.text().toUcs4();
    for (const uint c : characters) {
        if (c == U'\r') {
            return KeyVerdict::Refuse;
        }
        const bool isControl = c < 0x20 || (c >= 0x7F && c < 0xA0);
        if (!isControl && !IsTypedCharacterAllowed(static_cast<char32_t>(c))) {
            return KeyVerdict::Refuse;
        }
    }
    return KeyVerdict::Pass;
}

std::optional<std::int32_t> ParseOrNothing(const QString& text) {
    try {
        return NumberText::ParseInteger(text.toStdString());
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace

IntSpinEdit::IntSpinEdit(QWidget* parent) : QAbstractSpinBox(parent), m_lastText(QStringLiteral("0")) {
    lineEdit()->setText(m_lastText);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != m_lastText) {
            m_lastText = text;
            emit Changed();
        }
    });
}

void IntSpinEdit::SetRange(std::int32_t minValue, std::int32_t maxValue) {
    m_minValue = minValue;
    m_maxValue = maxValue;
}

bool IntSpinEdit::HasRange() const { return m_minValue != m_maxValue; }

// Below the minimum gives the minimum, otherwise above the maximum gives the maximum; tested in this
// order, so a range whose minimum exceeds its maximum still gives one definite answer.
std::int64_t IntSpinEdit::Clamp(std::int64_t value) const {
    if (!HasRange()) {
        return value;
    }
    if (value < m_minValue) {
        return m_minValue;
    }
    if (value > m_maxValue) {
        return m_maxValue;
    }
    return value;
}

std::int32_t IntSpinEdit::Value() const {
    const std::int32_t parsed = ParseOrNothing(lineEdit()->text()).value_or(m_minValue);
    return static_cast<std::int32_t>(Clamp(parsed));
}

void IntSpinEdit::SetValue(std::int32_t value) {
    const QString text = QString::fromStdString(NumberText::WriteInteger(Clamp(value)));
    if (text != lineEdit()->text()) {
        lineEdit()->setText(text);
    }
}

// One step of 1 whatever the caller asks for: the arrow buttons, the keys, the wheel and the context
// menu all move the value by one. Without limits the value wraps around at the ends of the 32-bit range.
void IntSpinEdit::stepBy(int steps) {
    if (steps == 0) {
        return;
    }
    const std::int32_t current = Value();
    if (HasRange()) {
        SetValue(static_cast<std::int32_t>(Clamp(std::int64_t{current} + (steps > 0 ? 1 : -1))));
        return;
    }
    const std::uint32_t bits = static_cast<std::uint32_t>(current);
    SetValue(static_cast<std::int32_t>(steps > 0 ? bits + 1U : bits - 1U));
}

// Both directions stay enabled at the bounds too: a step there just leaves the value where it is.
QAbstractSpinBox::StepEnabled IntSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

QValidator::State IntSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void IntSpinEdit::fixup(QString&) const {}

void IntSpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        stepBy(1);
        event->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        stepBy(-1);
        event->accept();
        return;
    default: break;
    }
    if (JudgeKey(*event) == KeyVerdict::Refuse) {
        QApplication::beep();
        // Ignored rather than eaten, as a line edit does, so that a dialog may still take Enter.
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void IntSpinEdit::focusOutEvent(QFocusEvent* event) {
    if (HasRange()) {
        if (const std::optional<std::int32_t> typed = ParseOrNothing(lineEdit()->text())) {
            if (Clamp(*typed) != *typed) {
                SetValue(*typed);
            }
        }
    }
    QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace tensora
