/*
 * Runs a sweep from the parsed command line, then draws its plot if one was asked for, and reports
 * the points that failed. RunSweep has written the rows before the plot begins, so a plot that
 * fails leaves them in the output.
 */
#include "cli/sweep_mode.h"
#include "cli/typed_studies.h"

#include "cable/command_text.h"
#include "cable/study_options.h"
#include "cli/sweep.h"
#include "cli/typed_separator.h"
#include "cli/warning.h"
#include "pictures/picture_file.h"
#include "pictures/picture_module.h"

namespace pairfield {

ExitStatus RunSweepMode(const CommandLine& line, OutputFile& out)
{
    const std::string separator = SeparatorOf(line);
    const StudyOptions options = ReadTypedStudies(line, separator);
    // summary.plot is filled exactly when this flag is true, so it is read below only after
    // plotFile is checked.
    const SweepSummary summary = RunSweep(line.cable, *line.sweep, line.plotFile.has_value(), separator, options, out);
    // A plot of no point at all would be an empty chart: none is written.
    if (line.plotFile && summary.plot->Empty())
        Warn(CommandText::tr("no plot drawn: no point of the sweep could be solved"));
    else if (line.plotFile) {
        const std::string what = CommandText::tr("the plot");
        // The picture is made in full before the file is opened, so a failure to draw it leaves an
        // existing file untouched.
        WriteWholeFile(
            *line.plotFile,
            LoadPictureModule(what).sweepPlot({line.cable, *line.sweep, *summary.plot, NumberStyle{separator}},
                                              PictureFormatOf(*line.plotFile).value_or(PictureFormat::Png)),
            what);
    }
    if (summary.failed == 0)
        return ExitStatus::Done;
    std::string values;
    for (const std::string& value : summary.firstFailedValues)
        values += (values.empty() ? "" : "; ") + value;
    // The summary keeps at most ten values: with 12 failures, ten are listed and the ellipsis
    // stands for the other two.
    if (summary.failed > summary.firstFailedValues.size())
        values += "; …";
    Warn(Format(CommandText::tr("points that could not be solved: %1 of %2, at %3 = %4; the error column says why"),
                {std::to_string(summary.failed), std::to_string(summary.points), line.sweep->input, values}));
    return ExitStatus::Failed;
}

} // namespace pairfield
