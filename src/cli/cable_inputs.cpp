/*
 * Turns the typed texts of one cable into numbers in SI units. ReadCable passes the five main
 * numbers through the recalculation command, then builds both conductors from the nominal values
 * it stored and the optional general texts. SeparatorOf finds the decimal separator from the texts
 * themselves. A text that cannot be read ends in a CommandError that starts with the input's name.
 */
#include "cli/cable_inputs.h"

#include "cli/command_error.h"
#include "cli/command_text.h"
#include "number/text_to_number.h"
#include "platform/checked_arithmetic.h"
#include "platform/errors.h"

namespace pairfield {

namespace {

// In the order of CableTexts::numbers and of the first five InputNames, as one index serves all
// three.
constexpr FieldId kInputFields[] = {FieldId::Edit1, FieldId::Edit2, FieldId::Edit3, FieldId::Edit4, FieldId::Edit5};

CommandError Unreadable(const std::string& input, const std::string& message)
{
    return CommandError::Failure(input + ": " + message);
}

// An optional length in millimetres, in metres; `divisor` 2000 for a diameter taken as a
// radius, 1000 for an offset.
double ReadLength(const std::optional<std::string>& text, double otherwise, long double divisor,
                  const std::string& name, const std::string& separator)
{
    if (!text)
        return otherwise;
    try {
        // A diameter of "3" with divisor 2000 gives a radius of 0.0015 m. The conversion stays
        // inside the try, so that its errors name the input too.
        return StoreDouble(TextToNumber(*text, separator) / divisor);
    } catch (const Exception& error) {
        throw Unreadable(name, error.Message());
    }
}

} // namespace

bool CableInputs::Symmetric() const
{
    // Exact comparison works here: with no general inputs ReadCable copies the radius and adds 0
    // to -d and +d, which changes no bit.
    return radius1 == nominal.WireRadius && radius2 == nominal.WireRadius && x1 == -nominal.HalfSpacing &&
           x2 == nominal.HalfSpacing && y1 == 0 && y2 == 0;
}

const InputNames& CommandLineInputNames()
{
    static const InputNames names = {"2r", "2d", "R", "U", "εr", "--diameter2", "--dx1", "--dy1", "--dx2", "--dy2"};
    return names;
}

CableInputs ReadCable(const CableTexts& texts, const std::string& separator, const InputNames& names,
                      RecalculationCommand& command, MemoryFieldTexts& fields)
{
    for (std::size_t k = 0; k < texts.numbers.size(); ++k)
        fields[kInputFields[k]] = texts.numbers[k];
    try {
        command.ReadInputs(fields, separator);
    } catch (const Exception& error) {
        // The last field read is the one that failed: after two reads the index is 1, the name of
        // 2d.
        throw Unreadable(names[fields.reads.size() - 1], error.Message());
    }
    CableInputs cable;
    cable.nominal = command.Input();
    const double d = cable.nominal.HalfSpacing;
    cable.radius1 = cable.nominal.WireRadius;
    const GeneralTexts& general = texts.general;
    // The fallback is already a radius in metres, so ReadLength returns it undivided.
    cable.radius2 = ReadLength(general.diameter2, cable.radius1, 2000, names[5], separator);
    // The centres as the nominal place plus the offset, each rounded once.
    cable.x1 = -d + ReadLength(general.dx1, 0, 1000, names[6], separator);
    cable.y1 = ReadLength(general.dy1, 0, 1000, names[7], separator);
    cable.x2 = d + ReadLength(general.dx2, 0, 1000, names[8], separator);
    cable.y2 = ReadLength(general.dy2, 0, 1000, names[9], separator);
    return cable;
}

std::string SeparatorOf(const std::vector<std::string>& texts, const std::string& otherwise)
{
    // The first text with each sign, kept for the message; both point into the caller's vector.
    const std::string* point = nullptr;
    const std::string* comma = nullptr;
    for (const std::string& text : texts) {
        if (!point && text.find('.') != std::string::npos)
            point = &text;
        if (!comma && text.find(',') != std::string::npos)
            comma = &text;
    }
    if (point && comma)
        throw CommandError::Failure(Format(CommandText::tr("the numbers mix \".\" and \",\" as decimal separator: "
                                                           "'%1' has a point and '%2' a comma; write all of them "
                                                           "alike"),
                                           {*point, *comma}));
    // "1,5" and "2" give a comma, "2" alone gives `otherwise`. A single text with both signs, such
    // as "1,234.5", has set both pointers and been refused above.
    return comma ? "," : point ? "." : otherwise;
}

} // namespace pairfield
