#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/calculation_file.h"
#include "ui/history/own_editing.h"

namespace tensora {

// The undo history of the whole calculation: one step for each action of the user that changes what the calculation
// file holds, each step holding the calculation before and after it. Changes are noticed as they happen and become a
// step when the event loop comes round (or the next action begins), so that an action that writes several fields is
// one step and one that changes nothing is none. Typing into a field is one step from its first change after the
// field took the focus until the focus leaves or another step is recorded; a drag or an animation is one step from
// its beginning to its end; turns of the wheel are one step while no pause between them is over a second.
class CalculationHistory : public QObject {
    Q_OBJECT
public:
    // What the calculation file would hold now.
    using Read = std::function<Calculation()>;
    // Shows a calculation and recalculates once, as opening a file does.
    using Restore = std::function<void(const Calculation&)>;

    CalculationHistory(QObject* parent, Read read, Restore restore);

    // What the calculation holds may have changed.
    void Notice();
    // Makes a step of what changed and was not yet taken into one.
    void Settle();
    // A new calculation or another file's: no step before it is kept.
    void Clear();

    // The causes of the changes to come, each declared before the change: the user acts (a click, a key that does
    // not type), types into an editable field, or moves the focus away from one.
    void BeginAction();
    void TypeInto(const QObject* field);
    void LeaveField();
    // Whether the open step is the typing into the field.
    bool FieldStepOpen(const QObject* field) const;
    // Everything changed from the beginning to the end is one step: a drag of α, an animation.
    void BeginStep();
    void EndStep();
    // A turn of the wheel over the diagram, which joins the turns before it without a pause over a second.
    void TurnWheel();

    bool Available(EditDirection direction) const;
    // Puts the calculation before the last step back (or that after the next one), recalculating once.
    void Step(EditDirection direction);

signals:
    void AvailabilityChanged();

private:
    struct Cause {
        enum class Kind { Action, Typing, Gesture, Wheel };
        Kind kind = Kind::Action;
        const QObject* field = nullptr;
        std::uint64_t serial = 0;
        friend bool operator==(const Cause&, const Cause&) = default;
    };
    Cause NewCause(Cause::Kind kind, const QObject* field = nullptr);
    // No later change joins the step recorded last.
    void CloseStep();

    Read m_read;
    Restore m_restore;
    QUndoStack m_stack;
    // What the calculation held when the last step was recorded or restored.
    Calculation m_recorded;
    bool m_pending = false;
    bool m_restoring = false;
    std::uint64_t m_lastSerial = 0;
    Cause m_cause;
    std::optional<Cause> m_gesture;
    std::optional<Cause> m_wheel;
    QElapsedTimer m_sinceWheel;
    // The cause of the step recorded last, while later changes of the same cause join it, and where that step
    // stands in the stack (none when joining brought the calculation back to where the step began, which removed it).
    std::optional<Cause> m_open;
    std::optional<int> m_openIndex;
};

}  // namespace tensora
