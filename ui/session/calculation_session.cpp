/*
 * Holds the calculation's texts and settings and runs the core's recalculation on them. Setters
 * store new content, most then drop typed texts that no longer match, and some emit a signal when
 * their part changed. Recalculate hands the content to the core through a recorder that acts as
 * both window and canvas, so the report and drawing land in the outcome instead of on a screen.
 * The paint size and text measure must be set before recalculating, since both are read at that
 * moment.
 */
#include "ui/session/calculation_session.h"

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/origin_row.h"

namespace tensora {
namespace {

// The recalculation's window: the session's texts in, the outcome out.
class OutcomeRecorder final : public RecalcWindow, private Canvas {
public:
    // Content, measure and outcome are held by reference, so all three must outlive the recorder;
    // it is meant to live for one recalculation.
    OutcomeRecorder(const Calculation& content, std::int32_t width, std::int32_t height, const TextMeasure& measure,
                    RecalcOutcome& outcome)
        : m_content(content), m_width(width), m_height(height), m_measure(measure), m_outcome(outcome) {}

    std::string FieldText(TextField field) const override {
        switch (field) {
        case TextField::SigmaX: return m_content.input.sigmaX;
        case TextField::SigmaY: return m_content.input.sigmaY;
        case TextField::TauYX: return m_content.input.tauYX;
        case TextField::Alfa: return m_content.input.alfa;
        case TextField::ScaleX: return m_content.view.scaleX;
        case TextField::ScaleY: return m_content.view.scaleY;
        }
        return {};
    }
    std::int32_t OriginValue(OriginField field) const override {
        return field == OriginField::CenterX ? m_content.view.centerX : m_content.view.centerY;
    }
    std::int32_t PaintWidth() const override { return m_width; }
    std::int32_t PaintHeight() const override { return m_height; }
    // Drops only the drawing; a report already written in the same run stays.
    void ClearPaintArea() override { m_outcome.drawing.clear(); }
    // The recorder is its own canvas, so whatever the core draws arrives in Apply and is kept in
    // call order.
    Canvas& PaintCanvas() override { return *this; }
    // Assigning engages the optional, so even an empty list counts as a written report, while no
    // call leaves it without one.
    void WriteReport(const std::vector<ReportLine>& lines) override { m_outcome.report = lines; }
    // The message text is dropped; the call alone marks the circle as a point.
    void ShowInformation(std::string_view) override { m_degenerate = true; }

    bool Degenerate() const { return m_degenerate; }

private:
    void Apply(const DrawOp& op) override { m_outcome.drawing.push_back(op); }
    std::optional<TextExtent> Measure(const std::string& text) const override {
        // An empty measure function would throw when called, so it is answered with no extent.
        if (!m_measure) return std::nullopt;
        return m_measure(text);
    }

