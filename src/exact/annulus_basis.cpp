#include "exact/annulus_basis.h"

#include "exact/complex_plane.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

using namespace unchecked_complex;

// A circle of the annulus counts as close to D, and gets families of its own, when the limit point
// of the pair lies farther than this from D's centre, relative to its radius.
constexpr double kTightGap = 0.1;
// Poles between a limit point and D's centre, per decade of their depth below D's circle.
constexpr double kGradedPerDecade = 4;
// Copies and images are left out once their contribution falls by e^-40 (below 1e-17), which
// leaves room for coefficients that cancel each other by ten.
constexpr double kNegligible = 40;
// A point this far along a thin annulus from D, |Re nu| with t = t(d) e^nu, sees none of the
// functions: they fall off as e^-|Re nu| (and t's square would overflow not much farther).
constexpr double kFar = 100;

// ln(1 + u) and e^v - 1, to the digits of a small u and v.
Complex Log1p(Complex u)
{
    return {0.5 * std::log1p(2 * u.real() + Norm(u)), std::atan2(u.imag(), 1 + u.real())};
}

Complex Expm1(Complex v)
{
    const double half = std::sin(v.imag() / 2);
    return {std::expm1(v.real()) * std::cos(v.imag()) - 2 * half * half, std::exp(v.real()) * std::sin(v.imag())};
}

Complex Power(Complex x, std::size_t n)
{
    Complex p = 1.0;
    for (std::size_t k = 0; k < n; ++k)
        p = Mul(p, x);
    return p;
}

} // namespace

AnnulusBasis::AnnulusBasis(double width, const Circle& disc, std::size_t terms)
    : width_(width), disc_(disc), terms_(terms), halfPlane_(width <= kPi)
{
    const double d = disc.centre.real();
    const double centreAcross = 1 + std::log(d) / width; // (ln d - ln mu) / ln(1/mu), in (0, 1)
    tCentre_ = std::polar(1.0, kPi * centreAcross);
    if (halfPlane_) {
        const double decay = 2 * kPi * kPi / width;
        copyDecay_ = decay;
        // Half-way round the annulus from D, where its cut lies, the nearest copy left out is
        // (copies + 1/2) decays away.
        const int copies = static_cast<int>(std::ceil(std::max(0.0, kNegligible / decay - 0.5)));
        for (int k = -copies; k <= copies; ++k)
            copyScale_.push_back(std::exp(-decay * k));
    } else {
        // On the inner circle the first image left out is mu^(2 levels + 1) away.
        const int levels = static_cast<int>(std::ceil((kNegligible / width - 1) / 2));
        for (int l = -levels; l <= levels; ++l)
            level_.push_back(std::exp(2 * width * l));
    }

    AddFamily(0.0, terms);
    const Complex limits[2] = {LimitPointBesideSheath(disc), LimitPointBesideConductor(disc, {0.0, std::exp(-width)})};
    for (const Complex limit : limits) {
        const double depth = 1 - std::abs(limit) / disc.radius;
        if (!(depth < 1 - kTightGap))
            continue;
        // Three quarters of the terms at the limit point, and some three tenths at each graded pole.
        const std::size_t limitTerms = (3 * terms + 3) / 4;
        Side side{limit, limitTerms};
        AddFamily(limit, limitTerms);
        const int graded = std::max(1, static_cast<int>(std::lround(kGradedPerDecade * std::log10(1 / depth))));
        const std::size_t gradedTerms = (3 * terms + 9) / 10;
        for (int i = 1; i <= graded; ++i) {
            const double poleDepth = std::pow(depth, static_cast<double>(i) / (graded + 1));
            AddFamily(limit / std::abs(limit) * disc.radius * (1 - poleDepth), gradedTerms);
            side.terms += gradedTerms;
        }
        sides_.push_back(side);
    }

    for (const Family& family : families_)
        poleSpread_ = std::max(poleSpread_, std::abs(std::log(std::abs(family.t0))));

    // The charges by Green's reciprocity with the harmonic measure of the outer circle,
    // omega = Re Omega, Omega = (ln w - ln mu) / ln(1/mu) = ln(t) / (i pi): a unit line charge at
    // p induces -omega(p) on it, a multipole Re[a (s / (w - p))^n] -Re[a s^n Omega^(n)(p)] / (n - 1)!.
    outerCharge_.assign(size_, 0.0);
    innerCharge_.assign(size_, 0.0);
    outerCharge_[0] = -centreAcross;
    innerCharge_[0] = -(1 - centreAcross);
    std::size_t column = 1;
    for (const Family& family : families_) {
        for (std::size_t n = 1; n <= family.terms; ++n, column += 2) {
            if (halfPlane_) {
                const Complex x = Power(-family.sigma * Inverse(family.t0), n);
                outerCharge_[column] = x.imag() / kPi;
                outerCharge_[column + 1] = x.real() / kPi;
            } else {
                const Complex x = Power(-family.scale * Inverse(disc_.centre + family.pole), n);
                outerCharge_[column] = x.real() / width_;
                outerCharge_[column + 1] = -x.imag() / width_;
            }
            innerCharge_[column] = -outerCharge_[column];
            innerCharge_[column + 1] = -outerCharge_[column + 1];
        }
    }
}

