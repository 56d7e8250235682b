/*
 * Keeps one terminal line of progress, with shown_ recording whether there is text to wipe.
 */
#include "cli/progress_line.h"

#include <sys/stat.h>
#include <unistd.h>

namespace pairfield {

bool ProgressMayBeShown(int output, int error)
{
    if (!isatty(error))
        return false;
    struct stat out {};
    struct stat err {};
    // If either descriptor cannot be examined, they count as different and progress is allowed.
    if (fstat(output, &out) != 0 || fstat(error, &err) != 0)
        return true;
    // The same file, or another name of the same terminal device.
    const bool sameTerminal = (out.st_dev == err.st_dev && out.st_ino == err.st_ino) ||
                              (S_ISCHR(out.st_mode) && out.st_rdev == err.st_rdev);
    return !sameTerminal;
}

ProgressLine::~ProgressLine()
{
    Clear();
}

void ProgressLine::Clear()
{
    if (shown_)
        *out_ << "\r\033[K" << std::flush;
    shown_ = false;
}

void ProgressLine::Show(const std::string& text)
{
    // With no stream shown_ stays false, so Clear and the destructor never use the null pointer.
    if (!out_)
        return;
    *out_ << "\r" << text << std::flush;
    shown_ = true;
}

} // namespace pairfield
