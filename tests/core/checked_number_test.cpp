#include "core/checked_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/checked_math.h"
#include "core/errors.h"

namespace tensora {
namespace {

using Checked::Number;

// What a step gave: its value, or the message it raised.
struct Outcome {
    long double value = 0;
    std::string message;
};

template <typename Step>
Outcome OutcomeOf(Step step) {
    try {
        return {step(), ""};
    } catch (const ArithmeticError& error) {
        return {0, error.what()};
    }
}

// The same value bit for bit, the sign of a zero included, or the same message.
void ExpectSame(const Outcome& number, const Outcome& helper) {
    EXPECT_EQ(number.message, helper.message);
    EXPECT_EQ(number.value, helper.value);
    EXPECT_EQ(std::signbit(number.value), std::signbit(helper.value));
}

// Operands that reach every fault of the four operations, with zeros of both signs, values a double
// would round, and an underflow.
const std::vector<long double> Operands = {
    0.0L, -0.0L, 1.0L, -3.0L, 0.5L, 0x1p-63L, 0.1L, LDBL_MIN, -LDBL_MIN, 1e4000L, LDBL_MAX, -LDBL_MAX,
};

struct BinaryCase {
    std::string name;
    long double (*helper)(long double, long double);
    Number (*apply)(Number, Number);
    std::set<std::string> messages;  // every message the operands must raise
};

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

class CheckedNumberBinaryTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(CheckedNumberBinaryTest, GivesWhatItsHelperGivesOnEveryPair) {
    const BinaryCase& c = GetParam();
    std::set<std::string> raised;
    for (const long double a : Operands) {
        for (const long double b : Operands) {
            SCOPED_TRACE(::testing::Message()
                         << static_cast<double>(a) << " " << c.name << " " << static_cast<double>(b));
            const Outcome helper = OutcomeOf([&] { return c.helper(a, b); });
            ExpectSame(OutcomeOf([&] { return c.apply(a, b).Value(); }), helper);
            if (!helper.message.empty()) raised.insert(helper.message);
        }
    }
    EXPECT_EQ(raised, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Operators, CheckedNumberBinaryTest, ::testing::Values(
    BinaryCase{"+", Checked::Add, [](Number a, Number b) { return a + b; }, {Checked::OverflowMessage}},
    BinaryCase{"-", Checked::Subtract, [](Number a, Number b) { return a - b; }, {Checked::OverflowMessage}},
    BinaryCase{"*", Checked::Multiply, [](Number a, Number b) { return a * b; }, {Checked::OverflowMessage}},
    BinaryCase{"/", Checked::Divide, [](Number a, Number b) { return a / b; },
               {Checked::InvalidOperationMessage, Checked::DivisionByZeroMessage, Checked::OverflowMessage}}));

struct UnaryCase {
    std::string name;
    long double (*helper)(long double);
    long double (*apply)(Number);
    std::set<std::string> messages;
};

void PrintTo(const UnaryCase& c, std::ostream* os) { *os << c.name; }

class CheckedNumberUnaryTest : public ::testing::TestWithParam<UnaryCase> {};

// Beyond the operands above: a negative subnormal for the square root, angles around 2^63, and values
// that a store into a double keeps, rounds down to DBL_MAX or overflows.
TEST_P(CheckedNumberUnaryTest, GivesWhatItsHelperGives) {
    const UnaryCase& c = GetParam();
    std::vector<long double> operands = Operands;
    operands.insert(operands.end(), {-std::numeric_limits<long double>::denorm_min(), 2.25L, 0x1p63L, -0x1p63L + 1024,
                                     static_cast<long double>(DBL_MAX) + 0x1p969L, 1e400L});
    std::set<std::string> raised;
    for (const long double x : operands) {
        SCOPED_TRACE(::testing::Message() << c.name << "(" << static_cast<double>(x) << ")");
        const Outcome helper = OutcomeOf([&] { return c.helper(x); });
        ExpectSame(OutcomeOf([&] { return c.apply(x); }), helper);
        if (!helper.message.empty()) raised.insert(helper.message);
    }
    EXPECT_EQ(raised, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Functions, CheckedNumberUnaryTest, ::testing::Values(
    UnaryCase{"Sqrt", Checked::Sqrt, [](Number x) { return Sqrt(x).Value(); }, {Checked::InvalidOperationMessage}},
    UnaryCase{"Sin", Checked::Sin, [](Number x) { return Sin(x).Value(); }, {}},
    UnaryCase{"Cos", Checked::Cos, [](Number x) { return Cos(x).Value(); }, {}},
    UnaryCase{"ArcTan", Checked::ArcTan, [](Number x) { return ArcTan(x).Value(); }, {}},
    UnaryCase{"Degrees", Checked::Degrees, [](Number x) { return Degrees(x).Value(); }, {Checked::OverflowMessage}},
    UnaryCase{"StoreDouble", [](long double x) -> long double { return Checked::StoreDouble(x); },
              [](Number x) -> long double { return StoreDouble(x); }, {Checked::OverflowMessage}},
    // Negation has no helper: it is exact and never faults.
    UnaryCase{"negation", [](long double x) { return -x; }, [](Number x) { return (-x).Value(); }, {}}));

}  // namespace
}  // namespace tensora
