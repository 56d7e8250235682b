#pragma once

namespace pairfield {

// A screened symmetric pair in SI units: conductors of radius r centred at (-d, 0) and (+d, 0),
// the one at -d at potential +U/2 and the other at -U/2, inside an earthed sheath of radius R
// centred at the origin, filled with one insulation of relative permittivity er.
struct PairGeometry {
    double radius = 0.0;       // r, metre
    double halfSpacing = 0.0;  // d, metre
    double sheathRadius = 0.0; // R, metre
    double voltage = 0.0;      // U, volt
    double permittivity = 0.0; // er
};

} // namespace pairfield
