#pragma once

#include "exact/screened_pair.h"
#include "model/field_constants.h"

namespace pairfield {

// mu0 = 1 / (eps0 c0^2), H/m, from the project's eps0 and c0, so that a homogeneous line's
// L C0 is mu0 eps0 = 1 / c0^2 exactly and its delay is that of the field's; it differs from
// 4 pi 1e-7 by about 1e-9.
inline constexpr double kVacuumPermeability = 1.0 / (static_cast<double>(VacuumPermittivity) *
                                                     ScreenedPair::kSpeedOfLight * ScreenedPair::kSpeedOfLight);

} // namespace pairfield
