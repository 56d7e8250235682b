/*
 * Rates how evenly the field loads the insulation and scales the applied voltage up or down to the
 * largest one allowed.
 */
#include "cli/insulation_limits.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

std::optional<InsulationLimits> InsulationLimitsOf(const CableSolution& solution, const StudyOptions& options)
{
    if (!options.strength || !solution.figures)
        return std::nullopt;
    const double strongest = solution.figures->StrongestField();
    // This also keeps the divisions below from dividing by zero.
    if (!(strongest > 0))
        return std::nullopt;
    const TShieldedPairInput& n = solution.cable.nominal;
    const double voltage = std::abs(n.Voltage);
    const double between = voltage / (2 * n.HalfSpacing - 2 * n.WireRadius);
    const double toSheath = voltage / 2 / (n.SheathRadius - n.HalfSpacing - n.WireRadius);
    InsulationLimits limits;
    limits.utilisation = std::max(between, toSheath) / strongest;
    // The field grows in proportion to the voltage: at 1000 V, a strength ten times the strongest
    // field and a safety factor of 2 allow 5000 V.
    limits.maxVoltage = voltage * *options.strength / (options.safety * strongest);
    if (solution.worst)
        limits.worstMaxVoltage = voltage * *options.strength / (options.safety * solution.worst->field.value);
    return limits;
}

} // namespace pairfield
