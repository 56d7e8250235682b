#pragma once

#include "cable/cable_inputs.h"
#include "cable/study_options.h"
#include "exact/insulated_pair.h"
#include "exact/screened_pair.h"
#include "exact/tolerance_worst_case.h"
#include "line/line_fault.h"
#include "line/transmission_line.h"
#include "model/shielded_pair_records.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace pairfield {

// What the window shows for the cable's five nominal numbers, and the model behind it.
struct WindowPart {
    std::string fieldText;  // the field at point 1, V/mm
    std::string pointXText; // x of point 1, mm
    std::string pointYText; // y of point 1, mm
    TShieldedPairResult model;
};

// What the command reports of the exact solution, in SI units, every value finite. Angles
// on a conductor count counter-clockwise from its point facing the other conductor's centre.
struct ExactFigures {
    SurfacePoint pointOne;          // on the positive conductor, facing the other one's centre
    SurfacePoint strongest;         // on the positive conductor
    SurfacePoint strongestNegative; // on the negative conductor
    SurfacePoint sheathStrongest;
    double capacitance = 0.0;  // the working capacitance, F/m (see WorkingCapacitance)
    CapacitanceMatrix maxwell; // F/m
    double toSheath1 = 0.0;    // the partial capacitances K10, K20, K12, F/m
    double toSheath2 = 0.0;
    double between = 0.0;
    double differentialImpedance = 0.0; // ohm
    double commonImpedance = 0.0;       // ohm
    double residual = 0.0;              // the boundary residual the solution reached
    // The modes as quasi-TEM lines: the effective permittivities C / C0 and the delays
    // sqrt(eeff) / c0, s/m; in one dielectric eeff is its εr.
    double effectiveDifferential = 0.0;
    double effectiveCommon = 0.0;
    double delayDifferential = 0.0;
    double delayCommon = 0.0;
    // Of a cable whose conductors have insulations of their own: the strongest field in the
    // filler (on an insulation's outer surface or on the sheath), and the strongest in the
    // insulations, on the conductors that have one. Nothing for the cable of one dielectric.
    std::optional<FillerPoint> fillerStrongest;
    double insulationStrongest = 0.0;
    // The fields above are those of U 2^-fieldExponent: 0 but for a voltage whose fields in V/m
    // lie beyond the range of double-precision numbers, whose figures are those of a voltage a
    // power of two less. Every other figure, and the angles and places, do not depend on U.
    int fieldExponent = 0;
    // A field of the cable's voltage in V/mm, as it is written (beyond the doubles, infinite).
    double VoltsPerMillimetre(double field) const { return std::ldexp(field / 1000, fieldExponent); }

    // The strongest field anywhere in the insulation: on a conductor or on the sheath; with
    // insulations of their own, in them (insulationStrongest).
    double StrongestField() const;
    // Whether the positive conductor's strongest field lies off point 1, and whether the
    // negative conductor's is stronger still, by a margin worth telling: a thousandth.
    bool StrongestOffPointOne() const;
    bool StrongestOnNegative() const;
};

// Both answers for one cable, each found whatever became of the other: the window's model on
// the nominal numbers, and the exact solution of the real cable. Why a part has no result is
// kept as what happened, for the report to say in the user's language.
struct CableSolution {
    CableInputs cable;
    std::optional<WindowPart> window;
    std::string windowMessage; // the window's own message when its model failed
    bool windowOverflowed = false;
    // What is wrong with the nominal pair, which the window's model solves, and with the real
    // cable's geometry (the same for the nominal pair itself); nothing where there is no fault.
    std::optional<GeometryFault> nominalFault;
    std::optional<GeometryFault> geometryFault;
    // The exact solution and its figures; the solution, for the field anywhere, only where its
    // fields in V/m lie within the range of double-precision numbers (a fieldExponent of 0).
    std::shared_ptr<const ScreenedPair> exact;
    // The same of a cable whose conductors have insulations of their own, and what is wrong with
    // it as the exact solution tells it, when the bare conductors are right or only touch.
    std::shared_ptr<const InsulatedPair> insulated;
    std::optional<InsulationFault> insulationFault;
    std::optional<ExactFigures> figures;
    // Without a geometry fault, why there are no figures: the exact solution could not resolve
    // the geometry to its promised accuracy.
    bool exactUnresolved = false;
    // With --tolerance: the worst case over the tolerances, or why there is none: what is wrong
    // with the nominal geometry (the conductors at their nominal places with their own diameters
    // and insulations) or with the tolerances, or that a cable within them could not be resolved.
    std::optional<ToleranceWorstCase> worst;
    std::optional<GeometryFault> worstGeometryFault;
    std::optional<InsulationFault> worstInsulationFault;
    std::optional<ToleranceFault> toleranceFault;
    bool worstUnresolved = false;
    // With a frequency: the real cable as a transmission line at it, where the exact solution
    // has figures; or why there is none: its surface currents could not be resolved to the
    // promised accuracy, or the line refused a value that the inputs' ranges let through, a
    // positive one too small for double-precision numbers (its fault: the value is 0).
    std::optional<LineParameters> line;
    bool lineUnresolved = false;
    std::optional<LineFault> lineFault;
};

// The real cable as the exact solution takes it, and the nominal pair of its five numbers.
TwoConductorGeometry GeometryOf(const CableInputs& cable);
PairGeometry NominalPairOf(const CableInputs& cable);
// The cable with its insulations: each as given, or as thin as nothing (a = r); the negative
// one's as the positive one's unless given; εr the positive one's permittivity, the negative
// one's unless given; the filler air once an insulation diameter is given, εr otherwise.
InsulatedPairGeometry InsulatedGeometryOf(const CableInputs& cable);

// What is wrong with the real cable's geometry. Its conductors are named by their nominal
// places, (-d, 0) and (+d, 0), so that its spacing must be positive as the nominal pair's.
std::optional<GeometryFault> FaultOf(const CableInputs& cable);

// Whether the model's value lies within the exact solution's promised relative accuracy of
// 1e-9 of the exact one, so that their difference says nothing of the model.
bool WithinExactAccuracy(double model, double exact);

// Reads the cable (see ReadCable and CheckLineInputs, whose CommandError it passes on) and
// solves it both ways, over its tolerances when they are asked for, and as a line at its
// frequency when it has one; numbers are read and written with this decimal separator.
CableSolution SolveCable(const CableTexts& texts, const std::string& separator, InputSource source,
                         const StudyOptions& options);

} // namespace pairfield
