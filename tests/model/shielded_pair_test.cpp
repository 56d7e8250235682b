/*
 * Pins the shielded pair evaluation down to the bit. SolveShieldedPair turns five inputs into a
 * record of ten doubles, or throws partway and leaves the record partly written; the tests fix the
 * values, the kind of error and the fields stored before it. FieldAtPoint is then run on copies of
 * a solved record and compared with that solution and with its own mirror images. The table
 * kFields lets the loops go through the record by name, and the fixture resets the floating-point
 * modes before each test.
 */
#include "model/shielded_pair.h"

#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <typeinfo>

namespace pairfield {

namespace {

// The inputs are written in SI units, so that each is the double nearest to the SI value of
// the window's millimetres (r = 2r / 2000, d = 2d / 2000, R in mm / 1000).
TShieldedPairInput Inputs(double r, double d, double sheath, double voltage, double permittivity)
{
    return {r, d, sheath, voltage, permittivity};
}

// The order matters: WorkedExample lists its expected values in it. The names matter too, as
// FailingCase refers to the fields by them, so a renamed entry must be renamed in those sets.
constexpr struct Field {
    const char* name;
    double TShieldedPairResult::*member;
} kFields[] = {
    {"h", &TShieldedPairResult::ImageMid},   {"m", &TShieldedPairResult::ImageHalfGap},
    {"w", &TShieldedPairResult::AxisOffset}, {"C", &TShieldedPairResult::Capacitance},
    {"Q", &TShieldedPairResult::Charge},     {"Ex", &TShieldedPairResult::FieldX},
    {"Ey", &TShieldedPairResult::FieldY},    {"|E|", &TShieldedPairResult::FieldStrength},
    {"x1", &TShieldedPairResult::PointX},    {"y1", &TShieldedPairResult::PointY},
};

class ShieldedPairTest : public ::testing::Test {
protected:
    // Precision, rounding and trapped exceptions depend on the floating-point modes, so the exact
    // bits and the expected errors hold only from a known state.
    void SetUp() override { ResetFloatingPoint(); }
};

struct WorkedExample {
    TShieldedPairInput input;
    double expected[10]; // in the order of kFields
};

// Every stored double, bit for bit; signed zeros included.
TEST_F(ShieldedPairTest, WorkedExamplesStoreEveryResultBitForBit)
{
    // The stored values hang together. In the first row w = h - m = 0.00953323 - 0.00811681 =
    // 0.00141643, Q = C times 100 V, and x1 = r - d = 0.0006 - 0.0015 = -0.0009, with its rounding
    // error kept in the last digits.
    const WorkedExample examples[] = {
        {{0.0006, 0.0015, 0.005, 100, 2.3},
         {0.009533234126467938, 0.008116806817342207, 0.0014164273091257316, 4.573813216211516e-11,
          4.573813216211516e-09, 80587.29422614447, -0.0, 80587.29422614447, -0.0009000000000000001, 0.0}},
        {{0.0005, 0.002, 0.01, 1000, 1},
         {0.02666341125962693, 0.024717149916606486, 0.0019462613430204431, 1.400803051224913e-11,
          1.400803051224913e-08, 627487.8449219329, -0.0, 627487.8449219329, -0.0015, 0.0}},
        {{0.00045, 0.001, 0.0035, 500, 2.2},
         {0.007089104984605505, 0.006164852754345283, 0.0009242522302602228, 4.751464957398939e-11,
          2.3757324786994696e-08, 620983.889479736, -0.0, 620983.889479736, -0.00055, 0.0}},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.input.Voltage);
        TShieldedPairResult result;
        SolveShieldedPair(example.input, result);
        // Bits are compared because -0.0 equals 0.0 as a double, which would hide the sign of Ey.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Bits(result.*kFields[i].member), Bits(example.expected[i])) << kFields[i].name;
    }
}

TEST_F(ShieldedPairTest, ResultRecordStartsAtPositiveZero)
{
    const TShieldedPairResult result;
    // Only positive zero has no bit set; a negative zero would show its sign bit.
    for (const auto& field : kFields)
        EXPECT_EQ(Bits(result.*field.member), 0u) << field.name;
}

TEST_F(ShieldedPairTest, SignOfVoltageOrPermittivityAndOfTheSheathRadius)
{
    TShieldedPairResult reference;
    SolveShieldedPair(Inputs(0.0006, 0.0015, 0.005, 100, 2.3), reference);

    TShieldedPairResult negativeVoltage;
    SolveShieldedPair(Inputs(0.0006, 0.0015, 0.005, -100, 2.3), negativeVoltage);
    // The strength is a magnitude, so reversing the voltage turns FieldX round and leaves the
    // strength exactly as it was.
    EXPECT_EQ(negativeVoltage.FieldStrength, reference.FieldStrength);
    EXPECT_LT(negativeVoltage.FieldX, 0.0);

    TShieldedPairResult negativePermittivity;
    SolveShieldedPair(Inputs(0.0006, 0.0015, 0.005, 100, -2.3), negativePermittivity);
    EXPECT_EQ(negativePermittivity.FieldStrength, reference.FieldStrength);

    TShieldedPairResult negativeSheath;
    SolveShieldedPair(Inputs(0.0006, 0.0015, -0.005, 100, 2.3), negativeSheath);
    // All ten results keep their bits, so the sheath radius may enter the formulas only in a way
    // that drops its sign, as its square does.
    for (const auto& field : kFields)
        EXPECT_EQ(Bits(negativeSheath.*field.member), Bits(reference.*field.member)) << field.name;
}

TEST_F(ShieldedPairTest, ZeroVoltageGivesZeroChargeAndField)
{
    TShieldedPairResult result;
    SolveShieldedPair(Inputs(0.0006, 0.0015, 0.005, 0, 2.3), result);
    EXPECT_EQ(result.Charge, 0.0);
    EXPECT_EQ(result.FieldX, 0.0);
    EXPECT_EQ(result.FieldStrength, 0.0);
}

TEST_F(ShieldedPairTest, ExtremeButValidGeometriesAndVoltages)
{
    TShieldedPairResult gap;
    // The radius is 0.5 nm short of the half spacing, so the conductors are 1 nm apart, and 100 V
    // over 1 nm is the expected 1e11 V/m.
    SolveShieldedPair(Inputs(0.0014999995, 0.0015, 0.005, 100, 2.3), gap);
    EXPECT_EQ(Bits(gap.FieldStrength), Bits(100000007120.38377));

    TShieldedPairResult highVoltage;
    // The field grows in proportion to the voltage: 80587.29 V/m at 100 V becomes 8.06e307 here,
    // still below the largest double, about 1.8e308. Ten times more overflows, as the last failing
    // case shows.
    SolveShieldedPair(Inputs(0.0006, 0.0015, 0.005, 1e305, 2.3), highVoltage);
    EXPECT_EQ(Bits(highVoltage.FieldStrength), Bits(8.058729422614448e307));

    // A zero radius: the equivalent charge lies a few units in the last place beyond d.
    const TShieldedPairInput zeroRadius = Inputs(0, 0.0005, 0.01, 100, 1);
    TShieldedPairResult point;
    SolveShieldedPair(zeroRadius, point);
    EXPECT_GT(point.AxisOffset, zeroRadius.HalfSpacing);
    // The spacing of doubles just above the half spacing, about 1.1e-19 here. An offset this close
    // to the conductor's centre explains the huge field expected below.
    const double ulp = std::nextafter(zeroRadius.HalfSpacing, 1.0) - zeroRadius.HalfSpacing;
    EXPECT_LE(point.AxisOffset, zeroRadius.HalfSpacing + 8 * ulp);
    EXPECT_NEAR(point.FieldStrength, 3.26e18, 0.01e18);
}

// The error is held by reference because type_info cannot be copied. The set names exactly the
// fields that must have been written when the error is raised.
struct FailingCase {
    TShieldedPairInput input;
    const std::type_info& error;
    const char* message;
    std::set<std::string> stored;
};

constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kOverflow = "Floating point overflow";

// Prefilled with a sentinel, the record shows which fields the failed evaluation wrote.
TEST_F(ShieldedPairTest, FailingCasesRaiseTheFirstConditionAndStoreOnlyWhatCameBefore)
{
    // Both sets are prefixes of the order of evaluation: h, m and w come first, then C, Q and the
    // point, and the field last.
    const std::set<std::string> upToW{"h", "m", "w"};
    const std::set<std::string> upToY1{"h", "m", "w", "C", "Q", "x1", "y1"};
    // The first rows fail before anything is stored: r = d divides by zero and r > d is invalid.
    // Sheath radii at or below d + r fail later, after h or after w. With R = 1e7 the values h and
    // m are near 3.6e16, where even extended numbers lie about 0.002 or more apart, so their
    // difference cannot hold a w near 0.0014.
    const FailingCase cases[] = {
        {Inputs(0.0015, 0.0015, 0.005, 100, 2.3), typeid(EZeroDivide), kZeroDivide, {}},
        {Inputs(0.002, 0.0015, 0.005, 100, 2.3), typeid(EInvalidOp), kInvalid, {}},
        {Inputs(0, 0, 0.005, 100, 2.3), typeid(EZeroDivide), kZeroDivide, {}},
        {Inputs(0, 0, 0, 100, 2.3), typeid(EInvalidOp), kInvalid, {}},
        {Inputs(0.0006, 0.0015, 0.002, 100, 2.3), typeid(EInvalidOp), kInvalid, {"h"}},
        {Inputs(0.001, 0.00125, 0.00225, 100, 2.3), typeid(EInvalidOp), kInvalid, {"h"}},
        {Inputs(0.0006, 0.0015, 0.0021, 100, 2.3), typeid(EZeroDivide), kZeroDivide, upToW},
        {Inputs(0.0006, 0.005, 0.002, 100, 2.3), typeid(EInvalidOp), kInvalid, upToW},
        {Inputs(-0.0006, 0.0015, 0.005, 100, 2.3), typeid(EInvalidOp), kInvalid, upToW},
        {Inputs(0.0006, 0.0015, 1e7, 100, 2.3), typeid(EInvalidOp), kInvalid, upToW},
        {Inputs(0, 0.001, 0.004, 100, 1), typeid(EZeroDivide), kZeroDivide, upToW},
        {Inputs(0, 0.0015, 0.005, 100, 2.3), typeid(EInvalidOp), kInvalid, upToW},
        {Inputs(0.0006, 0.0015, 0.005, 100, 0), typeid(EInvalidOp), kInvalid, upToY1},
        {Inputs(0.0006, 0.0015, 0.005, 1e306, 2.3), typeid(EOverflow), kOverflow, upToY1},
    };
    // Must differ from every value the cases can store, since a result equal to it would count as
    // not written.
    constexpr double kSentinel = 12345.678;
    for (const auto& c : cases) {
        // Shown in the window's units: a radius of 0.0006 m appears as 2r = 1.2 mm.
        SCOPED_TRACE(testing::Message() << "2r=" << c.input.WireRadius * 2000 << " 2d=" << c.input.HalfSpacing * 2000
                                        << " R=" << c.input.SheathRadius * 1000 << " U=" << c.input.Voltage
                                        << " er=" << c.input.RelPermittivity);
        TShieldedPairResult result;
        for (const auto& field : kFields)
            result.*field.member = kSentinel;
        try {
            SolveShieldedPair(c.input, result);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            // Through a reference typeid gives the class that was thrown, so a class derived from
            // the expected one fails too.
            EXPECT_EQ(typeid(error), c.error) << typeid(error).name();
            EXPECT_EQ(error.Message(), c.message);
        }
        // An error must not leave changed modes behind, or later calculations would round or trap
        // differently.
        EXPECT_EQ(FloatingPointControlWord(), kFloatingPointControlWord);
        // Checks both directions: a listed field that was not written fails, and so does a written
        // field that is not listed.
        for (const auto& field : kFields)
            EXPECT_EQ(result.*field.member != kSentinel, c.stored.count(field.name) == 1) << field.name;
        // Zero permittivity makes the capacitance and the charge zero without an error; the
        // failure comes only afterwards, in the field.
        if (c.input.RelPermittivity == 0) {
            EXPECT_EQ(result.Capacitance, 0.0);
            EXPECT_EQ(result.Charge, 0.0);
        }
    }
}

// At point 1 the field is what the evaluation stored; off the axis it points away from the
// positive conductor at -d, and the mirror point below the axis has the same Ex and the
// opposite Ey, bit for bit. Only FieldX and FieldY are written.
TEST_F(ShieldedPairTest, FieldAtPointAgreesWithTheEvaluationAndFollowsTheSymmetries)
{
    const TShieldedPairInput input = Inputs(0.0006, 0.0015, 0.005, 100, 2.3);
    TShieldedPairResult solved;
    SolveShieldedPair(input, solved);
    // FieldX and FieldY are the two outputs, so they are skipped; the other eight must keep the
    // solved bits.
    const auto expectOthersKept = [&](const TShieldedPairResult& result) {
        for (const auto& field : kFields) {
            if (field.member == &TShieldedPairResult::FieldX || field.member == &TShieldedPairResult::FieldY)
                continue;
            EXPECT_EQ(Bits(result.*field.member), Bits(solved.*field.member)) << field.name;
        }
    };

    TShieldedPairResult atPoint1 = solved;
    // Overwritten first, so that a match can only come from the call and not from the copied
    // record.
    atPoint1.FieldX = atPoint1.FieldY = 12345.678;
    FieldAtPoint(solved.PointX, solved.PointY, input, atPoint1);
    EXPECT_EQ(Bits(atPoint1.FieldX), Bits(solved.FieldX));
    EXPECT_EQ(Bits(atPoint1.FieldY), Bits(solved.FieldY));
    expectOthersKept(atPoint1);

    TShieldedPairResult above = solved;
    TShieldedPairResult below = solved;
    // At x = -0.9 mm and y = 0.2 mm the point is 0.632 mm from the conductor's centre at -1.5 mm,
    // just outside its radius of 0.6 mm.
    FieldAtPoint(solved.PointX, 0.0002, input, above);
    FieldAtPoint(solved.PointX, -0.0002, input, below);
    EXPECT_GT(above.FieldX, 0.0);
    EXPECT_GT(above.FieldY, 0.0);
    EXPECT_EQ(Bits(below.FieldX), Bits(above.FieldX));
    EXPECT_EQ(Bits(below.FieldY), Bits(-above.FieldY));
    expectOthersKept(above);
    expectOthersKept(below);

    // On the plane midway between the conductors the field runs from the positive one to the
    // negative one, along the axis.
    TShieldedPairResult midway = solved;
    FieldAtPoint(0.0, 0.0002, input, midway);
    EXPECT_GT(midway.FieldX, 0.0);
    // The two conductors' shares of Ey must cancel completely; a zero of either sign passes.
    EXPECT_EQ(midway.FieldY, 0.0);
}

TEST_F(ShieldedPairTest, NeverChangesItsInputs)
{
    // The sheath radius of 2 mm is less than d + r = 2.1 mm, so the call fails after its first
    // stored result, and the input must be intact even then.
    const TShieldedPairInput input = Inputs(0.0006, 0.0015, 0.002, 100, 2.3);
    TShieldedPairInput copy = input;
    TShieldedPairResult result;
    EXPECT_THROW(SolveShieldedPair(copy, result), EInvalidOp);
    // Comparing bytes also catches a change that equality of doubles would miss, such as the sign
    // of a zero.
    EXPECT_EQ(std::memcmp(&copy, &input, sizeof input), 0);
}

} // namespace

} // namespace pairfield
