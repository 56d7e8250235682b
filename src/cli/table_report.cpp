/*
 * Turns a window result and an exact solution into the lines of a text report. Both Format
 * functions return a string and print nothing; the first needs no exact solution, the second sets
 * the model's values beside the exact ones. Lengths, fields and capacitances arrive in SI units
 * and are scaled only as they are written, through the small converters at the top.
 * MaximumIsOffPointOne decides whether the report warns that point 1 is not the most stressed one.
 */
#include "cli/table_report.h"

#include "cli/number_texts.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

namespace pairfield {

namespace {

constexpr int kDigits = 10; // the exact solution is good to 1e-9

std::string Millimetres(double metres, const std::string& separator)
{
    return Significant(metres * 1000, 6, separator);
}

// From V/m to V/mm: 2500000 V/m is written as 2500. It keeps kDigits digits, where a coordinate
// gets six.
std::string VoltsPerMillimetre(double voltsPerMetre, const std::string& separator)
{
    return Digits(voltsPerMetre / 1000, kDigits, separator);
}

// A text that already fills the width still gets one space, so that neighbouring columns never run
// together.
std::string Padded(const std::string& text, std::size_t width)
{
    // Counted in characters, not bytes, so that "εr" lines up.
    std::size_t characters = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are not counted: "εr" is three bytes
    // but two characters.
    for (const unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

} // namespace

std::string PercentError(double model, double exact, const std::string& separator)
{
    // Against zero a relative error has no value, and the division below would give an infinity or
    // NaN.
    if (exact == 0)
        return "n/a";
    const double percent = (model - exact) / exact * 100;
    // A negative percentage brings its own minus, so only the plus is added: a model's 101 against
    // an exact 100 is +1 percent, 99 is -1.
    return (percent >= 0 ? "+" : "") + Significant(percent, 3, separator) + " %";
}

std::string Degrees(double radian, const std::string& separator)
{
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, radian * 180 / std::numbers::pi, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    // The zeros go before the point, which stops the loop: "180.00" becomes "180." and then "180".
    // With the point gone first, the loop would go on to "18".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // An angle of -0.001 degrees is formatted as "-0.00" and trimmed to "-0".
    if (text == "-0")
        text = "0";
    // The separator goes in last, because the trimming above looks for '.'; a whole number of
    // degrees has no point left.
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

bool MaximumIsOffPointOne(const ExactShieldedPair& exact)
{
    const double atPointOne = exact.ConductorField(Conductor::Positive, 0);
    // A maximum at angle 0 is point 1 itself. Elsewhere it must exceed the field there by more
    // than ten times the promised accuracy, or a nearly even field could raise the warning by
    // numerical error alone.
    return exact.ConductorMaximum().angle > 0 &&
           exact.ConductorMaximum().field > atPointOne * (1 + 10 * ExactShieldedPair::kPromisedAccuracy);
}

std::string FormatWindowPart(const InputTexts& texts, const WindowResult& window)
{
    std::ostringstream out;
    out << "Screened pair: 2r = " << texts[0] << " mm, 2d = " << texts[1] << " mm, R = " << texts[2]
        << " mm, U = " << texts[3] << " V, εr = " << texts[4] << "\n\n";
    out << "The window shows\n";
    out << "  " << Padded("field at point 1, V/mm", 30) << window.fieldText << "\n";
    out << "  " << Padded("x of point 1, mm", 30) << window.pointXText << "\n";
    out << "  " << Padded("y of point 1, mm", 30) << window.pointYText << "\n\n";
    return out.str();
}

std::string FormatExactPart(const WindowResult& window, const ExactShieldedPair& exact, const std::string& separator)
{
    const std::string& s = separator;
    const double exactAtPointOne = exact.ConductorField(Conductor::Positive, 0);
    const SurfacePoint& conductor = exact.ConductorMaximum();
    const SurfacePoint& sheath = exact.SheathMaximum();
    std::ostringstream out;

    out << "  " << Padded("", 30) << Padded("model", 20) << Padded("exact", 20) << "model's error\n";
    // The error is taken from the model's unrounded field strength, not from the window's text
    // shown beside it.
    out << "  " << Padded("field at point 1, V/mm", 30) << Padded(window.fieldText, 20)
        << Padded(VoltsPerMillimetre(exactAtPointOne, s), 20)
        << PercentError(window.model.FieldStrength, exactAtPointOne, s) << "\n";
    out << "  " << Padded("capacitance, pF/m", 30) << Padded(Digits(window.model.Capacitance * 1e12, kDigits, s), 20)
        << Padded(Digits(exact.Capacitance() * 1e12, kDigits, s), 20)
        << PercentError(window.model.Capacitance, exact.Capacitance(), s) << "\n\n";

    out << "Exact maximum on the conductors: " << VoltsPerMillimetre(conductor.field, s) << " V/mm, "
        << Degrees(conductor.angle, s) << "° from point 1 (x = " << Millimetres(conductor.x, s)
        << " mm, y = " << Millimetres(conductor.y, s) << " mm)\n";
    out << "Exact maximum on the sheath:     " << VoltsPerMillimetre(sheath.field, s)
        << " V/mm (x = " << Millimetres(sheath.x, s) << " mm, y = " << Millimetres(sheath.y, s) << " mm)\n";
    if (MaximumIsOffPointOne(exact)) {
        out << "The most stressed point is NOT point 1: the field is strongest " << Degrees(conductor.angle, s)
            << "° from it" << (conductor.angle == std::numbers::pi ? " (the side facing the sheath)" : "") << ", "
            << Significant(conductor.field / exactAtPointOne, 3, s) << " times the field at point 1 and "
            << Significant(conductor.field / window.model.FieldStrength, 3, s) << " times what the window shows.\n";
    }
    out << "The exact values are good to a relative " << Significant(exact.Accuracy(), 2, s) << " ("
        << exact.Multipoles() << " multipoles).\n";
    return out.str();
}

} // namespace pairfield