void AnnulusBasis::AddFamily(Complex pole, std::size_t terms)
{
    const double d = disc_.centre.real();
    const Complex excess = Expm1(Complex(0, kPi / width_) * Log1p(pole / d));
    const Complex t0 = tCentre_ + Mul(tCentre_, excess);
    const double scale = disc_.radius - std::abs(pole);
    // |dt/dw| = pi |t| / (ln(1/mu) |w|).
    const double sigma = scale * kPi * std::abs(t0) / (width_ * std::abs(disc_.centre + pole));
    families_.push_back({pole, scale, terms, t0, excess, sigma});
    size_ += 2 * terms;
}

std::vector<Complex> AnnulusBasis::BoundaryPoints(double shift) const
{
    const double radius = disc_.radius;
    const auto count = [](std::size_t terms, double extra) {
        return static_cast<std::size_t>(std::ceil(2.5 * static_cast<double>(terms) + extra));
    };
    std::vector<Complex> points;
    const std::size_t even = count(terms_, 6);
    for (std::size_t i = 0; i < even; ++i)
        points.push_back(std::polar(radius, 2 * kPi * (static_cast<double>(i) + shift) / static_cast<double>(even)));
    for (const Side& side : sides_) {
        // b = rho' (w - A) / (w - P) on the unit circle, with P the limit point and A its mirror
        // image in D's circle: w - d = (b P - rho' A) / (b - rho').
        const Complex antipole = radius * radius / std::conj(side.limit);
        const Complex far = -radius * side.limit / std::abs(side.limit);
        const double scale = std::abs(far - side.limit) / std::abs(far - antipole);
        const std::size_t n = count(side.terms, 4);
        for (std::size_t i = 0; i < n; ++i) {
            const Complex b = std::polar(1.0, 2 * kPi * (static_cast<double>(i) + shift) / static_cast<double>(n));
            const Complex offset = (b * side.limit - scale * antipole) / (b - scale);
            points.push_back(radius * offset / std::abs(offset));
        }
    }
    return points;
}

std::vector<Complex> AnnulusBasis::CirclePoints(bool outer) const
{
    const double radius = outer ? 1.0 : std::exp(-width_);
    const std::size_t even = terms_ + 16;
    std::vector<Complex> points;
    for (std::size_t i = 0; i < even; ++i)
        points.push_back(std::polar(radius, 2 * kPi * (static_cast<double>(i) + 0.5) / static_cast<double>(even)));
    for (const Side& side : sides_) {
        const Complex limit = disc_.centre + side.limit;
        if ((std::abs(limit) > disc_.centre.real()) != outer)
            continue;
        // The pair's limit points are the one in D and its mirror image in the circle.
        const Complex mirror = radius * radius / std::conj(limit);
        const Complex far = -radius * limit / std::abs(limit);
        const double scale = std::abs(far - mirror) / std::abs(far - limit);
        const std::size_t n = side.terms + 8;
        for (std::size_t i = 0; i < n; ++i) {
            const Complex b = std::polar(1.0, 2 * kPi * (static_cast<double>(i) + 0.5) / static_cast<double>(n));
            const Complex w = (b * mirror - scale * limit) / (b - scale);
            points.push_back(radius * w / std::abs(w));
        }
    }
    return points;
}

