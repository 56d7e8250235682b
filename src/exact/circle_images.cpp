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
    const double distance = std::abs(between);
    const double gap = (distance - a.radius) - b.radius;
    const double discriminant = gap * (gap + 2 * a.radius) * (gap + 2 * b.radius) * (gap + 2 * (a.radius + b.radius));
    const double s = a.radius * a.radius + (distance - b.radius) * (distance + b.radius);
    return SmallerRoot(between / distance, distance, a.radius, s, discriminant);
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
