#pragma once

#include "exact/pair_geometry.h"
#include "model/shielded_pair_records.h"

#include <array>
#include <string>
#include <string_view>

namespace pairfield {

// The window's five input texts, in its order: 2r (mm), 2d (mm), R (mm), U (V), permittivity.
using InputTexts = std::array<std::string, 5>;

// What the window shows for the texts, and the model's records behind it.
struct WindowResult {
    std::string fieldText;  // the field at point 1, V/mm
    std::string pointXText; // x of point 1, mm
    std::string pointYText; // y of point 1, mm
    TShieldedPairInput input;
    TShieldedPairResult model;
};

// The window's own recalculation command on the texts, with this decimal separator. Throws
// the window's error (Exception, with the message the window shows) as it would.
WindowResult RecalculateAsTheWindow(const InputTexts& texts, std::string_view separator);

// The same inputs for the exact solution.
PairGeometry GeometryOf(const TShieldedPairInput& input);

} // namespace pairfield
