#pragma once

#include <QFont>
#include <QString>
#include <functional>

#include "core/calculation_file.h"
#include "core/strength_report.h"
#include "core/stress_units.h"
#include "core/unit_conversion.h"

class QAction;
class QMenu;
class QSplitter;
class QWidget;

namespace tensora {

class CalculationSession;

// The main window as a feature of it sees it: the calculation, places for the feature's menus and actions, the pane
// it may show a view in, and the few edits a feature makes to the calculation. A feature follows the window's
// language by the window's LanguageChange and the calculation by the session's signals; a new analysis is a new
// room coded against this, plus one registration line in the main window.
class FeatureHost {
public:
    // The window the feature's windows stand beside and belong to.
    virtual QWidget& Window() = 0;
    virtual const CalculationSession& Session() const = 0;

    // A menu of the menu bar right after "Файл" (several in the order they are added), or before "Справка"; an
    // action of the menu "Файл", at its end; an action of the menu "Анализ", before the view's toggles; the
    // diagram's context menu, to add actions to.
    virtual void AddMenuAfterFile(QMenu& menu) = 0;
    virtual void AddMenu(QMenu& menu) = 0;
    virtual void AddFileAction(QAction& action) = 0;
    virtual void AddAnalysisAction(QAction& action) = 0;
    virtual QMenu& DiagramMenu() = 0;
    // The splitter whose first pane shows the illustration, which a view may take the place of.
    virtual QSplitter& Pane() = 0;
    virtual QWidget& Illustration() = 0;
    // The font the report is written in.
    virtual QFont ReportFont() const = 0;

    // Writes the angle as if the user typed it: the window recalculates as for a keystroke.
    virtual void TypeAlfa(const QString& text) = 0;
    // The user changed the material in a feature's fields: the calculation (and its file) takes it.
    virtual void EditMaterial(const LimitTexts& material) = 0;
    // The user chose the unit the calculation's stresses are in, their texts as they stand.
    virtual void ChooseUnit(StressUnit unit) = 0;
    // The user converted the calculation's stresses: its stress fields, the scales, the material's allowable
    // stresses and the unit take the conversion's, with its typed texts, as one edit (one recalculation, the file
    // marked as changed).
    virtual void EditStresses(const StressConversion& conversion) = 0;
    // The user changed the spatial state's texts, or took it up by opening its window: the calculation (and its
    // file) takes them; taken up, the protocol gains its page.
    virtual void EditSpatial(const SpatialTexts& spatial) = 0;
    // The same of the spatial window's strains and of the rosette; taken up, each adds its page to the protocol.
    virtual void EditStrain(const StrainTexts& strain) = 0;
    virtual void EditRosette(const RosetteTexts& rosette) = 0;
    // Writes σx, σy and τyx into the main window's fields as if the user typed them, α as it is, and recalculates
    // once as the draw button does.
    virtual void EnterPlaneStresses(const std::string& sigmaX, const std::string& sigmaY, const std::string& tauYX) = 0;
    // What an action of the user changes from its beginning to its end, such as an animation of α, is one step of
    // the calculation's history.
    virtual void BeginStep() = 0;
    virtual void EndStep() = 0;
    // Runs before every box of the window, to stop what must not run under a box.
    virtual void BeforeEveryBox(std::function<void()> stop) = 0;

protected:
    ~FeatureHost() = default;
};

}  // namespace tensora
