#include "command/text_to_number.h"

#include "command/decimal_to_extended.h"
#include "command/powers_of_five.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "platform/regional_settings.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

// The mantissa's digits as they are read: the first kKept significant ones exactly, the
// zeros after the last nonzero digit held back (they only scale), and whether a nonzero
// digit beyond the kept ones was dropped.
constexpr long long kKept = 38; // 10^38 < 2^128

constexpr auto kPowersOfTen128 = [] {
    struct Table {
        Uint128 value[kKept + 1];
    } table{};
    Uint128 p = 1;
    for (auto& power : table.value) {
        power = p;
        p *= 10;
    }
    return table;
}();

struct Significand {
    Uint128 digits = 0;
    long long taken = 0;       // digits in `digits`
    long long significant = 0; // digits from the first nonzero one on
    bool truncated = false;

    void Take(unsigned digit)
    {
        if (digit == 0) {
            if (significant != 0)
                ++significant;
            return;
        }
        const long long next = significant + 1;
        if (next <= kKept) {
            digits = digits * kPowersOfTen128.value[next - taken] + digit;
            taken = next;
        } else {
            Truncate();
        }
        significant = next;
    }

    // Eight digits at once, known to be digits; `zeros` when all are "0".
    void TakeEight(const char* eight, bool zeros)
    {
        if (zeros) {
            if (significant != 0)
                significant += 8;
        } else if (significant >= kKept) {
            Truncate();
            significant += 8;
        } else {
            for (int i = 0; i < 8; ++i)
                Take(static_cast<unsigned>(eight[i] - '0'));
        }
    }

    // The zeros held back fill the kept digits, so that they are at least 10^37.
    void Truncate()
    {
        if (taken < kKept) {
            digits *= kPowersOfTen128.value[kKept - taken];
            taken = kKept;
        }
        truncated = true;
    }
};

std::uint64_t LoadEight(const char* p)
{
    std::uint64_t block;
    std::memcpy(&block, p, sizeof block);
    return block;
}

constexpr std::uint64_t kEightZeros = 0x3030303030303030ULL;

