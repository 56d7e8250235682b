/*
 * Turns the design studies' typed options into SI numbers and refuses those out of range. One
 * helper parses, scales and checks each value, and its errors name the option; options not typed
 * keep their defaults. A separate step, run on the values read, warns of a safety factor that is
 * accepted but doubtful.
 */
#include "cable/study_options.h"

#include "cable/cable_inputs.h"

#include "cable/command_error.h"
#include "cable/command_text.h"
#include "number/text_to_number.h"
#include "platform/checked_arithmetic.h"
#include "platform/errors.h"

namespace pairfield {

namespace {

// The option's value times `scale`, at least zero or above it.
double Read(const std::string& text, const char* option, long double scale, bool zeroAllowed,
            const std::string& separator)
{
    double value = 0.0;
    try {
        // The long double scale keeps the product in that precision until StoreDouble takes it. An
        // Exception from either call is reported under the option's name.
        value = StoreDouble(TextToNumber(text, separator) * scale);
    } catch (const Exception& error) {
        throw CommandError::Failure(Format(CommandText::tr("--%1: %2"), {option, ReadingError(error)}));
    }
    // The negated tests refuse NaN as well. The scaled value is tested, but the message quotes the
    // text as typed.
    if (zeroAllowed ? !(value >= 0) : !(value > 0))
        throw CommandError::Failure(Format(zeroAllowed ? CommandText::tr("--%1 must not be negative, and is '%2'")
                                                       : CommandText::tr("--%1 must be positive, and is '%2'"),
                                           {option, text}));
    return value;
}

} // namespace

StudyOptions ReadStudyOptions(const StudyTexts& line, const std::string& separator)
{
    StudyOptions options;
    if (line.tolerance) {
        // Both tolerances start at zero, so an offset typed alone leaves the diameters exact. An
        // offset of 0.1 mm is stored as 0.0001 m.
        options.tolerance.emplace();
        options.tolerance->offset = Read(line.tolerance->offset, "tolerance", 1e-3L, true, separator);
        if (line.tolerance->diameter)
            options.tolerance->diameter = Read(*line.tolerance->diameter, "tolerance", 1e-3L, true, separator);
    }
    if (line.strength)
        options.strength = Read(*line.strength, "strength", 1e6L, false, separator); // kV/mm in V/m
    if (line.fillerStrength)
        options.fillerStrength = Read(*line.fillerStrength, "filler-strength", 1e6L, false, separator);
    if (line.safety)
        options.safety = Read(*line.safety, "safety", 1, false, separator);
    return options;
}

std::optional<std::string> StudyWarning(const StudyTexts& line, const StudyOptions& options)
{
    // The message quotes the typed text, so there must be one; 0.8 warns, 1 does not.
    if (!line.safety || !(options.safety < 1))
        return std::nullopt;
    return Format(CommandText::tr("--safety %1 is below 1: the voltage allowed then lets the strongest field exceed "
                                  "the insulation's strength"),
                  {*line.safety});
}

} // namespace pairfield
