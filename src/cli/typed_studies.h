#pragma once

#include "cable/study_options.h"
#include "cli/command_line.h"

#include <string>

namespace pairfield {

// The study options typed on the command line, read with this separator; a value unlikely to
// be meant (a safety factor below 1) is read as typed and warned of on standard error. The run
// has the line where a frequency is given or swept.
StudyOptions ReadTypedStudies(const CommandLine& line, const std::string& separator);

} // namespace pairfield
