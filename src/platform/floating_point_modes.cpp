#include "platform/floating_point_modes.h"

namespace pairfield {

namespace {

constexpr std::uint16_t kAllConditionMasks = 0x003F;

// Bit 6 of the control word is reserved and always reads as 1, whatever was loaded.
constexpr std::uint16_t kReservedBit = 0x0040;

void LoadControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

std::uint16_t StoredControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

} // namespace

// Kept out of line: the x86-64 calling convention guarantees an empty x87 register stack at a
// call, so FNINIT here cannot discard a value the compiler still holds.
__attribute__((noinline)) void ResetFloatingPoint()
{
    asm volatile("fninit" ::: "memory");
    LoadControlWord(kFloatingPointControlWord);
}

void LoadFloatingPointModes()
{
    LoadControlWord(kFloatingPointControlWord);
}

std::uint16_t FloatingPointControlWord()
{
    return static_cast<std::uint16_t>(StoredControlWord() & ~kReservedBit);
}

std::uint16_t FloatingPointStatusWord()
{
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=m"(word));
    return word;
}

// A condition flag left set matters only under a mode that unmasks its condition: the next
// x87 instruction would then raise it. Under modes that mask every condition (ours) the
// flags are left alone: nothing could raise them, and clearing them costs time.
MaskedFloatingPointScope::MaskedFloatingPointScope()
    : saved_(StoredControlWord()), callerUnmasks_((saved_ & kAllConditionMasks) != kAllConditionMasks)
{
    if (callerUnmasks_)
        LoadControlWord(static_cast<std::uint16_t>(saved_ | kAllConditionMasks));
}

MaskedFloatingPointScope::~MaskedFloatingPointScope()
{
    if (callerUnmasks_) {
        asm volatile("fnclex" ::: "memory");
        LoadControlWord(saved_);
    }
}

} // namespace pairfield
