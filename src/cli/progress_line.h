#pragma once

#include <ostream>
#include <string>

namespace pairfield {

// Whether a count of work done may be shown on `error`: it is a terminal, and `output` is not
// that same terminal, where the count would run into the results.
bool ProgressMayBeShown(int output, int error);

// A line of progress, written over itself, and wiped when it ends however it ends, so that
// the terminal's next line starts clean.
class ProgressLine {
public:
    // `out`: where the line is shown, or null for none.
    explicit ProgressLine(std::ostream* out) : out_(out) {}
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(const std::string& text);
    // Wipes the line shown, so that a message can take its place.
    void Clear();

private:
    std::ostream* out_;
    bool shown_ = false;
};

} // namespace pairfield
