#include "core/recalculation.h"

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/origin_row.h"
#include "core/texts.h"

namespace tensora {

// The text twice: lupdate takes the translation's source only from the literal in the call.
const std::string_view DegenerateMessage =
    "Случай всестороннего растяжения (сжатия)! Круг Мора вырождается в точку. \r SigmaMax = SigmaMin = Sigma0";

std::string DegenerateText() {
    return TENSORA_TR("Recalculation",
                      "Случай всестороннего растяжения (сжатия)! Круг Мора вырождается в точку. "
                      "\r SigmaMax = SigmaMin = Sigma0");
}

namespace {

double ReadValue(const RecalcWindow& window, TextField field) {
    return Checked::StoreDouble(NumberText::ParseDecimal(window.FieldText(field)));
}

// The values a degenerate solve has formed; the others keep those of the last complete solve.
void TakeDegenerateValues(StressResult& kept, const StressResult& formed) {
    kept.SigmaX = formed.SigmaX;
    kept.SigmaY = formed.SigmaY;
    kept.TauYX = formed.TauYX;
    kept.TauXY = formed.TauXY;
    kept.Alfa = formed.Alfa;
    kept.SigmaMax = formed.SigmaMax;
    kept.SigmaMin = formed.SigmaMin;
}

// With the three circles on, the degenerate state draws their circle: the scales are taken for it, as a complete
// solve takes them. The information box is this recalculation's one box, so a scale that is no number or a
// circle beyond the pixel range leaves the drawing as far as it got, without a box of its own.
void DrawPointCircle(ProgramState& state, RecalcWindow& window) {
    if (!state.threeCircles) return;
    try {
        state.mapping.sx = ReadValue(window, TextField::ScaleX);
        state.mapping.sy = ReadValue(window, TextField::ScaleY);
        DiagramScript::DrawPointCircle(state.results, state.mapping, window.PaintWidth(), window.PaintHeight(),
                                       state.settings, window.PaintCanvas(),
                                       DiagramOptions{state.threeCircles, state.pointLabels});
    } catch (const ConversionError&) {  // the circle is not drawn
    } catch (const ArithmeticError&) {  // the circle is drawn as far as it got
    }
}

}  // namespace

StressResult DegenerateValues(const StressResult& result) {
    StressResult formed;
    TakeDegenerateValues(formed, result);
    return formed;
}

// Each step shows its effect at once; a failure leaves the window as far as the steps got:
// the diagram cleared, the report old or new, the scales old or new, the drawing partly done.
void Recalculate(ProgramState& state, RecalcWindow& window) {
    state.solved = false;
    state.diagramShown = false;
    window.ClearPaintArea();

    state.mapping.x0 = window.OriginValue(OriginField::CenterX);
    state.mapping.y0 = OriginRow(window.PaintHeight(), window.OriginValue(OriginField::CenterY));

    StressInput input;
    input.sigmaX = ReadValue(window, TextField::SigmaX);
    input.sigmaY = ReadValue(window, TextField::SigmaY);
    input.tauYX = ReadValue(window, TextField::TauYX);
    // The shear field is read a second time for TauXY; the same text gives the solver's −tauYX.
    const double tauXY = Checked::StoreDouble(-NumberText::ParseDecimal(window.FieldText(TextField::TauYX)));
    input.alfaDeg = ReadValue(window, TextField::Alfa);

    const SolveOutcome outcome = StressSolver::Solve(input);
    if (outcome.degenerate) {
        TakeDegenerateValues(state.results, outcome.result);
        state.results.TauXY = tauXY;
        window.ShowInformation(DegenerateText());
        DrawPointCircle(state, window);
        return;
    }
    state.results = outcome.result;
    state.results.TauXY = tauXY;
    state.solved = true;

    window.WriteReport(ResultsReport::Build(state.results, window.FieldText(TextField::Alfa), state.settings));

    // The scales take effect only here; when the Y field fails, the X scale is already taken.
    state.mapping.sx = ReadValue(window, TextField::ScaleX);
    state.mapping.sy = ReadValue(window, TextField::ScaleY);

    // The degenerate state has returned above, with its own drawing.
    DiagramScript::Draw(state.results, state.mapping, window.PaintWidth(), window.PaintHeight(), state.settings,
                        window.PaintCanvas(), DiagramOptions{state.threeCircles, state.pointLabels});
    state.diagramShown = true;
}

}  // namespace tensora
