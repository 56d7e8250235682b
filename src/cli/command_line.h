#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pairfield {

enum class Action { Table, Csv, Sweep, Help, Version };

// The window's five input texts, in its order: 2r (mm), 2d (mm), R (mm), U (V), permittivity.
using InputTexts = std::array<std::string, 5>;

// The inputs of the general pair beyond the window's five, as typed: the negative conductor's
// diameter (mm) and the offsets of both centres from their nominal places (mm).
struct GeneralTexts {
    std::optional<std::string> diameter2;
    std::optional<std::string> dx1, dy1, dx2, dy2;
};

// --sweep NAME=FROM:TO:STEPS, the ends as typed.
struct SweepRequest {
    std::string input; // one of SweptInputNames()
    std::string from;
    std::string to;
    std::size_t steps = 0; // equal steps from `from` to `to`: steps + 1 points
    bool logarithmic = false;
};

// --tolerance OFFSET_MM[:DIAMETER_MM], as typed.
struct ToleranceRequest {
    std::string offset;
    std::optional<std::string> diameter;
};

// What the user asked for.
struct CommandLine {
    Action action = Action::Help;
    InputTexts numbers;                  // Table and Sweep: the five numbers as typed
    GeneralTexts general;                // Table and Sweep
    std::string csvFile;                 // Csv: the input, empty for standard input
    bool json = false;                   // Table: one JSON object instead of the table
    std::optional<std::string> mapFile;  // Table: the field map to draw ("-" for standard output)
    bool logScale = false;               // the map's colours on a logarithmic scale
    std::optional<SweepRequest> sweep;   // Sweep
    std::optional<std::string> plotFile; // Sweep: the plot to draw
    std::optional<ToleranceRequest> tolerance;
    std::optional<std::string> strength; // kV/mm, as typed
    std::optional<std::string> safety;   // as typed
};

// The arguments after the program's name, in the GNU manner: options anywhere, with their
// values as "--option=value" or "--option value"; "--" ends the options; "-" is an operand;
// an argument that begins with "-" is a number when it reads as one ("-100") and an unknown
// option otherwise. Throws CommandError (bad usage) saying what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The names --sweep takes, in the order of the inputs' columns.
const std::vector<std::string>& SweptInputNames();

} // namespace pairfield
