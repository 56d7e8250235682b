#include "line/boundary_quadrature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

using Values = std::array<double, 3>;

constexpr int kOrder = 16;
constexpr int kFirstPanels = 8;
constexpr double kRelativeTolerance = 1e-12;
// A panel 2^-40 of a turn wide is far below any scale of the field that the exact solution
// resolves; there it is taken as it stands.
constexpr int kDeepest = 40;

struct GaussLegendre {
    double node[kOrder];
    double weight[kOrder];
};

// The nodes of the Legendre polynomial P16 by Newton's method from Tricomi's estimate, and the
// weights 2 / ((1 - x^2) P16'(x)^2).
GaussLegendre MakeRule()
{
    GaussLegendre rule{};
    for (int i = 0; i < kOrder; ++i) {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (kOrder + 0.5));
        double derivative = 0.0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1.0, p1 = x;
            for (int n = 2; n <= kOrder; ++n) {
                const double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
                p0 = p1;
                p1 = p2;
            }
            derivative = kOrder * (x * p1 - p0) / (x * x - 1);
            const double step = p1 / derivative;
            x -= step;
            if (std::abs(step) < 1e-16)
                break;
        }
        rule.node[i] = x;
        rule.weight[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

const GaussLegendre& Rule()
{
    static const GaussLegendre rule = MakeRule();
    return rule;
}

struct Integrator {
    const std::function<Values(double)>& integrand;
    double tolerance = 0.0; // absolute, per radian

    Values Panel(double from, double to) const
    {
        const GaussLegendre& rule = Rule();
        const double half = (to - from) / 2, middle = (to + from) / 2;
        Values sum{};
        for (int i = 0; i < kOrder; ++i) {
            const Values values = integrand(middle + half * rule.node[i]);
            for (std::size_t k = 0; k < sum.size(); ++k)
                sum[k] += half * rule.weight[i] * values[k];
        }
        return sum;
    }

    Values Refine(double from, double to, const Values& whole, int depth) const
    {
        const double middle = (from + to) / 2;
        const Values left = Panel(from, middle), right = Panel(middle, to);
        Values halves{};
        double difference = 0.0;
        for (std::size_t k = 0; k < halves.size(); ++k) {
            halves[k] = left[k] + right[k];
            difference = std::max(difference, std::abs(halves[k] - whole[k]));
        }
        if (difference <= tolerance * (to - from) || depth >= kDeepest)
            return halves;
        const Values a = Refine(from, middle, left, depth + 1), b = Refine(middle, to, right, depth + 1);
        return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    }
};

} // namespace

Values IntegrateAround(const std::function<Values(double)>& integrand)
{
    Integrator integrator{integrand};
    const double width = 2 * std::numbers::pi / kFirstPanels;
    Values first[kFirstPanels];
    double largest = 0.0;
    for (int i = 0; i < kFirstPanels; ++i) {
        first[i] = integrator.Panel(-std::numbers::pi + i * width, -std::numbers::pi + (i + 1) * width);
        for (const double value : first[i])
            largest = std::max(largest, std::abs(value));
    }
    integrator.tolerance = kRelativeTolerance * largest / (2 * std::numbers::pi);
    Values total{};
    for (int i = 0; i < kFirstPanels; ++i) {
        const double from = -std::numbers::pi + i * width;
        const Values part = integrator.Refine(from, from + width, first[i], 0);
        for (std::size_t k = 0; k < total.size(); ++k)
            total[k] += part[k];
    }
    return total;
}

} // namespace pairfield
