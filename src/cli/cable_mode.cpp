/*
 * Solves the one cable given on the command line and writes its results as JSON, as tables or as a
 * picture of the field. Several frequencies make parallel lists of texts and solutions that share
 * an index. A failed solution does not stop the output: its error is gathered, and warnings and
 * exit status follow at the end. Unreadable input and a map that cannot be drawn leave by
 * exception instead.
 */
#include "cli/cable_mode.h"
#include "cli/typed_studies.h"

#include "cable/cable_at_frequencies.h"
#include "cable/cable_solution.h"
#include "cable/command_text.h"
#include "cable/study_options.h"
#include "cli/typed_separator.h"
#include "cli/warning.h"
#include "pictures/picture_file.h"
#include "pictures/picture_module.h"
#include "report/failure_texts.h"
#include "report/json_report.h"
#include "report/result_columns.h"
#include "report/table_report.h"

#include <algorithm>
#include <vector>

namespace pairfield {

ExitStatus RunCableMode(const CommandLine& line, OutputFile& out)
{
    const std::string separator = SeparatorOf(line);
    const NumberStyle style{separator}; // results written as the numbers were typed
    const StudyOptions options = ReadTypedStudies(line, separator);
    // The cable at each frequency given, or as it is without one.
    std::vector<CableTexts> texts;
    for (const std::string& frequency : line.frequencies) {
        texts.push_back(line.cable);
        texts.back()[InputId::Frequency] = frequency;
    }
    // There is now at least one text, and so one solution, which the front() calls below rely on.
    if (texts.empty())
        texts.push_back(line.cable);
    std::vector<CableSolution> solutions;
    try {
        if (line.frequencies.empty()) {
            solutions.push_back(SolveCable(texts.front(), separator, InputSource::CommandLine, options));
        } else { // one cable at each frequency: its electrostatics solved once
            const CableAtFrequencies cable(line.cable, separator, InputSource::CommandLine, options);
            for (const std::string& frequency : line.frequencies)
                solutions.push_back(cable.At(frequency));
        }
    } catch (const CommandError& unreadable) {
        // A script that asked for JSON gets JSON, the error in it.
        if (line.json)
            out.Write(FormatUnsolvedJson(unreadable.Message(), options));
        // Thrown on unchanged: the JSON goes out beside the error, not in its place.
        throw;
    }
    // Each frequency's error once: the electrostatics' are those of every frequency.
    std::vector<std::string> errors;
    for (const CableSolution& solution : solutions) {
        const std::vector<ColumnValue> values = ResultColumnValues(solution, options, style);
        // A failed row's last column holds its error. Three frequencies that fail alike give one
        // warning; different errors keep the order they were met in.
        if (Failed(values) && std::find(errors.begin(), errors.end(), values.back().text) == errors.end())
            errors.push_back(values.back().text);
    }
    // JSON: an object a frequency, each whole.
    if (line.json)
        for (std::size_t k = 0; k < solutions.size(); ++k)
            out.Write(FormatJson(texts[k], solutions[k], options, style));
    else if (!line.mapFile)
        out.Write(FormatTable(texts.front(), solutions.front(), options, style) +
                  (options.line ? "\n" + FormatLineTable(texts, solutions, style) : std::string()));
    // The electrostatics are the same at every frequency, so the first solution serves for the
    // map.
    const CableSolution* solution = &solutions.front();
    if (line.mapFile) {
        // Either solution is enough to draw from. Any JSON has already been written by now.
        if (!solution->exact && !solution->insulated)
            throw CommandError::Failure(Format(CommandText::tr("cannot draw the map: the exact solution fails: %1"),
                                               {ExactFailureText(*solution, style)}));
        const std::string what = CommandText::tr("the map");
        const std::string picture = LoadPictureModule(what).fieldMap(
            {texts.front(), *solution, style, line.logScale},
            PictureFormatOf(*line.mapFile).value_or(PictureFormat::Png));
        // The picture is complete in memory before the file is written, so a failure while drawing
        // never reaches this write.
        WriteWholeFile(*line.mapFile, picture, what);
    }
    if (errors.empty())
        return ExitStatus::Done;
    for (const std::string& error : errors)
        Warn(error);
    // One failed frequency is enough for this status, even when the others were solved and
    // written.
    return ExitStatus::Failed;
}

} // namespace pairfield
