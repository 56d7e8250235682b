#pragma once

#include <complex>

namespace pairfield {

// q(z) = (z J0(z) / (2 J1(z)) - 1) / z^2, of the Bessel functions of the first kind of orders 0
// and 1, for a complex z off the negative real axis (0 included: q(0) = -1/8). A round wire's
// internal impedance is its direct-current resistance times 1 + z^2 q(z), z = (1 - j) r / delta:
// q holds what lies beyond the direct current as a number of its own, with no cancellation
// against the 1 where z is small, and finite where J0 and J1 themselves overflow (|Im z| beyond
// about 700) and where z^2 underflows or overflows.
std::complex<double> BesselRatioExcess(std::complex<double> z);

} // namespace pairfield
