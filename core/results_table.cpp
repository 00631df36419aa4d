#include "core/results_table.h"

#include "core/checked_math.h"
#include "core/texts.h"

namespace tensora::ResultsTable {
namespace {

constexpr const char* kDegrees = "°";

class RowWriter {
public:
    RowWriter(const DisplaySettings& settings, std::string_view unit) : m_settings(settings), m_unit(unit) {}

    void Stress(std::string symbol, std::string meaning, long double value, bool answer = false) {
        m_rows.push_back({std::move(symbol), std::move(meaning), Write(value), m_unit, answer});
    }
    void Angle(std::string symbol, std::string meaning, long double valueDeg, bool answer = false) {
        m_rows.push_back({std::move(symbol), std::move(meaning), Write(valueDeg), kDegrees, answer});
    }
    void AngleText(std::string symbol, std::string meaning, std::string_view text) {
        m_rows.push_back({std::move(symbol), std::move(meaning), std::string(text), kDegrees, false});
    }
    std::vector<ResultRow> Take() { return std::move(m_rows); }

private:
    std::string Write(long double value) const { return NumberText::WriteGeneral(value, m_settings); }

    DisplaySettings m_settings;
    std::string m_unit;
    std::vector<ResultRow> m_rows;
};

void AddGiven(RowWriter& rows, const StressResult& r, std::string_view alfaText) {
    rows.Stress("σx", TENSORA_TR("ResultsTable", "нормальное напряжение на площадке X"), r.SigmaX);
    rows.Stress("σy", TENSORA_TR("ResultsTable", "нормальное напряжение на площадке Y"), r.SigmaY);
    rows.Stress("τyx", TENSORA_TR("ResultsTable", "касательное напряжение на площадке X"), r.TauYX);
    rows.Stress("τxy", TENSORA_TR("ResultsTable", "касательное напряжение на площадке Y, −τyx"), r.TauXY);
    rows.AngleText("α", TENSORA_TR("ResultsTable", "угол наклонных площадок"), alfaText);
}

}  // namespace

std::vector<ResultRow> Given(const StressResult& result, std::string_view alfaText, const DisplaySettings& settings,
                             std::string_view unit) {
    RowWriter rows(settings, unit);
    AddGiven(rows, result, alfaText);
    return rows.Take();
}

std::vector<ResultRow> Rows(const StressResult& r, std::string_view alfaText, const DisplaySettings& settings,
                            std::string_view unit) {
    RowWriter rows(settings, unit);
    AddGiven(rows, r, alfaText);
    rows.Stress("σmax", TENSORA_TR("ResultsTable", "наибольшее главное напряжение в плоскости"), r.SigmaMax, true);
    rows.Stress("σmin", TENSORA_TR("ResultsTable", "наименьшее главное напряжение в плоскости"), r.SigmaMin, true);
    rows.Angle("αSM", TENSORA_TR("ResultsTable", "угол главной площадки σmax"), r.AlfaSM, true);
    rows.Angle("αSM − 90°", TENSORA_TR("ResultsTable", "угол главной площадки σmin"), Checked::Subtract(r.AlfaSM, 90));
    rows.Stress("τmax", TENSORA_TR("ResultsTable", "наибольшее касательное напряжение"), r.TauMax, true);
    rows.Stress("τmin", TENSORA_TR("ResultsTable", "наименьшее касательное напряжение"), r.TauMin);
    rows.Angle("αTM", TENSORA_TR("ResultsTable", "угол площадки τmax"), r.AlfaTM, true);
    rows.Angle("αTM − 90°", TENSORA_TR("ResultsTable", "угол площадки τmin"), Checked::Subtract(r.AlfaTM, 90));
    rows.Stress("σx1", TENSORA_TR("ResultsTable", "нормальное напряжение на площадке X1"), r.SigmaX1, true);
    rows.Stress("σy1", TENSORA_TR("ResultsTable", "нормальное напряжение на площадке Y1"), r.SigmaY1, true);
    rows.Stress("τy1x1", TENSORA_TR("ResultsTable", "касательное напряжение на площадке X1"), r.TauY1X1, true);
    rows.Stress("τx1y1", TENSORA_TR("ResultsTable", "касательное напряжение на площадке Y1"), r.TauX1Y1);
    return rows.Take();
}

}  // namespace tensora::ResultsTable