template <bool WithValues, bool WithDerivatives, class Sink>
Complex AnnulusBasis::HalfPlane(const AnnulusPoint& point, Sink&& sink) const
{
    // t = t(d) e^nu, nu = i pi ln(w / d) / ln(1/mu), and t - t(p) = t(d) (e^nu - 1 - excess(p)).
    const Complex nu = Complex(0, kPi / width_) * Log1p(point.fromDisc / disc_.centre.real());
    if (std::abs(nu.real()) > kFar)
        return 0.0;
    const Complex excess = Expm1(nu);
    const Complex fromCentre = Mul(tCentre_, excess);
    const Complex t = tCentre_ + fromCentre;

    const int copies = static_cast<int>(copyScale_.size() / 2);
    // A copy k < 0, scaled by e^(decay |k|), counts here as e^(Re nu - decay |k|) of its source, and
    // one k > 0 as e^(-Re nu - decay k), since |t| = e^(Re nu) and the poles' |t(p)| lie within
    // e^(+-spread) of 1: only those above e^-kNegligible are summed. Half-way round the annulus,
    // where |Re nu| is largest, that is all of them.
    const auto reach = [&](double across) {
        const double count = std::ceil((kNegligible + across + poleSpread_) / copyDecay_) - 1;
        return count < copies ? std::max(0, static_cast<int>(count)) : copies;
    };
    const int first = -reach(nu.real()), last = reach(-nu.real());
    // The line charge, ln|(t - conj t0) / (t - t0)| for each copy.
    for (int k = first; k <= last; ++k) {
        const double scale = copyScale_[static_cast<std::size_t>(k + copies)];
        const Complex direct = k == 0 ? fromCentre : t - scale * tCentre_;
        const Complex mirror = t - scale * std::conj(tCentre_);
        double value = 0.0;
        if constexpr (WithValues)
            value = 0.5 * std::log(Norm(mirror) / Norm(direct));
        Complex slope;
        if constexpr (WithDerivatives)
            slope = Inverse(mirror) - Inverse(direct);
        sink(0, value, slope);
    }
    // Each multipole Re[a x^n] - Re[conj(a) y^n], x = sigma / (t - t0), y = sigma / (t - conj t0),
    // for a = 1 and a = i: zero on the real axis, where y = conj(x).
    std::size_t column = 1;
    for (const Family& family : families_) {
        for (int k = first; k <= last; ++k) {
            const double scale = copyScale_[static_cast<std::size_t>(k + copies)];
            const double sigma = scale * family.sigma;
            const Complex direct = k == 0 ? Mul(tCentre_, excess - family.excess) : t - scale * family.t0;
            const Complex x = sigma * Inverse(direct);
            const Complex y = sigma * Inverse(t - scale * std::conj(family.t0));
            Complex xn = x, yn = y;
            for (std::size_t n = 1, c = column; n <= family.terms; ++n, c += 2) {
                const double real = xn.real() - yn.real(), imaginary = -(xn.imag() + yn.imag());
                xn = Mul(xn, x);
                yn = Mul(yn, y);
                // d(x^n)/dt = -n x^(n+1) / sigma.
                Complex dx, dy;
                if constexpr (WithDerivatives) {
                    const double factor = -static_cast<double>(n) / sigma;
                    dx = factor * xn;
                    dy = factor * yn;
                }
                sink(c, real, dx - dy);
                sink(c + 1, imaginary, Complex(-(dx.imag() + dy.imag()), dx.real() + dy.real()));
            }
        }
        column += 2 * family.terms;
    }
    // dF/dw = dF/dt dt/dw, dt/dw = i pi t / (ln(1/mu) w).
    return Mul(Complex(0, kPi / width_) * t, Inverse(point.w));
}

template <bool WithValues, bool WithDerivatives, class Sink>
Complex AnnulusBasis::Images(const AnnulusPoint& point, Sink&& sink) const
{
    const Complex w = point.w;
    const double d = disc_.centre.real();
    const int levels = static_cast<int>(level_.size() / 2);
    // omega_in = -ln|w| / ln(1/mu), 1 on the inner circle and 0 on the outer, and the derivative
    // of its analytic completion.
    double inner = 0.0;
    if constexpr (WithValues)
        inner = -std::log(std::abs(w)) / width_;
    const Complex innerSlope = -Inverse(w) / width_;

    // The line charge: the disc's Green's function ln|d (w - 1/d) / (w - d)| at each mu^-2l w,
    // less its limits ln d (l > 0) and -ln d (l < 0), which leaves ln d times omega_in to
    // subtract for zero on the inner circle.
    const double logD = std::log(d);
    sink(0, logD * inner, logD * innerSlope);
    for (int l = -levels; l <= levels; ++l) {
        const double alpha = level_[static_cast<std::size_t>(l + levels)];
        const Complex direct = l == 0 ? point.fromDisc : alpha * w - d;
        const Complex mirror = alpha * w - 1 / d;
        double value = 0.0;
        if constexpr (WithValues)
            value = 0.5 * std::log(Norm(mirror) / Norm(direct)) + (l == 0 ? logD : l < 0 ? 2 * logD : 0.0);
        sink(0, value, alpha * (Inverse(mirror) - Inverse(direct)));
    }
    // Each multipole: Re[a g(alpha w)] - Re[conj(a) conj(g(alpha / conj w))] with
    // g = (s / (w - p))^n, that is x^n and y^n with x = s / (alpha w - p),
    // y = s w / (alpha - conj(p) w); the sums leave Re[a g(0)] on the inner circle, taken off
    // with omega_in.
    std::size_t column = 1;
    for (const Family& family : families_) {
        const Complex pole = disc_.centre + family.pole;
        const double s = family.scale;
        for (int l = -levels; l <= levels; ++l) {
            const double alpha = level_[static_cast<std::size_t>(l + levels)];
            const Complex x = s * Inverse(l == 0 ? point.fromDisc - family.pole : alpha * w - pole);
            const Complex q = Inverse(alpha - Mul(std::conj(pole), w));
            const Complex y = s * Mul(w, q);
            Complex xn = x, yn = y, yBefore = 1.0; // x^n, y^n, y^(n-1)
            for (std::size_t n = 1, c = column; n <= family.terms; ++n, c += 2) {
                // d(x^n)/dw = -n alpha x^(n+1) / s, d(y^n)/dw = n alpha s y^(n-1) q^2.
                Complex dx, dy;
                if constexpr (WithDerivatives) {
                    const double order = static_cast<double>(n);
                    dx = (-order * alpha / s) * Mul(xn, x);
                    dy = (order * alpha * s) * Mul(yBefore, Mul(q, q));
                }
                sink(c, xn.real() - yn.real(), dx - dy);
                sink(c + 1, -(xn.imag() + yn.imag()), Complex(-(dx.imag() + dy.imag()), dx.real() + dy.real()));
                yBefore = yn;
                xn = Mul(xn, x);
                yn = Mul(yn, y);
            }
        }
        const Complex origin = -s * Inverse(pole); // g(0) = origin^n
        Complex g = origin;
        for (std::size_t n = 1, c = column; n <= family.terms; ++n, c += 2) {
            sink(c, -g.real() * inner, -g.real() * innerSlope);
            sink(c + 1, g.imag() * inner, g.imag() * innerSlope);
            g = Mul(g, origin);
        }
        column += 2 * family.terms;
    }
    return 1.0;
}

