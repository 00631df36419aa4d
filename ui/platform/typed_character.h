#pragma once

#include <optional>

class QKeyEvent;

namespace tensora {

// The character a key press types, as the stress fields' key filter sees it: Backspace is 8, Return and
// Enter are 13, Ctrl+letter is 1 to 26. Keys that type nothing or only move (Tab, arrows, Delete) and
// the editing shortcuts (undo, redo, cut, copy, paste, select all in all their bindings, such as Ctrl+Z,
// Ctrl+Shift+Z, Shift+Insert, Ctrl+Insert, Shift+Delete) give nothing and pass the filter untouched.
std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

}  // namespace tensora
