/*
 * Turns doubles into text at a given or at full precision. The conversions write a "." first, and
 * the style's separator replaces it as the last step.
 */
#include "report/number_texts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace pairfield {

namespace {

// A text without a point, such as "1e+20", is returned unchanged.
std::string WithSeparator(std::string text, const std::string& separator)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

} // namespace

std::string Significant(double value, int digits, const NumberStyle& style)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return WithSeparator(std::string(buffer, result.ptr), style.decimalSeparator);
}

std::string Digits(double value, int digits, const NumberStyle& style)
{
    char buffer[64];
    // The C library's conversions run in the "C" locale here: the command never sets another.
    std::snprintf(buffer, sizeof buffer, "%#.*g", digits, value);
    std::string text(buffer);
    // The # flag that keeps trailing zeros also keeps a bare point: 715.3 to three digits comes
    // out as "715.".
    if (text.back() == '.')
        text.pop_back();
    return WithSeparator(text, style.decimalSeparator);
}

std::string Millimetres(double metres, const NumberStyle& style)
{
    return Significant(metres * 1000, 6, style);
}

double WithoutRounding(double metres, double size)
{
    // On a size of 0.01 m the limit is 1e-8 m: 3e-9 becomes 0 and 3e-8 stays. A tiny negative
    // value also loses its sign here.
    return std::abs(metres) < 1e-6 * size ? 0.0 : metres;
}

std::string FullPrecision(double value, const NumberStyle& style)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return WithSeparator(std::string(buffer, result.ptr), style.decimalSeparator);
}

std::string Coordinates(const std::string& x, const std::string& y, const NumberStyle& style)
{
    return "(" + x + std::string(style.ListSeparator()) + y + ")";
}

} // namespace pairfield
