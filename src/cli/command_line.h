#pragma once

#include "cable/cable_inputs.h"
#include "cable/study_options.h"
#include "cable/sweep_request.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pairfield {

enum class Action { Table, Csv, Sweep, Help, Version };

// What the user asked for.
struct CommandLine {
    Action action = Action::Help;
    CableTexts cable;                     // Table and Sweep: the inputs as typed, the first frequency's
    std::vector<std::string> frequencies; // --frequency, each as typed: the table has the line at each
    std::string csvFile;                  // Csv: the input, empty for standard input
    bool json = false;                    // Table: one JSON object instead of the table
    std::optional<std::string> mapFile;   // Table: the field map to draw ("-" for standard output)
    bool logScale = false;                // the map's colours on a logarithmic scale
    std::optional<SweepRequest> sweep;    // Sweep
    std::optional<std::string> plotFile;  // Sweep: the plot to draw
    StudyTexts studies;                   // every action but Help and Version
};

// The arguments after the program's name, in the GNU manner: options anywhere, with their
// values as "--option=value" or "--option value"; "--" ends the options; "-" is an operand;
// an argument that begins with "-" is a number when it reads as one ("-100") and an unknown
// option otherwise. Throws CommandError (bad usage) saying what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace pairfield
