#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QScrollArea;

namespace tensora {

class LinesView;

// The solution of the main window's state step by step, as text the user can select and copy, in the report
// pane's font. A tool window of the main window, not modal; the main window writes it after each recalculation.
class SolutionWindow : public QWidget {
    Q_OBJECT
public:
    explicit SolutionWindow(QWidget* mainWindow);

    void ShowLines(const std::vector<std::string>& lines, const QFont& font);
    // No solution to show: the note alone.
    void ShowNote(const QString& note, const QFont& font);
    // The size at which the text shown fits without scrolling, with room for longer numbers.
    QSize TextSize() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QScrollArea* m_scroll;
    LinesView* m_text;
};

}  // namespace tensora
