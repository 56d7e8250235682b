#include "cli/cable_mode.h"
#include "cli/typed_studies.h"

#include "cable/cable_solution.h"
#include "cable/command_text.h"
#include "cable/study_options.h"
#include "cli/typed_separator.h"
#include "cli/warning.h"
#include "pictures/field_map.h"
#include "pictures/picture_file.h"
#include "report/failure_texts.h"
#include "report/json_report.h"
#include "report/result_columns.h"
#include "report/table_report.h"

#include <optional>

namespace pairfield {

ExitStatus RunCableMode(const CommandLine& line, OutputFile& out)
{
    const std::string separator = SeparatorOf(line);
    const NumberStyle style{separator}; // results written as the numbers were typed
    const StudyOptions options = ReadTypedStudies(line, separator);
    const CableTexts& texts = line.cable;
    std::optional<CableSolution> solution;
    try {
        solution = SolveCable(texts, separator, InputSource::CommandLine, options);
    } catch (const CommandError& unreadable) {
        // A script that asked for JSON gets JSON, the error in it.
        if (line.json)
            out.Write(FormatUnsolvedJson(unreadable.Message(), options));
        throw;
    }
    const std::vector<ColumnValue> values = ResultColumnValues(*solution, options, style);
    const std::string error = Failed(values) ? values.back().text : std::string();
    if (line.json)
        out.Write(FormatJson(texts, *solution, options, style));
    else if (!line.mapFile)
        out.Write(FormatTable(texts, *solution, options, style));
    if (line.mapFile) {
        if (!solution->exact && !solution->insulated)
            throw CommandError::Failure(Format(CommandText::tr("cannot draw the map: the exact solution fails: %1"),
                                               {ExactFailureText(*solution, style)}));
        const std::string picture = EncodePicture(PictureFormatOf(*line.mapFile).value_or(PictureFormat::Png),
                                                  FieldMapSize(), [&](QPainter& painter) {
                                                      PaintFieldMap(painter, {texts, *solution, style, line.logScale});
                                                  });
        WriteWholeFile(*line.mapFile, picture, CommandText::tr("the map").toStdString());
    }
    if (error.empty())
        return ExitStatus::Done;
    Warn(error);
    return ExitStatus::Failed;
}

} // namespace pairfield
