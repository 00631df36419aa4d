/*
 * Turns a key press into a character code: editing shortcuts are ruled out first, fixed keys and
 * Ctrl+letter are decided by the key, and what remains takes the event's text.
 */
#include "ui/platform/typed_character.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tensora {

namespace {

// Editing shortcuts act on the field's text and selection; they are not characters typed into it.
bool IsEditingShortcut(const QKeyEvent& event) {
    for (const QKeySequence::StandardKey shortcut :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
          QKeySequence::SelectAll}) {
        if (event.matches(shortcut)) return true;
    }
    return false;
}

}  // namespace

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    if (IsEditingShortcut(event)) return std::nullopt;
    const int key = event.key();
    if (key == Qt::Key_Backspace) return U'\b';
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return U'\r';
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return std::nullopt;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl together with Alt falls through to the event's text, because AltGr can arrive as both.
    // Qt's letter keys are consecutive, so Ctrl+B gives 2.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z) {
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    }
    // UCS-4 joins a surrogate pair into one code, so a character outside the basic plane comes
    // back whole.
    const QList<uint> codes = event.text().toUcs4();
    if (codes.isEmpty()) return std::nullopt;
    return static_cast<char32_t>(codes.first());
}

}  // namespace tensora
