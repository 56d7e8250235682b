#pragma once

#include "report/number_style.h"

#include "cable/cable_inputs.h"

#include <optional>
#include <string>

namespace pairfield {

// The texts of figures that the table and the pictures write alike.

// What makes the real cable other than the nominal pair, as typed: its second diameter and its
// offsets, its insulations and filler; nothing for the nominal pair itself.
std::optional<std::string> RealCableText(const CableTexts& texts, const NumberStyle& style);

// The model's error relative to the exact value, in percent with a sign ("+0.521 %"), or
// "n/a" where the exact value is zero.
std::string PercentError(double model, double exact, const NumberStyle& style);

// An angle in degrees to two decimals, trailing zeros dropped: "180", "37.25".
std::string Degrees(double radian, const NumberStyle& style);

} // namespace pairfield
