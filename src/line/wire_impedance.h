#pragma once

#include <optional>

namespace pairfield {

// The line's algebra at a frequency runs in long double: its exponent reaches 4932 decades
// either way, so that every product and quotient of the inputs a double holds (a frequency from
// 5e-324 Hz to 1.8e308 Hz, conductivities and thicknesses as far apart) is a number with all its
// digits, and a result beyond the doubles' range is said to be only where it is.

// The skin depth delta = 1 / sqrt(pi f mu0 sigma), metre, at a frequency (Hz) in a metal of a
// conductivity (S/m).
long double SkinDepth(double frequency, double conductivity);

// A metal's internal impedance per metre, R + j omega L: its resistance (ohm/m) and its internal
// inductance (H/m) apart, each a number where omega L underflows or overflows.
struct InternalImpedance {
    long double resistance = 0.0L;
    long double inductance = 0.0L;
};

// The internal impedance per metre of an isolated round wire of a radius (metre) at a frequency,
// from the field inside it (time factor exp(j omega t)):
// Z = k / (2 pi r sigma) J0(k r) / J1(k r), k = (1 - j) / delta, written as
// Rdc (1 + z^2 q(z)), z = k r, Rdc = 1 / (sigma pi r^2) (BesselRatioExcess). As Rdc z^2 is
// -j omega mu0 / pi, that is R = Rdc + (omega mu0 / pi) Im q and L = -(mu0 / pi) Re q: the
// direct-current resistance with the internal inductance mu0 / (8 pi) (q(0) = -1/8) at low
// frequency, and, once the skin depth is small against the radius, the surface impedance
// (1 + j) / (sigma delta) spread over the perimeter 2 pi r.
InternalImpedance RoundWireImpedance(double radius, double conductivity, double frequency);

// The surface impedance (ohm, and H) of a metal sheet carrying a current on one face: of a thick
// one, (1 + j) / (sigma delta), whose reactance is omega mu0 delta / 2; of a foil of a thickness
// (metre), that of a plane sheet of it, (1 + j) / (sigma delta) coth((1 + j) t / delta), which
// tends to the sheet resistance 1 / (sigma t) and the reactance omega mu0 t / 3 of its own field
// once the foil is thin against the skin depth.
InternalImpedance SheetImpedance(double conductivity, double frequency, std::optional<double> thickness);

} // namespace pairfield
