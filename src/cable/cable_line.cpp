#include "cable/cable_line.h"

#include "cable/cable_solution.h"
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "exact/exact_error.h"
#include "line/homogeneous_cross_section.h"
#include "line/line_error.h"
#include "line/transmission_line.h"

namespace pairfield {

namespace {

LineMatrix<double> MatrixOf(const CapacitanceMatrix& c)
{
    return {c.c11, c.c12, c.c21, c.c22};
}

} // namespace

LineCrossSection LineCrossSectionOf(const CableSolution& solution)
{
    // The line's parameters do not depend on the voltage: its geometry is solved at 1 V, whose
    // fields are numbers whatever the cable's.
    TwoConductorGeometry geometry = GeometryOf(solution.cable);
    geometry.voltage = 1;
    if (!solution.insulated || solution.insulated->Homogeneous())
        return HomogeneousCrossSection(geometry);
    // With insulations of their own, the currents on the metals and the vacuum capacitance are
    // those of the bare conductors in vacuum; the capacitance and its parts in the two
    // insulations and the filler are the insulated solution's.
    geometry.permittivity = 1;
    LineCrossSection section = HomogeneousCrossSection(geometry);
    const InsulatedPair& pair = *solution.insulated;
    section.capacitance = MatrixOf(pair.Maxwell());
    section.regionCapacitance = {MatrixOf(pair.InsulationPart(Conductor::Positive)),
                                 MatrixOf(pair.InsulationPart(Conductor::Negative)), MatrixOf(pair.FillerPart())};
    return section;
}

LineMaterials LineMaterialsOf(const CableInputs& cable)
{
    const LineInputs& line = cable.line;
    // The loss tangents in the order of the cross-section's regions: one insulation, or the two
    // insulations and the filler.
    std::vector<double> lossTangent = {line.lossTangent};
    if (cable.Insulated())
        lossTangent = {line.lossTangent, line.lossTangent2.value_or(line.lossTangent), line.fillerLossTangent};
    return {line.conductivity, line.sheathConductivity.value_or(line.conductivity), line.sheathThickness, lossTangent};
}

void CheckLineInputs(const CableInputs& cable, InputSource source)
{
    const LineInputs& line = cable.line;
    if (cable.Insulated()) // each insulation and the filler have losses of their own
        return;
    const auto name = [&](InputId id) { return InputName(InputOf(id), source); };
    if (line.lossTangent2 && *line.lossTangent2 != line.lossTangent)
        throw CommandError::Failure(Format(CommandText::tr("%1 is the loss tangent of the negative conductor's own "
                                                           "insulation, and this cable has one insulation round both "
                                                           "conductors, whose loss tangent %2 gives"),
                                           {name(InputId::LossTangent2), name(InputId::LossTangent)}));
    if (line.fillerLossTangent != 0)
        throw CommandError::Failure(Format(CommandText::tr("%1 is the loss tangent of a filler, and this cable, with "
                                                           "one insulation round both conductors, has none"),
                                           {name(InputId::FillerLossTangent)}));
}

CableLine::CableLine(const CableSolution& solution)
{
    if (!solution.figures)
        return;
    try {
        line_.emplace(LineCrossSectionOf(solution), LineMaterialsOf(solution.cable));
    } catch (const ExactError&) {
        unresolved_ = true;
    } catch (const LineError& error) {
        fault_ = error.Fault();
    }
}

void CableLine::SolveAt(CableSolution& solution) const
{
    const std::optional<double> frequency = solution.cable.line.frequency;
    if (!frequency || !solution.figures)
        return;
    solution.lineUnresolved = unresolved_;
    solution.lineFault = fault_;
    if (!line_)
        return;
    try {
        solution.line = line_->At(*frequency);
    } catch (const LineError& error) {
        solution.lineFault = error.Fault();
    }
}

void SolveLine(CableSolution& solution)
{
    if (solution.cable.line.frequency) // the cross-section only where there is a line to solve
        CableLine(solution).SolveAt(solution);
}

} // namespace pairfield
