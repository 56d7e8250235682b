#include "cli/typed_studies.h"

#include "cli/warning.h"

namespace pairfield {

StudyOptions ReadTypedStudies(const CommandLine& line, const std::string& separator)
{
    const StudyOptions options = ReadStudyOptions(line.studies, separator);
    if (const std::optional<std::string> warning = StudyWarning(line.studies, options))
        Warn(*warning);
    return options;
}

} // namespace pairfield
