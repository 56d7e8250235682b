#pragma once

#include <array>
#include <complex>
#include <functional>

namespace pairfield {

// The integrals over one turn of a circular boundary, angle -pi .. pi, of three smooth periodic
// functions given together.
//
// The charge on a circle crowds towards its neighbours. For two circles alone it is uniform in
// the angle t_a of the Moebius map of the circle onto itself that takes the pair's limit point a
// inside it (in its own unit radius, |a| < 1) to its centre, the map that makes the pair
// concentric: t_a(angle) = angle - 2 arg(1 - conj(a) e^{i angle}), whose slope is the Poisson
// kernel (1 - |a|^2) / |1 - conj(a) e^{i angle}|^2. A boundary between two neighbours takes the
// mean of the two maps, t = (t_a + t_b) / 2, which gives each gap half the points its own map
// would, and the integrals are taken in t by the trapezoidal rule, which for a periodic analytic
// function converges exponentially: the points are doubled until two successive sums agree to a
// relative 1e-9 of the largest, and the error of the last is then of the order of the square of
// that.
std::array<double, 3> IntegrateAround(const std::function<std::array<double, 3>(double)>& integrand,
                                      std::complex<double> a, std::complex<double> b);

} // namespace pairfield
