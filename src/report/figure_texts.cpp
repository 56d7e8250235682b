/*
 * Puts a cable's figures into words: the typed departures from the nominal pair, the model's
 * relative error, and an angle. Typed values are passed on as text and not reformatted, while
 * computed ones are rounded first and given the style's decimal separator last.
 */
#include "report/figure_texts.h"

#include "cable/cable_solution.h"
#include "cable/command_text.h"
#include "report/number_texts.h"

#include <algorithm>
#include <charconv>
#include <numbers>

namespace pairfield {

std::optional<std::string> RealCableText(const CableTexts& texts, const NumberStyle& style)
{
    if (!texts.Real())
        return std::nullopt;
    const auto text = [&](InputId id) { return texts.TextOrAbsent(id); };
    std::string real;
    // The range runs through the entries from Diameter2 to Dy2 inclusive, so it relies on those
    // inputs lying side by side in this order.
    if (std::any_of(&texts[InputId::Diameter2], &texts[InputId::Dy2] + 1,
                    [](const std::optional<std::string>& given) { return given.has_value(); }))
        real = Format(CommandText::tr("The real cable: the negative conductor's diameter %1 mm; the positive "
                                      "conductor's centre moved by %2 mm, the negative one's by %3 mm."),
                      {text(InputId::Diameter2), Coordinates(text(InputId::Dx1), text(InputId::Dy1), style),
                       Coordinates(text(InputId::Dx2), text(InputId::Dy2), style)});
    if (texts.Insulated())
        real += (real.empty() ? "" : " ") +
                Format(CommandText::tr("Each conductor in its own insulation: diameters over them %1 mm and %2 mm, "
                                       "permittivities εr = %3 and %4, in a filler of εr = %5."),
                       {text(InputId::InsulationDiameter), text(InputId::InsulationDiameter2),
                        text(InputId::Permittivity), text(InputId::Permittivity2), text(InputId::FillerPermittivity)});
    return real;
}

std::string PercentError(double model, double exact, const NumberStyle& style)
{
    // A zero exact value has no relative error; dividing by it would give infinity or NaN.
    if (exact == 0)
        return CommandText::tr("n/a");
    if (WithinExactAccuracy(model, exact))
        return "< 1e-7 %";
    // Only the plus is added, as a negative number brings its own sign: model 1.02 against exact 1
    // gives "+2.00 %".
    const double percent = (model - exact) / exact * 100;
    return (percent >= 0 ? "+" : "") + Digits(percent, 3, style) + " %";
}

std::string Degrees(double radian, const NumberStyle& style)
{
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, radian * 180 / std::numbers::pi, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    // Two decimals are written even for a whole angle, as in "180.00", so the loop stops at the
    // point and leaves the zero of 180 alone.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // An angle of -0.001 degrees is rounded to "-0.00" and trimmed to "-0".
    if (text == "-0")
        text = "0";
    // The separator comes last because the trimming above looks for a ".".
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, style.decimalSeparator);
    return text;
}

} // namespace pairfield
