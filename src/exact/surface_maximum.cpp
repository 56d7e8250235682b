#include "exact/surface_maximum.h"
#include "exact/complex_plane.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace pairfield {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Brent's search for the maximum of a function unimodal on [a, b], down to 1e-10 radian: steps of
// the golden section, replaced by the vertex of the parabola through the three best points
// whenever that lies inside the bracket and shrinks it fast enough (R. P. Brent, Algorithms for
// Minimization without Derivatives, 1973, chapter 5).
AngleMaximum Brent(double a, double b, const std::function<double(double)>& function)
{
    const double golden = (3 - std::sqrt(5.0)) / 2;
    const double tolerance = 2.5e-11;
    double x = a + golden * (b - a), w = x, v = x;
    double fx = function(x), fw = fx, fv = fx;
    double step = 0.0, before = 0.0; // the last step and the one before it
    for (int iteration = 0; iteration < 100; ++iteration) {
        const double middle = (a + b) / 2;
        if (std::abs(x - middle) <= 2 * tolerance - (b - a) / 2)
            break;
        bool parabolic = false;
        if (std::abs(before) > tolerance) {
            // The parabola through (x, fx), (w, fw), (v, fv) has its vertex at x + p / q.
            const double r = (x - w) * (fv - fx);
            double q = (x - v) * (fw - fx);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            else
                q = -q;
            const double older = before;
            before = step;
            if (std::abs(p) < std::abs(q * older / 2) && p > q * (a - x) && p < q * (b - x)) {
                step = p / q;
                const double u = x + step;
                if (u - a < 2 * tolerance || b - u < 2 * tolerance)
                    step = x < middle ? tolerance : -tolerance;
                parabolic = true;
            }
        }
        if (!parabolic) {
            before = (x < middle ? b : a) - x;
            step = golden * before;
        }
        const double u = x + (std::abs(step) >= tolerance ? step : std::copysign(tolerance, step));
        const double fu = function(u);
        if (fu >= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu >= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu >= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {x, fx};
}

} // namespace

AngleMaximum RefineMaximum(const std::vector<double>& values, double first, double last,
                           const std::function<double(double)>& function)
{
    const auto best = std::max_element(values.begin(), values.end());
    const auto k = static_cast<double>(std::distance(values.begin(), best));
    const double step = (last - first) / static_cast<double>(values.size() - 1);
    double a = std::max(first, first + (k - 1) * step);
    double b = std::min(last, first + (k + 1) * step);

    AngleMaximum result = Brent(a, b, function);
    if (!(result.value > *best))
        result = {first + k * step, *best};
    return AtEndWhenFlat(result, first, last, function);
}

AngleMaximum AtEndWhenFlat(AngleMaximum found, double first, double last, const std::function<double(double)>& function)
{
    for (const double end : {first, last}) {
        if (std::abs(found.angle - end) < 1e-5) {
            const double f = function(end);
            if (f >= found.value * (1 - 1e-12))
                found = {end, f};
        }
    }
    return found;
}

AngleMaximum RefinePeriodicMaximum(const std::vector<double>& angles, const std::vector<double>& values,
                                   const std::function<double(double)>& function)
{
    const std::size_t count = values.size();
    const double turn = 2 * kPi;
    // Every local maximum of the samples that comes within a quarter of the largest is searched:
    // a narrow peak can fall between samples that lie lower than those of a broader, lower one.
    const double largest = *std::max_element(values.begin(), values.end());
    AngleMaximum result{0.0, -kInfinity};
    for (std::size_t k = 0; k < count; ++k) {
        const double previous = values[(k + count - 1) % count], next = values[(k + 1) % count];
        if ((!(values[k] >= previous && values[k] >= next) && count > 1) || values[k] < 0.75 * largest)
            continue;
        const double before = k > 0 ? angles[k - 1] : angles[count - 1] - turn;
        const double after = k + 1 < count ? angles[k + 1] : angles[0] + turn;
        AngleMaximum peak = Brent(before, after, function);
        if (!(peak.value > values[k]))
            peak = {angles[k], values[k]};
        if (peak.value > result.value)
            result = peak;
    }
    result.angle = std::remainder(result.angle, turn);
    if (result.angle <= -kPi)
        result.angle = kPi;
    return result;
}

} // namespace pairfield
