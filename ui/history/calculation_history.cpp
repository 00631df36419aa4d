#include "ui/history/calculation_history.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <chrono>
#include <utility>

namespace tensora {
namespace {

constexpr std::chrono::milliseconds LongestWheelPause{1000};

// The calculation before and after one action of the user. Pushed when the action is done, so that its first redo
// has nothing to do.
class CalculationStep final : public QUndoCommand {
public:
    CalculationStep(Calculation before, Calculation after, bool joins, const CalculationHistory::Restore& restore)
        : m_before(std::move(before)), m_after(std::move(after)), m_joins(joins), m_restore(restore) {}

    int id() const override { return 1; }
    // A later change of the same cause extends the step; one that brings back where the step began removes it.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const CalculationStep*>(other);
        if (next == nullptr || !next->m_joins) return false;
        m_after = next->m_after;
        setObsolete(m_after == m_before);
        return true;
    }
    void undo() override { m_restore(m_before); }
    void redo() override {
        if (m_done) m_restore(m_after);
        m_done = true;
    }

private:
    Calculation m_before;
    Calculation m_after;
    bool m_joins;
    bool m_done = false;
    const CalculationHistory::Restore& m_restore;
};

}  // namespace

CalculationHistory::CalculationHistory(QObject* parent, Read read, Restore restore)
    : QObject(parent), m_read(std::move(read)), m_restore(std::move(restore)), m_recorded(m_read()) {
    connect(&m_stack, &QUndoStack::canUndoChanged, this, &CalculationHistory::AvailabilityChanged);
    connect(&m_stack, &QUndoStack::canRedoChanged, this, &CalculationHistory::AvailabilityChanged);
}

// A keystroke only asks for a later look: the comparison runs once per turn of the event loop.
void CalculationHistory::Notice() {
    if (m_restoring || m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &CalculationHistory::Settle, Qt::QueuedConnection);
}

void CalculationHistory::Settle() {
    if (!m_pending) return;
    m_pending = false;
    Calculation now = m_read();
    if (now == m_recorded) return;
    const Cause cause = m_gesture.value_or(m_cause);
    const int index = m_stack.index();
    const bool joins = m_open == cause && m_openIndex == index;
    Calculation before = std::exchange(m_recorded, now);
    m_stack.push(new CalculationStep(std::move(before), std::move(now), joins, m_restore));
    m_open = cause;
    if (m_stack.index() < index) {
        m_openIndex.reset();
    } else {
        m_openIndex = m_stack.index();
    }
}

void CalculationHistory::Clear() {
    m_stack.clear();
    CloseStep();
    m_pending = false;
    m_recorded = m_read();
}

void CalculationHistory::BeginAction() {
    Settle();
    m_cause = NewCause(Cause::Kind::Action);
}

// Typing goes on in the field's open step, also after a click that changed nothing.
void CalculationHistory::TypeInto(const QObject* field) {
    Settle();
    if (FieldStepOpen(field)) {
        m_cause = *m_open;
    } else if (m_cause.kind != Cause::Kind::Typing || m_cause.field != field) {
        m_cause = NewCause(Cause::Kind::Typing, field);
    }
}

void CalculationHistory::LeaveField() {
    Settle();
    if (m_cause.kind == Cause::Kind::Typing) m_cause = NewCause(Cause::Kind::Action);
    if (m_open && m_open->kind == Cause::Kind::Typing) CloseStep();
}

bool CalculationHistory::FieldStepOpen(const QObject* field) const {
    return m_open && m_open->kind == Cause::Kind::Typing && m_open->field == field;
}

void CalculationHistory::BeginStep() {
    Settle();
    m_gesture = NewCause(Cause::Kind::Gesture);
}

void CalculationHistory::EndStep() {
    Settle();
    m_gesture.reset();
    CloseStep();
}

void CalculationHistory::TurnWheel() {
    Settle();
    const bool goesOn =
        m_wheel && m_open == m_wheel && m_sinceWheel.isValid() && !m_sinceWheel.hasExpired(LongestWheelPause.count());
    if (!goesOn) m_wheel = NewCause(Cause::Kind::Wheel);
    m_cause = *m_wheel;
    m_sinceWheel.start();
}

bool CalculationHistory::Available(EditDirection direction) const {
    return direction == EditDirection::Undo ? m_stack.canUndo() : m_stack.canRedo();
}

// The calculation restored counts as recorded: its own recalculation is no step.
void CalculationHistory::Step(EditDirection direction) {
    Settle();
    if (!Available(direction)) return;
    CloseStep();
    {
        const QScopedValueRollback restoring(m_restoring, true);
        direction == EditDirection::Undo ? m_stack.undo() : m_stack.redo();
    }
    m_recorded = m_read();
}

CalculationHistory::Cause CalculationHistory::NewCause(Cause::Kind kind, const QObject* field) {
    return {kind, field, ++m_lastSerial};
}

void CalculationHistory::CloseStep() {
    m_open.reset();
    m_openIndex.reset();
}

}  // namespace tensora
