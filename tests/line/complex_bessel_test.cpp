#include "line/complex_bessel.h"

#include "exact/complex_plane.h"

#include <gtest/gtest.h>

#include <complex>

namespace pairfield {
namespace {

struct KnownRatio {
    Complex z;
    Complex ratio; // J0(z) / J1(z), to 17 digits (mpmath, 40 digits)
};

// On the diagonal (1 - j) x of a wire's argument: the power series (|z| up to 17), both sides
// of the switch to the asymptotic expansion, a thick wire where J0 and J1 overflow; and
// arguments off the diagonal.
class BesselRatio : public testing::TestWithParam<KnownRatio> {};

TEST_P(BesselRatio, MatchesKnownValues)
{
    const KnownRatio& known = GetParam();
    EXPECT_LT(std::abs(BesselJ0OverJ1(known.z) / known.ratio - 1.0), 2e-14) << known.z;
}

INSTANTIATE_TEST_SUITE_P(Arguments, BesselRatio,
                         testing::Values(KnownRatio{{0.1, -0.1}, {9.9750208593402303, 10.025020807256991}},
                                         KnownRatio{{1.0, -1.0}, {0.77305039057411973, 1.2679343871371253}},
                                         KnownRatio{{3.0, -3.0}, {0.10136201060720507, 1.0773924243992861}},
                                         KnownRatio{{11.5, -11.5}, {0.023217906396691003, 1.0216699442697598}},
                                         KnownRatio{{12.1, -12.1}, {0.021994238328213905, 1.020602101593204}},
                                         KnownRatio{{30.0, -30.0}, {0.0085451342162741885, 1.0083297048772578}},
                                         KnownRatio{{1000.0, -1000.0}, {0.0002501875937498943, 1.0002499999061268}},
                                         KnownRatio{{5e5, -5e5}, {5.0000075000075e-7, 1.0000005}},
                                         KnownRatio{{2.0, 0.5}, {0.3681336285603374, -0.45288719321995244}},
                                         KnownRatio{{20.0, 3.0}, {0.0281452691523558, -1.0063602823036133}}));

} // namespace
} // namespace pairfield
