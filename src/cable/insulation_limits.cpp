/*
 * Turns a cable's strongest field into the largest voltage its insulation stands, and into a ratio
 * of mean to peak field. Fields grow in proportion to voltage, so one solved voltage and its peak
 * give the limit by a plain ratio. A filler's strength can lower that limit, and the worst field
 * over the tolerances gives a second one.
 */
#include "cable/insulation_limits.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

std::optional<InsulationLimits> InsulationLimitsOf(const CableSolution& solution, const StudyOptions& options)
{
    if (!options.strength || !solution.figures)
        return std::nullopt;
    const double strongest = solution.figures->StrongestField();
    // The field is a divisor below; this turns away zero and NaN alike.
    if (!(strongest > 0))
        return std::nullopt;
    const CableInputs& c = solution.cable;
    // Of the voltage the figures are solved at: both the fields and U scale alike.
    const double voltage = std::abs(std::ldexp(c.nominal.Voltage, -solution.figures->fieldExponent));
    // With 1000 V, centres 4 mm apart and radii of 1 mm, the gap is 2 mm and the mean field 5e5
    // V/m.
    const double between = voltage / (std::hypot(c.negative.x - c.positive.x, c.negative.y - c.positive.y) -
                                      c.positive.radius - c.negative.radius);
    const double toSheath = voltage / 2 /
                            std::min(
                                c.nominal.SheathRadius - std::hypot(c.positive.x, c.positive.y) - c.positive.radius,
                                c.nominal.SheathRadius - std::hypot(c.negative.x, c.negative.y) - c.negative.radius);
    const ExactFigures& f = *solution.figures;
    const double filler = f.fillerStrongest ? f.fillerStrongest->point.field : 0.0;
    InsulationLimits limits;
    limits.utilisation = std::max(between, toSheath) / std::max(strongest, filler);
    // If 1000 V gives 2e6 V/m, a strength of 2e7 V/m with a safety factor of 2 allows 5000 V.
    limits.maxVoltage = limits.insulationMaxVoltage = voltage * *options.strength / (options.safety * strongest);
    if (options.fillerStrength && f.fillerStrongest) {
        limits.fillerMaxVoltage = voltage * *options.fillerStrength / (options.safety * filler);
        limits.maxVoltage = std::min(limits.maxVoltage, *limits.fillerMaxVoltage);
    }
    // Insulation and filler each bring their own worst field, and the lower voltage wins; the
    // limits set above stay as they are.
    if (solution.worst) {
        limits.worstMaxVoltage = voltage * *options.strength / (options.safety * solution.worst->field.value);
        if (options.fillerStrength && solution.worst->fillerField)
            limits.worstMaxVoltage = std::min(*limits.worstMaxVoltage,
                                              voltage * *options.fillerStrength /
                                                  (options.safety * solution.worst->fillerField->value));
    }
    return limits;
}

} // namespace pairfield
