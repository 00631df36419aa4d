#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <vector>

#include "core/self_check.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tensora {

class LinesView;

// A student's check of a plane variant: its data σx, σy, τyx, α and the answers typed in, "Проверить" marks each
// answer right, wrong or missing beside its field and counts the right ones, never showing a right value;
// "Показать решение" shows the numbered solution of the data in a part below. Editing clears the marks. A field that
// does not read, or a state without answers, is said in the window's red line, never in a box. The window keeps its
// data to itself: the calculation never sees them.
// A tool window of the main window, not modal.
class SelfCheckWindow : public QWidget {
    Q_OBJECT
public:
    explicit SelfCheckWindow(QWidget* mainWindow);

    // The font the solution is written in: the report's.
    void SetSolutionFont(const QFont& font);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void RetranslateUi();
    std::array<std::string, SelfCheck::FieldCount> DataTexts() const;
    // The data read, a field that does not read marked and named in the red line.
    SelfCheckReading ReadData();
    void Check();
    void ShowSolution();
    void GrowForTheSolution();
    void DataEdited();
    void ClearMarks();

    std::array<QLabel*, SelfCheck::FieldCount> m_dataLabels{};
    std::array<QLineEdit*, SelfCheck::FieldCount> m_data{};
    std::vector<QLabel*> m_answerLabels;
    std::vector<QLineEdit*> m_answers;
    std::vector<QLabel*> m_verdicts;
    QGroupBox* m_dataGroup;
    QGroupBox* m_answersGroup;
    QPushButton* m_check;
    QPushButton* m_showSolution;
    QLabel* m_score;
    QLabel* m_message;
    QScrollArea* m_solutionScroll;
    LinesView* m_solution;
    // What the window shows, to be written again in another language.
    bool m_checked = false;
    bool m_solutionShown = false;
};

}  // namespace tensora
