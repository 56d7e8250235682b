#include "cli/sweep_points.h"

#include "cable/cable_inputs.h"
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "number/text_to_number.h"
#include "platform/checked_arithmetic.h"
#include "platform/errors.h"
#include "report/number_texts.h"

#include <cmath>

namespace pairfield {

namespace {

double ReadEnd(const std::string& text, const std::string& separator)
{
    try {
        return StoreDouble(TextToNumber(text, separator));
    } catch (const Exception& error) {
        throw CommandError::Failure(Format(CommandText::tr("--sweep: %1"), {ReadingError(error)}));
    }
}

// The k-th of n steps from one end to the other, in equal steps or in steps of equal ratio
// (the ends of one sign): ((n - k)·from + k·to) / n, of the ends or of their logarithms. Formed
// so, a point that lies on a round value is that value, as 0 between -1 and 2 in three steps,
// where from + (to - from)·k/n is off by the rounding of k/n; in extended precision, whose
// range no product of the ends and a count of steps leaves.
double PointBetween(double from, double to, std::size_t k, std::size_t n, bool logarithmic)
{
    const auto between = [&](long double a, long double b) {
        return (static_cast<long double>(n - k) * a + static_cast<long double>(k) * b) / static_cast<long double>(n);
    };
    if (!logarithmic)
        return StoreDouble(between(from, to));
    const double magnitude = std::pow(10.0, StoreDouble(between(std::log10(std::abs(from)), std::log10(std::abs(to)))));
    return from < 0 ? -magnitude : magnitude;
}

} // namespace

SweepPoints::SweepPoints(const SweepRequest& sweep, const std::string& separator)
    : sweep_(sweep), separator_(separator), from_(ReadEnd(sweep.from, separator)), to_(ReadEnd(sweep.to, separator))
{
    if (sweep.logarithmic && !((from_ > 0 && to_ > 0) || (from_ < 0 && to_ < 0)))
        throw CommandError::Failure(
            CommandText::tr("--log makes steps of equal ratio, which needs ends of one sign and "
                            "neither zero"));
}

SweepPoint SweepPoints::At(std::size_t k) const
{
    if (k == 0)
        return {sweep_.from, from_};
    if (k == sweep_.steps)
        return {sweep_.to, to_};
    std::string text = Significant(PointBetween(from_, to_, k, sweep_.steps, sweep_.logarithmic), 15,
                                   NumberStyle{separator_});
    const double value = ReadEnd(text, separator_);
    return {std::move(text), value};
}

} // namespace pairfield
