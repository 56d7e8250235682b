/*
 * Completes the parsed study options with what only the whole command line tells: whether a
 * frequency is involved.
 */
#include "cli/typed_studies.h"

#include "cli/warning.h"

namespace pairfield {

StudyOptions ReadTypedStudies(const CommandLine& line, const std::string& separator)
{
    StudyOptions options = ReadStudyOptions(line.studies, separator);
    // The sweep's input must already be a known name, since the lookup's result is dereferenced
    // unchecked.
    options.line = !line.frequencies.empty() ||
                   (line.sweep && InputBySweepName(line.sweep->input)->id == InputId::Frequency);
    if (const std::optional<std::string> warning = StudyWarning(line.studies, options))
        Warn(*warning);
    return options;
}

} // namespace pairfield
