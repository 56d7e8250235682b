// pairfield-solve: the exact field of a screened pair beside the window's model.
#include "cable/cable_solution.h"
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "cable/study_options.h"
#include "cli/command_line.h"
#include "cli/csv_batch.h"
#include "cli/output_file.h"
#include "cli/sweep.h"
#include "cli/usage_text.h"
#include "pictures/field_map.h"
#include "pictures/picture_file.h"
#include "pictures/sweep_plot.h"
#include "platform/floating_point_modes.h"
#include "report/json_report.h"
#include "report/result_columns.h"
#include "report/table_report.h"

#include <QGuiApplication>
#include <QLocale>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace pairfield {

namespace {

std::string StandardOutputName()
{
    return CommandText::tr("standard output").toStdString();
}

// Every number typed on the command line, for the separator they share.
std::vector<std::string> NumberTexts(const CommandLine& line)
{
    std::vector<std::string> texts;
    for (const std::optional<std::string>& text : line.cable.texts)
        if (text)
            texts.push_back(*text);
    const StudyTexts& studies = line.studies;
    for (const auto* text : {&studies.strength, &studies.safety})
        if (*text)
            texts.push_back(**text);
    if (studies.tolerance) {
        texts.push_back(studies.tolerance->offset);
        if (studies.tolerance->diameter)
            texts.push_back(*studies.tolerance->diameter);
    }
    if (line.sweep) {
        texts.push_back(line.sweep->from);
        texts.push_back(line.sweep->to);
    }
    return texts;
}

// The separator of the numbers typed on the command line; where they have none, the user's
// locale's, "," or ".", so that results read as the user writes numbers.
std::string SeparatorOf(const CommandLine& line)
{
    const QString point = QLocale::system().decimalPoint();
    return pairfield::SeparatorOf(NumberTexts(line), point == "," ? "," : ".");
}

void Warn(const std::string& message)
{
    std::cerr << "pairfield-solve: " << message << "\n";
}

ExitStatus Table(const CommandLine& line, OutputFile& out)
{
    const std::string separator = SeparatorOf(line);
    const StudyOptions options = ReadStudyOptions(line.studies, separator);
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
    const std::vector<ColumnValue> values = ResultColumnValues(*solution, options, separator);
    const std::string error = Failed(values) ? values.back().text : std::string();
    if (line.json)
        out.Write(FormatJson(texts, *solution, options, separator));
    else if (!line.mapFile)
        out.Write(FormatTable(texts, *solution, options, separator));
    if (line.mapFile) {
        if (!solution->exact)
            throw CommandError::Failure(
                Format(CommandText::tr("cannot draw the map: the exact solution fails: %1"), {solution->exactMessage}));
        const std::string picture = EncodePicture(
            PictureFormatOf(*line.mapFile).value_or(PictureFormat::Png), FieldMapSize(), [&](QPainter& painter) {
                PaintFieldMap(painter, {texts, *solution, separator, line.logScale});
            });
        WriteWholeFile(*line.mapFile, picture, CommandText::tr("the map").toStdString());
    }
    if (error.empty())
        return ExitStatus::Done;
    Warn(error);
    return ExitStatus::Failed;
}

ExitStatus Csv(const CommandLine& line, OutputFile& out)
{
    std::ifstream file;
    if (!line.csvFile.empty()) {
        errno = 0;
        file.open(line.csvFile, std::ios::binary);
        if (file && std::filesystem::is_directory(line.csvFile))
            errno = EISDIR;
        else if (file)
            file.peek(); // a file that opens may still refuse to be read
        if (!file || file.bad() || errno == EISDIR)
            throw CommandError::Failure(
                Format(CommandText::tr("cannot read '%1': %2"), {line.csvFile, std::strerror(errno ? errno : EIO)}));
        file.clear();
    }
    std::istream& in = line.csvFile.empty() ? std::cin : file;
    const StudyOptions options = ReadStudyOptions(line.studies, SeparatorOf(line));
    CsvBatch batch(in, out, isatty(STDERR_FILENO) ? &std::cerr : nullptr, options);
    const BatchSummary summary = batch.Run();
    if (in.bad())
        throw CommandError::Failure(Format(CommandText::tr("cannot read '%1' to its end: %2"),
                                           {line.csvFile.empty() ? "-" : line.csvFile, std::strerror(EIO)}));
    if (summary.failed == 0)
        return ExitStatus::Done;
    std::string lines;
    for (const std::size_t number : summary.firstFailedLines)
        lines += (lines.empty() ? "" : ", ") + std::to_string(number);
    if (summary.failed > summary.firstFailedLines.size())
        lines += ", …";
    if (summary.failed == 1)
        Warn(Format(CommandText::tr("one row of %1 could not be solved, on line %2; the error column says why"),
                    {std::to_string(summary.rows), lines}));
    else
        Warn(Format(
            CommandText::tr("rows that could not be solved: %1 of %2, on the lines %3; the error column says why"),
            {std::to_string(summary.failed), std::to_string(summary.rows), lines}));
    return ExitStatus::Failed;
}

ExitStatus Sweep(const CommandLine& line, OutputFile& out)
{
    const std::string separator = SeparatorOf(line);
    const StudyOptions options = ReadStudyOptions(line.studies, separator);
    const SweepSummary summary = RunSweep(line.cable, *line.sweep, line.plotFile.has_value(), separator, options, out);
    // A plot of no point at all would be an empty chart: none is written.
    if (line.plotFile && summary.plot->Empty())
        Warn(CommandText::tr("no plot drawn: no point of the sweep could be solved").toStdString());
    else if (line.plotFile)
        WriteWholeFile(*line.plotFile,
                       EncodePicture(PictureFormatOf(*line.plotFile).value_or(PictureFormat::Png), SweepPlotSize(),
                                     [&](QPainter& painter) {
                                         PaintSweepPlot(painter, {line.cable, *line.sweep, *summary.plot, separator});
                                     }),
                       CommandText::tr("the plot").toStdString());
    if (summary.failed == 0)
        return ExitStatus::Done;
    std::string values;
    for (const std::string& value : summary.firstFailedValues)
        values += (values.empty() ? "" : "; ") + value;
    if (summary.failed > summary.firstFailedValues.size())
        values += "; …";
    Warn(Format(CommandText::tr("points that could not be solved: %1 of %2, at %3 = %4; the error column says why"),
                {std::to_string(summary.failed), std::to_string(summary.points), line.sweep->input, values}));
    return ExitStatus::Failed;
}

ExitStatus Perform(const CommandLine& line, OutputFile& out)
{
    switch (line.action) {
    case Action::Help: out.Write(UsageText()); return ExitStatus::Done;
    case Action::Version: out.Write(VersionText()); return ExitStatus::Done;
    case Action::Table: return Table(line, out);
    case Action::Csv: return Csv(line, out);
    case Action::Sweep: return Sweep(line, out);
    }
    return ExitStatus::BadUsage;
}

} // namespace

int RunCommand(int argc, char* argv[])
{
    // Pictures are drawn with no display, whatever the environment says: the offscreen
    // platform brings the fonts, and nothing is shown. Qt sees none of the arguments.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qtArgc = 1;
    char name[] = "pairfield-solve";
    char* qtArgv[] = {name, nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    // Qt takes the user's locale for the C library; its messages may stay, its numbers not.
    std::setlocale(LC_NUMERIC, "C");
    ResetFloatingPoint();
    InstallTranslation();
    std::ios::sync_with_stdio(false);

    OutputFile out(STDOUT_FILENO, StandardOutputName());
    try {
        return static_cast<int>(Perform(ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)), out));
    } catch (const CommandError& error) {
        Warn(error.Message());
        if (error.Status() == ExitStatus::BadUsage)
            std::cerr << CommandText::tr("Try 'pairfield-solve --help'.").toStdString() << "\n";
        return static_cast<int>(error.Status());
    }
}

} // namespace pairfield

int main(int argc, char* argv[])
{
    return pairfield::RunCommand(argc, argv);
}
