#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/diagram_script.h"
#include "core/number_text.h"
#include "core/results_report.h"
#include "core/stress_solver.h"
#include "core/view_mapping.h"

namespace tensora {

// What the main window keeps from one recalculation to the next.
struct ProgramState {
    StressResult results;
    ViewMapping mapping;
    DisplaySettings settings;
    // The diagram also shows the other two of the three circles of the plane state (DiagramOptions).
    bool threeCircles = false;
    // How the diagram labels its points (DiagramOptions).
    PointLabels pointLabels = PointLabels::Coordinates;
    // The last recalculation solved completely, so `results` are those of the fields (its report was
    // written), whether or not the scales and the drawing then succeeded.
    bool solved = false;
    // The last recalculation drew the whole diagram, so the picture shows `results` through `mapping`.
    bool diagramShown = false;
};

enum class TextField { SigmaX, SigmaY, TauYX, Alfa, ScaleX, ScaleY };
enum class OriginField { CenterX, CenterY };

// The main window as the recalculation sees it.
class RecalcWindow {
public:
    virtual ~RecalcWindow() = default;
    virtual std::string FieldText(TextField field) const = 0;
    // The origin spin field's value; a text that is not an integer reads as 0.
    virtual std::int32_t OriginValue(OriginField field) const = 0;
    virtual std::int32_t PaintWidth() const = 0;
    virtual std::int32_t PaintHeight() const = 0;
    // Paints the background over the paint area and readies its canvas (font and brush) for a drawing.
    virtual void ClearPaintArea() = 0;
    virtual Canvas& PaintCanvas() = 0;
    // Clears the report pane and writes the lines in their colours.
    virtual void WriteReport(const std::vector<ReportLine>& lines) = 0;
    // A modal information box; returns when the user has closed it.
    virtual void ShowInformation(std::string_view text) = 0;
};

// The degenerate state's message: the circle is a point. DegenerateMessage is its source text, DegenerateText()
// what the window shows: the message in the installed translation.
extern const std::string_view DegenerateMessage;
std::string DegenerateText();

// Of a degenerate outcome kept in `ProgramState::results`, only the values its solve formed (SigmaX, SigmaY,
// TauYX, TauXY, Alfa, SigmaMax, SigmaMin); the others zero rather than those of an earlier state.
StressResult DegenerateValues(const StressResult& result);

// Brings the window up to date with its fields: clears the diagram, solves, writes the report,
// takes the scales and draws; the degenerate state shows its box and, with the three circles, draws their
// circle through 0 and σ. Throws ConversionError or ArithmeticError, leaving done what was done.
void Recalculate(ProgramState& state, RecalcWindow& window);

}  // namespace tensora
