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

// The direction from the positive conductor's centre to the negative one's, and point 1: on the
// positive conductor, where it faces the other conductor's centre.
struct Facing {
    double dx, dy, apart;
};

Facing FacingOf(const RoundConductor& positive, const RoundConductor& negative)
{
    const double dx = negative.x - positive.x;
    const double dy = negative.y - positive.y;
    return {dx, dy, std::hypot(dx, dy)};
}

// The maxima found, with angles in range. Without a voltage there is no field, and no point
// stronger than another: the maxima are then told where they are looked for from, point 1, the
// negative conductor facing it and the sheath facing it.
void SetMaxima(ExactFigures& figures, const RoundConductor& negative, double sheathRadius, const Facing& facing)
{
    figures.strongest = WithAngleInRange(figures.strongest);
    figures.strongestNegative = WithAngleInRange(figures.strongestNegative);
    if (figures.strongest.field == 0 && figures.strongestNegative.field == 0) {
        figures.strongest = figures.pointOne;
        figures.strongestNegative = {0.0, negative.x - negative.radius * facing.dx / facing.apart,
                                     negative.y - negative.radius * facing.dy / facing.apart, 0.0};
        figures.sheathStrongest = {std::numbers::pi, -sheathRadius, 0.0, 0.0};
    }
}

