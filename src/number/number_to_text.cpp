#include "number/number_to_text.h"

#include "number/decimal_digits.h"
#include "platform/regional_settings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pairfield {

namespace {

// The first 15 of the 18 digits, rounded by the 16th, trailing zeros dropped: the digit
// characters and the exponent X with value = 0.d1...dn * 10^X.
struct FifteenDigits {
    char digit[15];
    int count;
    int exponent;
};

constexpr auto kDigitPairs = [] {
    struct Table {
        char pair[200];
    } table{};
    for (int i = 0; i < 100; ++i) {
        table.pair[2 * i] = static_cast<char>('0' + i / 10);
        table.pair[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return table;
}();

// The `count` decimal digits of value, with leading zeros.
void WriteDigits(char* out, std::uint32_t value, int count)
{
    for (; count >= 2; count -= 2) {
        std::memcpy(out + count - 2, kDigitPairs.pair + 2 * (value % 100), 2);
        value /= 100;
    }
    if (count == 1)
        out[0] = static_cast<char>('0' + value);
}

FifteenDigits RoundToFifteen(EighteenDigits eighteen)
{
    std::uint64_t first15 = eighteen.digits / 1000;
    const unsigned sixteenth = static_cast<unsigned>(eighteen.digits / 100 % 10);
    int exponent = eighteen.exponent;
    if (sixteenth >= 5 && ++first15 == 1000000000000000ULL) { // fifteen nines became 10^15
        first15 = 100000000000000ULL;
        ++exponent;
    }
    FifteenDigits result{{}, 15, exponent};
    // Two independent halves, two digits at a time: far shorter than fifteen divisions in a row.
    WriteDigits(result.digit, static_cast<std::uint32_t>(first15 / 100000000), 7);
    WriteDigits(result.digit + 7, static_cast<std::uint32_t>(first15 % 100000000), 8);
    while (result.digit[result.count - 1] == '0')
        --result.count;
    return result;
}

// The decimal digits of n >= 0.
void AppendDecimal(std::string& text, int n)
{
    char digits[8];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count > 0)
        text += digits[--count];
}

} // namespace

void NumberToText(long double value, std::string_view separator, std::string& text)
{
    text.clear();
    if (value == 0.0L) {
        text += '0';
        return;
    }
    // The command hands over only finite values; these texts merely keep anything else readable.
    if (std::isnan(value)) {
        text += "NAN";
        return;
    }
    if (std::isinf(value)) {
        if (value < 0)
            text += '-';
        text += "INF";
        return;
    }

    const FifteenDigits rounded = RoundToFifteen(RoundToEighteenDigits(std::fabs(value)));
    const char* const digits = rounded.digit;
    const int x = rounded.exponent;
    const int n = rounded.count;

    if (value < 0)
        text += '-';
    if (x > 15 || x < -3) {
        text += digits[0];
        if (n > 1) {
            text += separator;
            text.append(digits + 1, static_cast<std::size_t>(n - 1));
        }
        text += 'E';
        if (x - 1 < 0)
            text += '-';
        AppendDecimal(text, std::abs(x - 1));
    } else if (x <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-x), '0');
        text.append(digits, static_cast<std::size_t>(n));
    } else if (n <= x) {
        text.append(digits, static_cast<std::size_t>(n));
        text.append(static_cast<std::size_t>(x - n), '0');
    } else {
        text.append(digits, static_cast<std::size_t>(x));
        text += separator;
        text.append(digits + x, static_cast<std::size_t>(n - x));
    }
}

std::string NumberToText(long double value, std::string_view separator)
{
    std::string text;
    NumberToText(value, separator, text);
    return text;
}

std::string NumberToText(long double value)
{
    return NumberToText(value, DecimalSeparator());
}

} // namespace pairfield
