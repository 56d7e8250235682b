#pragma once

#include "report/number_style.h"

#include "cable/cable_solution.h"
#include "cable/study_options.h"

#include <string>

namespace pairfield {

// The table for one cable, in the user's language: the inputs as typed; what the window shows
// (its three texts, or its error with why); the model and the exact solution side by side
// with the model's error; where the exact field is strongest on the conductors and on the
// sheath, with a plain warning when the most stressed point is not point 1; or why the exact
// solution failed; with --tolerance the worst case over the tolerances, with --strength what
// the insulation allows. Numbers are written with the style the inputs were typed with.
std::string FormatTable(const CableTexts& texts, const CableSolution& solution, const StudyOptions& options,
                        const NumberStyle& style);

} // namespace pairfield