    const Calculation& m_content;
    std::int32_t m_width, m_height;
    const TextMeasure& m_measure;
    RecalcOutcome& m_outcome;
    bool m_degenerate = false;
};

}  // namespace

CalculationSession::CalculationSession(QObject* parent)
    : QObject(parent), m_content(CalculationFile::Defaults(NumberText::DecimalSeparator())) {
    m_state.settings = m_content.display;
}

void CalculationSession::SetContent(const Calculation& content) {
    // The differences are taken before the assignment below overwrites the old content.
    const bool materialChanged = content.material != m_content.material;
    const bool unitChanged = content.unit != m_content.unit;
    const bool spatialChanged = content.spatial != m_content.spatial;
    const bool strainChanged = content.strain != m_content.strain;
    const bool rosetteChanged = content.rosette != m_content.rosette;
    m_content = content;
    m_typed.clear();
    m_state.settings = content.display;
    // Signals start only once content, typed texts and settings are all replaced, so a slot
    // reading the session sees the whole new calculation.
    if (materialChanged) emit MaterialChanged(m_content.material);
    if (unitChanged) emit UnitChanged(m_content.unit);
    if (spatialChanged) emit SpatialChanged(m_content.spatial);
    if (strainChanged) emit StrainChanged(m_content.strain);
    if (rosetteChanged) emit RosetteChanged(m_content.rosette);
}

void CalculationSession::SetStrain(const std::optional<StrainTexts>& strain) {
    // Equal texts end here without a signal, which stops a window's edit from echoing back and
    // forth between window and session.
    if (strain == m_content.strain) return;
    m_content.strain = strain;
    emit StrainChanged(strain);
}

void CalculationSession::SetRosette(const std::optional<RosetteTexts>& rosette) {
    if (rosette == m_content.rosette) return;
    m_content.rosette = rosette;
    emit RosetteChanged(rosette);
}

void CalculationSession::SetSpatial(const std::optional<SpatialTexts>& spatial) {
    if (spatial == m_content.spatial) return;
    m_content.spatial = spatial;
    // Must follow the assignment, because the typed texts are checked against the content as it
    // now stands.
    m_typed = UnitConversion::StillShown(m_typed, m_content);
    emit SpatialChanged(spatial);
}

void CalculationSession::SetInput(const InputTexts& input) {
    m_content.input = input;
    m_typed = UnitConversion::StillShown(m_typed, m_content);
}

void CalculationSession::SetView(const ViewTexts& view) {
    m_content.view = view;
    m_typed = UnitConversion::StillShown(m_typed, m_content);
}

void CalculationSession::SetMaterial(const LimitTexts& material) {
    if (material == m_content.material) return;
    m_content.material = material;
    m_typed = UnitConversion::StillShown(m_typed, m_content);
    emit MaterialChanged(material);
}

void CalculationSession::SetUnit(StressUnit unit) {
    if (unit == m_content.unit) return;
    m_content.unit = unit;
    m_typed.clear();
    emit UnitChanged(unit);
}

// The unit first, so that the windows following the material show it in the unit it is now in.
void CalculationSession::SetConverted(const StressConversion& conversion) {
    const Calculation& converted = conversion.calculation;
    const bool unitChanged = converted.unit != m_content.unit;
    // A copy, not a reference: the lines below may change the held material, and the old one is
    // compared afterwards.
    const LimitTexts material = m_content.material;
    const bool spatialChanged = converted.spatial != m_content.spatial;
    m_content.unit = converted.unit;
    for (const StressField field : UnitConversion::Fields)
        *UnitConversion::Text(m_content, field) = *UnitConversion::Text(converted, field);
    // Young's modulus is carried over by itself; material texts outside it and the listed stress
    // fields stay as they were.
    m_content.material.youngModulus = converted.material.youngModulus;
    m_content.spatial = converted.spatial;
    m_typed = conversion.typed;
    if (unitChanged) emit UnitChanged(m_content.unit);
    if (m_content.material != material) emit MaterialChanged(m_content.material);
    if (spatialChanged) emit SpatialChanged(m_content.spatial);
}

void CalculationSession::SetDisplay(const DisplaySettings& display) {
    m_content.display = display;
    m_state.settings = display;
}

void CalculationSession::SetPaintSize(std::int32_t width, std::int32_t height) {
    m_paintWidth = width;
    m_paintHeight = height;
}

void CalculationSession::TakeView() {
    m_state.mapping.sx = Checked::StoreDouble(NumberText::ParseDecimal(m_content.view.scaleX));
    m_state.mapping.sy = Checked::StoreDouble(NumberText::ParseDecimal(m_content.view.scaleY));
    m_state.mapping.x0 = m_content.view.centerX;
    // The row depends on the paint height, so the paint size has to be set first.
    m_state.mapping.y0 = OriginRow(m_paintHeight, m_content.view.centerY);
}

const RecalcOutcome& CalculationSession::Recalculate() {
    // The reference returned by an earlier call now shows the new run; a caller that needs the old
    // outcome must copy it.
    m_outcome = {};
    // The state keeps the choices its drawing was made with.
    m_state.threeCircles = m_content.view.threeCircles;
    m_state.pointLabels = m_content.view.pointLabels;
    OutcomeRecorder recorder(m_content, m_paintWidth, m_paintHeight, m_textMeasure, m_outcome);
    try {
        // Qualified because the member of the same name hides the core's function. Exceptions
        // other than the two caught here pass through, and Recalculated is then not emitted.
        tensora::Recalculate(m_state, recorder);
    } catch (const ConversionError& error) {
        m_outcome.failure = RecalcFailure{RecalcFailure::Kind::Conversion, error.what()};
    } catch (const ArithmeticError& error) {
        m_outcome.failure = RecalcFailure{RecalcFailure::Kind::Arithmetic, error.what()};
    }
    // Tested first, so a point circle with a three-circles drawing is still Degenerate, not Drawn.
    if (recorder.Degenerate()) {
        m_outcome.stage = RecalcOutcome::Stage::Degenerate;
    } else if (m_state.diagramShown) {
        m_outcome.stage = RecalcOutcome::Stage::Drawn;
    } else if (m_state.solved) {
        m_outcome.stage = RecalcOutcome::Stage::Solved;
    }
    // A degenerate outcome carries only what its solve formed, so that no view shows a value of the state before.
    if (m_outcome.stage == RecalcOutcome::Stage::Degenerate) {
        m_outcome.solve = SolveOutcome{true, DegenerateValues(m_state.results)};
    } else if (m_outcome.stage != RecalcOutcome::Stage::Nothing) {
        m_outcome.solve = SolveOutcome{false, m_state.results};
    }
    // Emitted after a caught failure too, so listeners must look at the stage and failure before
    // using the values.
    emit Recalculated(m_outcome);
    return m_outcome;
}

}  // namespace tensora
