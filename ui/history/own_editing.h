#pragma once

class QObject;

namespace tensora {

enum class EditDirection { Undo, Redo };

// The editable text widgets and their own undo of what was typed into them: a line edit, a spin field's line edit,
// a text pane that is not read-only.
namespace OwnEditing {

bool IsEditable(QObject* widget);
// Whether the widget can undo (or redo) its own typing.
bool Available(QObject* widget, EditDirection direction);
void Step(QObject* widget, EditDirection direction);

}  // namespace OwnEditing

}  // namespace tensora
