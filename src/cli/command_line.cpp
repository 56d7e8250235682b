#include "cli/command_line.h"

#include <algorithm>

namespace pairfield {

namespace {

InputTexts FiveNumbers(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last)
{
    if (last - first != 5) {
        throw UsageError("expected five numbers, 2r 2d R U εr, and got " + std::to_string(last - first));
    }
    InputTexts numbers;
    std::copy(first, last, numbers.begin());
    return numbers;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw UsageError("no numbers given");
    const std::string& first = arguments[0];
    const std::size_t count = arguments.size();
    CommandLine line;
    if (first == "--help" || first == "-h") {
        if (count != 1)
            throw UsageError(first + " takes nothing after it");
        line.action = Action::Help;
    } else if (first == "--version") {
        if (count != 1)
            throw UsageError("--version takes nothing after it");
        line.action = Action::Version;
    } else if (first == "--csv") {
        if (count > 2)
            throw UsageError("--csv takes one file at most");
        line.action = Action::Csv;
        if (count == 2 && arguments[1] != "-")
            line.file = arguments[1];
    } else if (first == "--map") {
        if (count < 2 || arguments[1].empty())
            throw UsageError("--map needs the file to draw into");
        line.action = Action::Map;
        line.file = arguments[1];
        line.numbers = FiveNumbers(arguments.begin() + 2, arguments.end());
    } else if (first == "--") {
        line.action = Action::Table;
        line.numbers = FiveNumbers(arguments.begin() + 1, arguments.end());
    } else if (first.rfind("--", 0) == 0) {
        throw UsageError("unknown option '" + first + "'");
    } else {
        line.action = Action::Table;
        line.numbers = FiveNumbers(arguments.begin(), arguments.end());
    }
    return line;
}

std::string UsageText()
{
    return "Usage: pairfield-solve 2r 2d R U εr\n"
           "       pairfield-solve --csv [FILE]\n"
           "       pairfield-solve --map FILE.png 2r 2d R U εr\n"
           "       pairfield-solve --help | --version\n"
           "\n"
           "The exact electrostatic field of a screened symmetric pair, beside the result of the\n"
           "pairfield calculator, which computes it by the method of images.\n"
           "\n"
           "  2r  conductor diameter, mm              2d  centre-to-centre spacing, mm\n"
           "  R   inner radius of the sheath, mm      U   voltage between the conductors, V\n"
           "  εr  relative permittivity of the insulation\n"
           "Numbers are written as in the calculator, with \".\" or \",\" as decimal separator.\n"
           "\n"
           "  --csv [FILE]  solve every row of FILE (standard input when none is given, or \"-\")\n"
           "                under the header diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,\n"
           "                permittivity, and write the results as CSV to standard output\n"
           "  --map FILE    draw the cross-section, |E| and the equipotentials, into the PNG FILE\n"
           "\n"
           "Exit status: 0 done, 1 bad input (a bad number, geometry or row; a file that cannot\n"
           "be read or written), 2 bad usage.\n";
}

} // namespace pairfield
