#include "exact/surface_maximum.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace pairfield {

namespace {

// Golden-section search for the maximum of a function unimodal on [a, b], down to 1e-10 radian.
AngleMaximum GoldenSection(double a, double b, const std::function<double(double)>& function)
{
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - ratio * (b - a);
    double x2 = a + ratio * (b - a);
    double f1 = function(x1);
    double f2 = function(x2);
    while (b - a > 1e-10) {
        if (f1 >= f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - ratio * (b - a);
            f1 = function(x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + ratio * (b - a);
            f2 = function(x2);
        }
    }
    return f1 >= f2 ? AngleMaximum{x1, f1} : AngleMaximum{x2, f2};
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

    AngleMaximum result = GoldenSection(a, b, function);
    if (!(result.value > *best))
        result = {first + k * step, *best};
    // At an end the field is flat (the boundary is symmetric there), so rounding alone
    // decides between the end and points very near it: the end is the answer.
    for (const double end : {first, last}) {
        if (std::abs(result.angle - end) < 1e-5) {
            const double f = function(end);
            if (f >= result.value * (1 - 1e-12))
                result = {end, f};
        }
    }
    return result;
}

AngleMaximum RefinePeriodicMaximum(const std::vector<double>& angles, const std::vector<double>& values,
                                   const std::function<double(double)>& function)
{
    const std::size_t count = values.size();
    const std::size_t k = static_cast<std::size_t>(
        std::distance(values.begin(), std::max_element(values.begin(), values.end())));
    const double turn = 2 * std::numbers::pi;
    const double before = k > 0 ? angles[k - 1] : angles[count - 1] - turn;
    const double after = k + 1 < count ? angles[k + 1] : angles[0] + turn;
    AngleMaximum result = GoldenSection(before, after, function);
    if (!(result.value > values[k]))
        result = {angles[k], values[k]};
    result.angle = std::remainder(result.angle, turn);
    if (result.angle <= -std::numbers::pi)
        result.angle = std::numbers::pi;
    return result;
}

} // namespace pairfield
