/*
 * Reduces a key press to the single character it would type, or to nothing, so that the main
 * window's key filter can test it against the input rules before the field changes.
 */
#include "ui/typed_character.h"

#include <QKeyEvent>

namespace tensora {

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Backspace) return U'\b';
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return U'\r';
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return std::nullopt;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl with a letter gives its control code: Ctrl+A is 1, Ctrl+V is 22.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z) {
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    }
    const QList<uint> codes = event.text().toUcs4();
    if (codes.isEmpty()) return std::nullopt;
    return static_cast<char32_t>(codes.first());
}

}  // namespace tensora