template <bool WithValues, bool WithDerivatives, class Sink>
Complex AnnulusBasis::Visit(const AnnulusPoint& point, Sink&& sink) const
{
    return halfPlane_ ? HalfPlane<WithValues, WithDerivatives>(point, sink)
                      : Images<WithValues, WithDerivatives>(point, sink);
}

void AnnulusBasis::Values(const AnnulusPoint& point, double* values) const
{
    std::fill(values, values + size_, 0.0);
    Visit<true, false>(point, [&](std::size_t k, double value, Complex) { values[k] += value; });
}

void AnnulusBasis::Evaluate(const AnnulusPoint& point, double* values, Complex* derivatives) const
{
    std::fill(values, values + size_, 0.0);
    std::fill(derivatives, derivatives + size_, Complex());
    const Complex factor = Visit<true, true>(point, [&](std::size_t k, double value, Complex slope) {
        values[k] += value;
        derivatives[k] += slope;
    });
    for (std::size_t k = 0; k < size_; ++k)
        derivatives[k] = Mul(derivatives[k], factor);
}

template <bool WithValues, bool WithDerivatives>
AnnulusBasis::ValueAndSlope AnnulusBasis::One(const AnnulusPoint& point, const double* coefficients) const
{
    ValueAndSlope sum;
    const Complex factor = Visit<WithValues, WithDerivatives>(point, [&](std::size_t k, double value, Complex slope) {
        if constexpr (WithValues)
            sum.value += coefficients[k] * value;
        if constexpr (WithDerivatives)
            sum.slope += coefficients[k] * slope;
    });
    if constexpr (WithDerivatives)
        sum.slope = Mul(sum.slope, factor);
    return sum;
}

double AnnulusBasis::Sum(const AnnulusPoint& point, const double* coefficients) const
{
    return One<true, false>(point, coefficients).value;
}

Complex AnnulusBasis::SumDerivative(const AnnulusPoint& point, const double* coefficients) const
{
    return One<false, true>(point, coefficients).slope;
}

AnnulusBasis::ValueAndSlope AnnulusBasis::SumWithDerivative(const AnnulusPoint& point, const double* coefficients) const
{
    return One<true, true>(point, coefficients);
}

template <bool WithValues>
AnnulusBasis::Sums AnnulusBasis::Both(const AnnulusPoint& point, const double* first, const double* second) const
{
    Sums sums{};
    const Complex factor = Visit<WithValues, true>(point, [&](std::size_t k, double value, Complex slope) {
        if constexpr (WithValues) {
            sums.value[0] += first[k] * value;
            sums.value[1] += second[k] * value;
        }
        sums.slope[0] += first[k] * slope;
        sums.slope[1] += second[k] * slope;
    });
    sums.slope[0] = Mul(sums.slope[0], factor);
    sums.slope[1] = Mul(sums.slope[1], factor);
    return sums;
}

AnnulusBasis::Sums AnnulusBasis::SumBoth(const AnnulusPoint& point, const double* first, const double* second) const
{
    return Both<true>(point, first, second);
}

AnnulusBasis::Sums AnnulusBasis::SumBothDerivatives(const AnnulusPoint& point, const double* first,
                                                    const double* second) const
{
    return Both<false>(point, first, second);
}

} // namespace pairfield
