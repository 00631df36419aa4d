#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation_file.h"
#include "core/diagram_script.h"
#include "core/recalculation.h"
#include "core/results_report.h"
#include "core/stress_solver.h"
#include "core/text_extent.h"
#include "core/unit_conversion.h"

namespace tensora {

// Why a recalculation stopped: a text that is no number, or a floating-point fault; the message is the core's.
struct RecalcFailure {
    enum class Kind { Conversion, Arithmetic };
    Kind kind = Kind::Conversion;
    std::string message;
};

// What one recalculation reached and what it made, as a value: the windows show it, the outputs read it.
struct RecalcOutcome {
    // Nothing: it failed before the solve. Solved: the solve succeeded, and the report, the scales or the drawing
    // then failed. Degenerate: the circle is a point (no report; a drawing only of the three circles' circle
    // through 0 and σ, when they are on). Drawn: the whole diagram.
    enum class Stage { Nothing, Solved, Degenerate, Drawn };
    Stage stage = Stage::Nothing;
    // The report the solve wrote; none when it did not get that far (the report shown before stays).
    std::optional<std::vector<ReportLine>> report;
    // The solve's outcome, with the principal stresses, when there was one (solved or degenerate); a degenerate one
    // holds only the values its solve formed.
    std::optional<SolveOutcome> solve;
    // The drawing's operations on the cleared paint area, in order, up to where a failure stopped it.
    std::vector<DrawOp> drawing;
    std::optional<RecalcFailure> failure;
};

// The calculation as the program holds it: the texts and settings a calculation file keeps (the three circles and
// the unit among them), what the user typed into the fields a conversion of unit rewrote, the size of the paint area
// it draws for and the outcome of its last recalculation. It shows nothing itself: windows set its texts,
// recalculate it and show its outcome, outputs read it.
class CalculationSession : public QObject {
    Q_OBJECT
public:
    explicit CalculationSession(QObject* parent = nullptr);

    const Calculation& Content() const { return m_content; }
    void SetContent(const Calculation& content);
    // A field edited forgets what was typed into it before a conversion.
    void SetInput(const InputTexts& input);
    void SetView(const ViewTexts& view);
    void SetDisplay(const DisplaySettings& display);
    // Emits MaterialChanged when the material differs from the one held.
    void SetMaterial(const LimitTexts& material);
    // The unit the texts are in, the texts as they are: what was typed before a conversion no longer stands. Emits
    // UnitChanged when it differs from the one held.
    void SetUnit(StressUnit unit);
    // The stress texts (the spatial state's too), the material's allowable stresses and the unit of a conversion,
    // with its typed texts.
    void SetConverted(const StressConversion& conversion);
    // What the user typed into the fields a conversion rewrote, while they show what it wrote.
    const TypedTexts& Typed() const { return m_typed; }
    // A calculation of another file, or a new one: nothing typed before it is remembered.
    void ForgetTyped() { m_typed.clear(); }
    void SetThreeCircles(bool on) { m_content.view.threeCircles = on; }
    void SetPointLabels(PointLabels labels) { m_content.view.pointLabels = labels; }
    void SetProtocol(const ProtocolTexts& protocol) { m_content.protocol = protocol; }
    // Emit SpatialChanged, StrainChanged and RosetteChanged when they differ from the ones held.
    void SetSpatial(const std::optional<SpatialTexts>& spatial);
    void SetStrain(const std::optional<StrainTexts>& strain);
    void SetRosette(const std::optional<RosetteTexts>& rosette);
    void SetPaintSize(std::int32_t width, std::int32_t height);
    // The paint area's font, by which the labels of the three circles are placed clear of the others; without
    // it they stand where the in-plane drawing's labels would.
    void SetTextMeasure(TextMeasure measure) { m_textMeasure = std::move(measure); }

    // The results, mapping and settings of the last recalculation, and what it reached.
    const ProgramState& State() const { return m_state; }
    const RecalcOutcome& Outcome() const { return m_outcome; }

    // Takes the scales and the origin into the mapping without recalculating, as the window does when it is made.
    // Throws ConversionError or ArithmeticError.
    void TakeView();
    // Recalculates as the draw button does: clears the drawing, solves, writes the report, takes the scales and
    // draws, each as far as it gets; a text that is no number or a floating-point fault ends it with its failure.
    // Then emits Recalculated.
    const RecalcOutcome& Recalculate();

signals:
    void Recalculated(const RecalcOutcome& outcome);
    // The material's texts changed: edited, or taken from a file or the settings.
    void MaterialChanged(const LimitTexts& material);
    // The calculation's unit changed: chosen, converted to, or taken from a file.
    void UnitChanged(StressUnit unit);
    // The spatial state's texts changed: edited, converted, or taken from a file.
    void SpatialChanged(const std::optional<SpatialTexts>& spatial);
    // The spatial window's strains or the rosette changed: edited, or taken from a file.
    void StrainChanged(const std::optional<StrainTexts>& strain);
    void RosetteChanged(const std::optional<RosetteTexts>& rosette);

private:
    Calculation m_content;
    TypedTexts m_typed;
    std::int32_t m_paintWidth = 0;
    std::int32_t m_paintHeight = 0;
    TextMeasure m_textMeasure;
    ProgramState m_state;
    RecalcOutcome m_outcome;
};

}  // namespace tensora
