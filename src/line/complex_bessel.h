#pragma once

#include <complex>

namespace pairfield {

// J0(z) / J1(z), the Bessel functions of the first kind of orders 0 and 1, for a complex z off
// the negative real axis and not 0. The ratio stays finite where J0 and J1 themselves overflow
// (|Im z| beyond about 700, a wire hundreds of skin depths thick), which is all that the internal
// impedance of a round wire needs.
std::complex<double> BesselJ0OverJ1(std::complex<double> z);

} // namespace pairfield
