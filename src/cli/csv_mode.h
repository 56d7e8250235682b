#pragma once

#include "cable/command_error.h"
#include "cli/command_line.h"
#include "cli/output_file.h"

namespace pairfield {

// The CSV batch of --csv, from its file or standard input, with the rows done counted on a
// terminal. Returns Failed when some row could not be solved, naming the first few on standard
// error; throws CommandError when the input cannot be read or the output written.
ExitStatus RunCsvMode(const CommandLine& line, OutputFile& out);

} // namespace pairfield
