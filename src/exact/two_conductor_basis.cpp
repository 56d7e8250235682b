#include "exact/two_conductor_basis.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

using Complex = std::complex<double>;

// Above this depth (offset / radius) a limit point lies so close to the surface that the
// multipoles about the centre alone would converge too slowly: the gap gets its own family.
constexpr double kTightGap = 0.6;

// Products and quotients written out: the library's complex operators check for infinities
// and NaN on every call, which the hot loops here cannot afford and never need.
inline Complex Mul(Complex a, Complex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline double Norm(Complex a)
{
    return a.real() * a.real() + a.imag() * a.imag();
}

inline Complex Inverse(Complex a)
{
    const double n = Norm(a);
    return {a.real() / n, -a.imag() / n};
}

} // namespace

TwoConductorBasis::TwoConductorBasis(const Circle& first, const Circle& second, std::size_t multipoles)
    : circle_{first, second}, multipoles_(multipoles)
{
    for (int k = 0; k < 2; ++k) {
        const double distance = std::abs(circle_[k].centre);
        insideSheath_[k] = (1 - distance) * (1 + distance);
    }
    Complex beside[2], besideSheath[2];
    for (int k = 0; k < 2; ++k) {
        beside[k] = LimitPointBesideConductor(circle_[k], circle_[1 - k]);
        besideSheath[k] = LimitPointBesideSheath(circle_[k]);
    }
    for (int k = 0; k < 2; ++k)
        charges_.push_back({k, beside[k]});
    for (int k = 0; k < 2; ++k) {
        const int j = 1 - k;
        const Circle& own = circle_[k];
        const Complex between = circle_[j].centre - own.centre;
        charges_.push_back({k, besideSheath[k]});
        // The other conductor's sheath point seen through this one.
        charges_.push_back({k, InvertOffset(own.radius, between + besideSheath[j])});
        // The other conductor's point beside this one, seen through the sheath and then this one:
        // 1 / conj(p) - c = (1 - conj(c) p) / conj(p), inverted.
        const Complex p = circle_[j].centre + beside[j];
        charges_.push_back({k, own.radius * own.radius * p / (1.0 - std::conj(own.centre) * p)});
    }

    for (int k = 0; k < 2; ++k) {
        const Circle& own = circle_[k];
        const int j = 1 - k;
        families_.push_back({k, true, 0.0, k, 0.0, own.radius, multipoles});
        // rho makes |rho (z - A) / (z - P)| one on the conductor; it is measured on the far side.
        const Complex far = -own.radius * (circle_[j].centre - own.centre) / std::abs(circle_[j].centre - own.centre);
        if (std::abs(beside[k]) > kTightGap * own.radius) {
            const Complex antipole = beside[j];
            const double rho = std::abs(far - beside[k]) / std::abs(own.centre + far - circle_[j].centre - antipole);
            families_.push_back({k, false, beside[k], j, antipole, rho, multipoles});
        }
        if (std::abs(besideSheath[k]) > kTightGap * own.radius) {
            // The partner is the limit point's image in the sheath, 1 / conj(P).
            const Complex pole = own.centre + besideSheath[k];
            const Complex antipole = 1.0 / std::conj(pole);
            const Complex opposite = -own.radius * besideSheath[k] / std::abs(besideSheath[k]);
            const double rho = std::abs(opposite - besideSheath[k]) / std::abs(own.centre + opposite - antipole);
            families_.push_back({k, false, besideSheath[k], 2, antipole, rho, multipoles});
        }
    }
    size_ = charges_.size();
    for (const Family& family : families_)
        size_ += 2 * family.terms;
}

Complex TwoConductorBasis::Difference(Site site, int home, Complex offset) const
{
    if (site.home == home)
        return site.offset - offset;
    return (Centre(site.home) - Centre(home)) + (site.offset - offset);
}

Complex TwoConductorBasis::ImageDenominator(Site site, int home, Complex offset) const
{
    // 1 - conj(c + o)(c + s) = (1 - |c|^2) - conj(c) s - conj(o) c - conj(o) s when both are from c.
    if (site.home == home && home != 2) {
        const Complex c = circle_[home].centre;
        return insideSheath_[home] - std::conj(c) * site.offset - std::conj(offset) * (c + site.offset);
    }
    return 1.0 - std::conj(Centre(home) + offset) * (Centre(site.home) + site.offset);
}

