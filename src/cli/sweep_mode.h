#pragma once

#include "cable/command_error.h"
#include "cli/command_line.h"
#include "cli/output_file.h"

namespace pairfield {

// The sweep of --sweep, its rows to `out` and with --plot its plot. Returns Failed when some
// point could not be solved, naming the first few on standard error; throws CommandError when
// the sweep cannot be made or an output cannot be written.
ExitStatus RunSweepMode(const CommandLine& line, OutputFile& out);

} // namespace pairfield
