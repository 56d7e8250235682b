/*
 * Drives the recalculation command against fields held in memory, as the window would. A test
 * types five inputs, runs the command, and then compares the result fields, the stored SI input,
 * the fields read, or the error raised. The worked examples pin results to the last digit, while
 * the failure tests check that old results survive and that the floating-point unit is left ready
 * for the next run. The command object is kept between runs within a test, so state carried over
 * from a failure would show.
 */
#include "command/recalculation_command.h"

#include "command/memory_field_texts.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <typeinfo>

namespace pairfield {

namespace {

// Invalid operation, division by zero and overflow: the flags that must never stay pending.
constexpr std::uint16_t kPendingConditions = 0x01 | 0x04 | 0x08;

// In the order in which the command must read them; the failure test compares its reads with the
// beginning of this list.
constexpr FieldId kInputs[] = {FieldId::Edit1, FieldId::Edit2, FieldId::Edit3, FieldId::Edit4, FieldId::Edit5};

// GoogleTest builds a new fixture for each test, so fields and command start fresh there but are
// shared by the runs inside one test.
class RecalculationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFloatingPoint(); }

    // Takes 2r, 2d and the sheath radius in mm, then the voltage and the relative permittivity.
    void Type(std::array<std::string, 5> inputs)
    {
        for (std::size_t i = 0; i < 5; ++i)
            fields[kInputs[i]] = inputs[i];
        // Forgets earlier reads, so the list afterwards holds only those of the next run.
        fields.reads.clear();
    }

    // The field at point 1 comes first, then the point's x and y in mm.
    std::array<std::string, 3> Results()
    {
        return {fields[FieldId::Edit12], fields[FieldId::Edit17], fields[FieldId::Edit10]};
    }

    // Runs the command and gives the message of the error it raised, if any.
    std::string RunExpectingFailure(const std::type_info& expected)
    {
        try {
            command.Run(fields);
        } catch (const Exception& error) {
            // typeid on the reference gives the class actually thrown, so a class derived from the
            // expected one does not pass.
            EXPECT_EQ(typeid(error), expected) << typeid(error).name();
            return error.Message();
        }
        // Reached only when Run returned normally; the empty string then fails the caller's
        // comparison of messages as well.
        ADD_FAILURE() << "no error";
        return {};
    }

    MemoryFieldTexts fields;
    RecalculationCommand command;
};

TEST_F(RecalculationTest, WorkedExamplesWithEitherSeparator)
{
    // Diameter and spacing are halved and converted to metres: 1,2 and 3 mm are stored as 0.0006
    // and 0.0015. The x of point 1 is then -1.5 + 0.6 = -0.9 mm. In the last example the surfaces
    // are 1E-6 mm apart, so x is near -5E-7 mm and its printed digits show the rounding of the
    // subtraction.
    const struct {
        std::array<std::string, 5> inputs;
        TShieldedPairInput stored; // the doubles nearest to the SI values
        std::array<std::string, 3> results;
    } examples[] = {
        {{"1,2", "3", "5", "100", "2,3"}, {0.0006, 0.0015, 0.005, 100, 2.3}, {"80,5872942261445", "-0,9", "0"}},
        {{"1", "4", "10", "1000", "1"}, {0.0005, 0.002, 0.01, 1000, 1}, {"627,487844921933", "-1,5", "0"}},
        {{"0,9", "2", "3,5", "500", "2,2"}, {0.00045, 0.001, 0.0035, 500, 2.2}, {"620,983889479736", "-0,55", "0"}},
        {{"2,999999", "3", "5", "100", "2,3"},
         {0.0014999995, 0.0015, 0.005, 100, 2.3},
         {"100000007,120384", "-4,99999999953663E-7", "0"}},
    };
    // The examples are written with commas; localised() puts the current separator into the inputs
    // and the expected results alike.
    for (const std::string separator : {",", "."}) {
        const ScopedDecimalSeparator scoped(separator);
        auto localised = [&](std::string text) {
            for (char& c : text)
                if (c == ',')
                    c = separator[0];
            return text;
        };
        for (const auto& example : examples) {
            SCOPED_TRACE(separator + " " + example.inputs[0]);
            std::array<std::string, 5> inputs;
            for (std::size_t i = 0; i < 5; ++i)
                inputs[i] = localised(example.inputs[i]);
            Type(inputs);
            command.Run(fields);
            // Bits are compared, not values, so a conversion off by one unit in the last place
            // fails here even where the printed results would hide it.
            EXPECT_EQ(Bits(command.Input().WireRadius), Bits(example.stored.WireRadius));
            EXPECT_EQ(Bits(command.Input().HalfSpacing), Bits(example.stored.HalfSpacing));
            EXPECT_EQ(Bits(command.Input().SheathRadius), Bits(example.stored.SheathRadius));
            EXPECT_EQ(Bits(command.Input().Voltage), Bits(example.stored.Voltage));
            EXPECT_EQ(Bits(command.Input().RelPermittivity), Bits(example.stored.RelPermittivity));
            EXPECT_EQ(Results(),
                      (std::array<std::string, 3>{localised(example.results[0]), localised(example.results[1]),
                                                  localised(example.results[2])}));
        }
    }
}

