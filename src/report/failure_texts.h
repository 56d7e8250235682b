#pragma once

#include "report/number_style.h"

#include "cable/cable_solution.h"
#include "exact/geometry_fault.h"
#include "exact/tolerance_fault.h"
#include "line/line_fault.h"

#include <string>

namespace pairfield {

// Why a part of a cable's solution has no result, in the user's language, with the numbers
// (lengths in mm) in the given decimal style.

// What is wrong with a geometry; a symmetric pair's in its own symbols (2r, 2d, R).
std::string GeometryFaultText(const GeometryFault& fault, bool symmetric, const NumberStyle& style);

// What keeps a cable's tolerances from being solved.
std::string ToleranceFaultText(const ToleranceFault& fault, const NumberStyle& style);

// What is wrong with a cable whose conductors have insulations of their own, naming the input to
// change; the bare conductors' faults as GeometryFaultText words them.
std::string InsulationFaultText(const InsulationFault& fault, bool symmetric, const NumberStyle& style);

// Why the window's model failed: what is wrong with the nominal pair it solves, a result beyond
// the range of double-precision numbers, or proportions that the model loses to rounding.
std::string ModelFailureText(const CableSolution& solution, const NumberStyle& style);

// Why the exact solution of the real cable failed: what is wrong with its geometry, or a gap too
// narrow or sizes too far apart to resolve; or, where there are figures but no solution for the
// field anywhere, that its fields in V/m lie beyond the range of double-precision numbers.
std::string ExactFailureText(const CableSolution& solution, const NumberStyle& style);

// Why there is no worst case over the tolerances.
std::string WorstCaseFailureText(const CableSolution& solution, const NumberStyle& style);

// What the line refuses of the cable's materials or frequency, naming the input and its value.
std::string LineFaultText(const LineFault& fault, const NumberStyle& style);

// Why there is no line at the cable's frequency where the exact solution has figures: its
// surface currents could not be resolved, or a value is too small for the line; empty otherwise.
std::string LineFailureText(const CableSolution& solution, const NumberStyle& style);

// Why a part failed, in words that say which part and why; empty when every part gave results.
std::string FailureText(const CableSolution& solution, const NumberStyle& style);

} // namespace pairfield
