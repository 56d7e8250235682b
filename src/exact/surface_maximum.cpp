#include "exact/surface_maximum.h"
#include "exact/complex_plane.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace pairfield {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

const double kGolden = (3 - std::sqrt(5.0)) / 2;

// The state of a search: the bracket [a, b], the best point x, the second best w and the third v
// with their values, and the last step and the one before it, which a parabolic step must beat.
struct Search {
    double a, b;
    double x, w, v;
    double fx, fw, fv;
    double step, before;
};

// Brent's search for the maximum of a function unimodal on [a, b], down to 1e-8 radian, to which
// rounding places the maximum of a field (an angle error d changes the value by d^2 times its
// curvature, so that the value is exact long before the angle is): steps of the golden section,
// replaced by the vertex of the parabola through the three best points whenever that lies inside
// the bracket and shrinks it fast enough (R. P. Brent, Algorithms for Minimization without
// Derivatives, 1973, chapter 5).
AngleMaximum Brent(Search s, const std::function<double(double)>& function)
{
    const double tolerance = 2.5e-9;
    double &a = s.a, &b = s.b, &x = s.x, &w = s.w, &v = s.v, &fx = s.fx, &fw = s.fw, &fv = s.fv;
    double &step = s.step, &before = s.before;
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
            step = kGolden * before;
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

// From the golden section of [a, b], where nothing is known but the bracket.
AngleMaximum Brent(double a, double b, const std::function<double(double)>& function)
{
    const double x = a + kGolden * (b - a), fx = function(x);
    return Brent({a, b, x, x, x, fx, fx, fx, 0.0, 0.0}, function);
}

// Where Brent's search stops, the field is flat to its rounding for some 1e-8 radian, more where
// it varies slowly (the sheath): the top of the parabola through the values a step either way,
// where the field has fallen well above its rounding, places the maximum closer than the search.
AngleMaximum FlatTopVertex(AngleMaximum found, double step, const std::function<double(double)>& function)
{
    const double before = function(found.angle - step), after = function(found.angle + step);
    const double curvature = before - 2 * found.value + after;
    const double shift = step * (before - after) / (2 * curvature);
    if (!(curvature < 0 && std::abs(shift) < step))
        return found;
    const AngleMaximum vertex{found.angle + shift, function(found.angle + shift)};
    return vertex.value >= found.value * (1 - 1e-14) ? vertex : found;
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
    double step = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        const double previous = values[(k + count - 1) % count], next = values[(k + 1) % count];
        if ((!(values[k] >= previous && values[k] >= next) && count > 1) || values[k] < 0.75 * largest)
            continue;
        const double before = k > 0 ? angles[k - 1] : angles[count - 1] - turn;
        const double after = k + 1 < count ? angles[k + 1] : angles[0] + turn;
        // The search starts from the samples: the best of them and its neighbours, the ends of
        // the bracket, whose parabola gives the first step.
        const bool afterBetter = next > previous;
        const double width = after - before;
        AngleMaximum peak = Brent({before, after, angles[k], afterBetter ? after : before, afterBetter ? before : after,
                                   values[k], std::max(previous, next), std::min(previous, next), width, width},
                                  function);
        if (!(peak.value > values[k]))
            peak = {angles[k], values[k]};
        if (peak.value > result.value) {
            result = peak;
            // The curvature of the samples' parabola sets a step at which the field falls by
            // 1e-10 relatively, far above its rounding and well within the peak.
            const double slopeAfter = (next - values[k]) / (after - angles[k]);
            const double slopeBefore = (values[k] - previous) / (angles[k] - before);
            const double curvature = 2 * (slopeBefore - slopeAfter) / ((after - before) * values[k]);
            const double quarter = (after - before) / 4;
            step = curvature > 2e-10 / (quarter * quarter) ? std::sqrt(2e-10 / curvature) : quarter;
        }
    }
    result = FlatTopVertex(result, step, function);
    result.angle = std::remainder(result.angle, turn);
    if (result.angle <= -kPi)
        result.angle = kPi;
    return result;
}

} // namespace pairfield
