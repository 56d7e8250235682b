#include "exact/pair_annulus.h"
#include "exact/complex_plane.h"

#include <cmath>

namespace pairfield {

namespace {

// arccosh(1 + y), which keeps the digits of a small y.
double Arccosh1p(double y)
{
    return std::log1p(y + std::sqrt(y * (y + 2)));
}

// log(1 / mu) of two circles outside each other, whose cosh is (D^2 - a^2 - b^2) / (2 a b) with
// D the distance of their centres, and of a circle inside the unit circle, (a^2 + 1 - D^2) / (2 a):
// both written from the gap, which a tight pair would otherwise lose.
double WidthBetween(const Circle& a, const Circle& b)
{
    const double distance = std::abs(a.centre - b.centre);
    const double gap = (distance - a.radius) - b.radius;
    return Arccosh1p(gap * (distance + a.radius + b.radius) / (2 * a.radius * b.radius));
}

double WidthToSheath(const Circle& a)
{
    const double distance = std::abs(a.centre);
    const double gap = (1 - distance) - a.radius;
    return Arccosh1p(gap * (1 + distance - a.radius) / (2 * a.radius));
}

// 1 - |c + o|^2 from the gap of c to the unit circle.
double OneMinusNorm(Complex c, Complex o)
{
    const double distance = std::abs(c);
    return (1 - distance) * (1 + distance) - 2 * (std::conj(c) * o).real() - std::norm(o);
}

} // namespace

PairAnnulus::PairAnnulus(const Circle& first, const Circle& second) : circle_{first, second}
{
    const double widths[3] = {WidthBetween(first, second), WidthToSheath(first), WidthToSheath(second)};
    int pair = 0;
    for (int k = 1; k < 3; ++k)
        if (widths[k] < widths[pair])
            pair = k;
    width_ = widths[pair];

    Complex d;
    double radius;
    if (pair == 0) {
        // The two conductors; the sheath is the third boundary.
        outer_ = 0;
        inner_ = 1;
        third_ = 2;
        a_ = LimitPointBesideConductor(circle_[1], circle_[0]);
        b_ = LimitPointBesideConductor(circle_[0], circle_[1]);
        const Complex between = circle_[1].centre - circle_[0].centre;
        const Complex far = -circle_[0].radius * between / std::abs(between); // on the outer conductor
        scale_ = std::abs(far - b_) / std::abs(far - between - a_);
        // w = lambda + K / (z - b) with K = lambda (b - a) takes the unit circle to the circle of
        // centre lambda - K conj(b) / Delta and radius |K| / |Delta|, Delta = |b|^2 - 1 < 0.
        const Complex b = circle_[0].centre + b_;
        const Complex k = scale_ * ((b_ - a_) - between);
        const double delta = -OneMinusNorm(circle_[0].centre, b_);
        fromPole_ = -k * std::conj(b) / delta;
        d = scale_ + fromPole_;
        radius = std::abs(k) / -delta;
    } else {
        // A conductor and the sheath; the other conductor is the third boundary. The map is then
        // the turn of the unit disc that takes a to 0, w = (z - a) / (1 - conj(a) z).
        inner_ = pair - 1;
        outer_ = 2;
        third_ = 1 - inner_;
        a_ = LimitPointBesideSheath(circle_[inner_]);
        const Complex a = circle_[inner_].centre + a_;
        oneMinusA2_ = OneMinusNorm(circle_[inner_].centre, a_);
        // D's centre is the image of the point symmetric to the pole 1 / conj(a) in the third
        // circle: c + r^2 / conj(1 / conj(a) - c) = c + r^2 a / (1 - a conj(c)).
        const Circle& t = circle_[third_];
        mirror_ = t.radius * t.radius * a / (1.0 - a * std::conj(t.centre));
        mirrorDenominator_ = 1.0 - std::conj(a) * (t.centre + mirror_);
        d = Raw({third_, mirror_});
        radius = t.radius * oneMinusA2_ / (std::norm(1.0 - std::conj(a) * t.centre) - std::norm(t.radius * a));
    }
    turn_ = std::conj(d) / std::abs(d);
    disc_ = {std::abs(d), radius};
}

Complex PairAnnulus::Difference(Site site, int home, Complex offset) const
{
    if (site.home == home)
        return site.offset - offset;
    return (Centre(site.home) - Centre(home)) + (site.offset - offset);
}

Complex PairAnnulus::ImageDenominator(Site site, int home, Complex offset) const
{
    // 1 - conj(c + o)(c + s) = (1 - |c|^2) - conj(c) s - conj(o) (c + s) when both are from c.
    if (site.home == home && home != 2) {
        const Complex c = circle_[home].centre;
        const double distance = std::abs(c);
        return (1 - distance) * (1 + distance) - std::conj(c) * site.offset - std::conj(offset) * (c + site.offset);
    }
    return 1.0 - std::conj(Centre(home) + offset) * (Centre(site.home) + site.offset);
}

Complex PairAnnulus::Raw(Site site) const
{
    if (SheathPair())
        return Difference(site, inner_, a_) / ImageDenominator(site, inner_, a_);
    return scale_ * Difference(site, inner_, a_) / Difference(site, outer_, b_);
}

AnnulusPoint PairAnnulus::Map(Site site) const
{
    const Complex w = turn_ * Raw(site);
    if (site.home != third_)
        return {w, w - disc_.centre};
    // From the third boundary's centre, w - d as a product, without the difference of two
    // nearly equal numbers that a point close to a small D would otherwise be.
    if (SheathPair()) {
        const Complex toMirror = site.offset - mirror_;
        return {w, turn_ * oneMinusA2_ * toMirror / (ImageDenominator(site, inner_, a_) * mirrorDenominator_)};
    }
    // w - d = -K (1 - conj(b) z) / ((z - b) Delta).
    const Complex between = circle_[1].centre - circle_[0].centre;
    const Complex k = scale_ * ((b_ - a_) - between);
    const double delta = -OneMinusNorm(circle_[0].centre, b_);
    return {w, -turn_ * k * ImageDenominator(site, outer_, b_) / (Difference(site, outer_, b_) * delta)};
}

Complex PairAnnulus::Derivative(Site site) const
{
    if (SheathPair()) {
        const Complex m = ImageDenominator(site, inner_, a_);
        return turn_ * oneMinusA2_ / (m * m);
    }
    const Complex m = Difference(site, outer_, b_);
    const Complex aMinusB = (circle_[1].centre - circle_[0].centre) + (a_ - b_);
    return turn_ * scale_ * aMinusB / (m * m);
}

Complex PairAnnulus::Inverse(Complex w) const
{
    const Complex v = std::conj(turn_) * w;
    const Complex a = circle_[inner_].centre + a_;
    if (SheathPair())
        return (v + a) / (1.0 + std::conj(a) * v);
    const Complex b = circle_[0].centre + b_;
    return (b * v - scale_ * a) / (v - scale_);
}

double PairAnnulus::Stretch(const AnnulusPoint& point) const
{
    // The derivative written in w: (1 + conj(a) v)^2 / (1 - |a|^2), or -(v - lambda)^2 / (lambda (b - a))
    // with v - lambda from D's centre, which is close to lambda when the sheath is far.
    if (SheathPair()) {
        const Complex a = circle_[inner_].centre + a_;
        return std::norm(1.0 + std::conj(a) * (std::conj(turn_) * point.w)) / oneMinusA2_;
    }
    const Complex bMinusA = (b_ - a_) - (circle_[1].centre - circle_[0].centre);
    return std::norm(std::conj(turn_) * point.fromDisc + fromPole_) / (scale_ * std::abs(bMinusA));
}

} // namespace pairfield
