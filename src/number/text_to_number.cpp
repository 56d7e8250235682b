#include "number/text_to_number.h"

#include "number/decimal_to_extended.h"
#include "number/extended_bits.h"
#include "platform/c_locale.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "platform/regional_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>

namespace pairfield {

namespace {

// The significant digits kept exactly: in all, and in one word while they are read.
constexpr long long kKept = 38;       // 10^38 < 2^128
constexpr long long kKeptNarrow = 19; // 10^19 < 2^64

template <class Value, int kCount>
constexpr auto PowersOfTen()
{
    struct Table {
        Value value[kCount];
    } table{};
    Value p = 1;
    for (auto& power : table.value) {
        power = p;
        p *= 10;
    }
    return table;
}

constexpr auto kPowersOfTen128 = PowersOfTen<Uint128, kKept + 1>();

constexpr std::uint64_t kEightZeros = 0x3030303030303030ULL;

std::uint64_t LoadEight(const char* p)
{
    std::uint64_t block;
    std::memcpy(&block, p, sizeof block);
    return block;
}

bool AllDigits(std::uint64_t block)
{
    // Each byte from '0' to '9': subtracting '0' borrows from no byte above 0x2F, adding 0x46
    // carries into the top bit of none below 0x3A.
    return (((block + 0x4646464646464646ULL) | (block - kEightZeros)) & 0x8080808080808080ULL) == 0;
}

// The value of eight digits, the first in the lowest byte.
std::uint64_t EightDigitsValue(std::uint64_t block)
{
    std::uint64_t v = block - kEightZeros;
    v = v * 10 + (v >> 8); // pairs of digits
    v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
         (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
        32;
    return v;
}

// The top bit of each byte of eight digits that is not "0": the lowest such byte is the first
// nonzero digit, the highest the last.
std::uint64_t NonzeroBytes(std::uint64_t block)
{
    return ((block - kEightZeros) + 0x7F7F7F7F7F7F7F7FULL) & 0x8080808080808080ULL;
}

// The mantissa's digits as they are read: the first kKept significant ones exactly, the
// zeros after the last nonzero digit held back (they only scale), and whether a nonzero
// digit beyond the kept ones was dropped.
struct Significand {
    Uint128 digits = 0;
    long long taken = 0;       // digits in `digits`
    long long significant = 0; // digits from the first nonzero one on
    bool truncated = false;

    // Eight digits (known to be digits) after at least 19 and fewer than kKept significant
    // ones: ScanDigits takes the first 19 into one word and only counts those beyond the kept
    // ones. Taken as one number, unless they would pass the kept digits.
    void TakeEight(std::uint64_t block)
    {
        if (block == kEightZeros) {
            significant += 8;
            return;
        }
        if (significant + 8 > kKept) {
            for (int i = 0; i < 8; ++i)
                TakeOne(static_cast<unsigned>((block >> (8 * i)) & 0xF));
            return;
        }
        // The trailing zeros are shifted out and held back like any others.
        const int trailingZeros = __builtin_clzll(NonzeroBytes(block)) / 8;
        const std::uint64_t shifted = trailingZeros == 0
                                          ? block
                                          : (block << (8 * trailingZeros)) | (kEightZeros >> (64 - 8 * trailingZeros));
        const long long next = significant + 8 - trailingZeros; // the last nonzero digit
        digits = digits * kPowersOfTen128.value[next - taken] + EightDigitsValue(shifted);
        taken = next;
        significant += 8;
    }

    // One digit, after at least 19 significant ones.
    void TakeOne(unsigned digit)
    {
        if (digit == 0) {
            ++significant;
            return;
        }
        const long long next = significant + 1;
        if (next > kKept)
            return Truncate(1);
        digits = digits * kPowersOfTen128.value[next - taken] + digit;
        taken = significant = next;
    }

    // `count` digits beyond the kept ones, a nonzero one among them. The zeros held back
    // fill the kept digits, so that they are at least 10^37.
    void Truncate(int count)
    {
        if (taken < kKept) {
            digits *= kPowersOfTen128.value[kKept - taken];
            taken = kKept;
        }
        truncated = true;
        significant += count;
    }
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Sixteen characters at once: whether all are digits, and whether all are "0".
struct SixteenDigits {
    bool digits;
    bool zeros;
};

SixteenDigits LoadSixteen(const char* p)
{
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i values = _mm_sub_epi8(text, _mm_set1_epi8('0'));
    const __m128i nine = _mm_set1_epi8(9);
    const bool digits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(values, nine), nine)) == 0xFFFF;
    const bool zeros = _mm_movemask_epi8(_mm_cmpeq_epi8(values, _mm_setzero_si128())) == 0xFFFF;
    return {digits, zeros};
}

// Digits beyond the kept ones, sixteen or eight at a time: only counted, and watched for a
// nonzero one.
const char* CountDroppedDigits(const char* p, const char* end, Significand& s)
{
    const char* const start = p;
    bool nonzero = false;
    while (end - p >= 16) {
        const SixteenDigits sixteen = LoadSixteen(p);
        if (!sixteen.digits)
            break;
        nonzero |= !sixteen.zeros;
        p += 16;
    }
    while (end - p >= 8) {
        const std::uint64_t block = LoadEight(p);
        if (!AllDigits(block))
            break;
        nonzero |= block != kEightZeros;
        p += 8;
    }
    if (nonzero)
        s.Truncate(0);
    s.significant += p - start;
    return p;
}

// Feeds a run of digits to the significand; gives where the run ends. Leading zeros are
// skipped sixteen at a time; while fewer than 19 digits count, each is simply taken into one
// word; after that eight go at a time, and beyond the kept digits they are only counted.
[[gnu::always_inline]] inline const char* ScanDigits(const char* p, const char* end, Significand& s)
{
    if (s.significant == 0) {
        while (end - p >= 16 && LoadSixteen(p).zeros)
            p += 16;
        while (p != end && *p == '0')
            ++p;
    }
    if (s.significant < kKeptNarrow) {
        std::uint64_t narrow = Low(s.digits);
        long long count = s.significant;
        while (count <= kKeptNarrow - 8 && end - p >= 8) {
            const std::uint64_t block = LoadEight(p);
            if (!AllDigits(block))
                break;
            narrow = narrow * 100000000 + EightDigitsValue(block);
            count += 8;
            p += 8;
        }
        const char* const start = p;
        const char* const stop = p + std::min<std::ptrdiff_t>(end - p, kKeptNarrow - count);
        for (; p != stop; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (digit > 9)
                break;
            narrow = narrow * 10 + digit;
        }
        s.digits = narrow;
        s.taken = s.significant = count + (p - start);
    }
    while (end - p >= 8) {
        if (s.significant >= kKept) {
            p = CountDroppedDigits(p, end, s);
            break;
        }
        const std::uint64_t block = LoadEight(p);
        if (!AllDigits(block))
            break;
        s.TakeEight(block);
        p += 8;
    }
    for (; p != end && IsDigit(*p); ++p)
        s.TakeOne(static_cast<unsigned>(*p - '0'));
    return p;
}

const char* SkipBlanks(const char* p, const char* end)
{
    while (p != end && *p == ' ')
        ++p;
    return p;
}

bool StartsWith(const char* p, const char* end, std::string_view prefix)
{
    if (prefix.empty() || static_cast<std::size_t>(end - p) < prefix.size())
        return false;
    for (const char c : prefix)
        if (*p++ != c)
            return false;
    return true;
}

// An accepted text: its sign, its decimal scale, and where the mantissa's two runs of digits
// lie; its significant digits are kept apart.
// Parse sets every member of an accepted text's; none is initialised before, since clearing
// the whole record costs a short text more than its digits do.
struct Number {
    bool negative;
    long long scale; // the exponent less the count of digits after the separator
    const char* integerBegin;
    const char* integerEnd;
    const char* fractionBegin;
    const char* fractionEnd;
};

// One pass over the text: the grammar and the digits at once. The significand is built in
// the caller's own record, apart from the text's positions (docs/performance.md says why).
bool Parse(std::string_view text, std::string_view separator, Number& number, Significand& significand)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    p = SkipBlanks(p, end);
    number.negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        number.negative = *p == '-';
        ++p;
    }

