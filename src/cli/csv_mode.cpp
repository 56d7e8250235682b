/*
 * Runs a CSV batch and turns its outcome into warnings and an exit status. The input is opened and
 * probed first, then the typed studies are read, and CsvBatch keeps references to both, so they
 * must outlive its run. The summary is judged afterwards: a broken read throws, spanning fields
 * only give a warning, and failed rows decide the status.
 */
#include "cli/csv_mode.h"
#include "cli/typed_studies.h"

#include "cable/command_text.h"
#include "cable/study_options.h"
#include "cli/csv_batch.h"
#include "cli/progress_line.h"
#include "cli/typed_separator.h"
#include "cli/warning.h"
#include "platform/system_error_text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace pairfield {

namespace {

// The batch's input: its file, opened and known to be readable, or standard input.
std::istream& OpenInput(const std::string& path, std::ifstream& file)
{
    if (path.empty())
        return std::cin;
    // Cleared first, so that a value left by an earlier call is not reported as the reason, nor an
    // old EISDIR taken for a directory here.
    errno = 0;
    file.open(path, std::ios::binary);
    if (file && std::filesystem::is_directory(path))
        errno = EISDIR;
    else if (file)
        file.peek(); // a file that opens may still refuse to be read
    if (!file || file.bad() || errno == EISDIR)
        throw CommandError::Failure(
            Format(CommandText::tr("cannot read '%1': %2"), {path, SystemErrorText(errno ? errno : EIO)}));
    // Peeking into an empty file sets the end-of-file flag; cleared, the batch starts reading from
    // a fresh state.
    file.clear();
    return file;
}

} // namespace

ExitStatus RunCsvMode(const CommandLine& line, OutputFile& out)
{
    std::ifstream file;
    std::istream& in = OpenInput(line.csvFile, file);
    const StudyOptions options = ReadTypedStudies(line, SeparatorOf(line));
    CsvBatch batch(in, out, std::cerr, ProgressMayBeShown(STDOUT_FILENO, STDERR_FILENO) ? &std::cerr : nullptr,
                   options);
    const BatchSummary summary = batch.Run();
    // A failed read also ends the rows, so this check tells a cut input from a finished one.
    if (in.bad())
        throw CommandError::Failure(Format(CommandText::tr("cannot read '%1' to its end: %2"),
                                           {line.csvFile.empty() ? "-" : line.csvFile, SystemErrorText(EIO)}));
    if (summary.spanningFields > 0)
        Warn(Format(
            CommandText::tr("rows read: %1, from %2 lines; quoted fields that run over more than one line: "
                            "%3, each told above"),
            {std::to_string(summary.rows), std::to_string(summary.lines), std::to_string(summary.spanningFields)}));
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

} // namespace pairfield
