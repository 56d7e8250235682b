#include "line/complex_bessel.h"

#include "exact/complex_plane.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

// Below this |z| the power series, above it the asymptotic expansion. At |z| = 17 the series
// loses about exp(0.3 |z|), a factor of 200, to cancellation on the diagonals where the wire's
// argument lies, and the asymptotic series' smallest term is about exp(-2 |z|), 2e-15.
constexpr double kSeriesLimit = 17.0;

// With s = -z^2/4, J0(z) = sum s^m / (m!)^2 and 2 J1(z) / z = sum s^m / (m! (m+1)!), whose
// difference is sum_{m >= 1} s^m / (m!)^2 * m / (m+1). Hence
// q = -(1/4) T / (2 J1 / z), T = sum_{m >= 1} v_m m / (m+1), v_m = s^(m-1) / (m!)^2: the
// leading 1 of both series, which cancels in z J0 / (2 J1) - 1, never enters, and neither does
// s itself, which underflows for |z| below 1e-154. Summed until the terms, past their peak near
// m = |z|/2, no longer change the sums.
Complex SeriesExcess(Complex z)
{
    const Complex step = -z * z / 4.0;
    Complex v = 1.0, term1 = 1.0, sum = 0.5, sum1 = 1.0;
    for (int m = 1; m < 200; ++m) {
        term1 *= step / static_cast<double>(m * (m + 1));
        sum1 += term1;
        v *= step / static_cast<double>((m + 1) * (m + 1));
        const Complex term = v * (static_cast<double>(m + 1) / (m + 2));
        sum += term;
        if (2.0 * m > std::abs(z) && std::abs(term) <= 1e-17 * std::abs(sum) &&
            std::abs(term1) <= 1e-17 * std::abs(sum1))
            break;
    }
    return -sum / (4.0 * sum1);
}

// Hankel's expansion: J_nu(z) ~ sqrt(2 / (pi z)) (P cos w - Q sin w), w = z - nu pi/2 - pi/4,
// with P = sum (-1)^k a_2k / z^2k, Q = sum (-1)^k a_2k+1 / z^2k+1 and
// a_k = (4 nu^2 - 1)(4 nu^2 - 9)...(4 nu^2 - (2k-1)^2) / (k! 8^k) (Abramowitz and Stegun
// 9.2.5-9.2.10), summed until its terms start to grow. With w1 = w0 - pi/2 the ratio J0 / J1 is
// (P0 - Q0 tan w0) / (P1 tan w0 + Q1), and tan w0 tends to -i or +i where cos w0 overflows. Then
// q = (J0 / (2 J1) - 1/z) / z, of which neither part is small against the other: |J0 / J1|
// tends to 1 and |1/z| is below 1/17.
Complex AsymptoticExcess(Complex z)
{
    Complex p[2] = {1.0, 1.0}, q[2] = {0.0, 0.0};
    for (int nu = 0; nu < 2; ++nu) {
        const double fourNu2 = 4.0 * nu * nu;
        Complex term = 1.0;
        double previous = 1.0;
        for (int k = 1; k < 100; ++k) {
            const double odd = 2.0 * k - 1;
            term *= (fourNu2 - odd * odd) / (8.0 * k) / z;
            const double size = std::abs(term);
            if (size > previous || size < 1e-17)
                break;
            previous = size;
            // The signs of the series: P takes a_0, -a_2, a_4, ...; Q takes a_1, -a_3, ...
            const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
            (k % 2 == 0 ? p[nu] : q[nu]) += sign * term;
        }
    }
    const Complex t = std::tan(z - std::numbers::pi / 4);
    const Complex ratio = (p[0] - q[0] * t) / (p[1] * t + q[1]);
    return (ratio / 2.0 - 1.0 / z) / z;
}

} // namespace

Complex BesselRatioExcess(Complex z)
{
    return std::abs(z) <= kSeriesLimit ? SeriesExcess(z) : AsymptoticExcess(z);
}

} // namespace pairfield