bool AllDigits(std::uint64_t block)
{
    // Each byte from '0' to '9': subtracting '0' borrows from no byte above 0x2F, adding 0x46
    // carries into the top bit of none below 0x3A.
    return (((block + 0x4646464646464646ULL) | (block - kEightZeros)) & 0x8080808080808080ULL) == 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Feeds a run of digits to the significand; gives where the run ends. Long runs go eight
// digits at a time.
const char* ScanDigits(const char* p, const char* end, Significand& significand)
{
    while (end - p >= 8) {
        const std::uint64_t block = LoadEight(p);
        if (!AllDigits(block))
            break;
        significand.TakeEight(p, block == kEightZeros);
        p += 8;
    }
    while (p != end && IsDigit(*p)) {
        significand.Take(static_cast<unsigned>(*p - '0'));
        ++p;
    }
    return p;
}

const char* SkipBlanks(const char* p, const char* end)
{
    while (p != end && *p == ' ')
        ++p;
    return p;
}

// An accepted text: its sign, its significant digits and its decimal scale, and where the
// mantissa's two runs of digits lie.
struct Number {
    bool negative = false;
    Significand significand;
    long long scale = 0; // the exponent less the count of digits after the separator
    const char* integerBegin = nullptr;
    const char* integerEnd = nullptr;
    const char* fractionBegin = nullptr;
    const char* fractionEnd = nullptr;
};

// One pass over the text: the grammar and the digits at once.
bool Parse(std::string_view text, std::string_view separator, Number& number)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    p = SkipBlanks(p, end);
    if (p != end && (*p == '+' || *p == '-')) {
        number.negative = *p == '-';
        ++p;
    }

    number.integerBegin = p;
    p = ScanDigits(p, end, number.significand);
    number.integerEnd = number.fractionBegin = number.fractionEnd = p;
    if (!separator.empty() && static_cast<std::size_t>(end - p) >= separator.size() &&
        std::memcmp(p, separator.data(), separator.size()) == 0) {
        p += separator.size();
        number.fractionBegin = p;
        p = number.fractionEnd = ScanDigits(p, end, number.significand);
    } else if (p == number.integerBegin) {
        return false; // neither a digit nor the separator
    }

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        // A digit is taken only while the exponent is below 500; one after that is left over.
        while (p != end && IsDigit(*p) && exponent < 500) {
            exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    number.scale = exponent - (number.fractionEnd - number.fractionBegin);
    return SkipBlanks(p, end) == end;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// The significant digits and the scale handed to the C library's correctly rounding
// conversion: for the rare value that lies too close to a point halfway between two extended
// values for the 128-bit approximation to tell.
long double RoundedByLibrary(const Number& number, long long scale)
{
    constexpr std::size_t kMostDigits = 4933;
    char text[kMostDigits + 32];
    char* out = text;
    const char* integer = number.integerBegin;
    while (integer != number.integerEnd && *integer == '0')
        ++integer;
    const char* fraction = number.fractionBegin;
    if (integer == number.integerEnd)
        while (fraction != number.fractionEnd && *fraction == '0')
            ++fraction;
    std::memcpy(out, integer, static_cast<std::size_t>(number.integerEnd - integer));
    out += number.integerEnd - integer;
    std::memcpy(out, fraction, static_cast<std::size_t>(number.fractionEnd - fraction));
    out += number.fractionEnd - fraction;
    *out++ = 'e';
    std::snprintf(out, static_cast<std::size_t>(text + sizeof text - out), "%lld", scale);
    return strtold_l(text, nullptr, CLocale());
}

long double Rounded(const Number& number, long long q, long long scale)
{
    const Significand& s = number.significand;
    // The value lies in [10^(q + taken - 1), 10^(q + taken)): from 10^4933 on it overflows,
    // below 10^-4951 it is less than half the least subnormal (about 1.8e-4951).
    if (q + s.taken - 1 >= 4933)
        return HUGE_VALL;
    if (q + s.taken <= -4951)
        return 0.0L;
    if (const auto value = RoundDecimalToExtended(s.digits, s.truncated, static_cast<int>(q)))
        return *value;
    return RoundedByLibrary(number, scale);
}

// Exact powers of ten: 10^27 = 2^27 * 5^27 and 5^27 < 2^64, so each fits the 64-bit significand.
constexpr int kExactPowers = 28;

constexpr auto kPowersOfTen = [] {
    struct Table {
        long double value[kExactPowers];
    } table{};
    long double p = 1.0L;
    for (auto& power : table.value) {
        power = p;
        p *= 10.0L;
    }
    return table;
}();

// The extended value of the digits times ten to the scale, or infinity when the digits alone
// or the scaled value overflow the extended range.
long double Magnitude(const Number& number)
{
    const Significand& s = number.significand;
    if (s.significant == 0)
        return 0.0L;
    const long long held = s.significant - s.taken; // zeros held back, or digits dropped
    const long long q = number.scale + held;
    // The digits are accumulated before they are scaled: an integer part beyond the extended
    // range (about 1.19e4932, 4933 digits) makes the text invalid whatever the exponent.
    if (s.significant > 4933)
        return HUGE_VALL;
    if (s.significant == 4933 && std::isinf(Rounded(number, held, 0)))
        return HUGE_VALL;
    // Up to 2^64 the digits are exact in extended, and so is 10^|q| up to 10^27: one
    // multiplication or division, rounded once, is the correctly rounded value.
    if (!s.truncated && High(s.digits) == 0 && q > -kExactPowers && q < kExactPowers) {
        const long double integer = static_cast<long double>(Low(s.digits));
        return q >= 0 ? integer * kPowersOfTen.value[q] : integer / kPowersOfTen.value[-q];
    }
    return Rounded(number, q, number.scale);
}

} // namespace

long double TextToNumber(std::string_view text)
{
    const MaskedFloatingPointScope masked;
    Number number;
    if (!Parse(text, DecimalSeparator(), number))
        throw EConvertError(text);
    const long double magnitude = Magnitude(number);
    if (std::isinf(magnitude))
        throw EConvertError(text);
    return number.negative ? -magnitude : magnitude;
}
