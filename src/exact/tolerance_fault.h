#pragma once

#include "exact/surface_field.h"

namespace pairfield {

// What keeps a set of geometries within manufacturing tolerances from being solved, when its
// nominal geometry is sound, as a value: what, and the numbers involved (metre).
struct ToleranceFault {
    enum class Kind {
        NotValid, // a tolerance that is not finite, or negative
        // The `diameterTolerance` lets the thinner conductor's nominal `diameter` vanish.
        DiameterVanishes,
        // The conductors can touch: their centres, `distance` apart, can each move by `offset`, and
        // their radii add up to as much as `reach`.
        ConductorsCanTouch,
        // `conductor` can touch the sheath: it can `reach` that far from the sheath's centre, and
        // the sheath's radius is `sheathRadius`.
        ConductorCanTouchSheath,
        // With insulations of their own, `conductor` at its largest `diameter` can fill its
        // insulation, whose outer diameter is `insulationDiameter`.
        ConductorCanFillInsulation,
    };
    Kind kind = Kind::NotValid;
    Conductor conductor = Conductor::Positive;
    double offset = 0.0;            // the offset tolerance
    double diameterTolerance = 0.0; // the diameter tolerance
    double diameter = 0.0;
    double distance = 0.0;
    double reach = 0.0;
    double sheathRadius = 0.0;
    double insulationDiameter = 0.0;
};

} // namespace pairfield
