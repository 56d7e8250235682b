#pragma once

#include "cable/cable_inputs.h"
#include "line/line_cross_section.h"
#include "line/line_materials.h"

namespace pairfield {

struct CableSolution;

// The cable as a transmission line: its cross-section, which depends on its geometry and
// dielectrics alone, and its materials, from the line's inputs.

// The line's cross-section of the real cable: that of two conductors in one dielectric, from
// the exact solution of its geometry. Throws ExactError where that cannot be resolved.
LineCrossSection LineCrossSectionOf(const CableSolution& solution);

// The metals and the loss tangents of the cable's dielectric regions.
LineMaterials LineMaterialsOf(const CableInputs& cable);

// Throws CommandError (a failed input) for a line input that the cable has nothing to apply to:
// the loss tangent of the negative conductor's own insulation, other than the insulation's, and a
// filler's other than 0, in a cable with one insulation round both conductors; named as `source`
// names them.
void CheckLineInputs(const CableInputs& cable, InputSource source);

// With a frequency and the exact solution's figures, the line at that frequency
// (CableSolution::line), or why there is none.
void SolveLine(CableSolution& solution);

} // namespace pairfield
