#pragma once

#include "line/line_matrix.h"

#include <array>
#include <vector>

namespace pairfield {

// What the electrostatics of a cross-section gives its transmission line, per metre, whatever
// the frequency: computed once for a sweep.
//
// The surface factors are the integrals P_jk = loop integral of s_j s_k dl over one metal
// surface, 1/m, where s_j is the surface charge density of the solution in vacuum with a unit
// charge on conductor j and none on the other (the sheath carrying the opposite charge). Once the
// skin depth is small against every radius and the sheath's thickness, the currents of the line
// flow on the surfaces with these distributions (the magnetic field outside perfect conductors is
// that of the electrostatic problem in vacuum, turned through a right angle), and a surface of
// surface resistance Rs dissipates Rs |K|^2 per unit area: the resistance matrix is
// R_jk = Rs_c (P1_jk + P2_jk) + Rs_s Ps_jk.
struct LineCrossSection {
    LineMatrix<double> capacitance;       // the Maxwell matrix with the dielectrics, F/m
    LineMatrix<double> vacuumCapacitance; // the same in vacuum, F/m
    // The parts of `capacitance` whose field energy lies in each dielectric region: G is
    // omega times their sum weighted by each region's loss tangent.
    std::vector<LineMatrix<double>> regionCapacitance;
    std::array<LineMatrix<double>, 2> conductorSurface; // P1, P2 over each conductor, 1/m
    LineMatrix<double> sheathSurface;                   // Ps over the sheath's inner face, 1/m
    std::array<double, 2> conductorRadius{};            // metre
};

} // namespace pairfield
