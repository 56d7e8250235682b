/*
 * Finds the run's decimal separator by collecting number texts from the command line, unparsed,
 * and handing them to the two-argument SeparatorOf together with the locale's decimal point.
 */
#include "cli/typed_separator.h"

#include "cable/cable_inputs.h"
#include "cli/locale_decimal_point.h"

#include <optional>
#include <vector>

namespace pairfield {

namespace {

// Every number typed on the command line, for the separator they share.
std::vector<std::string> NumberTexts(const CommandLine& line)
{
    std::vector<std::string> texts;
    for (const std::optional<std::string>& text : line.cable.texts)
        if (text)
            texts.push_back(*text);
    texts.insert(texts.end(), line.frequencies.begin(), line.frequencies.end());
    const StudyTexts& studies = line.studies;
    for (const auto* text : {&studies.strength, &studies.safety})
        if (*text)
            texts.push_back(**text);
    if (studies.tolerance) {
        texts.push_back(studies.tolerance->offset);
        if (studies.tolerance->diameter)
            texts.push_back(*studies.tolerance->diameter);
    }
    if (line.sweep) {
        // Only the ends can hold a separator; the count of steps is a whole number and is left
        // out.
        texts.push_back(line.sweep->from);
        texts.push_back(line.sweep->to);
    }
    return texts;
}

} // namespace

std::string SeparatorOf(const CommandLine& line)
{
    return SeparatorOf(NumberTexts(line), LocaleDecimalPoint());
}

} // namespace pairfield
