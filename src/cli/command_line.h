#pragma once

#include "cli/window_result.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace pairfield {

enum class Action { Table, Csv, Map, Help, Version };

// What the user asked for.
struct CommandLine {
    Action action = Action::Help;
    InputTexts numbers; // Table and Map: the five numbers as typed
    std::string file;   // Csv: the input (empty for standard input); Map: the PNG to write
};

// A command line that asks for nothing this command does: exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name. An option is recognised only in the first place,
// so that "-100" there or later is a number (a negative voltage), and "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();

} // namespace pairfield
