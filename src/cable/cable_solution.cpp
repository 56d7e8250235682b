#include "cable/cable_solution.h"

#include "cable/cable_line.h"

#include "exact/exact_error.h"
#include "platform/errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

// The window's recalculation of the numbers it has read, from its model on.
std::optional<WindowPart> RunWindowModel(RecalculationCommand& command, MemoryFieldTexts& fields,
                                         const std::string& separator, std::string& message, bool& overflowed)
{
    try {
        command.SolveAndWriteResults(fields, separator);
    } catch (const EOverflow& error) {
        message = error.Message();
        overflowed = true;
        return std::nullopt;
    } catch (const Exception& error) {
        message = error.Message();
        return std::nullopt;
    }
    return WindowPart{fields[FieldId::Edit12], fields[FieldId::Edit17], fields[FieldId::Edit10], command.Result()};
}

// The angle in (-pi, pi]: a maximum found within a search's reach of 0 or of pi lies there
// (at point 1, or at the side facing away, where -pi is pi), as the search cannot place it
// closer than that.
SurfacePoint WithAngleInRange(SurfacePoint point)
{
    constexpr double kReach = 1e-7; // radian
    if (std::abs(point.angle) > std::numbers::pi - kReach)
        point.angle = std::numbers::pi;
    else if (std::abs(point.angle) < kReach)
        point.angle = 0;
    return point;
}

ExactFigures FiguresOf(const ScreenedPair& exact)
{
    ExactFigures figures;
    const TwoConductorGeometry& g = exact.Geometry();
    // Point 1: on the positive conductor, where it faces the other conductor's centre.
    const double dx = g.negative.x - g.positive.x;
    const double dy = g.negative.y - g.positive.y;
    const double apart = std::hypot(dx, dy);
    figures.pointOne = {0.0, g.positive.x + g.positive.radius * dx / apart,
                        g.positive.y + g.positive.radius * dy / apart, exact.ConductorField(Conductor::Positive, 0)};
    figures.strongest = WithAngleInRange(exact.ConductorMaximum(Conductor::Positive));
    figures.strongestNegative = WithAngleInRange(exact.ConductorMaximum(Conductor::Negative));
    figures.sheathStrongest = exact.SheathMaximum();
    // Without a voltage there is no field, and no point stronger than another: the maxima are
    // then told where they are looked for from, point 1 and the sheath facing it.
    if (figures.strongest.field == 0 && figures.strongestNegative.field == 0) {
        figures.strongest = figures.pointOne;
        figures.strongestNegative = {0.0, g.negative.x - g.negative.radius * dx / apart,
                                     g.negative.y - g.negative.radius * dy / apart, 0.0};
        figures.sheathStrongest = {std::numbers::pi, -g.sheathRadius, 0.0, 0.0};
    }
    figures.capacitance = exact.Capacitance();
    figures.maxwell = exact.Maxwell();
    figures.toSheath1 = exact.ToSheath(Conductor::Positive);
    figures.toSheath2 = exact.ToSheath(Conductor::Negative);
    figures.between = exact.Between();
    figures.differentialImpedance = exact.DifferentialImpedance();
    figures.commonImpedance = exact.CommonImpedance();
    figures.residual = exact.Accuracy();
    return figures;
}

// Whether the fields are numbers in V/m: with a voltage near the top of the double range they
// may lie beyond it, although in V/mm, as they are written, they fit.
bool FieldsFit(const ExactFigures& f)
{
    for (const double value : {f.pointOne.field, f.strongest.field, f.strongestNegative.field, f.sheathStrongest.field})
        if (!std::isfinite(value))
            return false;
    return true;
}

