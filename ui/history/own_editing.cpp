/*
 * Finds the text-editing part of a widget and asks or drives that part's own undo. Three lookups
 * each give null for a widget of another kind or a read-only one, and the public functions are
 * built on them, so a field that turns read-only stops counting as editable at once. Nothing is
 * stored between calls.
 */
#include "ui/history/own_editing.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace tensora {
namespace {

// A spin field types into its line edit, which QAbstractSpinBox keeps to itself.
QLineEdit* LineEditOf(QObject* widget) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        // Read-only is asked of the spin field itself; the search stops at direct children.
        return spin->isReadOnly() ? nullptr : spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit != nullptr && !edit->isReadOnly() ? edit : nullptr;
}

QTextEdit* TextEditOf(QObject* widget) {
    auto* pane = qobject_cast<QTextEdit*>(widget);
    return pane != nullptr && !pane->isReadOnly() ? pane : nullptr;
}

QPlainTextEdit* PlainTextEditOf(QObject* widget) {
    auto* pane = qobject_cast<QPlainTextEdit*>(widget);
    return pane != nullptr && !pane->isReadOnly() ? pane : nullptr;
}

}  // namespace

bool OwnEditing::IsEditable(QObject* widget) {
    return LineEditOf(widget) != nullptr || TextEditOf(widget) != nullptr || PlainTextEditOf(widget) != nullptr;
}

bool OwnEditing::IsOutsideCalculation(QObject* widget) {
    // The widget must not be null here, while the casts in the lookups accept null. An object that
    // is no widget counts as inside the calculation, as does a window that never set the property.
    const QWidget* window = widget->isWidgetType() ? static_cast<QWidget*>(widget)->window() : nullptr;
    return window != nullptr && window->property(OutsideCalculation).toBool();
}

bool OwnEditing::Available(QObject* widget, EditDirection direction) {
    const bool undo = direction == EditDirection::Undo;
    if (const QLineEdit* edit = LineEditOf(widget)) return undo ? edit->isUndoAvailable() : edit->isRedoAvailable();
    // The two pane classes are unrelated, so at most one lookup below sets the document, which
    // answers for its pane.
    const QTextDocument* document = nullptr;
    if (const QTextEdit* pane = TextEditOf(widget)) document = pane->document();
    if (const QPlainTextEdit* pane = PlainTextEditOf(widget)) document = pane->document();
    if (document == nullptr) return false;
    return undo ? document->isUndoAvailable() : document->isRedoAvailable();
}

// Does nothing for a widget that is not editable.
void OwnEditing::Step(QObject* widget, EditDirection direction) {
    const bool undo = direction == EditDirection::Undo;
    if (QLineEdit* edit = LineEditOf(widget)) {
        undo ? edit->undo() : edit->redo();
    } else if (QTextEdit* pane = TextEditOf(widget)) {
        undo ? pane->undo() : pane->redo();
    } else if (QPlainTextEdit* pane = PlainTextEditOf(widget)) {
        undo ? pane->undo() : pane->redo();
    }
}

}  // namespace tensora