TEST_F(RecalculationTest, FirstFailureIsReportedAndNothingAfterItIsReadOrWritten)
{
    const ScopedDecimalSeparator comma(",");
    // fieldsRead counts the failing field too. A count below 5 means that reading stopped there:
    // in the second case '3x' fails before '1.0', which has the wrong separator, is reached. With
    // 5, either the last text was bad or all inputs were read and the calculation failed, as for
    // 2r = 2d = 3.
    const struct {
        std::array<std::string, 5> inputs;
        const std::type_info& error;
        std::string message;
        std::size_t fieldsRead;
    } cases[] = {
        {{"", "", "", "", ""}, typeid(EConvertError), "'' is not a valid floating point value", 1},
        {{"1,2", "3x", "5", "1.0", "2,3"}, typeid(EConvertError), "'3x' is not a valid floating point value", 2},
        {{"1,2", "3", " 5 5 ", "100", "2,3"}, typeid(EConvertError), "' 5 5 ' is not a valid floating point value", 3},
        {{"1E0600", "3", "5", "100", "2,3"}, typeid(EOverflow), "Floating point overflow", 1},
        {{"1,2", "3", "5", "1E310", "2,3"}, typeid(EOverflow), "Floating point overflow", 4},
        {{"1,2", "3", "5", "100", "%s%n{}"}, typeid(EConvertError), "'%s%n{}' is not a valid floating point value", 5},
        {{"3", "3", "5", "100", "2,3"}, typeid(EZeroDivide), "Floating point division by zero", 5},
        {{"1,2", "3", "5", "1E306", "2,3"}, typeid(EOverflow), "Floating point overflow", 5},
        {{"1,2", "3", "5", "100", "0"}, typeid(EInvalidOp), "Invalid floating point operation", 5},
    };
    // Set once before the loop, so a result written by one failing case would also show in those
    // after it.
    fields[FieldId::Edit12] = "old 12";
    fields[FieldId::Edit17] = "old 17";
    fields[FieldId::Edit10] = "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Type(c.inputs);
        EXPECT_EQ(RunExpectingFailure(c.error), c.message);
        // Checked before Results() goes through the same fields object.
        EXPECT_EQ(fields.reads, std::vector<FieldId>(std::begin(kInputs), std::begin(kInputs) + c.fieldsRead));
        EXPECT_EQ(Results(), (std::array<std::string, 3>{"old 12", "old 17", ""}));
        // An error must not leave changed rounding, precision or masks behind, nor a pending flag
        // that could raise the error again at a later, unrelated x87 instruction.
        EXPECT_EQ(FloatingPointControlWord(), kFloatingPointControlWord);
        EXPECT_EQ(FloatingPointStatusWord() & kPendingConditions, 0);
    }
}

TEST_F(RecalculationTest, InputsAtTheEdgesOfTheDoubleRange)
{
    const ScopedDecimalSeparator comma(",");
    // 1E310 mm is a radius of 5E306 m: stored without error, the model then fails.
    Type({"1E310", "3", "5", "100", "2,3"});
    // Accepts EMathError and classes derived from it, as only the failure matters here, not its
    // kind.
    EXPECT_THROW(command.Run(fields), EMathError);
    // The input is stored before the model runs, so it can be inspected even after the failure.
    EXPECT_EQ(command.Input().WireRadius, 5e306);
    EXPECT_EQ(fields.reads.size(), 5u);

    // 1E-400 V is stored as zero without an error: the field is then zero.
    Type({"1,2", "3", "5", "1E-400", "2,3"});
    command.Run(fields);
    // All bits zero means plus zero; a negative zero would have its sign bit set.
    EXPECT_EQ(Bits(command.Input().Voltage), 0u);
    EXPECT_EQ(Results(), (std::array<std::string, 3>{"0", "-0,9", "0"}));
}

// Each failure leaves the floating-point unit clean: the touching conductors fail by their
// own condition, and the next valid run gives the exact results.
TEST_F(RecalculationTest, EachRunStartsAfreshAfterAFailure)
{
    // In the first run the sheath radius of 2 mm is less than 1.5 + 0.6 = 2.1 mm, so the
    // conductors reach through the sheath; in the second they touch each other. Two failures in a
    // row also show that the first does not change the kind of the second.
    const ScopedDecimalSeparator comma(",");
    Type({"1,2", "3", "2", "100", "2,3"});
    EXPECT_EQ(RunExpectingFailure(typeid(EInvalidOp)), "Invalid floating point operation");
    Type({"3", "3", "5", "100", "2,3"});
    EXPECT_EQ(RunExpectingFailure(typeid(EZeroDivide)), "Floating point division by zero");
    Type({"3", "4", "5", "100", "2,3"});
    command.Run(fields);
    Type({"1,2", "3", "5", "100", "2,3"});
    command.Run(fields);
    // The same digits as in the worked example, so the failures left no trace in the precision or
    // rounding.
    EXPECT_EQ(Results(), (std::array<std::string, 3>{"80,5872942261445", "-0,9", "0"}));
}

} // namespace

} // namespace pairfield
