// Any bytes as a field's text, with the comma or the point as separator (the first byte
// chooses). Either a finite number whose 15-digit text reads back to the same text, or the
// exact EConvertError quoting the text; nothing else.
#include "command/number_to_text.h"
#include "command/text_to_number.h"
#include "fuzz_check.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "platform/regional_settings.h"

#include <cmath>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    ResetFloatingPoint();
    SetDecimalSeparator(data[0] & 1 ? "." : ",");
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    long double value = 0;
    try {
        value = TextToNumber(text);
    } catch (const EConvertError& error) {
        FUZZ_CHECK(error.Message() == "'" + text + "' is not a valid floating point value", "%s", error.Message().c_str());
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value), "%Lg", value);
    FUZZ_CHECK(FloatingPointControlWord() == kFloatingPointControlWord, "%x", FloatingPointControlWord());

    // The result format agrees with the value to 15 significant digits, and reads back. The
    // value is rounded to 18 digits before the 16th rounds the 15th, so the text may lie half
    // a unit of the 15th digit plus half a unit of the 18th away: 0.5005e-14 of its leading
    // digit's power of ten, which is at most the text's own magnitude.
    const std::string shown = NumberToText(value);
    const long double again = TextToNumber(shown);
    FUZZ_CHECK(NumberToText(again) == shown, "%s", shown.c_str());
    if (std::fabs(value) >= 0x1p-16382L) // normal: full 64-bit precision
        FUZZ_CHECK(std::fabs(again - value) <= 5.0051e-15L * std::fabs(again), "%s", shown.c_str());
    return 0;
}
