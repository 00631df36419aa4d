#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "core/calculation_file.h"
#include "core/spatial_analysis.h"
#include "core/strain_analysis.h"
#include "ui/session/calculation_session.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace tensora {

class LinesView;
class StrainPage;
class PageDiagramView;
class TheoriesTable;

// The spatial stress state at a point beside the main window: the tensor's six components and a plane's normal
// typed in, the invariants, the principal stresses with their directions, the extreme shears, the octahedral
// stresses and the stress on the plane, and, in a tab beside them, the solution step by step, as text to select and
// copy; the three Mohr circles with σ and τ under the cursor; the strength check of the calculation's material; all
// in the calculation's unit and digits.
// A tool window of the main window, not modal; it follows the calculation's unit, digits and material.
// Bad input is said in the window itself, never in a box.
class SpatialWindow : public QWidget {
    Q_OBJECT
public:
    SpatialWindow(QWidget* mainWindow, const CalculationSession& session, const SpatialTexts& texts,
                  const StrainTexts& strains);

    // The fields as typed, and set from outside (a calculation file opened, a conversion of unit).
    SpatialTexts Texts() const;
    void SetTexts(const SpatialTexts& texts);
    // The strains' page's texts, and its E and μ in the calculation's material.
    StrainTexts Strains() const;
    void SetStrains(const StrainTexts& strains);
    LimitTexts Material() const;
    void SetMaterial(const LimitTexts& material);
    // Once shown: as wide as the table's texts, within the screen's available area.
    void FitTable();

signals:
    // The user changed one of the fields, or filled them from the plane state.
    void TextsEdited();
    // The user changed the strains, or E and μ, on the strains' page.
    void StrainsEdited();
    void MaterialEdited();
    // The strains' page was shown: the calculation takes its strains up.
    void StrainPageShown();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    // The title, the labels and the columns' titles in the current language and unit.
    void RetranslateUi();
    // Every text anew, after a change of language, of unit or of digits.
    void ShowTexts();
    void FillFromPlaneState();
    void Refresh();
    void ShowAnalysis(const SpatialAnalysis& analysis);
    void ShowStrains(const StrainReading& reading);
    void TabShown();
    void ChooseGiven();
    void ShowProblem(const QString& message);
    static QString BeyondTheNumbers();
    void ShowStrength(const SpatialAnalysis& analysis);
    // The steps of the last analysis, written only while their tab is shown: a keystroke costs the other tab nothing.
    void ShowSteps();
    // σ and τ under the cursor over the circles, in the unit and digits; nothing when it is not over them.
    void ShowCursor(std::optional<std::pair<double, double>> sigmaTau);

    const CalculationSession& m_session;
    DisplaySettings m_settings = DefaultDisplaySettings;
    std::optional<SpatialAnalysis> m_analysis;
    // In the order of SpatialField.
    std::array<QLineEdit*, 9> m_fields{};
    std::array<QLabel*, 9> m_fieldLabels{};
    QLabel* m_normalLabel;
    QPushButton* m_fromPlaneButton;
    QLabel* m_fromPlaneNote;
    QLabel* m_messageLabel;
    QTabWidget* m_tabs;
    QScrollArea* m_scroll;
    LinesView* m_lines;
    QScrollArea* m_stepsScroll;
    LinesView* m_steps;
    StrainPage* m_strainPage;
    PageDiagramView* m_diagram;
    QLabel* m_cursorLabel;
    QLabel* m_principalLabel;
    QLabel* m_strengthMessage;
    TheoriesTable* m_table;
};

}  // namespace tensora
