#pragma once

#include <array>
#include <functional>

namespace pairfield {

// The integrals over one turn of a boundary, angle -pi .. pi, of three smooth periodic functions
// given together, to a relative 1e-12 of the largest of them: adaptive, each panel bisected
// until a 16-point Gauss-Legendre rule on it agrees with the same rule on its halves, so that the
// narrow peaks of the charge in a tight gap get the panels they need and the rest few. The first
// panels end at multiples of pi/4, where on each boundary the gaps face.
std::array<double, 3> IntegrateAround(const std::function<std::array<double, 3>(double)>& integrand);

} // namespace pairfield
