#include "core/unit_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "core/number_text.h"
#include "tests/core/separator_scope.h"

namespace tensora {

void PrintTo(StressUnit unit, std::ostream* out) { *out << StressUnits::Key(unit); }

namespace {

// A calculation typed in MPa with a text of each kind the fields take: a negative value, a fraction, an exponent,
// the scales' "1,0" and a value the decimal units convert without rounding.
Calculation Typed() {
    Calculation calculation = CalculationFile::Defaults(U',');
    calculation.input = {"-1000", "80,5", "1,2E-3", "30"};
    calculation.view.scaleX = "1,0";
    calculation.view.scaleY = "0,25";
    calculation.material = {"160", "2E2", "0,3", "2,1E5"};
    calculation.spatial = SpatialTexts{"-55", "20,5", "-6,5E1", "30", "-25", "-10", {"1", "0,5", "2"}};
    return calculation;
}

long double Value(const Calculation& calculation, StressField field) {
    return NumberText::ParseDecimal(*UnitConversion::Text(calculation, field));
}

void ExpectRelativelyNear(long double actual, long double expected, const std::string& what) {
    EXPECT_LE(std::fabs(static_cast<double>((actual - expected) / expected)), 1e-14)
        << what << ": " << static_cast<double>(actual) << " against " << static_cast<double>(expected);
}

class UnitConversionTest : public ::testing::TestWithParam<StressUnit> {
protected:
    SeparatorScope m_comma{U','};
};

// -1000 МПа → psi → МПа shows -1000 again, and so does every other typed text, through any units on the way.
TEST_P(UnitConversionTest, TypedTextsComeBackThroughEveryUnit) {
    const Calculation typed = Typed();
    StressConversion there = UnitConversion::Convert(typed, {}, GetParam());
    EXPECT_EQ(there.calculation.unit, GetParam());
    for (const StressUnit via : StressUnits::All) there = UnitConversion::Convert(there.calculation, there.typed, via);
    there = UnitConversion::Convert(there.calculation, there.typed, GetParam());
    const StressConversion back = UnitConversion::Convert(there.calculation, there.typed, StressUnit::MPa);
    EXPECT_EQ(back.calculation, typed);
}

// A stress is the same number of pascals, and a stress times its scale the same number of pixels, in any unit.
TEST_P(UnitConversionTest, ConvertsStressesAndScalesToTheSameMeasure) {
    const Calculation typed = Typed();
    const Calculation converted = UnitConversion::Convert(typed, {}, GetParam()).calculation;
    const long double factor = StressUnits::PascalsPer(StressUnit::MPa) / StressUnits::PascalsPer(GetParam());
    for (const StressField field : {StressField::SigmaX, StressField::SigmaY, StressField::TauYX,
                                    StressField::AllowableTension, StressField::AllowableCompression}) {
        ExpectRelativelyNear(Value(converted, field), Value(typed, field) * factor,
                             *UnitConversion::Text(typed, field));
    }
    ExpectRelativelyNear(Value(converted, StressField::SigmaX) * Value(converted, StressField::ScaleX),
                         Value(typed, StressField::SigmaX) * Value(typed, StressField::ScaleX), "σx px");
    ExpectRelativelyNear(Value(converted, StressField::TauYX) * Value(converted, StressField::ScaleY),
                         Value(typed, StressField::TauYX) * Value(typed, StressField::ScaleY), "τyx px");
}

// Each conversion starts again from the texts last written, with nothing remembered (as after opening a file):
// the rounding to 15 digits stays far below 1e-14 of the value along any chain.
TEST_P(UnitConversionTest, ChainsAgreeWithTheDirectConversion) {
    const Calculation typed = Typed();
    for (const StressUnit via : StressUnits::All) {
        const Calculation between = UnitConversion::Convert(typed, {}, via).calculation;
        const Calculation chained = UnitConversion::Convert(between, {}, GetParam()).calculation;
        const Calculation direct = UnitConversion::Convert(typed, {}, GetParam()).calculation;
        for (const StressField field : UnitConversion::Fields) {
            ExpectRelativelyNear(Value(chained, field), Value(direct, field),
                                 std::string(StressUnits::Key(via)) + " " + *UnitConversion::Text(typed, field));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryUnit, UnitConversionTest, ::testing::ValuesIn(StressUnits::All));

TEST(UnitConversionTest, WritesFifteenSignificantDigits) {
    const SeparatorScope comma{U','};
    const Calculation psi = UnitConversion::Convert(Typed(), {}, StressUnit::Psi).calculation;
    EXPECT_EQ(psi.input.sigmaX, "-145037,737730209");
    EXPECT_EQ(psi.view.scaleX, "0,00689475729316836");
    const Calculation pa = UnitConversion::Convert(Typed(), {}, StressUnit::Pa).calculation;
    EXPECT_EQ(pa.input.sigmaX, "-1000000000");
    EXPECT_EQ(pa.input.tauYX, "1200");
    EXPECT_EQ(pa.view.scaleY, "2,5E-7");
}

// The spatial state's six stresses go with the plane state's; its normal is no stress, and a calculation that has
// not taken the spatial state up does not gain it.
TEST(UnitConversionTest, ConvertsTheSpatialStressesOnly) {
    const SeparatorScope comma{U','};
    const Calculation typed = Typed();
    const StressConversion kPa = UnitConversion::Convert(typed, {}, StressUnit::kPa);
    const SpatialTexts& spatial = *kPa.calculation.spatial;
    EXPECT_EQ(spatial, (SpatialTexts{"-55000", "20500", "-65000", "30000", "-25000", "-10000", {"1", "0,5", "2"}}));
    EXPECT_EQ(kPa.typed.at(StressField::SpatialSigmaZ).typed, "-6,5E1");

    Calculation plane = typed;
    plane.spatial.reset();
    const StressConversion planeOnly = UnitConversion::Convert(plane, {}, StressUnit::kPa);
    EXPECT_FALSE(planeOnly.calculation.spatial);
    EXPECT_FALSE(planeOnly.typed.contains(StressField::SpatialSigmaX));
    // A remembered spatial text whose section is gone is no longer shown.
    EXPECT_FALSE(UnitConversion::StillShown(kPa.typed, plane).contains(StressField::SpatialSigmaX));
}

// The angle, Poisson's ratio, the origin (pixels) and the rest are no stresses.
TEST(UnitConversionTest, LeavesWhatIsNoStress) {
    const SeparatorScope comma{U','};
    Calculation typed = Typed();
    typed.view.centerX = 33;
    typed.view.centerY = -7;
    typed.protocol.student = "160";
    Calculation expected = UnitConversion::Convert(typed, {}, StressUnit::kPa).calculation;
    for (const StressField field : UnitConversion::Fields)
        *UnitConversion::Text(expected, field) = *UnitConversion::Text(typed, field);
    for (const StressField field : UnitConversion::OptionalFields)
        *UnitConversion::Text(expected, field) = *UnitConversion::Text(typed, field);
    expected.unit = typed.unit;
    EXPECT_EQ(expected, typed);
}

// A text is converted when the fields would read it as a number (NumberText::ParseDecimal); any other, the empty
// one too, stays as it is and is not remembered, and the rest is converted as ever.
TEST(UnitConversionTest, LeavesATextThatIsNoNumber) {
    const SeparatorScope comma{U','};
    for (const std::string text : {"", "abc", "1,2,3", "1.5", "-", "1E999"}) {
        Calculation typed = Typed();
        typed.input.sigmaY = text;
        typed.material.allowableTension = text;
        const StressConversion converted = UnitConversion::Convert(typed, {}, StressUnit::kPa);
        EXPECT_EQ(converted.calculation.input.sigmaY, text);
        EXPECT_EQ(converted.calculation.material.allowableTension, text);
        EXPECT_FALSE(converted.typed.contains(StressField::SigmaY)) << text;
        EXPECT_FALSE(converted.typed.contains(StressField::AllowableTension)) << text;
        EXPECT_EQ(converted.calculation.input.sigmaX, "-1000000") << text;
    }
}

// A value beyond a double in the new unit stops the conversion: the caller keeps what it had.
TEST(UnitConversionTest, OverflowIsAnArithmeticError) {
    const SeparatorScope comma{U','};
    Calculation typed = Typed();
    typed.input.sigmaX = "1E303";
    EXPECT_THROW(UnitConversion::Convert(typed, {}, StressUnit::Pa), ArithmeticError);
    typed.input.sigmaX = "1";
    // A scale grows with the unit: 1E308 pixels per МПа are 6,9E308 per ksi.
    typed.view.scaleX = "1E308";
    EXPECT_THROW(UnitConversion::Convert(typed, {}, StressUnit::Ksi), ArithmeticError);
}

// A field edited after a conversion forgets what was typed before; the others still come back.
TEST(UnitConversionTest, AnEditedFieldForgetsItsTypedText) {
    const SeparatorScope comma{U','};
    StressConversion psi = UnitConversion::Convert(Typed(), {}, StressUnit::Psi);
    psi.calculation.input.sigmaX = "5";
    psi.calculation.material.allowableCompression = "7";
    const TypedTexts still = UnitConversion::StillShown(psi.typed, psi.calculation);
    EXPECT_FALSE(still.contains(StressField::SigmaX));
    EXPECT_FALSE(still.contains(StressField::AllowableCompression));
    EXPECT_EQ(still.at(StressField::SigmaY), (TypedText{"80,5", StressUnit::MPa, psi.calculation.input.sigmaY}));

    const Calculation back = UnitConversion::Convert(psi.calculation, psi.typed, StressUnit::MPa).calculation;
    EXPECT_EQ(back.input.sigmaY, "80,5");
    EXPECT_EQ(back.view.scaleX, "1,0");
    ExpectRelativelyNear(NumberText::ParseDecimal(back.input.sigmaX),
                         5 * StressUnits::PascalsPer(StressUnit::Psi) / 1e6L, "σx");
    EXPECT_EQ(back.material.allowableCompression.substr(0, 8), "0,048263");
}

// What a new calculation keeps of the material, in МПа: as typed where it was typed in МПа, converted where not, as
// it stands where МПа holds no double.
TEST(UnitConversionTest, MaterialInAnotherUnit) {
    const SeparatorScope comma{U','};
    const StressConversion psi = UnitConversion::Convert(Typed(), {}, StressUnit::Psi);
    EXPECT_EQ(UnitConversion::MaterialIn(psi.calculation, psi.typed, StressUnit::MPa), Typed().material);
    EXPECT_EQ(UnitConversion::MaterialIn(psi.calculation, {}, StressUnit::MPa),
              (LimitTexts{"160", "200", "0,3", "210000"}));
    Calculation ksi = Typed();
    ksi.unit = StressUnit::Ksi;
    ksi.material = {"1E308", "abc", "0,3"};
    EXPECT_EQ(UnitConversion::MaterialIn(ksi, {}, StressUnit::MPa), ksi.material);
    ksi.material.allowableCompression = "1";
    EXPECT_EQ(UnitConversion::MaterialIn(ksi, {}, StressUnit::MPa), (LimitTexts{"1E308", "6,89475729316836", "0,3"}));
}

}  // namespace
}  // namespace tensora
