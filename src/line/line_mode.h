#pragma once

#include "line/line_matrix.h"

#include <complex>

namespace pairfield {

// How a mode drives the two conductors, per unit of its current: the differential mode +I and -I
// (the sheath carries no net current), the common mode I/2 in each (returning in the sheath).
// Its voltage is the one that carries the power with that current, a^T V: the potential
// difference U1 - U2 of the differential mode and the mean potential of the common mode. So the
// series impedance of a mode is a^T Z a and its shunt admittance 1 / (a^T Y^-1 a), and its
// capacitance is that of charges in the same proportion as the currents: the working capacitance
// 1 / (S11 - 2 S12 + S22), S = C^-1, whichever conductor is called positive, and
// 4 / (S11 + 2 S12 + S22). For a symmetric pair the latter is the sum of the partial capacitances
// to the sheath, c11 + c12 + c21 + c22.
struct ModeCurrents {
    double first = 0.0;
    double second = 0.0;
};

inline constexpr ModeCurrents kDifferentialMode{1.0, -1.0};
inline constexpr ModeCurrents kCommonMode{0.5, 0.5};

// The series impedance per metre split by where it lies, each part R + j omega L as its
// resistance and inductance (ohm/m, H/m): the conductors' and the sheath's internal impedances
// and the external inductance; and the shunt admittance per metre, omega (D + j C), as the
// capacitances C and D = sum over the regions of tan(delta) C^(region) (F/m). Long double, as
// the line's algebra at a frequency (wire_impedance.h): apart from omega, each is a number at
// every frequency a double holds.
struct LineImmittances {
    LineMatrix<long double> conductorResistance;
    LineMatrix<long double> conductorInductance;
    LineMatrix<long double> sheathResistance;
    LineMatrix<long double> sheathInductance;
    LineMatrix<long double> externalInductance;
    LineMatrix<long double> capacitance;
    LineMatrix<long double> dielectricLoss;
};

// A mode of the line at one frequency, per metre.
struct LineMode {
    double resistance = 0.0;          // R, ohm/m
    double conductorResistance = 0.0; // the conductors' part of R
    double sheathResistance = 0.0;    // the sheath's part of R
    double inductance = 0.0;          // L, H/m: external and internal
    double conductance = 0.0;         // G, S/m
    double capacitance = 0.0;         // C, F/m
    std::complex<double> impedance;   // Z0 = sqrt((R + j omega L) / (G + j omega C)), ohm
    // alpha = Re(gamma), gamma = sqrt((R + j omega L)(G + j omega C)), neper/m, and its parts.
    double attenuation = 0.0;
    double conductorAttenuation = 0.0;
    double sheathAttenuation = 0.0;
    double dielectricAttenuation = 0.0;
    double phaseVelocity = 0.0; // omega / beta, beta = Im(gamma), m/s
    double delay = 0.0;         // 1 / phaseVelocity, s/m
};

// The mode's parameters at the angular frequency omega. A travelling wave carries the power
// P = |I|^2 Re(Z0) / 2 and loses R |I|^2 / 2 + G |V|^2 / 2 per metre, so that
// alpha = (R + G |Z0|^2) / (2 Re Z0) exactly: its parts are those of R (conductors, sheath) and of
// G (the dielectric), and they add up to alpha.
// Results beyond the doubles' range are infinite, the others rounded once from long double.
LineMode ModeOf(const LineImmittances& line, long double omega, ModeCurrents currents);

// 20 log10(e) dB per neper, and 100 m: alpha in dB/100 m.
double DecibelsPerHundredMetres(double nepersPerMetre);

} // namespace pairfield
