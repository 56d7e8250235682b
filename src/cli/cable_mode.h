#pragma once

#include "cable/command_error.h"
#include "cli/command_line.h"
#include "cli/output_file.h"

namespace pairfield {

// One cable from the command line: its table, or its JSON, and with --map its field map.
// Returns Failed when a part of its solution fails (the error is on standard error, and in the
// JSON); throws CommandError when its inputs cannot be read or an output cannot be written.
ExitStatus RunCableMode(const CommandLine& line, OutputFile& out);

} // namespace pairfield