// The exact solution of the real cable, or why there is none.
void SolveExactly(CableSolution& solution)
{
    const CableInputs& cable = solution.cable;
    solution.nominalFault = FaultOf(NominalPairOf(cable));
    solution.geometryFault = FaultOf(cable);
    if (solution.geometryFault)
        return;
    try {
        solution.exact = std::make_shared<const ScreenedPair>(GeometryOf(cable));
    } catch (const AccuracyError&) {
        solution.exactUnresolved = true;
        return;
    }
    solution.figures = FiguresOf(*solution.exact);
    if (!FieldsFit(*solution.figures)) {
        // The field is linear in U: solved at U 2^-k, every field is the cable's times 2^-k
        // exactly, and the capacitances are the same.
        TwoConductorGeometry scaled = GeometryOf(cable);
        const int exponent = std::ilogb(scaled.voltage);
        scaled.voltage = std::ldexp(scaled.voltage, -exponent);
        solution.exact.reset();
        solution.figures = FiguresOf(ScreenedPair(scaled));
        solution.figures->fieldExponent = exponent;
    }
}

// The worst case over the tolerances about the nominal places (-d, 0) and (+d, 0), with the
// cable's diameters, whatever the real cable's offsets.
void SolveTolerances(CableSolution& solution, const StudyOptions::Tolerance& tolerance)
{
    const CableInputs nominal = solution.cable.AtNominalPlaces();
    solution.worstGeometryFault = FaultOf(nominal);
    if (solution.worstGeometryFault)
        return;
    const ToleranceSet set{GeometryOf(nominal), tolerance.offset, tolerance.diameter};
    solution.toleranceFault = FaultOf(set);
    if (solution.toleranceFault)
        return;
    try {
        solution.worst = FindWorstCase(set);
        solution.worst->point = WithAngleInRange(solution.worst->point);
    } catch (const AccuracyError&) {
        solution.worstUnresolved = true;
    }
}

} // namespace

double ExactFigures::StrongestField() const
{
    return std::max({strongest.field, strongestNegative.field, sheathStrongest.field});
}

namespace {

// A field is told stronger than another where it is by more than this, relatively: the
// strongest point of a displaced conductor lies a fraction of a degree off point 1 with a
// field all but equal, which is no news.
constexpr double kNotably = 1e-3;

} // namespace

bool ExactFigures::StrongestOffPointOne() const
{
    return strongest.field > pointOne.field * (1 + kNotably);
}

bool ExactFigures::StrongestOnNegative() const
{
    return strongestNegative.field > strongest.field * (1 + kNotably);
}

TwoConductorGeometry GeometryOf(const CableInputs& cable)
{
    const TShieldedPairInput& n = cable.nominal;
    return {cable.positive, cable.negative, n.SheathRadius, n.Voltage, n.RelPermittivity};
}

PairGeometry NominalPairOf(const CableInputs& cable)
{
    const TShieldedPairInput& n = cable.nominal;
    return {n.WireRadius, n.HalfSpacing, n.SheathRadius, n.Voltage, n.RelPermittivity};
}

std::optional<GeometryFault> FaultOf(const CableInputs& cable)
{
    const std::optional<GeometryFault> pair = FaultOf(NominalPairOf(cable));
    if (pair && pair->kind == GeometryFault::Kind::SpacingNotPositive)
        return pair;
    return FaultOf(GeometryOf(cable));
}

bool WithinExactAccuracy(double model, double exact)
{
    return std::abs(model - exact) <= 1e-9 * std::abs(exact);
}

CableSolution SolveCable(const CableTexts& texts, const std::string& separator, InputSource source,
                         const StudyOptions& options)
{
    RecalculationCommand command;
    MemoryFieldTexts fields;
    CableSolution solution;
    solution.cable = ReadCable(texts, separator, source, command, fields);
    CheckLineInputs(solution.cable, source);
    solution.window = RunWindowModel(command, fields, separator, solution.windowMessage, solution.windowOverflowed);
    SolveExactly(solution);
    if (options.tolerance)
        SolveTolerances(solution, *options.tolerance);
    SolveLine(solution);
    return solution;
}

} // namespace pairfield
