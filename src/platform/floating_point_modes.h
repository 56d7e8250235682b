#pragma once

#include <cstdint>

namespace pairfield {

// The x87 modes every computation runs in: 64-bit significand, rounding to nearest (ties to
// even), affine infinity. All six condition masks are set: an unmasked x87 trap would reach
// us as SIGFPE, so the three conditions that end a computation (invalid operation, division
// by zero, overflow) are detected in software by the checked operations instead.
inline constexpr std::uint16_t kFloatingPointControlWord = 0x133F;

// FNINIT (flags cleared, register stack emptied), then our control word. Called at start-up
// and whenever a condition is reported, so that the next computation starts clean.
void ResetFloatingPoint();

// Loads our control word without touching the flags or the register stack; used after
// something outside our code (the window system) may have changed the modes.
void LoadFloatingPointModes();

// The control word as loaded (the reserved bit 6, which always reads as 1, left out).
std::uint16_t FloatingPointControlWord();
std::uint16_t FloatingPointStatusWord();

// For the length of one text-to-number conversion: every condition masked; afterwards the
// caller's control word is loaded again, with no condition flag left that it could raise.
class MaskedFloatingPointScope {
public:
    MaskedFloatingPointScope();
    ~MaskedFloatingPointScope();
    MaskedFloatingPointScope(const MaskedFloatingPointScope&) = delete;
    MaskedFloatingPointScope& operator=(const MaskedFloatingPointScope&) = delete;

private:
    std::uint16_t saved_;
    bool callerUnmasks_;
};

} // namespace pairfield
