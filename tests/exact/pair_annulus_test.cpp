#include "exact/pair_annulus.h"

#include "exact/complex_plane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairfield {
namespace {

// Conductors in units of the sheath radius: which pair is thinnest varies, and so does how small
// the third boundary's circle D comes out in w.
const struct {
    Circle first, second;
    int outer, inner; // the exact pair
} kCases[] = {
    {{-0.25, 0.25}, {Complex(0.12625, 0.0125), 0.125}, 0, 1},       // conductors 1 % apart
    {{Complex(0, 0.66), 0.333}, {Complex(0.1, -0.5), 0.267}, 2, 0}, // one near the sheath
    {{0.0, 0.2}, {0.7, 1e-7}, 2, 0},                                // concentric, a thin wire
    {{-1.5e-5, 1e-5}, {1.5e-5, 4e-6}, 0, 1},                        // a far sheath
    {{-0.5, 0.4995}, {Complex(0.3, 0.2), 0.05}, 2, 0},              // 0.05 % of the radius from the sheath
};

// Each boundary maps onto its circle in w, its points keep their digits from D's centre, and the
// map's derivative and inverse are the map's.
TEST(PairAnnulus, MapsTheBoundariesOntoItsCircles)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.second.radius);
        const PairAnnulus annulus(c.first, c.second);
        EXPECT_EQ(annulus.Outer(), c.outer);
        EXPECT_EQ(annulus.Inner(), c.inner);
        EXPECT_EQ(annulus.Outer() + annulus.Inner() + annulus.Third(), 3);
        const double mu = std::exp(-annulus.Width());
        const Circle& disc = annulus.Disc();
        EXPECT_EQ(disc.centre.imag(), 0.0);
        EXPECT_LT(disc.centre.real() + disc.radius, 1.0);
        EXPECT_GT(disc.centre.real() - disc.radius, mu);
        const Circle circles[3] = {c.first, c.second, {0.0, 1.0}};
        for (int home = 0; home < 3; ++home) {
            for (int i = 0; i < 64; ++i) {
                const Complex offset = circles[home].radius * std::polar(1.0, 2 * kPi * (i + 0.3) / 64);
                const Site site{home, offset};
                const AnnulusPoint point = annulus.Map(site);
                if (home == annulus.Outer())
                    EXPECT_NEAR(std::abs(point.w), 1.0, 1e-14);
                else if (home == annulus.Inner())
                    EXPECT_NEAR(std::abs(point.w), mu, 1e-14 * mu);
                else
                    EXPECT_NEAR(std::abs(point.fromDisc), disc.radius, 1e-13 * disc.radius);
                EXPECT_LT(std::abs(point.w - disc.centre - point.fromDisc), 1e-15);
                const double h = 1e-7 * circles[home].radius;
                // From D's centre, which keeps the digits of a small D.
                const Complex slope =
                    (annulus.Map({home, offset + h}).fromDisc - annulus.Map({home, offset - h}).fromDisc) / (2 * h);
                EXPECT_LT(std::abs(slope - annulus.Derivative(site)), 1e-5 * std::abs(slope));
                EXPECT_NEAR(annulus.Stretch(point), std::abs(annulus.Derivative(site)),
                            1e-13 * std::abs(annulus.Derivative(site)));
                const Complex z = (home == 2 ? 0.0 : circles[home].centre) + offset;
                EXPECT_LT(std::abs(annulus.Inverse(point.w) - z), 1e-10);
            }
        }
    }
}

} // namespace
} // namespace pairfield
