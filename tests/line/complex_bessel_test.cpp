#include "line/complex_bessel.h"

#include "exact/complex_plane.h"

#include <gtest/gtest.h>

#include <complex>

namespace pairfield {
namespace {

struct KnownExcess {
    Complex z;
    Complex excess; // (z J0(z) / (2 J1(z)) - 1) / z^2, to 17 digits (mpmath, 60 digits)
};

// On the diagonal (1 - j) x of a wire's argument: the power series (|z| up to 17), both sides
// of the switch to the asymptotic expansion, a thick wire where J0 and J1 overflow; arguments
// off the diagonal; and the limits where z^2 underflows (-1/8 + j x^2 / 96) and overflows
// ((-1 + j) / (4 x), the next term 1/x smaller).
class BesselExcess : public testing::TestWithParam<KnownExcess> {};

TEST_P(BesselExcess, MatchesKnownValues)
{
    const KnownExcess& known = GetParam();
    EXPECT_LT(std::abs(BesselRatioExcess(known.z) / known.excess - 1.0), 2e-14) << known.z;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BesselExcess,
    testing::Values(KnownExcess{{0.1, -0.1}, {-0.12499986979190176, 0.00010416649305587527}},
                    KnownExcess{{1.0, -1.0}, {-0.12372099914075138, 0.010246194427811252}},
                    KnownExcess{{3.0, -3.0}, {-0.08133586781600675, 0.042673980694985373}},
                    KnownExcess{{11.5, -11.5}, {-0.021705479084197148, 0.018934234938873694}},
                    KnownExcess{{12.1, -12.1}, {-0.020632393869111366, 0.018126179415765926}},
                    KnownExcess{{30.0, -30.0}, {-0.0083315380888415301, 0.0079184014368905443}},
                    KnownExcess{{1000.0, -1000.0}, {-0.00024999995307809424, 0.00024962504687496919}},
                    KnownExcess{{5e5, -5e5}, {-4.99999999999625e-7, 4.99998500000375e-7}},
                    KnownExcess{{2.0, 0.5}, {-0.1476332025696756, -0.017489968250804505}},
                    KnownExcess{{20.0, 3.0}, {-0.0053400438923735004, -0.023991252307475138}},
                    KnownExcess{{1e-8, -1e-8}, {-0.125, 1.0416666666666667e-18}},
                    KnownExcess{{1e-200, -1e-200}, {-0.125, 0.0}}, KnownExcess{{0.0, 0.0}, {-0.125, 0.0}},
                    KnownExcess{{1e150, -1e150}, {-0.25e-150, 0.25e-150}},
                    KnownExcess{{1e300, -1e300}, {-0.25e-300, 0.25e-300}}));

} // namespace
} // namespace pairfield
