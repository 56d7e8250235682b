/*
 * Puts the reasons why a cable could not be solved into sentences for the user. Some functions
 * word a single fault, picking the text by its kind and filling in the sizes the fault carries;
 * others look through a CableSolution for what stopped one part of it, and the first reason found
 * wins. FailureText joins their answers into one message. An empty string stands for nothing to
 * report, and FailureText relies on that to leave out the worst case and the line.
 */
#include "report/failure_texts.h"

#include "cable/command_text.h"
#include "report/number_texts.h"

#include <algorithm>
#include <cmath>

namespace pairfield {

// The fault's `distance` and `radius` change meaning with its kind, so each case has to read them
// as its own text says. `symmetric` changes only the texts for touching conductors and for a
// touched sheath.
std::string GeometryFaultText(const GeometryFault& f, bool symmetric, const NumberStyle& style)
{
    const auto mm = [&](double metres) { return Millimetres(metres, style); };
    switch (f.kind) {
    case GeometryFault::Kind::NotFinite: return CommandText::tr("every number must be finite");
    case GeometryFault::Kind::RadiusNotPositive:
        // A single conductor's radius, doubled because both texts speak of the diameter: a radius
        // of -0.5 mm is reported as -1 mm.
        if (f.conductor == Conductor::Positive)
            return Format(CommandText::tr("the conductor diameter must be positive: 2r = %1 mm"), {mm(2 * f.radius)});
        return Format(CommandText::tr("the diameter of the negative conductor must be positive: --diameter2 = %1 mm"),
                      {mm(2 * f.radius)});
    case GeometryFault::Kind::SpacingNotPositive:
        return Format(CommandText::tr("the spacing must be positive: 2d = %1 mm"), {mm(f.distance)});
    case GeometryFault::Kind::SheathRadiusNotPositive:
        return Format(CommandText::tr("the sheath radius must be positive: R = %1 mm"), {mm(f.sheathRadius)});
    case GeometryFault::Kind::PermittivityNotPositive:
        return Format(CommandText::tr("the permittivity must be positive: εr = %1"),
                      {Significant(f.permittivity, 6, style)});
    case GeometryFault::Kind::PermittivityBelowOne:
        return Format(
            CommandText::tr("the relative permittivity must be at least 1, since no insulation carries a wave "
                            "faster than light: εr = %1"),
            {Significant(f.permittivity, 6, style)});
    case GeometryFault::Kind::ConductorsTouch:
        // `distance` lies between the centres and `radius` is both radii together, so neither is
        // doubled: two conductors of 1 mm radius with centres 1.8 mm apart give 2d = 1.8 mm
        // against 2r = 2 mm.
        if (symmetric)
            return Format(CommandText::tr("the conductors touch or overlap: 2d = %1 mm is not more than 2r = %2 mm"),
                          {mm(f.distance), mm(f.radius)});
        return Format(CommandText::tr("the conductors touch or overlap: their centres are %1 mm apart, "
                                      "not more than their radii together, %2 mm"),
                      {mm(f.distance), mm(f.radius)});
    case GeometryFault::Kind::ConductorTouchesSheath:
        // Here `distance` runs from the axis to one centre, and `radius` is that conductor's
        // alone: 1.5 mm and 0.6 mm against R = 2 mm give d + r = 2.1 mm.
        if (symmetric)
            return Format(CommandText::tr("a conductor touches or crosses the sheath: d + r = %1 mm is not less than "
                                          "R = %2 mm"),
                          {mm(f.distance + f.radius), mm(f.sheathRadius)});
        return Format(CommandText::tr("the %1 conductor touches or crosses the sheath: its centre is %2 mm from the "
                                      "axis, and with its radius %3 mm it reaches R = %4 mm"),
                      {f.conductor == Conductor::Positive ? CommandText::tr("positive") : CommandText::tr("negative"),
                       mm(f.distance), mm(f.radius), mm(f.sheathRadius)});
    }
    return {};
}

// The fault brings whole diameters, so nothing is doubled here. `reach` means something different
// in each of the two cases that use it: first the radii added up, then the farthest point from the
// axis.
std::string ToleranceFaultText(const ToleranceFault& f, const NumberStyle& style)
{
    const auto mm = [&](double metres) { return Millimetres(metres, style); };
    switch (f.kind) {
    case ToleranceFault::Kind::NotValid: return CommandText::tr("the tolerances must be finite and not negative");
    case ToleranceFault::Kind::DiameterVanishes:
        return Format(CommandText::tr("the diameter tolerance %1 mm lets a conductor's diameter, %2 mm, vanish"),
                      {mm(f.diameterTolerance), mm(f.diameter)});
    case ToleranceFault::Kind::ConductorsCanTouch:
        // Each centre can move by `offset`, so the distance shrinks by twice that: centres 2 mm
        // apart that each move 0.1 mm come within 1.8 mm, and radii adding up to 1.9 mm would then
        // touch.
        return Format(CommandText::tr("within the tolerances the conductors can touch: their centres, %1 mm apart, "
                                      "can each move %2 mm, and their radii add up to as much as %3 mm"),
                      {mm(f.distance), mm(f.offset), mm(f.reach)});
    case ToleranceFault::Kind::ConductorCanTouchSheath:
        return Format(CommandText::tr("within the tolerances a conductor can touch the sheath: it can reach %1 mm "
                                      "from the axis, and R = %2 mm"),
                      {mm(f.reach), mm(f.sheathRadius)});
    case ToleranceFault::Kind::ConductorCanFillInsulation:
        // `diameter` is the one reached with the tolerance added, where DiameterVanishes gives the
        // diameter the tolerance could use up.
        return Format(f.conductor == Conductor::Positive
                          ? CommandText::tr("within the diameter tolerance %1 mm the positive conductor can fill its "
                                            "insulation: its diameter reaches %2 mm, and the diameter over the "
                                            "insulation is %3 mm")
                          : CommandText::tr("within the diameter tolerance %1 mm the negative conductor can fill its "
                                            "insulation: its diameter reaches %2 mm, and the diameter over the "
                                            "insulation is %3 mm"),
                      {mm(f.diameterTolerance), mm(f.diameter), mm(f.insulationDiameter)});
    }
    return {};
}

// Faults of the conductors themselves pass on to GeometryFaultText, the only use of `symmetric`
// here; the kinds about insulation read the same either way.
std::string InsulationFaultText(const InsulationFault& f, bool symmetric, const NumberStyle& style)
{
    const auto mm = [&](double metres) { return Millimetres(metres, style); };
    const bool positive = f.conductor == Conductor::Positive;
    switch (f.kind) {
    case InsulationFault::Kind::Conductors: return GeometryFaultText(f.conductors, symmetric, style);
    case InsulationFault::Kind::PermittivityBelowOne:
        // `filler` is asked first: when it is set, the permittivity is the filler's and
        // `conductor` has no say.
        return Format(f.filler   ? CommandText::tr("the filler's relative permittivity must be at least 1, since no "
                                                     "dielectric carries a wave faster than light: --filler = %1")
                      : positive ? CommandText::tr("the relative permittivity of the positive conductor's insulation "
                                                   "must be at least 1, since no dielectric carries a wave faster "
                                                   "than light: εr = %1")
                                 : CommandText::tr("the relative permittivity of the negative conductor's insulation "
                                                   "must be at least 1, since no dielectric carries a wave faster "
                                                   "than light: --permittivity2 = %1"),
                      {Significant(f.permittivity, 6, style)});
    case InsulationFault::Kind::ConductorLargerThanInsulation:
        return Format(positive ? CommandText::tr("the positive conductor is larger than its insulation: 2r = %1 mm, "
                                                 "the diameter over the insulation %2 mm")
                               : CommandText::tr("the negative conductor is larger than its insulation: its diameter "
                                                 "is %1 mm, the diameter over its insulation %2 mm"),
                      {mm(2 * f.radius), mm(2 * f.insulationRadius)});
    case InsulationFault::Kind::InsulationCrossesSheath:
        return Format(CommandText::tr("the %1 conductor's insulation crosses the sheath: its centre is %2 mm from the "
                                      "axis, and with the insulation's outer radius %3 mm it reaches beyond R = %4 mm"),
                      {positive ? CommandText::tr("positive") : CommandText::tr("negative"), mm(f.distance),
                       mm(f.insulationRadius), mm(f.sheathRadius)});
    case InsulationFault::Kind::InsulationsOverlap:
        // `insulationRadius` is the sum of both outer radii here, but a single insulation's radius
        // in the two cases above. Outer radii of 1 mm each make it 2 mm, and centres 1.9 mm apart
        // then overlap.
        return Format(CommandText::tr("the insulations overlap: the conductors' centres are %1 mm apart, less than the "
                                      "insulations' outer radii together, %2 mm"),
                      {mm(f.distance), mm(f.insulationRadius)});
    }
    return {};
}

namespace {

// R and r against d, to three digits: the proportions that decide whether a pair can be resolved.
struct Proportions {
    std::string sheath, wire;
};

Proportions ProportionsOf(const CableInputs& cable, const NumberStyle& style)
{
    const TShieldedPairInput& n = cable.nominal;
    return {Significant(n.SheathRadius / n.HalfSpacing, 3, style), Significant(n.WireRadius / n.HalfSpacing, 3, style)};
}

// Why the exact solution could not resolve a geometry without a fault: a gap too narrow
// against the thinner conductor, or sizes too far apart.
std::string UnresolvedText(const CableInputs& cable, const NumberStyle& style)
{
    const double thinner = std::min(cable.positive.radius, cable.negative.radius);
    // The narrowest of three gaps: conductor to conductor, and each conductor to the sheath. With
    // radii of 0.5 mm, centres 1 mm either side of the axis and R = 2 mm they are 1, 0.5 and 0.5
    // mm; `gap` is then as wide as the thinner radius, and the text blames the sizes.
    const double gap = std::min(
        {std::hypot(cable.negative.x - cable.positive.x, cable.negative.y - cable.positive.y) - cable.positive.radius -
             cable.negative.radius,
         cable.nominal.SheathRadius - std::hypot(cable.positive.x, cable.positive.y) - cable.positive.radius,
         cable.nominal.SheathRadius - std::hypot(cable.negative.x, cable.negative.y) - cable.negative.radius});
    // The gaps it resolves reach a ten-thousandth of the radius: what fails well above that
    // fails for the sizes.
    if (gap < 1e-3 * thinner)
        return Format(CommandText::tr("it cannot resolve gaps this narrow to its promised relative accuracy of 1e-9: "
                                      "the narrowest, %1 mm, is %2 times the radius of the thinner conductor"),
                      {Millimetres(gap, style), Significant(gap / thinner, 3, style)});
    const Proportions p = ProportionsOf(cable, style);
    return Format(CommandText::tr("it cannot resolve sizes this far apart to its promised relative accuracy of 1e-9: "
                                  "R is %1 times d, and r is %2 times d"),
                  {p.sheath, p.wire});
}

} // namespace

// To be called only when the window's model gave no result: the last text is returned whenever the
// first two reasons do not hold, so a solved cable would be given a reason too.
std::string ModelFailureText(const CableSolution& s, const NumberStyle& style)
{
    // The window's model solves the nominal pair, whatever the real cable's offsets.
    if (s.nominalFault)
        return GeometryFaultText(*s.nominalFault, true, style);
    if (s.windowOverflowed)
        return CommandText::tr("a result of the window's model lies beyond the range of double-precision numbers");
    const Proportions p = ProportionsOf(s.cable, style);
    return Format(CommandText::tr("the window's model loses this geometry to rounding: R is %1 times d, and r is %2 "
                                  "times d"),
                  {p.sheath, p.wire});
}

// Faults come before `exactUnresolved`, so that a message names the sizes at fault rather than a
// lack of accuracy.
std::string ExactFailureText(const CableSolution& s, const NumberStyle& style)
{
    if (s.geometryFault)
        return GeometryFaultText(*s.geometryFault, s.cable.Symmetric(), style);
    if (s.insulationFault)
        return InsulationFaultText(*s.insulationFault, s.cable.Symmetric(), style);
    // Insulated cables have to be sorted out first: their accuracy is 1e-6, while UnresolvedText
    // speaks of 1e-9 and measures gaps from the conductors' radii, not from the insulations'.
    if (s.exactUnresolved && s.cable.Insulated())
        return CommandText::tr("it cannot resolve the insulations to a relative accuracy of 1e-6: the gaps between "
                               "them or to the sheath are too narrow");
    if (s.exactUnresolved)
        return UnresolvedText(s.cable, style);
    if (s.figures && !s.exact)
        return CommandText::tr("its fields in V/m lie beyond the range of double-precision numbers");
    return {};
}

// The wording follows the symmetry of what AtNominalPlaces returns, where ExactFailureText asks
// the cable itself, so the two can choose different texts for one cable.
std::string WorstCaseFailureText(const CableSolution& s, const NumberStyle& style)
{
    if (s.worstGeometryFault)
        return GeometryFaultText(*s.worstGeometryFault, s.cable.AtNominalPlaces().Symmetric(), style);
    if (s.worstInsulationFault)
        return InsulationFaultText(*s.worstInsulationFault, s.cable.AtNominalPlaces().Symmetric(), style);
    if (s.toleranceFault)
        return ToleranceFaultText(*s.toleranceFault, style);
    // Asked before the plain `worstUnresolved`, which would otherwise catch insulated cables too
    // and quote 1e-9 for them.
    if (s.worstUnresolved && s.cable.Insulated())
        return CommandText::tr("the exact solution cannot resolve every cable within the tolerances to a relative "
                               "accuracy of 1e-6");
    if (s.worstUnresolved)
        return CommandText::tr("the exact solution cannot resolve every cable within the tolerances to its promised "
                               "relative accuracy of 1e-9");
    return {};
}

// `value` comes in the base unit of its kind, so each case converts for itself: S/m are divided by
// 1e6 for MS/m (5.8e7 becomes 58), metres go through Millimetres, and hertz stay as they are.
std::string LineFaultText(const LineFault& f, const NumberStyle& style)
{
    // The inputs' ranges let only a positive value through, which the line gets as 0 where it
    // lies below the double-precision numbers: the text says so.
    switch (f.kind) {
    case LineFault::Kind::ConductivityNotPositive:
        return Format(CommandText::tr("the conductors' conductivity must be positive, and as a double-precision number "
                                      "it is σ = %1 MS/m"),
                      {Significant(f.value / 1e6, 6, style)});
    case LineFault::Kind::SheathConductivityNotPositive:
        return Format(CommandText::tr("the sheath's conductivity must be positive, and as a double-precision number it "
                                      "is σₛ = %1 MS/m"),
                      {Significant(f.value / 1e6, 6, style)});
    case LineFault::Kind::SheathThicknessNotPositive:
        return Format(CommandText::tr("the sheath's thickness must be positive, and as a double-precision number it is "
                                      "tₛ = %1 mm"),
                      {Millimetres(f.value, style)});
    case LineFault::Kind::FrequencyNotPositive:
        return Format(
            CommandText::tr("the frequency must be positive, and as a double-precision number it is f = %1 Hz"),
            {Significant(f.value, 6, style)});
    }
    return {};
}

// Unresolved currents are reported ahead of a faulty input, so with both set only the currents are
// named.
std::string LineFailureText(const CableSolution& s, const NumberStyle& style)
{
    if (s.lineUnresolved)
        return CommandText::tr("the exact solution cannot resolve the currents on its surfaces to its promised "
                               "relative accuracy of 1e-9");
    if (s.lineFault)
        return LineFaultText(*s.lineFault, style);
    return {};
}

// Without a fault of geometry or insulation the message has up to four parts, joined by "; ": the
// window's model, the exact solution, the worst case and the line. If only the first and third
// failed, it reads "the window's model fails …; no worst case over the tolerances: …". It is empty
// when no part has anything to report.
std::string FailureText(const CableSolution& s, const NumberStyle& style)
{
    // A refused geometry gets one sentence and returns at once, so neither the worst case nor the
    // line is mentioned after it.
    if (s.geometryFault || s.insulationFault) {
        const std::string fault = ExactFailureText(s, style);
        if (!s.window)
            return Format(CommandText::tr("%1; neither part can solve this geometry (the window's model: \"%2\")"),
                          {fault, s.windowMessage});
        return Format(
            CommandText::tr("%1; the exact solution refuses this geometry, the window's model gives its result"),
            {fault});
    }
    std::string text;
    if (!s.window)
        text = Format(CommandText::tr("the window's model fails (\"%1\"): %2"),
                      {s.windowMessage, ModelFailureText(s, style)});
    if (!s.figures)
        text += (text.empty() ? "" : "; ") +
                Format(CommandText::tr("the exact solution fails: %1"), {ExactFailureText(s, style)});
    // The text alone decides whether this part appears, so WorstCaseFailureText has to stay empty
    // when nothing failed; the line below follows the same rule.
    const std::string worst = WorstCaseFailureText(s, style);
    if (!worst.empty())
        text += (text.empty() ? "" : "; ") + Format(CommandText::tr("no worst case over the tolerances: %1"), {worst});
    const std::string line = LineFailureText(s, style);
    if (!line.empty())
        text += (text.empty() ? "" : "; ") + Format(CommandText::tr("no line at the frequency: %1"), {line});
    return text;
}

} // namespace pairfield
