/*
 * Sends bytes straight to a descriptor, carrying on after partial writes until all are out or an
 * error is thrown. It does not close the descriptor, which stays the caller's.
 */
#include "cli/output_file.h"

#include "cli/command_error.h"
#include "cli/command_text.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace pairfield {

OutputFile::OutputFile(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}

void OutputFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, hence EIO in its place.
        if (written <= 0)
            throw CommandError::Failure(
                Format(CommandText::tr("cannot write to %1: %2"), {name_, std::strerror(written < 0 ? errno : EIO)}));
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace pairfield
