#pragma once

#include <optional>
#include <vector>

namespace pairfield {

// The metals and the dielectric losses of a line.
struct LineMaterials {
    double conductivity = 0.0;       // of both conductors, S/m
    double sheathConductivity = 0.0; // S/m
    // A foil sheath's thickness, metre; without it the sheath is thick against the skin depth.
    std::optional<double> sheathThickness;
    // tan(delta) of each dielectric region, in the order of LineCrossSection::regionCapacitance.
    std::vector<double> lossTangent;
};

} // namespace pairfield
