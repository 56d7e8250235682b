/*
 * Sends bytes straight to a file descriptor and turns failed system calls into CommandError.
 * WriteWholeFile opens the path, passes the data through a temporary OutputFile and closes the
 * descriptor itself, since OutputFile does not close what it is given.
 */
#include "cli/output_file.h"

#include "cable/command_error.h"
#include "cable/command_text.h"
#include "platform/system_error_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairfield {

OutputFile::OutputFile(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}

void OutputFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A result of 0 sets no errno, so it is reported as EIO instead of being tried again
        // without end.
        if (written <= 0)
            throw CommandError::Failure(
                Format(CommandText::tr("cannot write to %1: %2"), {name_, SystemErrorText(written < 0 ? errno : EIO)}));
        // A write may take only a part: after 4 of 10 bytes, the loop goes on with the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteWholeFile(const std::string& path, std::string_view data, const std::string& what)
{
    if (path == "-") {
        OutputFile(STDOUT_FILENO, CommandText::tr("standard output")).Write(data);
        return;
    }
    // Opened by its bytes as given, so that no decoding of the name can change where it goes.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw CommandError::Failure(
            Format(CommandText::tr("cannot write %1 to '%2': %3"), {what, path, SystemErrorText(errno)}));
    struct stat status {};
    // Where fstat fails, the file counts as not regular and is not removed.
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    try {
        OutputFile(descriptor, "'" + path + "'").Write(data);
    } catch (const CommandError& error) {
        ::close(descriptor);
        if (regular) // a half-written picture is no picture; a device or pipe stays as it is
            ::unlink(path.c_str());
        throw CommandError::Failure(Format(CommandText::tr("cannot write %1: %2"), {what, error.Message()}));
    }
    // Some file systems report a failed write only at close.
    if (::close(descriptor) != 0) {
        // Kept before unlink, which may change errno.
        const int reason = errno;
        if (regular)
            ::unlink(path.c_str());
        throw CommandError::Failure(
            Format(CommandText::tr("cannot write %1 to '%2': %3"), {what, path, SystemErrorText(reason)}));
    }
}

} // namespace pairfield
