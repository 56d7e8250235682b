#include "command/recalculation_command.h"

#include "model/shielded_pair.h"
#include "number/number_to_text.h"
#include "number/text_to_number.h"
#include "platform/checked_arithmetic.h"
#include "platform/regional_settings.h"

namespace pairfield {

namespace {

// The field's number in extended precision, divided into SI units, rounded to double.
double ReadInput(FieldTexts& fields, FieldId field, long double divisor, std::string_view separator)
{
    return StoreDouble(TextToNumber(fields.ReadText(field), separator) / divisor);
}

} // namespace

void RecalculationCommand::Run(FieldTexts& fields)
{
    // Nothing runs between the conversions of one run that could change the setting.
    Run(fields, DecimalSeparator());
}

void RecalculationCommand::Run(FieldTexts& fields, std::string_view separator)
{
    ReadInputs(fields, separator);
    SolveAndWriteResults(fields, separator);
}

void RecalculationCommand::ReadInputs(FieldTexts& fields, std::string_view separator)
{
    input_.WireRadius = ReadInput(fields, FieldId::Edit1, 2000, separator); // diameter in mm to radius in m
    input_.HalfSpacing = ReadInput(fields, FieldId::Edit2, 2000, separator);
    input_.SheathRadius = ReadInput(fields, FieldId::Edit3, 1000, separator);
    input_.Voltage = ReadInput(fields, FieldId::Edit4, 1, separator);
    input_.RelPermittivity = ReadInput(fields, FieldId::Edit5, 1, separator);
}

void RecalculationCommand::SolveAndWriteResults(FieldTexts& fields, std::string_view separator)
{
    SolveShieldedPair(input_, result_);

    // Scaled in extended and formatted without rounding to double first. All three texts
    // exist before the first is written, so the window never shows a mix of two runs.
    NumberToText(static_cast<long double>(result_.FieldStrength) / 1000, separator, strength_);
    NumberToText(static_cast<long double>(result_.PointX) * 1000, separator, pointX_);
    NumberToText(static_cast<long double>(result_.PointY) * 1000, separator, pointY_);
    fields.WriteText(FieldId::Edit12, strength_);
    fields.WriteText(FieldId::Edit17, pointX_);
    fields.WriteText(FieldId::Edit10, pointY_);
}

} // namespace pairfield
