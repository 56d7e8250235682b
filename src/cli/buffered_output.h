#pragma once

#include "cli/output_file.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pairfield {

// Rows gathered into writes of about 64 KiB, so that a batch of a million rows makes a few
// thousand writes and a failed one still stops it soon; Flush() writes what is left.
class BufferedOutput {
public:
    explicit BufferedOutput(OutputFile& out) : out_(out) {}

    void Write(std::string_view bytes)
    {
        // A row as long as a write goes out as it is, never copied.
        if (bytes.size() >= kWriteSize) {
            Flush();
            out_.Write(bytes);
            return;
        }
        buffer_ += bytes;
        if (buffer_.size() >= kWriteSize)
            Flush();
    }

    void Flush()
    {
        out_.Write(buffer_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t kWriteSize = 64 * 1024;
    OutputFile& out_;
    std::string buffer_;
};

} // namespace pairfield
