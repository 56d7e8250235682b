#pragma once

#include "report/number_style.h"

#include <string>
#include <vector>

namespace pairfield {

// A number as an engineer writes it, for pictures: `significant` digits at most, trailing
// zeros dropped, the style's decimal separator; from 10 000 on the thousands set apart by a narrow
// no-break space ("10 040"); below 0.01 and from 1 000 000 on as a power of ten ("1,25·10⁻³", "3·10⁸").
std::string EngineeringNumber(double value, int significant, const NumberStyle& style);

// The ticks of one scale in one notation: each as EngineeringNumber writes it, or all as powers
// of ten ("2·10⁵ … 10⁶") when any of them would be one, so that a scale never reads
// "800 000" beside "10⁶".
std::vector<std::string> EngineeringTicks(const std::vector<double>& ticks, int significant, const NumberStyle& style);

} // namespace pairfield
