#include "ui/history/history_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/history/calculation_history.h"
#include "ui/history/own_editing.h"

namespace tensora {
namespace {

// Set explicitly: QKeySequence::Redo differs between X11 and the offscreen platform.
const QKeyCombination UndoKey(Qt::ControlModifier, Qt::Key_Z);
const QKeyCombination RedoKey(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
const QKeyCombination OtherRedoKey(Qt::ControlModifier, Qt::Key_Y);

std::optional<EditDirection> DirectionOf(const QKeyEvent& key) {
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    if (pressed == UndoKey) return EditDirection::Undo;
    if (pressed == RedoKey || pressed == OtherRedoKey) return EditDirection::Redo;
    return std::nullopt;
}

QAction* AddAction(QWidget& window, const char* name, const QList<QKeySequence>& shortcuts) {
    auto* action = new QAction(&window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(action);
    return action;
}

}  // namespace

HistoryKeys::HistoryKeys(QWidget& window, CalculationHistory& history)
    : QObject(&history),
      m_window(window),
      m_history(history),
      m_undo(AddAction(window, "actionUndo", {QKeySequence(UndoKey)})),
      m_redo(AddAction(window, "actionRedo", {QKeySequence(RedoKey), QKeySequence(OtherRedoKey)})) {
    connect(m_undo, &QAction::triggered, this, [this] { m_history.Step(EditDirection::Undo); });
    connect(m_redo, &QAction::triggered, this, [this] { m_history.Step(EditDirection::Redo); });
    connect(&history, &CalculationHistory::AvailabilityChanged, this, &HistoryKeys::ShowAvailability);
    connect(qApp, &QApplication::focusChanged, this, [this] { m_history.LeaveField(); });
    QCoreApplication::instance()->installEventFilter(this);
    ShowAvailability();
    RetranslateUi();
}

HistoryKeys::~HistoryKeys() { QCoreApplication::instance()->removeEventFilter(this); }

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (TakeShortcut(watched, *static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::KeyPress:
        if (m_taken && static_cast<QKeyEvent*>(event)->keyCombination() == *m_taken) {
            m_taken.reset();
            return true;
        }
        FollowKeyPress(watched);
        break;
    case QEvent::InputMethod: FollowKeyPress(watched); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (watched->isWidgetType()) m_history.BeginAction();
        break;
    case QEvent::Shortcut: m_history.BeginAction(); break;
    case QEvent::LanguageChange:
        if (watched == &m_window) RetranslateUi();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// The focused field gets the key's press next, which must not reach it: it would undo once more by itself. Every
// press comes after its override, so that a press taken and never delivered is forgotten at the next key.
bool HistoryKeys::TakeShortcut(QObject* watched, QKeyEvent& key) {
    m_taken.reset();
    const std::optional<EditDirection> direction = DirectionOf(key);
    if (!direction || QApplication::activeModalWidget() != nullptr || !OwnEditing::IsEditable(watched)) return false;
    m_history.Settle();
    if (OwnEditing::IsOutsideCalculation(watched)) {
        if (OwnEditing::Available(watched, *direction)) OwnEditing::Step(watched, *direction);
    } else if (m_history.FieldStepOpen(watched) && OwnEditing::Available(watched, *direction)) {
        m_history.TypeInto(watched);
        OwnEditing::Step(watched, *direction);
    } else {
        m_history.Step(*direction);
    }
    key.accept();
    m_taken = key.keyCombination();
    return true;
}

// A key pressed (or text composed) in the focused editable field types into it; any other key is an action of its own.
// The field's key also passes the widgets around it, on its way in or up when the field leaves it to them.
void HistoryKeys::FollowKeyPress(QObject* watched) {
    if (!watched->isWidgetType()) return;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !OwnEditing::IsEditable(focus)) return m_history.BeginAction();
    if (widget == focus) return m_history.TypeInto(focus);
    if (!widget->isAncestorOf(focus) && !focus->isAncestorOf(widget)) m_history.BeginAction();
}

void HistoryKeys::ShowAvailability() {
    m_undo->setEnabled(m_history.Available(EditDirection::Undo));
    m_redo->setEnabled(m_history.Available(EditDirection::Redo));
}

void HistoryKeys::RetranslateUi() {
    m_undo->setText(tr("Отменить"));
    m_redo->setText(tr("Повторить"));
}

}  // namespace tensora
