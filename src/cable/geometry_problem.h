#pragma once

#include "cable/cable_inputs.h"
#include "cable/study_options.h"

#include <optional>
#include <string>

namespace pairfield {

// What is wrong with a cable's geometry, in words about the geometry and with its numbers
// (mm) in the given separator, in the user's language: a size that is not positive,
// conductors that touch or overlap, a conductor that touches or crosses the sheath. Nothing
// for a cable the exact solution can take.
std::optional<std::string> GeometryProblem(const CableInputs& cable, const std::string& separator);

// What keeps a cable's tolerances from being solved, in words with the numbers: a diameter
// tolerance that lets a diameter vanish, offsets that let the conductors touch each other or
// the sheath. Nothing when every cable within them is one the exact solution can take.
std::optional<std::string> ToleranceProblem(const CableInputs& cable, const StudyOptions::Tolerance& tolerance,
                                            const std::string& separator);

// Why the window's model failed on a geometry with no such problem, in words: a result beyond
// the range of double-precision numbers, or proportions that the model loses to rounding.
std::string ModelFailureReason(const CableInputs& cable, bool overflow, const std::string& separator);

// Why the exact solution could not resolve a geometry with no such problem, in words: a gap
// too narrow against the thinner conductor, or sizes too far apart.
std::string ExactFailureReason(const CableInputs& cable, const std::string& separator);

} // namespace pairfield
