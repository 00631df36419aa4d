/*
 * Turns a finished solve into coloured text lines. Build formats the numbers through one lambda
 * bound to the settings, joins them into lines with two more, and hands these to a writer that
 * stamps the current colour on them. The order of the calls is therefore the layout: moving a
 * SetColour recolours the lines after it.
 */
#include "core/results_report.h"

#include <string>
#include <utility>

#include "core/checked_math.h"
#include "core/texts.h"

namespace tensora::ResultsReport {
namespace {

// Keeps the colour in force: a change applies to every line added after it, as in the results pane.
class ReportWriter {
public:
    void SetColour(Colour colour) { m_colour = colour; }
    // The colour is copied into the line, so a later SetColour leaves earlier lines as they are.
    void Add(std::string text) { m_lines.push_back(ReportLine{std::move(text), m_colour}); }
    std::vector<ReportLine> Take() { return std::move(m_lines); }

private:
    Colour m_colour = Colours::Black;
    std::vector<ReportLine> m_lines;
};

}  // namespace

std::vector<ReportLine> Build(const StressResult& result, std::string_view alfaText, const DisplaySettings& settings) {
    // Doubles widen to long double without loss and are rounded only in WriteGeneral: at precision
    // 4, 1234.5 is written as 1235.
    const auto f = [&settings](long double value) { return NumberText::WriteGeneral(value, settings); };
    // Two named values share a line with two spaces after the semicolon; the two angles of a pair of
    // planes share one with a single space and no second name.
    const auto pair = [&f](const char* firstName, double first, const char* secondName, double second) {
        return std::string(firstName) + " = " + f(first) + ";  " + secondName + " = " + f(second);
    };
    const auto angles = [&f](const char* name, double angleDeg) {
        // The second angle is that of the perpendicular plane: 30 under the name "Alfa SM" gives
        // "Alfa SM = 30; -60".
        return std::string(name) + " = " + f(angleDeg) + "; " + f(Checked::Subtract(angleDeg, 90));
    };

    ReportWriter report;
    report.SetColour(Colours::Green);
    report.Add(TENSORA_TR("ResultsReport", "Нормальные напряжения вдоль осей X, Y:"));
    report.Add(pair("SigmaX", result.SigmaX, "SigmaY", result.SigmaY));
    report.Add("");
    report.SetColour(Colours::Green);
    report.Add(TENSORA_TR("ResultsReport", "Касательные напряжения на плоскостях YО, XО:"));  // the О here is Cyrillic
    report.Add(pair("TauYX", result.TauYX, "TauXY", result.TauXY));
    report.Add("");
    report.SetColour(Colours::Red);
    report.Add(TENSORA_TR("ResultsReport", "Максимальные нормальные напряжения:"));
    report.Add(pair("SigmaMax", result.SigmaMax, "SigmaMin", result.SigmaMin));
    report.Add("");
    // No colour change here, so the angle lines stay red with the stresses they belong to.
    report.Add(TENSORA_TR("ResultsReport", "Угол площадки с максимальными нормальными напряжениями, град:"));
    report.Add(angles("Alfa SM", result.AlfaSM));
    report.SetColour(Colours::Blue);
    report.Add("");
    report.Add(TENSORA_TR("ResultsReport", "Максимальные касательные напряжения:"));
    report.Add(pair("TauMax", result.TauMax, "TauMin", result.TauMin));
    report.SetColour(Colours::Black);
    report.Add("");
    report.Add(TENSORA_TR("ResultsReport", "Угол площадки с максимальными касательными напряжениями, град:"));
    report.Add(angles("Alfa TM", result.AlfaTM));
    report.Add("");
    report.Add("-------------------------------");
    // The marker is filled after translation, so a translation has to keep %1. The typed angle is
    // not parsed or rounded: "30,00" stays "30,00", where the number format would write "30".
    report.Add(Texts::Fill(TENSORA_TR("ResultsReport", "Наклонная площадка с углом Alfa = %1 град: "), {alfaText}));
    report.Add("");
    report.SetColour(Colours::Purple);
    report.Add(TENSORA_TR("ResultsReport", "Нормальные напряжения на наклонных площадках:"));
    report.Add(pair("SigmaX1", result.SigmaX1, "SigmaY1", result.SigmaY1));
    report.Add("");
    report.SetColour(Colours::Purple);
    report.Add(TENSORA_TR("ResultsReport", "Касательные напряжения на наклонных площадках:"));
    report.Add(pair("TauY1X1", result.TauY1X1, "TauX1Y1", result.TauX1Y1));
    return report.Take();
}

}  // namespace tensora::ResultsReport