std::vector<Complex> TwoConductorBasis::SurfacePoints(int k, double density, double shift) const
{
    const Circle& own = circle_[k];
    std::vector<Complex> points;
    const auto even = [&](std::size_t terms, double extra) {
        return static_cast<std::size_t>(std::ceil(density * (2.5 * static_cast<double>(terms) + extra)));
    };
    const std::size_t count = even(multipoles_, 6);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(std::polar(own.radius, 2 * std::numbers::pi * (static_cast<double>(i) + shift) /
                                                    static_cast<double>(count)));
    for (const Family& family : families_) {
        if (family.conductor != k || family.centred)
            continue;
        // t = rho (z - A) / (z - P) on the unit circle: z - c = (t P - rho (A - c)) / (t - rho).
        const Complex antipole = AntipoleFromCentre(family);
        const std::size_t n = even(family.terms, 4);
        for (std::size_t i = 0; i < n; ++i) {
            const Complex t = std::polar(1.0, 2 * std::numbers::pi * (static_cast<double>(i) + shift) /
                                                  static_cast<double>(n));
            const Complex offset = (t * family.pole - family.scale * antipole) / (t - family.scale);
            points.push_back(own.radius * offset / std::abs(offset));
        }
    }
    return points;
}

Complex TwoConductorBasis::AntipoleFromCentre(const Family& family) const
{
    const Complex c = circle_[family.conductor].centre;
    return family.antipoleHome == 2 ? family.antipole - c : Centre(family.antipoleHome) - c + family.antipole;
}

const TwoConductorBasis::Family* TwoConductorBasis::TightestFamily(int k) const
{
    const Family* tightest = nullptr;
    for (const Family& family : families_)
        if (family.conductor == k && !family.centred && (!tightest || std::abs(family.pole) > std::abs(tightest->pole)))
            tightest = &family;
    return tightest;
}

std::vector<TwoConductorBasis::QuadraturePoint> TwoConductorBasis::Quadrature(int k, std::size_t count) const
{
    const double radius = circle_[k].radius;
    const double step = 2 * std::numbers::pi / static_cast<double>(count);
    std::vector<QuadraturePoint> points;
    const Family* family = TightestFamily(k);
    for (std::size_t i = 0; i < count; ++i) {
        const double phi = step * (static_cast<double>(i) + 0.25);
        if (!family) {
            points.push_back({std::polar(radius, phi), radius * step});
            continue;
        }
        // z - c = (t P - rho (A - c)) / (t - rho), |dz / dphi| = rho |A - P| / |t - rho|^2.
        const Complex t = std::polar(1.0, phi);
        const Complex antipole = AntipoleFromCentre(*family);
        const Complex offset = (t * family->pole - family->scale * antipole) / (t - family->scale);
        const double speed = family->scale * std::abs(antipole - family->pole) / Norm(t - family->scale);
        points.push_back({radius * offset / std::abs(offset), speed * step});
    }
    return points;
}

