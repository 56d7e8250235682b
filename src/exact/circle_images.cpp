#include "exact/circle_images.h"

#include <cmath>

namespace pairfield {

namespace {

// The root of D t^2 - s t + D ra^2 = 0 nearer zero, along the unit direction towards b.
Complex SmallerRoot(Complex direction, double distance, double radius, double s, double discriminant)
{
    const double t = 2 * distance * radius * radius / (s + std::copysign(std::sqrt(discriminant), s));
    return t * direction;
}

} // namespace

Complex LimitPointBesideConductor(const Circle& a, const Circle& b)
{
    const Complex between = b.centre - a.centre;
    // In units of a power of two near the distance, which changes no digit, so that the product
    // of four gaps neither underflows nor overflows however small or large the circles are.
    const int exponent = std::ilogb(std::abs(between));
    const double distance = std::ldexp(std::abs(between), -exponent);
    const double ra = std::ldexp(a.radius, -exponent), rb = std::ldexp(b.radius, -exponent);
    const double gap = (distance - ra) - rb;
    const double discriminant = gap * (gap + 2 * ra) * (gap + 2 * rb) * (gap + 2 * (ra + rb));
    const double s = ra * ra + (distance - rb) * (distance + rb);
    return std::ldexp(1.0, exponent) * SmallerRoot(between / std::abs(between), distance, ra, s, discriminant);
}

Complex LimitPointBesideSheath(const Circle& a)
{
    const double distance = std::abs(a.centre);
    if (distance == 0)
        return 0.0; // concentric: the charge stays at the centre
    const double gap = (1 - distance) - a.radius;
    const double discriminant = gap * (gap + 2 * a.radius) * (1 + distance - a.radius) * (1 + distance + a.radius);
    const double s = a.radius * a.radius - (1 - distance) * (1 + distance);
    return SmallerRoot(-a.centre / distance, distance, a.radius, s, discriminant);
}

} // namespace pairfield
