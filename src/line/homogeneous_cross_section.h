#pragma once

#include "exact/two_conductor_geometry.h"
#include "line/line_cross_section.h"

namespace pairfield {

// The line's cross-section for two round conductors in a round sheath filled with one
// dielectric: the capacitances from the exact solution (C0 = C / er, one region), the surface
// factors by integrating the products of its unit-charge densities round each boundary. Throws
// ExactError for a geometry the exact solution refuses.
LineCrossSection HomogeneousCrossSection(const TwoConductorGeometry& geometry);

} // namespace pairfield
