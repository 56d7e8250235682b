#pragma once

namespace pairfield {

// The field at a point, V/m.
struct FieldVector {
    double x = 0.0;
    double y = 0.0;
};

// The potential (V) and the field at a point, evaluated together: both come from the same
// complex potential, its value and its derivative.
struct PointField {
    double potential = 0.0;
    FieldVector field;
};

// A point of a boundary: its angle (radian), its coordinates (metre) and |E| there (V/m).
struct SurfacePoint {
    double angle = 0.0;
    double x = 0.0;
    double y = 0.0;
    double field = 0.0;
};

// The conductor at +U/2 in the differential mode (nominally at (-d, 0)), and the one at -U/2.
enum class Conductor { Positive, Negative };

} // namespace pairfield
