// pairfield-solve: the exact field of a screened pair beside the window's model.
#include "cable/command_error.h"
#include "cable/command_text.h"
#include "cli/cable_mode.h"
#include "cli/command_line.h"
#include "cli/csv_mode.h"
#include "cli/output_file.h"
#include "cli/sweep_mode.h"
#include "cli/usage_text.h"
#include "cli/warning.h"
#include "platform/floating_point_modes.h"

#include <iostream>
#include <unistd.h>

namespace pairfield {

namespace {

ExitStatus Perform(const CommandLine& line, OutputFile& out)
{
    switch (line.action) {
    case Action::Help: out.Write(UsageText()); return ExitStatus::Done;
    case Action::Version: out.Write(VersionText()); return ExitStatus::Done;
    case Action::Table: return RunCableMode(line, out);
    case Action::Csv: return RunCsvMode(line, out);
    case Action::Sweep: return RunSweepMode(line, out);
    }
    return ExitStatus::BadUsage;
}

} // namespace

int RunCommand(int argc, char* argv[])
{
    // The process stays in the C locale, in which numbers are read and written; the user's
    // language and decimal point are read where they are needed. The pictures' module, loaded
    // only to draw, brings Qt.
    ResetFloatingPoint();
    InstallTranslation();
    std::ios::sync_with_stdio(false);

    OutputFile out(STDOUT_FILENO, CommandText::tr("standard output"));
    try {
        return static_cast<int>(Perform(ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)), out));
    } catch (const CommandError& error) {
        Warn(error.Message());
        if (error.Status() == ExitStatus::BadUsage)
            std::cerr << CommandText::tr("Try 'pairfield-solve --help'.") << "\n";
        return static_cast<int>(error.Status());
    }
}

} // namespace pairfield

int main(int argc, char* argv[])
{
    return pairfield::RunCommand(argc, argv);
}
