/*
 * Writes a number with up to 15 significant digits: its magnitude is first reduced to 18 digits
 * and a decimal exponent, then to 15, and that exponent alone decides between plain and E
 * notation.
 */
#include "command/number_to_text.h"

#include "command/decimal_digits.h"
#include "platform/regional_settings.h"

#include <cmath>

namespace {

// The first 15 of the 18 digits, rounded by the 16th, trailing zeros dropped: the digit
// characters and the exponent X with value = 0.d1...dn * 10^X.
struct FifteenDigits {
    char digit[15];
    int count;
    int exponent;
};

FifteenDigits RoundToFifteen(EighteenDigits eighteen)
{
    std::uint64_t first15 = eighteen.digits / 1000;
    const unsigned sixteenth = static_cast<unsigned>(eighteen.digits / 100 % 10);
    int exponent = eighteen.exponent;
    // Only the 16th digit decides, 5 and above going up. 999999999999999 followed by a 5 carries
    // to 10^15, which has 16 digits, so it becomes 10^14 with the exponent one higher.
    if (sixteenth >= 5 && ++first15 == 1000000000000000ULL) { // fifteen nines became 10^15
        first15 = 100000000000000ULL;
        ++exponent;
    }
    FifteenDigits result{{}, 15, exponent};
    for (int i = 14; i >= 0; --i) {
        result.digit[i] = static_cast<char>('0' + first15 % 10);
        first15 /= 10;
    }
    while (result.digit[result.count - 1] == '0')
        --result.count;
    return result;
}

} // namespace

std::string NumberToText(long double value)
{
    // Must come before the digits are taken: that step needs a logarithm, which zero does not
    // have. Negative zero also gives "0".
    if (value == 0.0L)
        return "0";
    // The command hands over only finite values; these texts merely keep anything else readable.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const std::string& separator = DecimalSeparator();
    const FifteenDigits rounded = RoundToFifteen(RoundToEighteenDigits(std::fabs(value)));
    const std::string_view digits(rounded.digit, static_cast<std::size_t>(rounded.count));
    const int x = rounded.exponent;
    const int n = rounded.count;

    std::string text;
    if (value < 0)
        text += '-';
    // 0.00012 has x = -3 and stays plain; 0.000012 has x = -4 and becomes 1.2E-5. At the upper end
    // 10^15 has x = 16 and becomes 1E15.
    if (x > 15 || x < -3) {
        text += digits[0];
        if (n > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(x - 1);
    } else if (x <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-x), '0');
        text += digits;
    } else if (n <= x) {
        // A whole number: 1200 has the digits 12 and x = 4, so two dropped zeros are put back.
        text += digits;
        text.append(static_cast<std::size_t>(x - n), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(x));
        text += separator;
        text += digits.substr(static_cast<std::size_t>(x));
    }
    return text;
}