template <bool WithPotential, class Sink>
void TwoConductorBasis::Visit(Site site, Sink&& sink) const
{
    // The line charge -ln(z - p) + ln(1 - conj(p) z), zero on the unit circle.
    const auto charge = [&](const ChargePoint& point, double& potential, Complex& derivative) {
        const Complex a = Difference(site, point.conductor, point.offset);
        const Complex c = ImageDenominator(site, point.conductor, point.offset);
        if constexpr (WithPotential)
            potential = 0.5 * std::log(Norm(c) / Norm(a));
        const Complex p = std::conj(Centre(point.conductor) + point.offset);
        derivative = -(Inverse(a) + Mul(p, Inverse(c)));
    };
    double first[2] = {0.0, 0.0};
    Complex firstSlope[2];
    for (int k = 0; k < 2; ++k) {
        charge(charges_[k], first[k], firstSlope[k]);
        sink(static_cast<std::size_t>(k), first[k], firstSlope[k]);
    }
    std::size_t column = 2;
    for (std::size_t i = 2; i < charges_.size(); ++i, ++column) {
        double potential = 0.0;
        Complex derivative;
        charge(charges_[i], potential, derivative);
        const int k = charges_[i].conductor;
        sink(column, potential - first[k], derivative - firstSlope[k]);
    }

    const Complex z = Centre(site.home) + site.offset;
    for (const Family& family : families_) {
        const int k = family.conductor;
        const Complex c = circle_[k].centre;
        // t and its image s = conj(t)(1 / z), with their derivatives.
        Complex t, s, dt, ds;
        if (family.centred) {
            const Complex u = Inverse(Difference(site, k, 0.0));
            const Complex v = Inverse(ImageDenominator(site, k, 0.0));
            t = family.scale * u;
            dt = -family.scale * Mul(u, u);
            s = family.scale * Mul(z, v);
            ds = family.scale * Mul(v, v);
        } else if (family.antipoleHome == 2) {
            // A = 1 / conj(P): t = -rho (1 - conj(P) z) / (conj(P) (z - P)), s = -rho (z - P) / (P (1 - conj(P) z)),
            // written from z - P and 1 - conj(P) z, which keep their digits near the sheath.
            const Complex pole = c + family.pole;
            const Complex a = Difference(site, k, family.pole);
            const Complex b = ImageDenominator(site, k, family.pole);
            const Complex ia = Inverse(a), ib = Inverse(b);
            const Complex q = family.scale * Inverse(std::conj(pole));
            const Complex qs = family.scale * Inverse(pole);
            const double inside = insideSheath_[k] - 2 * (std::conj(c) * family.pole).real() - Norm(family.pole);
            t = -Mul(q, Mul(b, ia));
            dt = inside * Mul(q, Mul(ia, ia));
            s = -Mul(qs, Mul(a, ib));
            ds = -inside * Mul(qs, Mul(ib, ib));
        } else {
            const Complex a = Difference(site, k, family.pole);
            const Complex ia = Inverse(a);
            const Complex e = Difference(site, family.antipoleHome, family.antipole);
            const Complex ib = Inverse(ImageDenominator(site, k, family.pole));
            const Complex f = ImageDenominator(site, family.antipoleHome, family.antipole);
            const Complex antipoleMinusPole = (Centre(family.antipoleHome) - c) +
                                              (family.antipole - family.pole); // A - P
            t = family.scale * Mul(e, ia);
            dt = family.scale * Mul(antipoleMinusPole, Mul(ia, ia));
            s = family.scale * Mul(f, ib);
            ds = family.scale * Mul(std::conj(-antipoleMinusPole), Mul(ib, ib));
        }
        // Re(a t^n - conj(a) s^n) for a = 1 and a = i: zero on the sheath, where s = conj(t).
        Complex tn = 1.0, sn = 1.0; // t^(n-1), s^(n-1)
        for (std::size_t n = 1; n <= family.terms; ++n) {
            const double order = static_cast<double>(n);
            const Complex dT = order * Mul(tn, dt);
            const Complex dS = order * Mul(sn, ds);
            tn = Mul(tn, t);
            sn = Mul(sn, s);
            sink(column++, tn.real() - sn.real(), dT - dS);
            sink(column++, -(tn.imag() + sn.imag()), Complex(0, 1) * (dT + dS));
        }
    }
}

void TwoConductorBasis::Values(Site site, double* values) const
{
    Visit<true>(site, [&](std::size_t k, double p, Complex) { values[k] = p; });
}

void TwoConductorBasis::Evaluate(Site site, double* values, Complex* derivatives) const
{
    Visit<true>(site, [&](std::size_t k, double p, Complex g) {
        values[k] = p;
        derivatives[k] = g;
    });
}

void TwoConductorBasis::Sum(Site site, const double* coefficients, double& potential, Complex& derivative) const
{
    potential = 0.0;
    derivative = 0.0;
    Visit<true>(site, [&](std::size_t k, double p, Complex g) {
        potential += coefficients[k] * p;
        derivative += coefficients[k] * g;
    });
}

Complex TwoConductorBasis::SumDerivative(Site site, const double* coefficients) const
{
    Complex derivative = 0.0;
    Visit<false>(site, [&](std::size_t k, double, Complex g) { derivative += coefficients[k] * g; });
    return derivative;
}

} // namespace pairfield
