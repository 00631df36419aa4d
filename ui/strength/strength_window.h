#pragma once

#include <QWidget>

#include "core/number_text.h"
#include "core/strength_report.h"
#include "core/stress_solver.h"
#include "ui/session/calculation_session.h"

class QLabel;
class QLineEdit;

namespace tensora {

class LimitCurvesView;
class OneLineLabel;
class TheoriesTable;

// The strength check beside the main window: the material's allowable stresses and Poisson's ratio, the three
// principal stresses of the plane state with the largest shear, and the verdict of the five strength theories, in
// the calculation's unit, with the theories' limit curves and the state on its ray; the theory selected in the
// table is drawn bold.
// A tool window of the main window, not modal; it follows the calculation's recalculations and its own fields.
// Bad input is said in the window itself, never in a box.
class StrengthWindow : public QWidget {
    Q_OBJECT
public:
    StrengthWindow(QWidget* mainWindow, const CalculationSession& session, const LimitTexts& material);

    // The material's fields as typed, with the calculation's E, and set from outside (a calculation file opened).
    LimitTexts Material() const;
    void SetMaterial(const LimitTexts& material);
    // Once shown: as wide as the table's texts, within the screen's available area.
    void FitTable();

signals:
    // The user changed one of the material's fields.
    void MaterialEdited();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    // The title, the fields' labels and the columns' titles in the current language and unit.
    void RetranslateUi();
    // Every text anew, after a change of language or of unit.
    void ShowTexts();
    // The principal stresses of the calculation's outcome, none without a solve ("нет решения").
    void ShowOutcome(const RecalcOutcome& outcome);
    void Refresh();
    void ShowProblem(const QString& message);
    void ShowCurves(const MaterialLimits& limits, const std::vector<StrengthRow>& rows);

    const CalculationSession& m_session;
    std::optional<StressResult> m_result;
    DisplaySettings m_settings = DefaultDisplaySettings;

    QLineEdit* m_tensionField;
    QLineEdit* m_compressionField;
    QLineEdit* m_poissonField;
    QLabel* m_tensionLabel = nullptr;
    QLabel* m_compressionLabel = nullptr;
    QLabel* m_poissonLabel = nullptr;
    OneLineLabel* m_principalLabel;
    QLabel* m_messageLabel;
    TheoriesTable* m_table;
    LimitCurvesView* m_curves;
};

}  // namespace tensora
