#pragma once

#include <optional>
#include <string>

namespace pairfield {

// --tolerance OFFSET_MM[:DIAMETER_MM], as typed.
struct ToleranceRequest {
    std::string offset;
    std::optional<std::string> diameter;
};

// The design studies' options as typed.
struct StudyTexts {
    std::optional<ToleranceRequest> tolerance;
    std::optional<std::string> strength; // kV/mm
    std::optional<std::string> safety;
    std::optional<std::string> fillerStrength; // kV/mm
};

// The design studies asked for besides the results of each cable, read into SI units.
struct StudyOptions {
    // --tolerance: each centre anywhere within `offset` of its place, each diameter within
    // `diameter` of its own (metre).
    struct Tolerance {
        double offset = 0.0;
        double diameter = 0.0;
    };
    std::optional<Tolerance> tolerance;
    // --strength and --safety: the insulation's dielectric strength (V/m) and the factor the
    // strongest field is to stay below it by.
    std::optional<double> strength;
    double safety = 1.0;
    // --filler-strength: the filler's dielectric strength (V/m), beside the insulation's.
    std::optional<double> fillerStrength;
    // Whether the run has the cable as a transmission line: a frequency given, swept, or a
    // column of the batch. Its rows then hold the line's inputs and columns, every one of them.
    bool line = false;
};

// Reads the options' numbers with this decimal separator. Throws CommandError (a failed input)
// naming the option whose value is no number, or not a positive one (the offset and the
// diameter tolerance may be zero).
StudyOptions ReadStudyOptions(const StudyTexts& line, const std::string& separator);

// A warning for options that read but are unlikely to be meant: a safety factor below 1, which
// lets the strongest field exceed the insulation's strength. Nothing when there is none.
std::optional<std::string> StudyWarning(const StudyTexts& line, const StudyOptions& options);

} // namespace pairfield
