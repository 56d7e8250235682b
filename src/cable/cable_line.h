#pragma once

#include "cable/cable_inputs.h"
#include "line/line_cross_section.h"
#include "line/line_fault.h"
#include "line/line_materials.h"
#include "line/transmission_line.h"

#include <optional>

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

// The cable's line at any frequency: what of it does not depend on the frequency, its
// cross-section from the exact solution (a second fit and the surface integrals) and its
// materials, built once; or why there is none.
class CableLine {
public:
    // The line of a cable whose exact solution has figures; none for one without.
    explicit CableLine(const CableSolution& solution);

    // With a frequency and the exact solution's figures, the line at that frequency
    // (CableSolution::line), or why there is none. The solution is that of this line's cable,
    // or of one whose inputs differ from them in the frequency alone.
    void SolveAt(CableSolution& solution) const;

private:
    std::optional<TransmissionLine> line_;
    bool unresolved_ = false;        // the cross-section could not be resolved
    std::optional<LineFault> fault_; // materials the line refuses
};

// The same for a cable solved at one frequency, or at none.
void SolveLine(CableSolution& solution);

} // namespace pairfield
