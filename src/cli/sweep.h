#pragma once

#include "cli/command_line.h"
#include "cli/output_file.h"
#include "cli/study_options.h"

#include <optional>
#include <string>
#include <vector>

namespace pairfield {

// What a sweep's plot shows of one point; nothing where a part has no result there.
struct SweepPlotPoint {
    double input = 0.0;                // the swept input, in its unit (mm, V or none)
    std::optional<double> modelField;  // the window's field at point 1, V/mm
    std::optional<double> exactField;  // the exact field at point 1, V/mm
    std::optional<double> strongest;   // the exact strongest field on the conductors, V/mm
    bool strongestAtPointOne = true;   // whether that is point 1
    std::optional<double> capacitance; // exact, pF/m
    std::optional<double> impedance;   // exact Zdiff, ohm
};

struct SweepSummary {
    std::size_t points = 0;
    std::size_t failed = 0;
    std::vector<std::string> firstFailedValues; // the swept input's texts at the first few of them
    std::vector<SweepPlotPoint> plot;           // with --plot, every point, in order
};

// The sweep: one input varied from FROM to TO in equal steps (or steps of equal ratio), every
// point solved as one cable with the studies asked for, and written as a CSV row with the
// columns of a batch: the ten inputs, the swept one in its column, then the results. The
// separator of the numbers decides the dialect, as it does for a batch: "." between "," and
// "," between ";". Points are solved in parallel, a block at a time, each block written as
// soon as it is solved. Throws CommandError for ends that are no numbers, for steps of equal
// ratio between ends that are not of one sign, and for output that cannot be written.
SweepSummary RunSweep(const CommandLine& line, const std::string& separator, const StudyOptions& options,
                      OutputFile& out);

// The swept input's symbol and unit as the plot's axis names it: "R, mm".
std::string SweptAxisName(const std::string& input);

} // namespace pairfield
