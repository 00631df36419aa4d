#pragma once

#include <QKeyCombination>
#include <QObject>
#include <optional>

class QAction;
class QKeyEvent;
class QWidget;

namespace tensora {

class CalculationHistory;

// The keys and the menu items of the history: "Отменить" (Ctrl+Z) and "Повторить" (Ctrl+Shift+Z, Ctrl+Y) from every
// window of the program, and what tells the history the cause of each change: a key typed into an editable field, a
// click, the focus moving. An editable text widget takes the three keys for itself: while its own typing is the open
// step and it can undo (or redo) that typing, it does so; otherwise the history steps. A modal dialog's fields keep
// their own keys, and so do those of a window outside the calculation (OwnEditing::OutsideCalculation), which undo
// only their typing.
class HistoryKeys : public QObject {
    Q_OBJECT
public:
    // Watches every event of the application, as long as the history lives (it is the parent); the actions belong to
    // `window`, whose language they follow.
    HistoryKeys(QWidget& window, CalculationHistory& history);
    ~HistoryKeys() override;

    QAction& UndoAction() { return *m_undo; }
    QAction& RedoAction() { return *m_redo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was taken for the focused field.
    bool TakeShortcut(QObject* watched, QKeyEvent& key);
    void FollowKeyPress(QObject* watched);
    void ShowAvailability();
    void RetranslateUi();

    QWidget& m_window;
    CalculationHistory& m_history;
    QAction* m_undo;
    QAction* m_redo;
    // The press of a key taken at its shortcut override, which is swallowed when it arrives.
    std::optional<QKeyCombination> m_taken;
};

}  // namespace tensora
