#pragma once

#include "cable/cable_inputs.h"
#include "cable/study_options.h"
#include "cable/sweep_request.h"
#include "cli/output_file.h"
#include "pictures/sweep_plot_curves.h"

#include <optional>
#include <string>
#include <vector>

namespace pairfield {

struct SweepSummary {
    std::size_t points = 0;
    std::size_t failed = 0;
    std::vector<std::string> firstFailedValues; // the swept input's texts at the first few of them
    std::optional<SweepPlotCurves> plot;        // with --plot, what the plot shows of the points
};

// The sweep: one input varied from FROM to TO in equal steps (or steps of equal ratio), every
// point solved as one cable with the studies asked for (a sweep of the frequency solves the
// cable once and its line at each point: CableAtFrequencies), and written as a CSV row with the
// columns of a batch: the inputs (the line's where the run has one), the swept one in its
// column, then the results. The separator of the numbers decides the dialect, as it does for a
// batch: "." between "," and "," between ";". Points are solved on every processor, a few in
// flight for each, and written in their order as soon as they are solved. Throws CommandError
// for ends that are no numbers, for steps of equal ratio between ends that are not of one sign,
// and for output that cannot be written. With `plotted` each point is handed, in order, to the
// plot's curves, which keep a few points a pixel column: memory stays flat however many the
// steps; a sweep of the frequency has them over a logarithmic axis whatever its steps.
SweepSummary RunSweep(const CableTexts& cable, const SweepRequest& sweep, bool plotted, const std::string& separator,
                      const StudyOptions& options, OutputFile& out);

} // namespace pairfield
