#include "exact/pair_geometry.h"

#include "exact/exact_error.h"

#include <cmath>

namespace pairfield {

void ValidateGeometry(const PairGeometry& g)
{
    if (!std::isfinite(g.radius) || !std::isfinite(g.halfSpacing) || !std::isfinite(g.sheathRadius) ||
        !std::isfinite(g.voltage) || !std::isfinite(g.permittivity))
        throw ExactError("every input must be a finite number");
    if (!(g.radius > 0))
        throw ExactError("the conductor diameter must be positive");
    if (!(g.halfSpacing > g.radius))
        throw ExactError("the conductors touch or overlap: the spacing 2d must exceed the diameter 2r");
    // R > d + r, written so that no rounding of d + r can let a touching conductor through.
    if (!(g.sheathRadius - g.halfSpacing > g.radius))
        throw ExactError("a conductor touches or crosses the sheath: R must exceed d + r");
    if (!(g.permittivity > 0))
        throw ExactError("the permittivity must be positive");
}

} // namespace pairfield
