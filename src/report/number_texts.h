#pragma once

#include "report/number_style.h"

#include <string>

namespace pairfield {

// How the command writes its numbers.

// The general format with this many significant digits and the style's decimal separator,
// without trailing zeros: "80.58729423", "1.5e-05".
std::string Significant(double value, int digits, const NumberStyle& style);

// Exactly this many significant digits, trailing zeros kept, as a table of values of known
// precision shows them: "715.2793000".
std::string Digits(double value, int digits, const NumberStyle& style);

// A length given in metres, in millimetres to six significant digits: "1.5", "0.0129214".
std::string Millimetres(double metres, const NumberStyle& style);

// A coordinate of a point (metre), with what lies closer to the origin than a millionth of the
// size of what the point lies on (its conductor's reach from the axis, or the sheath) made 0:
// that is the rounding of an angle or of a search.
double WithoutRounding(double metres, double size);

// A point's two coordinates as written, in parentheses and apart by the style's list
// separator: "(-0.05, 0)", "(-0,05; 0)".
std::string Coordinates(const std::string& x, const std::string& y, const NumberStyle& style);

// The shortest text that reads back to exactly this double, with the style's separator: every
// digit it has.
std::string FullPrecision(double value, const NumberStyle& style);

} // namespace pairfield
