#include "pictures/plot_axis.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

double PlotAxis::At(double value) const
{
    // On a logarithmic scale by the difference of the logarithms: the ratio of the ends may
    // overflow, as it does for 1e-300 and 1e300.
    const double t = logarithmic ? (std::log(value) - std::log(low)) / (std::log(high) - std::log(low))
                                 : (value - low) / (high - low);
    return from + t * (to - from);
}

std::vector<double> PlotAxis::Ticks() const
{
    std::vector<double> ticks;
    if (!(std::isfinite(low) && std::isfinite(high) && high > low))
        return ticks;
    if (logarithmic && high / low >= 10) {
        const double first = std::ceil(std::log10(low) - 1e-9);
        const double last = std::floor(std::log10(high) + 1e-9);
        const double every = std::max(1.0, std::ceil((last - first + 1) / 8));
        for (double decade = first; decade <= last; decade += every)
            ticks.push_back(std::pow(10.0, decade));
        return ticks;
    }
    const double rough = (high - low) / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double multiple : {1.0, 2.0, 5.0, 10.0})
        if (multiple * power >= rough) {
            step = multiple * power;
            break;
        }
    for (double k = std::ceil(low / step - 1e-9); k * step <= high * (1 + 1e-12) + step * 1e-9 && ticks.size() < 20;
         ++k)
        ticks.push_back(k * step == 0 ? 0.0 : k * step);
    return ticks;
}

PlotAxis RangeOf(double least, double most, bool fromZero)
{
    PlotAxis axis;
    axis.low = fromZero ? std::min(least, 0.0) : least;
    axis.high = most;
    const double span = axis.high - axis.low;
    if (!(span > 1e-12 * std::max(std::abs(axis.high), std::abs(axis.low)))) {
        const double half = axis.high == 0 ? 1 : std::abs(axis.high) * 0.05;
        axis.low -= half;
        axis.high += half;
    } else {
        axis.high += 0.05 * span;
        if (!fromZero || axis.low < 0)
            axis.low -= 0.05 * span;
    }
    return axis;
}

} // namespace pairfield
