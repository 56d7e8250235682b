#pragma once

#include "cli/window_result.h"
#include "exact/exact_shielded_pair.h"

#include <string>

namespace pairfield {

// The short table for one geometry, in two parts. First the inputs as typed and the window's
// three texts; then the model and the exact solution side by side with the model's error,
// where the exact field is strongest on the conductors and on the sheath, and a plain
// warning when the most stressed point is not point 1. Numbers are written with the
// separator the inputs were typed with.
std::string FormatWindowPart(const InputTexts& texts, const WindowResult& window);
std::string FormatExactPart(const WindowResult& window, const ExactShieldedPair& exact, const std::string& separator);

// The model's error relative to the exact value, in percent with a sign ("+0.521 %"), or
// "n/a" where the exact value is zero.
std::string PercentError(double model, double exact, const std::string& separator);

// An angle in degrees to two decimals, trailing zeros dropped: "180", "37.25".
std::string Degrees(double radian, const std::string& separator);

// Whether the strongest field on the conductors lies off point 1 by more than the solution's
// accuracy can explain.
bool MaximumIsOffPointOne(const ExactShieldedPair& exact);

} // namespace pairfield
