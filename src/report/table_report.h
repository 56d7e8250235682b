#pragma once

#include "report/number_style.h"

#include "cable/cable_solution.h"
#include "cable/study_options.h"

#include <string>
#include <vector>

namespace pairfield {

// The table for one cable, in the user's language: the inputs as typed; what the window shows
// (its three texts, or its error with why); the model and the exact solution side by side
// with the model's error; where the exact field is strongest on the conductors and on the
// sheath, with a plain warning when the most stressed point is not point 1; or why the exact
// solution failed; with --tolerance the worst case over the tolerances, with --strength what
// the insulation allows. Numbers are written with the style the inputs were typed with.
std::string FormatTable(const CableTexts& texts, const CableSolution& solution, const StudyOptions& options,
                        const NumberStyle& style);

// The cable as a transmission line, for the same cable at one frequency or more (its texts and
// solution at each, in order): its metals and loss tangents as typed, then a column a frequency
// with the skin depth and each mode's R, L, G, C, characteristic impedance, attenuation with its
// parts and delay, in an engineer's units, to six digits; a dash where the line has no result.
std::string FormatLineTable(const std::vector<CableTexts>& texts, const std::vector<CableSolution>& solutions,
                            const NumberStyle& style);

} // namespace pairfield