    const char* const integerBegin = p;
    p = ScanDigits(p, end, significand);
    const char* const integerEnd = p;
    const char* fractionBegin = p;
    if (StartsWith(p, end, separator)) {
        p += separator.size();
        fractionBegin = p;
        p = ScanDigits(p, end, significand);
    } else if (p == integerBegin) {
        return false; // neither a digit nor the separator
    }
    number.integerBegin = integerBegin;
    number.integerEnd = integerEnd;
    number.fractionBegin = fractionBegin;
    number.fractionEnd = p;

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

long double Rounded(const Number& number, const Significand& s, long long q, long long scale)
{
    // The value lies in [10^(q + taken - 1), 10^(q + taken)): from 10^4933 on it overflows,
    // below 10^-4951 it is less than half the least subnormal (about 1.8e-4951).
    if (q + s.taken - 1 >= 4933)
        return HUGE_VALL;
    if (q + s.taken <= -4951)
        return 0.0L;
    const RoundedDecimal rounded = RoundDecimalToExtended(s.digits, s.truncated, static_cast<int>(q));
    if (rounded.decided)
        return ExtendedFromBits(rounded.significand, rounded.biasedExponent);
    return RoundedByLibrary(number, scale);
}

// Exact powers of ten: 10^27 = 2^27 * 5^27 and 5^27 < 2^64, so each fits the 64-bit significand.
constexpr int kExactPowers = 28;

constexpr auto kPowersOfTen = PowersOfTen<long double, kExactPowers>();

// The extended value of the digits times ten to the scale, or infinity when the digits alone
// or the scaled value overflow the extended range.
long double Magnitude(const Number& number, const Significand& s)
{
    if (s.significant == 0)
        return 0.0L;
    const long long held = s.significant - s.taken; // zeros held back, or digits dropped
    const long long q = number.scale + held;
    // The digits are accumulated before they are scaled: an integer part beyond the extended
    // range (about 1.19e4932, 4933 digits) makes the text invalid whatever the exponent.
    if (s.significant > 4933)
        return HUGE_VALL;
    if (s.significant == 4933 && std::isinf(Rounded(number, s, held, 0)))
        return HUGE_VALL;
    // Up to 2^64 the digits are exact in extended, and so is 10^|q| up to 10^27: one
    // multiplication or division, rounded once, is the correctly rounded value.
    if (!s.truncated && High(s.digits) == 0 && q > -kExactPowers && q < kExactPowers) {
        const long double integer = static_cast<long double>(Low(s.digits));
        return q >= 0 ? integer * kPowersOfTen.value[q] : integer / kPowersOfTen.value[-q];
    }
    return Rounded(number, s, q, number.scale);
}

} // namespace

long double TextToNumber(std::string_view text, std::string_view separator)
{
    const MaskedFloatingPointScope masked;
    Number number;
    Significand significand;
    if (!Parse(text, separator, number, significand))
        throw EConvertError(text);
    const long double magnitude = Magnitude(number, significand);
    if (std::isinf(magnitude))
        throw EConvertError(text);
    return number.negative ? -magnitude : magnitude;
}

long double TextToNumber(std::string_view text)
{
    return TextToNumber(text, DecimalSeparator());
}

} // namespace pairfield
