#pragma once

#include "line/line_cross_section.h"
#include "line/line_materials.h"
#include "line/line_mode.h"

namespace pairfield {

// The line at one frequency, per metre.
struct LineParameters {
    double frequency = 0.0;       // Hz
    double skinDepth = 0.0;       // of the conductors, metre
    double sheathSkinDepth = 0.0; // metre
    LineImmittances matrices;
    LineMode differential;
    LineMode common;
};

// A cross-section and its materials as a transmission line at any frequency.
//
// Series: Z = Zc + Zs + j omega L with the external inductance L = mu0 eps0 C0^-1 (the field
// outside perfect conductors; C0 in vacuum). The sheath's internal impedance is its surface
// impedance Zsheet (thick, or a foil's) over the surface factors, Zs = Zsheet Ps: exact as long as
// the skin depth is small against the sheath's radius and the currents keep the distribution of
// the perfect screen. Each conductor's is that of an isolated round wire, Zw (Bessel functions),
// with the proximity of the others added as the surface factors give it at high frequency:
// Zc_i = Rdc_i E_i + (Zw_i - Rdc_i) 2 pi r_i P_i, where E_i has a single 1 at (i, i). Isolated, or
// at direct current, 2 pi r_i P_i is E_i and this is Zw_i; at high frequency it tends to
// Rs (1 + j) P_i, the exact limit with proximity; between them it is an approximation
// (docs/line.md).
//
// Shunt: Y = sum over the regions of omega (tan(delta) + j) C^(region).
//
// At a frequency it computes in long double (wire_impedance.h), each result rounded once to a
// double: a number wherever the line's value is one, an infinity where it lies beyond the
// doubles' range.
class TransmissionLine {
public:
    // Throws LineError for a conductivity or a thickness that is not a positive number. Expects
    // a loss tangent for each of the cross-section's regions, each a number at least 0.
    TransmissionLine(LineCrossSection crossSection, LineMaterials materials);

    const LineCrossSection& CrossSection() const { return section_; }
    const LineMaterials& Materials() const { return materials_; }

    // Throws LineError for a frequency that is not a positive number.
    LineParameters At(double frequency) const;

private:
    LineCrossSection section_;
    LineMaterials materials_;
    LineMatrix<double> externalInductance_;
    LineMatrix<long double> dielectricLoss_; // sum of tan(delta) C^(region)
};

} // namespace pairfield