ExactFigures FiguresOf(const ScreenedPair& exact)
{
    ExactFigures figures;
    const TwoConductorGeometry& g = exact.Geometry();
    const Facing facing = FacingOf(g.positive, g.negative);
    figures.pointOne = {0.0, g.positive.x + g.positive.radius * facing.dx / facing.apart,
                        g.positive.y + g.positive.radius * facing.dy / facing.apart,
                        exact.ConductorField(Conductor::Positive, 0)};
    figures.strongest = exact.ConductorMaximum(Conductor::Positive);
    figures.strongestNegative = exact.ConductorMaximum(Conductor::Negative);
    figures.sheathStrongest = exact.SheathMaximum();
    SetMaxima(figures, g.negative, g.sheathRadius, facing);
    figures.effectiveDifferential = figures.effectiveCommon = g.permittivity;
    figures.delayDifferential = figures.delayCommon = exact.Delay();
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

ExactFigures FiguresOf(const InsulatedPair& exact)
{
    ExactFigures figures;
    const InsulatedPairGeometry& g = exact.Geometry();
    const RoundConductor& positive = g.positive.conductor;
    const Facing facing = FacingOf(positive, g.negative.conductor);
    figures.pointOne = {0.0, positive.x + positive.radius * facing.dx / facing.apart,
                        positive.y + positive.radius * facing.dy / facing.apart, 0.0};
    // The field is smooth up to the conductor, whose surface the solution counts as its inside:
    // taken 1e-12 of the radius outside it, it is off by about as much, far below 1e-9.
    const double outside = positive.radius * (1 + 1e-12);
    const FieldVector e = exact.Field(positive.x + outside * facing.dx / facing.apart,
                                      positive.y + outside * facing.dy / facing.apart);
    figures.pointOne.field = std::hypot(e.x, e.y);
    figures.strongest = exact.ConductorMaximum(Conductor::Positive);
    figures.strongestNegative = exact.ConductorMaximum(Conductor::Negative);
    figures.sheathStrongest = exact.SheathMaximum();
    SetMaxima(figures, g.negative.conductor, g.sheathRadius, facing);
    figures.capacitance = exact.ModeCapacitance(PairMode::Differential);
    figures.maxwell = exact.Maxwell();
    figures.toSheath1 = exact.ToSheath(Conductor::Positive);
    figures.toSheath2 = exact.ToSheath(Conductor::Negative);
    figures.between = exact.Between();
    figures.differentialImpedance = exact.Impedance(PairMode::Differential);
    figures.commonImpedance = exact.Impedance(PairMode::Common);
    figures.effectiveDifferential = exact.EffectivePermittivity(PairMode::Differential);
    figures.effectiveCommon = exact.EffectivePermittivity(PairMode::Common);
    figures.delayDifferential = exact.Delay(PairMode::Differential);
    figures.delayCommon = exact.Delay(PairMode::Common);
    figures.residual = exact.Accuracy();
    FillerPoint filler = exact.FillerMaximum();
    if (filler.boundary != FillerBoundary::Sheath)
        filler.point = WithAngleInRange(filler.point);
    else if (filler.point.field == 0)
        filler.point = figures.sheathStrongest;
    figures.fillerStrongest = filler;
    // A conductor as bare as nothing lies in the filler, whose strength holds its field.
    for (const auto& [body, strongest] :
         {std::pair{&g.positive, &figures.strongest}, std::pair{&g.negative, &figures.strongestNegative}})
        if (body->insulationRadius > body->conductor.radius)
            figures.insulationStrongest = std::max(figures.insulationStrongest, strongest->field);
    if (figures.insulationStrongest == 0) // insulations as thin as nothing: the conductors' own
        figures.insulationStrongest = std::max(figures.strongest.field, figures.strongestNegative.field);
    return figures;
}

// Whether the fields are numbers in V/m: with a voltage near the top of the double range they
// may lie beyond it, although in V/mm, as they are written, they fit.
bool FieldsFit(const ExactFigures& f)
{
    for (const double value : {f.pointOne.field, f.strongest.field, f.strongestNegative.field, f.sheathStrongest.field,
                               f.fillerStrongest ? f.fillerStrongest->point.field : 0.0})
        if (!std::isfinite(value))
            return false;
    return true;
}

// The exact solution of a geometry, where its fields in V/m are doubles, or else its figures at
// U 2^-k: the field is linear in U, every field then is the cable's times 2^-k exactly, and the
// capacitances are the same.
template <class Solution, class Geometry>
void SolveScaled(CableSolution& solution, std::shared_ptr<const Solution>& kept, const Geometry& geometry)
{
    kept = std::make_shared<const Solution>(geometry);
    solution.figures = FiguresOf(*kept);
    if (FieldsFit(*solution.figures))
        return;
    Geometry scaled = geometry;
    const int exponent = std::ilogb(scaled.voltage);
    scaled.voltage = std::ldexp(scaled.voltage, -exponent);
    kept.reset();
    solution.figures = FiguresOf(Solution(scaled));
    solution.figures->fieldExponent = exponent;
}

// What is wrong with a cable's geometry: its bare conductors' fault, and with insulations of
// their own what the exact solution refuses of them. Conductors that touch each other or the
// sheath are, with insulations, what the insulations' overlap or crossing says first, and no
// fault where the insulations only touch.
void FaultsOf(const CableInputs& cable, std::optional<GeometryFault>& geometry,
              std::optional<InsulationFault>& insulation)
{
    geometry = FaultOf(cable);
    if (cable.Insulated() && (!geometry || Touching(*geometry))) {
        insulation = FaultOf(InsulatedGeometryOf(cable));
        if (insulation)
            geometry.reset();
    }
}

// The exact solution of the real cable, or why there is none.
void SolveExactly(CableSolution& solution)
{
    const CableInputs& cable = solution.cable;
    solution.nominalFault = FaultOf(NominalPairOf(cable));
    FaultsOf(cable, solution.geometryFault, solution.insulationFault);
    if (solution.geometryFault || solution.insulationFault)
        return;
    try {
        if (cable.Insulated())
            SolveScaled(solution, solution.insulated, InsulatedGeometryOf(cable));
        else
            SolveScaled(solution, solution.exact, GeometryOf(cable));
    } catch (const ExactError&) { // an accuracy it cannot reach
        solution.figures.reset();
        solution.exactUnresolved = true;
    }
}

// The worst case over the tolerances about the nominal places (-d, 0) and (+d, 0), with the
// cable's diameters (and insulations), whatever the real cable's offsets.
void SolveTolerances(CableSolution& solution, const StudyOptions::Tolerance& tolerance)
{
    const CableInputs nominal = solution.cable.AtNominalPlaces();
    FaultsOf(nominal, solution.worstGeometryFault, solution.worstInsulationFault);
    if (solution.worstGeometryFault || solution.worstInsulationFault)
        return;
    try {
        if (nominal.Insulated()) {
            const InsulatedToleranceSet set{InsulatedGeometryOf(nominal), tolerance.offset, tolerance.diameter};
            solution.toleranceFault = FaultOf(set);
            if (solution.toleranceFault)
                return;
            solution.worst = FindWorstCase(set);
            FillerPoint& filler = solution.worst->fillerPoint;
            if (filler.boundary != FillerBoundary::Sheath)
                filler.point = WithAngleInRange(filler.point);
        } else {
            const ToleranceSet set{GeometryOf(nominal), tolerance.offset, tolerance.diameter};
            solution.toleranceFault = FaultOf(set);
            if (solution.toleranceFault)
                return;
            solution.worst = FindWorstCase(set);
        }
        solution.worst->point = WithAngleInRange(solution.worst->point);
    } catch (const ExactError&) { // an accuracy it cannot reach: the set's faults are told above
        solution.worstUnresolved = true;
    }
}

} // namespace

double ExactFigures::StrongestField() const
{
    if (fillerStrongest)
        return insulationStrongest;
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

InsulatedPairGeometry InsulatedGeometryOf(const CableInputs& cable)
{
    const double permittivity = cable.nominal.RelPermittivity;
    const double radius2 = cable.insulationRadius2.value_or(cable.insulationRadius1.value_or(cable.negative.radius));
    return {{cable.positive, cable.insulationRadius1.value_or(cable.positive.radius), permittivity},
            {cable.negative, radius2, cable.permittivity2.value_or(permittivity)},
            cable.nominal.SheathRadius,
            cable.nominal.Voltage,
            cable.fillerPermittivity.value_or(cable.Insulated() ? 1.0 : permittivity)};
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
