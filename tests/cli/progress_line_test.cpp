#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace pairfield {

namespace {

// A pseudo-terminal's end that a program writes to, as its terminal.
class Terminal {
public:
    Terminal() { EXPECT_EQ(openpty(&controller_, &device_, nullptr, nullptr, nullptr), 0); }
    ~Terminal()
    {
        close(device_);
        close(controller_);
    }
    int Device() const { return device_; }

private:
    int controller_ = -1;
    int device_ = -1;
};

// The count is shown only where it cannot run into the rows: on a terminal that the results do
// not go to, under whatever descriptor or name they reach it.
TEST(ProgressLine, IsShownOnlyOnATerminalThatTheResultsDoNotGoTo)
{
    const Terminal terminal;
    const Terminal other;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int sameTerminal = dup(terminal.Device());
    const int reopened = open(ttyname(terminal.Device()), O_WRONLY | O_NOCTTY);
    ASSERT_GE(reopened, 0);
    const struct {
        int output;
        int error;
        bool shown;
    } cases[] = {
        {pipeEnds[1], terminal.Device(), true},    // results into a file or a pipe
        {other.Device(), terminal.Device(), true}, // results on another terminal
        {terminal.Device(), terminal.Device(), false},
        {sameTerminal, terminal.Device(), false},
        {reopened, terminal.Device(), false},
        {terminal.Device(), pipeEnds[1], false}, // errors into a file: no count there
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressMayBeShown(c.output, c.error), c.shown) << c.output << " " << c.error;
    for (const int descriptor : {pipeEnds[0], pipeEnds[1], sameTerminal, reopened})
        close(descriptor);
}

// However the work ends, a line that was shown is wiped; one never shown leaves nothing.
TEST(ProgressLine, EndsItsLineCleanlyEvenWhenTheWorkFails)
{
    std::ostringstream out;
    try {
        ProgressLine line(&out);
        line.Show("512 rows done");
        line.Show("1024 rows done");
        throw std::runtime_error("cannot write");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(out.str(), "\r512 rows done\r1024 rows done\r\033[K");
    std::ostringstream quiet;
    {
        const ProgressLine line(&quiet);
    }
    EXPECT_EQ(quiet.str(), "");
}

} // namespace

} // namespace pairfield
