#include "cable/cable_line.h"

#include "cable/cable_solution.h"
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "exact/exact_error.h"
#include "line/homogeneous_cross_section.h"
#include "line/line_error.h"
#include "line/transmission_line.h"

namespace pairfield {

LineCrossSection LineCrossSectionOf(const CableSolution& solution)
{
    // The line's parameters do not depend on the voltage: its geometry is solved at 1 V, whose
    // fields are numbers whatever the cable's.
    TwoConductorGeometry geometry = GeometryOf(solution.cable);
    geometry.voltage = 1;
    return HomogeneousCrossSection(geometry);
}

LineMaterials LineMaterialsOf(const CableInputs& cable)
{
    const LineInputs& line = cable.line;
    return {line.conductivity,
            line.sheathConductivity.value_or(line.conductivity),
            line.sheathThickness,
            {line.lossTangent}};
}

void CheckLineInputs(const CableInputs& cable, InputSource source)
{
    const LineInputs& line = cable.line;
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

void SolveLine(CableSolution& solution)
{
    const std::optional<double> frequency = solution.cable.line.frequency;
    if (!frequency || !solution.figures)
        return;
    try {
        solution.line = TransmissionLine(LineCrossSectionOf(solution), LineMaterialsOf(solution.cable)).At(*frequency);
    } catch (const ExactError&) {
        solution.lineUnresolved = true;
    } catch (const LineError& error) {
        solution.lineError = error.what();
    }
}

} // namespace pairfield
