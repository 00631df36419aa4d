/*
 * Compares the text lines that RosetteReport::Lines writes for an analysis with the exact expected
 * strings. The analysis comes from RosetteAnalyses::Read on the default rosette, and the display
 * settings and the unit text are passed to the report separately.
 */
#include "core/rosette_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "separator_scope.h"

namespace tensora {
namespace {

// The whole vector is compared, so the order and the number of lines are fixed as well as their
// wording.
TEST(RosetteReportTest, listsThePublishedRosettesStrainsInMicrostrainAndStressesInTheUnit) {
    // Set before Read: the separator decides how 0,33 is parsed as well as how the report writes
    // 51,41.
    const SeparatorScope comma(U',');
    const RosetteReading reading =
        RosetteAnalyses::Read(CalculationFile::DefaultRosette(), {"160", "160", "0,33", "70000"}, StressUnit::MPa);
    ASSERT_TRUE(reading.analysis) << reading.message;
    EXPECT_EQ(RosetteReport::Lines(*reading.analysis, DefaultDisplaySettings, "МПа"),
              (std::vector<std::string>{
                  "Деформации: εx = 770 µε;  εy = -350 µε;  γxy = 1940 µε",
                  "Главные деформации: ε1 = 1330 µε;  ε2 = -910 µε;  γmax = 2240 µε",
                  "Направление ε1 от оси x против часовой стрелки: θ1 = 30°",
                  "Напряжения: σx = 51,41 МПа;  σy = -7,533 МПа;  τxy = 51,05 МПа",
                  "Главные напряжения: σ1 = 80,89 МПа;  σ2 = -37,01 МПа;  направление σ1: 30°",
              }));
}

// Without a unit the stresses stand alone; the strains keep µε.
TEST(RosetteReportTest, writesNoUnitAfterTheStressesWhenThereIsNone) {
    const SeparatorScope point(U'.');
    const RosetteReading reading =
        RosetteAnalyses::Read(CalculationFile::DefaultRosette(), {"160", "160", "0.33", "70000"}, StressUnit::MPa);
    ASSERT_TRUE(reading.analysis) << reading.message;
    // The first setting is the number of significant digits, here six.
    const std::vector<std::string> lines = RosetteReport::Lines(*reading.analysis, {6, 2}, "");
    EXPECT_EQ(lines[0], "Деформации: εx = 770 µε;  εy = -350 µε;  γxy = 1940 µε");
    // Six digits show what four hide: the angle is ½·atan(1940 / 1120) = 30.0007°, which the other
    // test sees as 30°.
    EXPECT_EQ(lines[4], "Главные напряжения: σ1 = 80.89;  σ2 = -37.0094;  направление σ1: 30.0007°");
}

}  // namespace
}  // namespace tensora
