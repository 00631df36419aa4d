#pragma once

class QObject;

namespace tensora {

enum class EditDirection { Undo, Redo };

// The editable text widgets and their own undo of what was typed into them: a line edit, a spin field's line edit,
// a text pane that is not read-only.
namespace OwnEditing {

bool IsEditable(QObject* widget);
// A window whose fields hold data of their own, outside the calculation (a student's self-check), sets this property
// to true: the keys then undo and redo only its fields' typing, never the calculation's history.
inline constexpr char OutsideCalculation[] = "tensoraOutsideCalculation";
bool IsOutsideCalculation(QObject* widget);
// Whether the widget can undo (or redo) its own typing.
bool Available(QObject* widget, EditDirection direction);
void Step(QObject* widget, EditDirection direction);

}  // namespace OwnEditing

}  // namespace tensora
