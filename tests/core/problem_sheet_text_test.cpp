#include "core/problem_sheet_text.h"

#include <gtest/gtest.h>

#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// The first variants of seed 2027, as the golden keys hold them.
const ProblemVariant Spatial{1,
                             {-75, 65, -65, -85, 25, 80, 1, 1, 1, 106, -4.1, -176.9, 141.5, -25, 116.5, -11.7, 50.4}};
const ProblemVariant Rosette{2, {60, -800, 260, 1320, 70000, 0.33, -800, 1320, -1224, 1484, -964, -75, 91.6, -37.3}};

// Each kind's sheet: its number, its data exactly as given with units, and the task in the course's words.
TEST(ProblemSheetTextTest, aSheetGivesTheDataAndTheTask) {
    const SeparatorScope comma(U',');
    const ProblemVariant plane{3, {-150, 130, -130, -15, 181.05, -201.05, 68.56, 191.05, 113.56, -196.2, 176.2, -42.6}};
    const ProblemSheetText::Sheet planeSheet = ProblemSheetText::Of(ProblemKind::Plane, plane);
    EXPECT_EQ(planeSheet.title, "Вариант 3");
    EXPECT_EQ(planeSheet.given,
              (std::vector<std::string>{"σx = -150 МПа", "σy = 130 МПа", "τyx = -130 МПа", "α = -15°"}));
    EXPECT_TRUE(planeSheet.task.starts_with("Задание: найти главные напряжения и положение главных площадок"));

    const ProblemSheetText::Sheet spatialSheet = ProblemSheetText::Of(ProblemKind::Spatial, Spatial);
    EXPECT_EQ(spatialSheet.given, (std::vector<std::string>{"Нормаль площадки: (l, m, n) ∥ (1, 1, 1)"}));
    EXPECT_EQ(spatialSheet.task,
              "Задание: найти инварианты, главные напряжения и их направления, τmax, октаэдрические напряжения и "
              "напряжения на площадке (l, m, n).");

    const ProblemSheetText::Sheet rosetteSheet = ProblemSheetText::Of(ProblemKind::Rosette, Rosette);
    EXPECT_EQ(rosetteSheet.given, (std::vector<std::string>{"тип розетки = 0°/60°/120°", "εa = -800 µε", "εb = 260 µε",
                                                            "εc = 1320 µε", "E = 70000 МПа", "μ = 0,33"}));
    EXPECT_EQ(rosetteSheet.task,
              "Задание: по показаниям розетки найти εx, εy, γxy, главные деформации, их направление и главные "
              "напряжения.");
}

// The tensor is symmetric: τxy in the first row and column, τyz and τzx where their indices put them.
TEST(ProblemSheetTextTest, theTensorIsWrittenAsItsMatrixReads) {
    EXPECT_EQ(ProblemSheetText::TensorCells(Spatial),
              (std::array<std::string, 9>{"-75", "-85", "80", "-85", "65", "25", "80", "25", "-65"}));
}

TEST(ProblemSheetTextTest, theGaugesFollowTheRosettesType) {
    EXPECT_EQ(ProblemSheetText::GaugeAngles(Rosette), (std::array<double, 3>{0, 60, 120}));
    ProblemVariant rightAngled = Rosette;
    rightAngled.values[0] = 45;
    EXPECT_EQ(ProblemSheetText::GaugeAngles(rightAngled), (std::array<double, 3>{0, 45, 90}));
    EXPECT_EQ(ProblemSheetText::PlaneInput(ProblemVariant{1, {10, -20, 30, 45, 0, 0, 0, 0, 0, 0, 0, 0}}).alfaDeg, 45);
}

}  // namespace
}  // namespace tensora
