#include "exact/annulus_basis.h"

#include "exact/complex_plane.h"
#include "exact/pair_annulus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pairfield {
namespace {

// Annuli from thin to wide, D near either circle or free: the half plane with and without copies
// of the sources, and the image sequences.
struct Case {
    double width; // ln(1/mu)
    Circle disc;
};
const Case kCases[] = {
    {0.12, {0.95, 0.04}},   // thin, D close to the outer circle
    {0.43, {0.82, 0.158}},  // copies close the cut
    {1.3, {0.6, 0.3}},      // wide enough for several copies, D close to both circles
    {4.0, {0.2, 0.15}},     // wider than pi: the image sequences
    {0.02, {0.99, 0.0049}}, // a conductor within 0.1 % of its radius of the sheath
};

double Largest(const std::vector<double>& values)
{
    double largest = 0;
    for (const double v : values)
        largest = std::max(largest, std::abs(v));
    return largest;
}

// Every function vanishes on both circles, is continuous where the annulus is cut for t, and has
// the derivative of its potential.
TEST(AnnulusBasis, FunctionsVanishOnBothCirclesAndAreHarmonic)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.width);
        const AnnulusBasis basis(c.width, c.disc, 6);
        const double mu = std::exp(-c.width);
        const std::size_t n = basis.Size();
        std::vector<double> values(n), other(n), scale(n, 0.0);
        std::vector<Complex> slopes(n);
        for (const Complex offset : basis.BoundaryPoints(0.3)) {
            basis.Values({c.disc.centre + offset, offset}, values.data());
            for (std::size_t k = 0; k < n; ++k)
                scale[k] = std::max(scale[k], std::abs(values[k]));
        }
        for (int i = 0; i < 200; ++i) {
            for (const double radius : {1.0, mu}) {
                const Complex w = std::polar(radius, -kPi + 2 * kPi * (i + 0.5) / 200);
                basis.Values({w, w - c.disc.centre}, values.data());
                for (std::size_t k = 0; k < n; ++k)
                    EXPECT_LT(std::abs(values[k]), 1e-13 * scale[k]) << k;
            }
        }
        // Across the cut, opposite D, at the middle of the annulus.
        const double middle = std::sqrt(mu);
        const Complex above = std::polar(middle, kPi - 1e-12), below = std::polar(middle, -kPi + 1e-12);
        basis.Values({above, above - c.disc.centre}, values.data());
        basis.Values({below, below - c.disc.centre}, other.data());
        for (std::size_t k = 0; k < n; ++k)
            EXPECT_LT(std::abs(values[k] - other[k]), 1e-12 * scale[k]) << k;
        // The gradient of the potential is conj(dF/dw), here by central differences.
        const Complex w = std::polar((1 + mu) / 2, 2.0);
        const double h = 1e-5 * (1 - mu);
        basis.Evaluate({w, w - c.disc.centre}, values.data(), slopes.data());
        std::vector<double> east(n), west(n), north(n), south(n);
        basis.Values({w + h, w + h - c.disc.centre}, east.data());
        basis.Values({w - h, w - h - c.disc.centre}, west.data());
        basis.Values({w + Complex(0, h), w + Complex(0, h) - c.disc.centre}, north.data());
        basis.Values({w - Complex(0, h), w - Complex(0, h) - c.disc.centre}, south.data());
        for (std::size_t k = 0; k < n; ++k) {
            const Complex gradient((east[k] - west[k]) / (2 * h), (north[k] - south[k]) / (2 * h));
            EXPECT_LT(std::abs(gradient - std::conj(slopes[k])), 1e-6 * scale[k] / (1 - mu)) << k;
        }
    }
}

// The charges in closed form are the flux of each function through each circle.
TEST(AnnulusBasis, ChargesAreTheFluxThroughEachCircle)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.width);
        const AnnulusBasis basis(c.width, c.disc, 4);
        const double mu = std::exp(-c.width);
        const std::size_t n = basis.Size();
        std::vector<double> values(n), outer(n, 0.0), inner(n, 0.0);
        std::vector<Complex> slopes(n);
        // The trapezoidal rule, exact to rounding for these smooth periodic integrands once it
        // resolves the crowding near D.
        const int count = 40000;
        for (int i = 0; i < count; ++i) {
            const Complex direction = std::polar(1.0, 2 * kPi * (i + 0.5) / count);
            for (const double radius : {1.0, mu}) {
                const Complex w = radius * direction;
                basis.Evaluate({w, w - c.disc.centre}, values.data(), slopes.data());
                // Charge in units of 2 pi eps: the flux of -grad u out of the conductor, over 2 pi.
                for (std::size_t k = 0; k < n; ++k) {
                    const double radial = (slopes[k] * direction).real();
                    (radius == 1.0 ? outer[k] : inner[k]) += (radius == 1.0 ? radial : -radial * radius) / count;
                }
            }
        }
        const double scale = std::max(Largest(outer), Largest(inner));
        for (std::size_t k = 0; k < n; ++k) {
            EXPECT_NEAR(outer[k], basis.OuterCharge(k), 1e-9 * scale) << k;
            EXPECT_NEAR(inner[k], basis.InnerCharge(k), 1e-9 * scale) << k;
        }
        EXPECT_NEAR(basis.OuterCharge(0) + basis.InnerCharge(0), -1.0, 1e-14);
    }
}

} // namespace
} // namespace pairfield
