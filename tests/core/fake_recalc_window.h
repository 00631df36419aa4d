#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/recalculation.h"
#include "tests/core/recording_canvas.h"

namespace tensora {

// The main window as the user sees it: the fields as typed (the default input at start), the
// report pane, the paint area with what was drawn since it was last cleared, and the information
// boxes shown.
class FakeRecalcWindow final : public RecalcWindow {
public:
    std::string FieldText(TextField field) const override { return fields.at(field); }
    std::int32_t OriginValue(OriginField field) const override {
        return field == OriginField::CenterX ? centerX : centerY;
    }
    std::int32_t PaintWidth() const override { return width; }
    std::int32_t PaintHeight() const override { return height; }
    void ClearPaintArea() override {
        canvas.Clear();
        ++clears;
    }
    Canvas& PaintCanvas() override { return canvas; }
    void WriteReport(const std::vector<ReportLine>& lines) override {
        report.clear();
        for (const ReportLine& line : lines) report.push_back(line.text);
        ++reportWrites;
    }
    void ShowInformation(std::string_view text) override { information.emplace_back(text); }

    std::map<TextField, std::string> fields{{TextField::SigmaX, "300"}, {TextField::SigmaY, "80"},
                                            {TextField::TauYX, "120"},  {TextField::Alfa, "30"},
                                            {TextField::ScaleX, "1,0"}, {TextField::ScaleY, "1,0"}};
    std::int32_t centerX = 20, centerY = 0;
    std::int32_t width = 719, height = 349;

    RecordingCanvas canvas;
    int clears = 0;
    std::vector<std::string> report;
    int reportWrites = 0;
    std::vector<std::string> information;
};

}  // namespace tensora
