#pragma once

#include <string>
#include <string_view>

namespace pairfield {

// Where results go: an open file descriptor, written at once, so that a write that fails
// (a full disk, a closed pipe) is known at that write and the command stops there.
class OutputFile {
public:
    // `name` says what it is in messages, such as "standard output".
    OutputFile(int descriptor, std::string name);

    // Writes all the bytes; throws CommandError (a failure) saying why it could not.
    void Write(std::string_view bytes);

private:
    int descriptor_;
    std::string name_;
};

// Writes the bytes to exactly this path, or to standard output for "-". `what` names them in
// messages ("the map"). Throws CommandError (a failure) saying what could not be done and
// why; a half-written regular file is removed.
void WriteWholeFile(const std::string& path, std::string_view data, const std::string& what);

} // namespace pairfield
