#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "core/calculation_file.h"
#include "core/rosette_analysis.h"
#include "ui/session/calculation_session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace tensora {

class LinesView;
class PageDiagramView;

// A strain-gauge rosette beside the main window: its type and three readings in µε, with the material's E and μ,
// give εx, εy, γxy, the principal strains and ε1's angle, the plane stresses and the principal stresses, and, in a
// tab beside them, the solution step by step, as text to select and copy; the strain circle with the gauges on it
// and ε and γ/2 under the cursor. "В основное окно" gives the main window the plane stresses.
// A tool window of the main window, not modal; it follows the calculation's unit, digits and material.
// Bad input is said in the window itself, never in a box.
class RosetteWindow : public QWidget {
    Q_OBJECT
public:
    RosetteWindow(QWidget* mainWindow, const CalculationSession& session, const RosetteTexts& texts);

    // The rosette's fields as typed, and set from outside (a calculation file opened).
    RosetteTexts Texts() const;
    void SetTexts(const RosetteTexts& texts);
    // The calculation's material with E and μ as the fields hold them.
    LimitTexts Material() const;
    // σx, σy and τyx = −τxy of the last analysis at 15 digits, as the main window's fields take them; none while
    // the fields give none.
    std::optional<std::array<std::string, 3>> PlaneStressTexts() const;

signals:
    // The user changed the rosette's type, an angle or a reading.
    void TextsEdited();
    // The user changed E or μ.
    void MaterialEdited();
    void ToMainWindowClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    // The title, the labels and the type's names in the current language and unit.
    void RetranslateUi();
    void ShowTexts();
    void ChooseType();
    // The angle fields show the type's angles and are typed in only for any three.
    void ShowTypeAngles();
    void ShowMaterial(const LimitTexts& material);
    void Refresh();
    void ShowAnalysis(const RosetteAnalysis& analysis);
    void ShowProblem(const QString& message);
    static QString BeyondTheNumbers();
    // The steps of the last analysis, written only while their tab is shown.
    void ShowSteps();
    // ε and γ/2 under the cursor, in µε; nothing when it is not over the circle.
    void ShowCursor(std::optional<std::pair<double, double>> epsHalfGamma);

    const CalculationSession& m_session;
    DisplaySettings m_settings = DefaultDisplaySettings;
    std::optional<RosetteAnalysis> m_analysis;
    QComboBox* m_typeBox;
    QLabel* m_typeLabel;
    // In the order of RosetteField.
    std::array<QLineEdit*, 8> m_fields{};
    std::array<QLabel*, 8> m_fieldLabels{};
    QLabel* m_messageLabel;
    QTabWidget* m_tabs;
    QScrollArea* m_scroll;
    LinesView* m_lines;
    QScrollArea* m_stepsScroll;
    LinesView* m_steps;
    PageDiagramView* m_diagram;
    QLabel* m_cursorLabel;
    QPushButton* m_toMainButton;
    QLabel* m_toMainNote;
};

}  // namespace tensora
