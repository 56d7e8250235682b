/*
 * Turns doubles into the short texts a drawing shows. Written does the work for single numbers and
 * ticks alike: it asks Scientific for the exponent as it stands after rounding, chooses the power
 * or the plain form by it, then trims, groups and puts in the separator. A scale takes two passes,
 * since one tick in power form decides the form of the others before any is written.
 */
#include "report/engineering_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pairfield {

namespace {

constexpr const char* kGroupSpace = "\u202f"; // narrow and no-break: a number is never wrapped at it

std::string Superscript(int exponent)
{
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    const std::string decimal = std::to_string(std::abs(exponent));
    for (const char c : decimal)
        text += digits[c - '0'];
    return text;
}

// Digits with a "." and without trailing zeros after it.
std::string Trimmed(std::string text)
{
    // Only zeros after a point can go: "2.50" becomes "2.5" and "3.00" becomes "3", but "100" has
    // no point and stays whole.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string Grouped(const std::string& integer)
{
    if (integer.size() < 5)
        return integer;
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A space goes in where a multiple of three digits is left: in "10040" that is before
        // index 2, between 10 and 040.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            text += kGroupSpace;
        text += integer[i];
    }
    return text;
}

// Whether a number of this decimal exponent is written as a power of ten.
bool AsPower(int exponent)
{
    return exponent < -2 || exponent >= 6;
}

// The value's decimal exponent after rounding to the digits kept, and its digits so.
std::string Scientific(double magnitude, int significant, int& exponent)
{
    char buffer[64];
    // Rounding can raise the exponent: 9.996 to three digits is "1.00e+01", so the exponent is 1,
    // not 0.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                   significant - 1);
    const std::string text(buffer, end.ptr);
    exponent = std::atoi(text.c_str() + text.find('e') + 1);
    return text;
}

std::string Written(double value, int significant, const std::string& separator, bool asPower)
{
    // Zero and the non-finite have no exponent to choose a form by, so they leave before
    // Scientific.
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : "?";
    const char* const sign = value < 0 ? "−" : "";
    const double magnitude = std::abs(value);
    char buffer[64];
    int exponent = 0;
    const std::string text = Scientific(magnitude, significant, exponent);
    const std::size_t e = text.find('e');
    if (asPower || AsPower(exponent)) {
        std::string mantissa = Trimmed(text.substr(0, e));
        const std::size_t point = mantissa.find('.');
        if (point != std::string::npos)
            mantissa.replace(point, 1, separator);
        return sign + (mantissa == "1" ? std::string() : mantissa + "·") + "10" + Superscript(exponent);
    }
    // To three digits, 1.25 has exponent 0 and keeps two decimals; 125 has exponent 2 and keeps
    // none.
    const int decimals = std::max(0, significant - 1 - exponent);
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
    const std::string digits = Trimmed(std::string(buffer, fixed.ptr));
    const std::size_t point = digits.find('.');
    const std::string integer = digits.substr(0, point);
    return sign + Grouped(integer) +
           (point == std::string::npos ? std::string() : separator + digits.substr(point + 1));
}

} // namespace

std::string EngineeringNumber(double value, int significant, const NumberStyle& style)
{
    return Written(value, significant, style.decimalSeparator, false);
}

std::vector<std::string> EngineeringTicks(const std::vector<double>& ticks, int significant, const NumberStyle& style)
{
    bool powers = false;
    for (const double tick : ticks) {
        int exponent = 0;
        // Zero and non-finite ticks have no say in the form; Written gives them "0" and "?" in
        // either.
        if (tick != 0 && std::isfinite(tick)) {
            Scientific(std::abs(tick), significant, exponent);
            powers = powers || AsPower(exponent);
        }
    }
    std::vector<std::string> texts;
    for (const double tick : ticks)
        texts.push_back(Written(tick, significant, style.decimalSeparator, powers));
    return texts;
}

} // namespace pairfield
