/*
 * Runs the window's recalculation on texts held in memory and collects the texts it wrote with the
 * records behind them. An exception from the run passes through, so no partial result is returned.
 */
#include "cli/window_result.h"

#include "command/memory_field_texts.h"
#include "command/recalculation_command.h"

namespace pairfield {

namespace {

// In the order of InputTexts, since position alone pairs each text with its field.
constexpr FieldId kInputFields[] = {FieldId::Edit1, FieldId::Edit2, FieldId::Edit3, FieldId::Edit4, FieldId::Edit5};

} // namespace

WindowResult RecalculateAsTheWindow(const InputTexts& texts, std::string_view separator)
{
    MemoryFieldTexts fields;
    for (std::size_t k = 0; k < texts.size(); ++k)
        fields[kInputFields[k]] = texts[k];
    RecalculationCommand command;
    command.Run(fields, separator);
    return {fields[FieldId::Edit12], fields[FieldId::Edit17], fields[FieldId::Edit10], command.Input(),
            command.Result()};
}

PairGeometry GeometryOf(const TShieldedPairInput& input)
{
    return {input.WireRadius, input.HalfSpacing, input.SheathRadius, input.Voltage, input.RelPermittivity};
}

} // namespace pairfield
