#include "command/text_to_number.h"

#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "platform/regional_settings.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// The accepted parts of a text. The digits of the mantissa are kept as a view into the text,
// the separator, if any, still inside them.
struct NumberParts {
    bool negative = false;
    std::string_view mantissa;
    std::size_t fractionDigits = 0;
    int exponent = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

bool Parse(std::string_view text, std::string_view separator, NumberParts& parts)
{
    std::size_t at = SkipBlanks(text, 0);
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        parts.negative = text[at] == '-';
        ++at;
    }

    const std::size_t mantissaStart = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    const bool hasSeparator = !separator.empty() && text.substr(at, separator.size()) == separator;
    if (hasSeparator) {
        at += separator.size();
        const std::size_t fractionStart = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        parts.fractionDigits = at - fractionStart;
    }
    if (at == mantissaStart)
        return false;
    parts.mantissa = text.substr(mantissaStart, at - mantissaStart);

    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        int value = 0;
        // A digit is taken only while the exponent is below 500; one after that is left over.
        while (at < text.size() && IsDigit(text[at]) && value < 500) {
            value = value * 10 + (text[at] - '0');
            ++at;
        }
        parts.exponent = negativeExponent ? -value : value;
    }

    return SkipBlanks(text, at) == text.size();
}

// Exact powers of ten: 10^27 = 2^27 * 5^27 and 5^27 < 2^64, so each fits the 64-bit significand.
constexpr int kExactPowers = 28;

constexpr long double PowerOfTen(int n)
{
    long double p = 1.0L;
    for (int i = 0; i < n; ++i)
        p *= 10.0L;
    return p;
}

constexpr auto kPowersOfTen = [] {
    struct Table {
        long double value[kExactPowers];
    } table{};
    for (int i = 0; i < kExactPowers; ++i)
        table.value[i] = PowerOfTen(i);
    return table;
}();

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// The general case, for more than 19 significant digits or a large decimal scale: the digits
// and the scale are handed to the C library's correctly rounding conversion.
long double RoundedByLibrary(const std::string& digits, long long scale)
{
    std::string normalised = digits;
    normalised += 'e';
    normalised += std::to_string(scale);
    return strtold_l(normalised.c_str(), nullptr, CLocale());
}

// The significant digits of the mantissa: without the separator and the leading zeros.
std::string SignificantDigits(std::string_view mantissa)
{
    std::string digits;
    for (const char c : mantissa)
        if (IsDigit(c) && !(digits.empty() && c == '0'))
            digits += c;
    return digits;
}

// The extended value of the digits times ten to the scale, or infinity when the digits alone
// or the scaled value overflow the extended range.
long double Value(const NumberParts& parts)
{
    std::uint64_t exact = 0;
    std::size_t significant = 0;
    for (const char c : parts.mantissa) {
        if (!IsDigit(c) || (significant == 0 && c == '0'))
            continue;
        if (++significant <= 19)
            exact = exact * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (significant == 0)
        return 0.0L;

    const long long scale = static_cast<long long>(parts.exponent) - static_cast<long long>(parts.fractionDigits);
    // Up to 19 digits the integer is exact in extended, and so is 10^|scale| up to 10^27:
    // one multiplication or division, rounded once, is the correctly rounded value.
    if (significant <= 19 && scale > -kExactPowers && scale < kExactPowers) {
        const long double integer = static_cast<long double>(exact);
        return scale >= 0 ? integer * kPowersOfTen.value[scale] : integer / kPowersOfTen.value[-scale];
    }
    // The digits are accumulated before they are scaled: an integer part beyond the extended
    // range (about 1.19e4932, 4933 digits) makes the text invalid whatever the exponent.
    if (significant > 4933)
        return HUGE_VALL;
    const std::string digits = SignificantDigits(parts.mantissa);
    if (significant == 4933 && std::isinf(RoundedByLibrary(digits, 0)))
        return HUGE_VALL;
    return RoundedByLibrary(digits, scale);
}

} // namespace

long double TextToNumber(std::string_view text)
{
    const MaskedFloatingPointScope masked;
    const std::string& separator = DecimalSeparator();
    NumberParts parts;
    if (!Parse(text, separator, parts))
        throw EConvertError(text);
    const long double magnitude = Value(parts);
    if (std::isinf(magnitude))
        throw EConvertError(text);
    return parts.negative ? -magnitude : magnitude;
}
