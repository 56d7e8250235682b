#include "line/boundary_quadrature.h"

#include "exact/complex_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

using Values = std::array<double, 3>;

constexpr int kFirstPoints = 32;
constexpr int kMostPoints = 1 << 16;
constexpr double kAgreement = 1e-9;

// The mean of the two maps and its slope at an angle.
struct MeanMap {
    Complex a, b;

    double At(double angle) const { return angle - std::arg(Towards(a, angle)) - std::arg(Towards(b, angle)); }
    double Slope(double angle) const { return (Kernel(a, angle) + Kernel(b, angle)) / 2; }
    static Complex Towards(Complex limit, double angle) { return 1.0 - std::conj(limit) * std::polar(1.0, angle); }
    static double Kernel(Complex limit, double angle)
    {
        return (1 - std::norm(limit)) / std::norm(Towards(limit, angle));
    }

    // The angle at which the map reaches t: it lies within pi of t (each arg is less than pi/2);
    // Newton's method, kept inside a bracket that bisection narrows where a step would leave it.
    double Inverse(double t) const
    {
        double low = t - kPi, high = t + kPi, angle = t;
        for (int iteration = 0; iteration < 200; ++iteration) {
            const double excess = At(angle) - t;
            (excess > 0 ? high : low) = angle;
            double next = angle - excess / Slope(angle);
            if (!(next > low && next < high))
                next = (low + high) / 2;
            if (std::abs(next - angle) <= 1e-15 * (1 + std::abs(angle)) || high - low <= 1e-15)
                return next;
            angle = next;
        }
        return angle;
    }
};

} // namespace

Values IntegrateAround(const std::function<Values(double)>& integrand, Complex a, Complex b)
{
    const MeanMap map{a, b};
    // The sum of integrand * d(angle)/dt at the points t = offset + 2 pi k / n, k = 0 .. n-1.
    const auto sum = [&](int n, double offset) {
        Values total{};
        for (int k = 0; k < n; ++k) {
            const double angle = map.Inverse(offset + 2 * kPi * k / n);
            const double weight = 1 / map.Slope(angle);
            const Values values = integrand(angle);
            for (std::size_t i = 0; i < total.size(); ++i)
                total[i] += weight * values[i];
        }
        return total;
    };
    int n = kFirstPoints;
    Values sums = sum(n, 0.0);
    for (;;) {
        // The points of the doubled rule are the old ones and those halfway between them.
        const Values between = sum(n, kPi / n);
        Values previous{}, next{};
        double difference = 0.0, largest = 0.0;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            previous[i] = 2 * kPi / n * sums[i];
            sums[i] += between[i];
            next[i] = kPi / n * sums[i];
            difference = std::max(difference, std::abs(next[i] - previous[i]));
            largest = std::max(largest, std::abs(next[i]));
        }
        n *= 2;
        if (difference <= kAgreement * largest || n >= kMostPoints)
            return next;
    }
}

} // namespace pairfield
