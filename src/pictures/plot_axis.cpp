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

namespace {

// Round values within [low, high]: 1, 2 or 5 times a power of ten apart, about six of them.
std::vector<double> LinearTicks(double low, double high)
{
    std::vector<double> ticks;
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

} // namespace

std::vector<double> PlotAxis::Ticks(double room) const
{
    if (!(std::isfinite(low) && std::isfinite(high) && high > low))
        return {};
    if (!logarithmic)
        return LinearTicks(low, high);
    const double first = std::floor(std::log10(low) + 1e-9);
    const double last = std::floor(std::log10(high) + 1e-9);
    const double perDecade = std::abs(to - from) / (std::log10(high) - std::log10(low)); // px
    const auto within = [&](double tick) { return tick >= low * (1 - 1e-12) && tick <= high * (1 + 1e-12); };
    // Each decade's 1, 2 and 5 where 2 and 5 stand far enough from 1 and 10, log10(2) of a
    // decade; else each decade, or every so many of them.
    std::vector<double> ticks;
    const bool multiples = std::log10(2.0) * perDecade >= room;
    double every = 1; // decades: 1, 2, 5, 10, 20, 50…
    for (int k = 0; every * perDecade < room && k < 40; ++k)
        every *= k % 3 == 1 ? 2.5 : 2;
    for (double decade = std::ceil(first / every) * every; decade <= last; decade += every)
        for (const double multiple : {1.0, 2.0, 5.0}) {
            if (multiple > 1 && !multiples)
                break;
            const double tick = multiple * std::pow(10.0, decade);
            if (within(tick))
                ticks.push_back(tick);
        }
    return ticks.size() >= 3 ? ticks : LinearTicks(low, high);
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

PlotAxis LogarithmicRangeOf(double least, double most)
{
    const double margin = 0.05 * (std::log(most) - std::log(least));
    PlotAxis axis;
    axis.low = std::exp(std::log(least) - margin);
    axis.high = std::exp(std::log(most) + margin);
    axis.logarithmic = true;
    return axis;
}

} // namespace pairfield
