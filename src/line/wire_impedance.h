#pragma once

#include <complex>
#include <optional>

namespace pairfield {

// The skin depth delta = 1 / sqrt(pi f mu0 sigma), metre, at a frequency (Hz) in a metal of a
// conductivity (S/m).
double SkinDepth(double frequency, double conductivity);

// The internal impedance per metre (ohm/m) of an isolated round wire of a radius (metre) at a
// frequency, from the field inside it (time factor exp(j omega t)):
// Z = k / (2 pi r sigma) J0(k r) / J1(k r), k = (1 - j) / delta. It tends to the direct-current
// resistance 1 / (sigma pi r^2) with the internal inductance mu0 / (8 pi), and, once the skin
// depth is small against the radius, to the surface impedance (1 + j) / (sigma delta) spread over
// the perimeter 2 pi r.
std::complex<double> RoundWireImpedance(double radius, double conductivity, double frequency);

// The surface impedance (ohm) of a metal sheet carrying a current on one face: of a thick one,
// (1 + j) / (sigma delta); of a foil of a thickness (metre), that of a plane sheet of it,
// (1 + j) / (sigma delta) coth((1 + j) t / delta), which tends to the sheet resistance 1 / (sigma t)
// once the foil is thin against the skin depth.
std::complex<double> SheetImpedance(double conductivity, double frequency, std::optional<double> thickness);

} // namespace pairfield
