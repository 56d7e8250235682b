#include "cli/sweep_points.h"

#include "cable/cable_inputs.h"
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "report/number_texts.h"
#include "number/text_to_number.h"
#include "platform/checked_arithmetic.h"
#include "platform/errors.h"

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

// The point a fraction t of the way from one end to the other, in equal steps or in steps of
// equal ratio (the ends of one sign), formed so that nothing between the ends overflows.
double PointBetween(double from, double to, double t, bool logarithmic)
{
    if (!logarithmic)
        return from * (1 - t) + to * t;
    const double magnitude = std::pow(10.0, std::log10(std::abs(from)) * (1 - t) + std::log10(std::abs(to)) * t);
    return from < 0 ? -magnitude : magnitude;
}

} // namespace

SweepPoints::SweepPoints(const SweepRequest& sweep, const std::string& separator)
    : sweep_(sweep), separator_(separator), from_(ReadEnd(sweep.from, separator)), to_(ReadEnd(sweep.to, separator))
{
    if (sweep.logarithmic && !((from_ > 0 && to_ > 0) || (from_ < 0 && to_ < 0)))
        throw CommandError::Failure(
            CommandText::tr("--log makes steps of equal ratio, which needs ends of one sign and "
                            "neither zero")
                .toStdString());
}

SweepPoint SweepPoints::At(std::size_t k) const
{
    if (k == 0)
        return {sweep_.from, from_};
    if (k == sweep_.steps)
        return {sweep_.to, to_};
    const double t = static_cast<double>(k) / static_cast<double>(sweep_.steps);
    std::string text = Significant(PointBetween(from_, to_, t, sweep_.logarithmic), 15, separator_);
    const double value = ReadEnd(text, separator_);
    return {std::move(text), value};
}

} // namespace pairfield
