#include "exact/surface_maximum.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace pairfield {

AngleMaximum RefineMaximum(const std::vector<double>& values, double first, double last,
                           const std::function<double(double)>& function)
{
    const auto best = std::max_element(values.begin(), values.end());
    const auto k = static_cast<double>(std::distance(values.begin(), best));
    const double step = (last - first) / static_cast<double>(values.size() - 1);
    double a = std::max(first, first + (k - 1) * step);
    double b = std::min(last, first + (k + 1) * step);

    // Golden section keeps the sampled maximum as the answer unless it finds more.
    AngleMaximum result{first + k * step, *best};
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
    if (f1 > result.value)
        result = {x1, f1};
    if (f2 > result.value)
        result = {x2, f2};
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

} // namespace pairfield
