/*
 * Turns a cable's numbers into a sentence for the user on why it cannot be solved. Two functions
 * test the geometry, as given and at the extremes of its tolerances, and return the first fault
 * found or nothing. The other two take it that a solution has already failed, and choose the
 * likeliest reason from the sizes. Lengths come in metres and are written in millimetres.
 */
#include "cable/geometry_problem.h"

#include "cable/command_text.h"
#include "cable/number_texts.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace pairfield {

namespace {

// Six significant digits can hide a tiny difference, so two lengths that a check tells apart may
// read the same in its message.
std::string Millimetres(double metres, const std::string& separator)
{
    return Significant(metres * 1000, 6, separator);
}

} // namespace

// The order matters: the sizes are checked before the distances, so the comparisons further down
// work with positive radii, and the user is told of a wrong input rather than of an overlap that
// follows from it.
std::optional<std::string> GeometryProblem(const CableInputs& cable, const std::string& separator)
{
    const TShieldedPairInput& n = cable.nominal;
    const auto mm = [&](double metres) { return Millimetres(metres, separator); };
    // Written as a negated "greater than", here and in the checks below, so that a NaN counts as a
    // fault too; "<= 0" would let it through.
    if (!(n.WireRadius > 0))
        return Format(CommandText::tr("the conductor diameter must be positive: 2r = %1 mm"), {mm(2 * n.WireRadius)});
    if (!(cable.radius2 > 0))
        return Format(CommandText::tr("the diameter of the negative conductor must be positive: --diameter2 = %1 mm"),
                      {mm(2 * cable.radius2)});
    if (!(n.HalfSpacing > 0))
        return Format(CommandText::tr("the spacing must be positive: 2d = %1 mm"), {mm(2 * n.HalfSpacing)});
    if (!(n.SheathRadius > 0))
        return Format(CommandText::tr("the sheath radius must be positive: R = %1 mm"), {mm(n.SheathRadius)});
    if (!(n.RelPermittivity > 0))
        return Format(CommandText::tr("the permittivity must be positive: εr = %1"),
                      {Significant(n.RelPermittivity, 6, separator)});

    const bool symmetric = cable.Symmetric();
    // Compared as differences, so that no rounding of a sum can let touching surfaces through.
    const double between = std::hypot(cable.x2 - cable.x1, cable.y2 - cable.y1);
    // Touching counts as a fault: with radii of 1 mm and centres 2 mm apart, 2 - 1 > 1 is false.
    if (!(between - cable.radius1 > cable.radius2)) {
        if (symmetric)
            return Format(CommandText::tr("the conductors touch or overlap: 2d = %1 mm is not more than 2r = %2 mm"),
                          {mm(2 * n.HalfSpacing), mm(2 * n.WireRadius)});
        return Format(CommandText::tr("the conductors touch or overlap: their centres are %1 mm apart, "
                                      "not more than their radii together, %2 mm"),
                      {mm(between), mm(cable.radius1 + cable.radius2)});
    }
    const struct {
        double x, y, radius;
        const char* which;
    } conductors[] = {{cable.x1, cable.y1, cable.radius1, QT_TRANSLATE_NOOP("CommandText", "positive")},
                      {cable.x2, cable.y2, cable.radius2, QT_TRANSLATE_NOOP("CommandText", "negative")}};
    for (const auto& c : conductors) {
        const double fromAxis = std::hypot(c.x, c.y);
        // What is left between the centre and the sheath must exceed the radius. With R = 5 mm, a
        // centre 3 mm from the axis and a radius of 2 mm, 5 - 3 > 2 is false, and the conductor is
        // reported as touching. If both conductors fail, the positive one is reported.
        if (n.SheathRadius - fromAxis > c.radius)
            continue;
        if (symmetric)
            return Format(CommandText::tr("a conductor touches or crosses the sheath: d + r = %1 mm is not less than "
                                          "R = %2 mm"),
                          {mm(n.HalfSpacing + n.WireRadius), mm(n.SheathRadius)});
        return Format(CommandText::tr("the %1 conductor touches or crosses the sheath: its centre is %2 mm from the "
                                      "axis, and with its radius %3 mm it reaches R = %4 mm"),
                      {CommandText::tr(c.which).toStdString(), mm(fromAxis), mm(c.radius), mm(n.SheathRadius)});
    }
    return std::nullopt;
}

