#pragma once

#include "exact/complex_plane.h"

namespace pairfield {

// Circles in the complex plane, in units of the sheath radius: the sheath is the unit circle.
struct Circle {
    Complex centre;
    double radius = 0.0;
};

// The limit point inside circle a of the pair (a, b), as its offset from a's centre: the point
// that is its own image through both circles (Kelvin inversion in a, then in b), where the
// images of a charge between two circles gather and where the field of two circles alone
// (bipolar coordinates) has its line charge. On the line through both centres, its offset t
// solves D t^2 - (ra^2 + D^2 - rb^2) t + D ra^2 = 0 with D the distance of the centres.
// The discriminant is written as the product of the four gaps ra + rb - D, ..., so that a tight
// pair keeps its digits; the root is taken in the form that does not cancel.
Complex LimitPointBesideConductor(const Circle& a, const Circle& b);
// The same with the sheath for b: the unit circle, which encloses a.
Complex LimitPointBesideSheath(const Circle& a);

// Kelvin inversion of a point in a circle, z -> c + r^2 / conj(z - c), given the point's offset
// from that circle's centre; the result is again an offset from it.
inline Complex InvertOffset(double radius, Complex offset)
{
    return radius * radius / std::conj(offset);
}

} // namespace pairfield
