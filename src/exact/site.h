#pragma once

#include "exact/complex_plane.h"

namespace pairfield {

// A point of the plane, in units of the sheath radius, as an offset from a centre: conductor 0's,
// conductor 1's, or the sheath's (the origin). Points on or near a conductor are given from its
// centre, so that a thin conductor far from the origin keeps its digits.
struct Site {
    int home = 2; // 0, 1: the conductors; 2: the origin
    Complex offset;
};

} // namespace pairfield
