// Any bytes as a field's text, with a separator of one, two or three bytes (the first byte
// chooses). Either a finite number, equal bit for bit to the C library's correctly rounded
// conversion of the same digits, whose 15-digit text reads back to the same text; or the
// exact EConvertError quoting the text; nothing else. The 18 digits the text is made from
// agree with the library's exact expansion.
#include "fuzz_check.h"
#include "fuzz_separator.h"
#include "number/decimal_digits_check.h"
#include "number/number_to_text.h"
#include "number/text_to_number.h"
#include "platform/c_locale.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pairfield {

namespace {

// An accepted text as the C library reads it: the separator made ".", the blanks dropped.
std::string ForTheLibrary(const std::string& text, const std::string& separator)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, separator.size(), separator) == 0) {
            plain += '.';
            i += separator.size() - 1;
        } else if (text[i] != ' ') {
            plain += text[i];
        }
    }
    return plain;
}

} // namespace

int FuzzTextToNumber(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    ResetFloatingPoint();
    const std::string separator = FuzzSeparator(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    long double value = 0;
    try {
        value = TextToNumber(text, separator);
    } catch (const EConvertError& error) {
        FUZZ_CHECK(error.Message() == "'" + text + "' is not a valid floating point value", "%s",
                   error.Message().c_str());
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value), "%Lg", value);
    FUZZ_CHECK(FloatingPointControlWord() == kFloatingPointControlWord, "%x", FloatingPointControlWord());

    // A mantissa of the separator alone is zero for us and no number for the library.
    const long double library = strtold_l(ForTheLibrary(text, separator).c_str(), nullptr, CLocale());
    if (value != 0)
        FUZZ_CHECK(std::memcmp(&value, &library, 10) == 0, "%La against the library's %La", value, library);
    else
        FUZZ_CHECK(library == 0, "0 against the library's %La", library);

    if (value != 0) {
        const std::string mismatch = EighteenDigitsMismatch(std::fabs(value));
        FUZZ_CHECK(mismatch.empty(), "%s", mismatch.c_str());
    }

    // The result format agrees with the value to 15 significant digits, and reads back. The
    // value is rounded to 18 digits before the 16th rounds the 15th, so the text may lie half
    // a unit of the 15th digit plus half a unit of the 18th away: 0.5005e-14 of its leading
    // digit's power of ten, which is at most the text's own magnitude.
    const std::string shown = NumberToText(value, separator);
    const long double again = TextToNumber(shown, separator);
    FUZZ_CHECK(NumberToText(again, separator) == shown, "%s", shown.c_str());
    if (std::fabs(value) >= 0x1p-16382L) // normal: full 64-bit precision
        FUZZ_CHECK(std::fabs(again - value) <= 5.0051e-15L * std::fabs(again), "%s", shown.c_str());
    return 0;
}

} // namespace pairfield

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return pairfield::FuzzTextToNumber(data, size);
}
