/*
 * Finds the program's own directory through the link to its file.
 */
#include "platform/program_directory.h"

#include <climits>
#include <unistd.h>

namespace pairfield {

std::string ProgramDirectory()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path without an error, so a full buffer counts as a failure.
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof path)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

} // namespace pairfield