// Tests the least favourable cable within the tolerances rather than the given one, with touching
// again a fault.
std::optional<std::string> ToleranceProblem(const CableInputs& cable, const StudyOptions::Tolerance& tolerance,
                                            const std::string& separator)
{
    const auto mm = [&](double metres) { return Millimetres(metres, separator); };
    // The tolerance is on the diameter, so a radius changes by half of it: 0.2 mm lets a radius
    // grow or shrink by 0.1 mm.
    const double grow = tolerance.diameter / 2;
    if (!(std::min(cable.radius1, cable.radius2) - grow > 0))
        return Format(CommandText::tr("the diameter tolerance %1 mm lets a conductor's diameter, %2 mm, vanish"),
                      {mm(tolerance.diameter), mm(2 * std::min(cable.radius1, cable.radius2))});
    const double apart = std::hypot(cable.x2 - cable.x1, cable.y2 - cable.y1);
    const double widest = cable.radius1 + cable.radius2 + 2 * grow;
    // Both centres may move towards each other, hence twice the offset, while both radii grow.
    // Radii of 1 mm, centres 4 mm apart, an offset of 0.1 mm and a diameter tolerance of 0.2 mm
    // give 4 - 0.2 = 3.8 against 2.2 mm, which passes.
    if (!(apart - 2 * tolerance.offset > widest))
        return Format(CommandText::tr("within the tolerances the conductors can touch: their centres, %1 mm apart, "
                                      "can each move %2 mm, and their radii add up to as much as %3 mm"),
                      {mm(apart), mm(tolerance.offset), mm(widest)});
    for (const auto& [x, y, radius] :
         {std::tuple{cable.x1, cable.y1, cable.radius1}, std::tuple{cable.x2, cable.y2, cable.radius2}}) {
        // The worst case is a shift straight away from the axis together with the largest radius.
        const double farthest = std::hypot(x, y) + tolerance.offset + radius + grow;
        if (!(farthest < cable.nominal.SheathRadius))
            return Format(CommandText::tr("within the tolerances a conductor can touch the sheath: it can reach %1 mm "
                                          "from the axis, and R = %2 mm"),
                          {mm(farthest), mm(cable.nominal.SheathRadius)});
    }
    return std::nullopt;
}

std::string ModelFailureReason(const CableInputs& cable, bool overflow, const std::string& separator)
{
    if (overflow)
        return CommandText::tr("a result of the window's model lies beyond the range of double-precision numbers")
            .toStdString();
    // Only ratios to d are told, so d must not be zero here.
    const TShieldedPairInput& n = cable.nominal;
    return Format(CommandText::tr("the window's model loses this geometry to rounding: R is %1 times d, and r is %2 "
                                  "times d"),
                  {Significant(n.SheathRadius / n.HalfSpacing, 3, separator),
                   Significant(n.WireRadius / n.HalfSpacing, 3, separator)});
}

std::string ExactFailureReason(const CableInputs& cable, const std::string& separator)
{
    const double thinner = std::min(cable.radius1, cable.radius2);
    // The narrowest of three gaps: between the conductors, and from either one to the sheath. It
    // is positive only for a geometry without faults; an overlap would make it negative and be
    // reported as a narrow gap. For a thinner radius of 1 mm, a gap of 0.0005 mm is blamed on the
    // gap, and one of 0.01 mm on the sizes.
    const double gap = std::min({std::hypot(cable.x2 - cable.x1, cable.y2 - cable.y1) - cable.radius1 - cable.radius2,
                                 cable.nominal.SheathRadius - std::hypot(cable.x1, cable.y1) - cable.radius1,
                                 cable.nominal.SheathRadius - std::hypot(cable.x2, cable.y2) - cable.radius2});
    // The gaps it resolves reach a ten-thousandth of the radius: what fails well above that
    // fails for the sizes.
    if (gap < 1e-3 * thinner)
        return Format(CommandText::tr("it cannot resolve gaps this narrow to its promised relative accuracy of 1e-9: "
                                      "the narrowest, %1 mm, is %2 times the radius of the thinner conductor"),
                      {Millimetres(gap, separator), Significant(gap / thinner, 3, separator)});
    // These ratios come from the nominal pair, so they do not show a displaced conductor or a
    // different second diameter.
    const TShieldedPairInput& n = cable.nominal;
    return Format(CommandText::tr("it cannot resolve sizes this far apart to its promised relative accuracy of 1e-9: "
                                  "R is %1 times d, and r is %2 times d"),
                  {Significant(n.SheathRadius / n.HalfSpacing, 3, separator),
                   Significant(n.WireRadius / n.HalfSpacing, 3, separator)});
}

} // namespace pairfield
