/*
 * Turns the program's arguments into a CommandLine, or throws a usage error that says what is
 * wrong. ParseCommandLine reads the arguments once from left to right: each option is found in one
 * static table and its callback stores the value in the CommandLine, while the other arguments
 * gather as operands. Only when all are read does CheckCombination judge them together, settle the
 * action and hand the operands out, because options may come in any order. Numbers stay as typed;
 * they are read here only to tell a negative number from an option and to compare a sweep's ends.
 */
#include "cli/command_line.h"

#include "cable/command_error.h"
#include "cable/command_text.h"
#include "number/text_to_number.h"
#include "pictures/picture_file.h"
#include "platform/checked_arithmetic.h"
#include "platform/errors.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <unistd.h>

namespace pairfield {

namespace {

// OptionalFile takes the next argument only if that is "-" or does not begin with "-"; Value takes
// whatever follows unless it begins with "--".
enum class Takes { Nothing, Value, OptionalFile };

struct Option {
    // Compared as a C string and kept by the static table, so text taken from the input table by
    // data() must end in a NUL and live as long as the program.
    const char* name;
    Takes takes;
    std::function<void(CommandLine&, const std::string&)> apply;
};

// Whether an argument that begins with "-" is a number rather than an option: it reads as one
// with either separator.
bool IsNumber(const std::string& text)
{
    // Either separator will do, because the one in use is not known yet: "-100" reads at the first
    // try, and a text that fails with "." is tried again with ",".
    for (const char* separator : {".", ","}) {
        try {
            TextToNumber(text, separator);
            return true;
        } catch (const EConvertError&) {
        }
    }
    return false;
}

// The value of a sweep's end as the sweep reads it, with whichever separator it is written
// in; nothing for a text that is no number, which the sweep itself refuses.
std::optional<double> EndValue(const std::string& text)
{
    for (const char* separator : {".", ","}) {
        try {
            return StoreDouble(TextToNumber(text, separator));
        } catch (const Exception&) {
        }
    }
    return std::nullopt;
}

// Splits NAME=FROM:TO:STEPS and checks the name and the steps. The ends are kept as typed, so an
// end that is no number passes through here.
SweepRequest ParseSweep(const std::string& value)
{
    const std::size_t equals = value.find('=');
    // The colons are looked for from the "=" on. In sheath-radius=2.6:10:50 the "=" is at 13 and
    // the colons at 17 and 20, which gives "2.6", "10" and "50". A third colon would fall into the
    // steps and be refused there as no whole number.
    const std::size_t first = value.find(':', equals == std::string::npos ? 0 : equals);
    const std::size_t second = first == std::string::npos ? first : value.find(':', first + 1);
    const auto refuse = [&] {
        return CommandError::Usage(Format(
            CommandText::tr("--sweep takes NAME=FROM:TO:STEPS, such as sheath-radius=2.6:10:50, not '%1'"), {value}));
    };
    if (equals == std::string::npos || first == std::string::npos || second == std::string::npos)
        throw refuse();
    SweepRequest sweep;
    sweep.input = value.substr(0, equals);
    sweep.from = value.substr(equals + 1, first - equals - 1);
    sweep.to = value.substr(first + 1, second - first - 1);
    const std::string steps = value.substr(second + 1);
    // The name must be known before the request leaves this function: CheckCombination looks it up
    // again and uses the result without testing it for null.
    if (!InputBySweepName(sweep.input)) {
        std::string list;
        for (const CableInput& input : CableInputTable())
            list += (list.empty() ? "" : ", ") + std::string(input.sweepName);
        throw CommandError::Usage(
            Format(CommandText::tr("--sweep cannot vary '%1': it varies one of %2"), {sweep.input, list}));
    }
    // from_chars stops at the first character that does not fit and reports no error for it, so
    // the end is compared too: "50x" would otherwise pass as 50. A leading blank or "+" is
    // refused, and a number too large for the type comes back as an error.
    const auto [end, error] = std::from_chars(steps.data(), steps.data() + steps.size(), sweep.steps);
    if (error != std::errc() || end != steps.data() + steps.size() || sweep.steps < 1 || sweep.steps > 1000000)
        throw CommandError::Usage(
            Format(CommandText::tr("--sweep takes a whole number of steps from 1 to 1000000, not '%1'"), {steps}));
    if (sweep.from.empty() || sweep.to.empty())
        throw refuse();
    // Every point of a sweep between equal ends would be the same cable.
    const std::optional<double> from = EndValue(sweep.from);
    // Compared as numbers, not as texts, so "2.5" and "2,50" count as equal. If either end does
    // not read, the test is false and the sweep goes on.
    if (from && from == EndValue(sweep.to))
        throw CommandError::Usage(Format(CommandText::tr("--sweep needs two different ends, and '%1' and '%2' are "
                                                         "the same number"),
                                         {sweep.from, sweep.to}));
    return sweep;
}

// Splits the text at its one colon without reading the numbers: "0.1:0.2" gives both parts, and
// "0.1" leaves the diameter unset. "0.1:" gives a diameter that is set but empty, which is not the
// same as none.
ToleranceRequest ParseTolerance(const std::string& value)
{
    const std::size_t colon = value.find(':');
    if (colon != std::string::npos && value.find(':', colon + 1) != std::string::npos)
        throw CommandError::Usage(
            Format(CommandText::tr("--tolerance takes OFFSET or OFFSET:DIAMETER, in mm, not '%1'"), {value}));
    ToleranceRequest tolerance{value.substr(0, colon), std::nullopt};
    if (colon != std::string::npos)
        tolerance.diameter = value.substr(colon + 1);
    return tolerance;
}

// The table is built at the first call and shared by all later ones. The callbacks therefore hold
// no CommandLine of their own, but are given the one to fill.
const std::vector<Option>& Options()
{
    static const std::vector<Option> options = [] {
        std::vector<Option> table = {
            {"help", Takes::Nothing, [](CommandLine& c, const std::string&) { c.action = Action::Help; }},
            {"version", Takes::Nothing, [](CommandLine& c, const std::string&) { c.action = Action::Version; }},
            {"csv", Takes::OptionalFile,
             [](CommandLine& c, const std::string& file) {
                 c.action = Action::Csv;
                 // An empty name means standard input, so "--csv -" and a bare "--csv" leave the
                 // same state, and CheckCombination may still fill the name from an operand.
                 c.csvFile = file == "-" ? std::string() : file;
             }},
            {"json", Takes::Nothing, [](CommandLine& c, const std::string&) { c.json = true; }},
            {"map", Takes::Value, [](CommandLine& c, const std::string& file) { c.mapFile = file; }},
            {"log-scale", Takes::Nothing, [](CommandLine& c, const std::string&) { c.logScale = true; }},
            {"sweep", Takes::Value,
             [](CommandLine& c, const std::string& v) {
                 // ParseSweep returns a fresh request, which would wipe out a --log that came
                 // earlier; the flag is carried over so that the two options work in either order.
                 const bool logarithmic = c.sweep && c.sweep->logarithmic;
                 c.sweep = ParseSweep(v);
                 c.sweep->logarithmic = logarithmic;
             }},
            {"log", Takes::Nothing,
             [](CommandLine& c, const std::string&) {
                 // With --log first there is no sweep yet, so one with an empty input name holds
                 // the flag. A later --sweep replaces it; if none comes, CheckCombination knows it
                 // by that empty name.
                 if (!c.sweep)
                     c.sweep.emplace();
                 c.sweep->logarithmic = true;
             }},
            {"plot", Takes::Value, [](CommandLine& c, const std::string& file) { c.plotFile = file; }},
            {"tolerance", Takes::Value,
             [](CommandLine& c, const std::string& v) { c.studies.tolerance = ParseTolerance(v); }},
            {"strength", Takes::Value, [](CommandLine& c, const std::string& v) { c.studies.strength = v; }},
            {"safety", Takes::Value, [](CommandLine& c, const std::string& v) { c.studies.safety = v; }},
            {"filler-strength", Takes::Value,
             [](CommandLine& c, const std::string& v) { c.studies.fillerStrength = v; }},
        };
        // The real cable's and the line's inputs, each an option of its own name; the frequency
        // may be given again, for the line at each, of which the cable holds the first.
        for (const CableInput& input : CableInputTable())
            if (!input.Nominal())
                table.push_back(
                    {input.option.data(), Takes::Value, [id = input.id](CommandLine& c, const std::string& v) {
                         if (id == InputId::Frequency)
                             c.frequencies.push_back(v);
                         // Only the first value is kept: --frequency 1 --frequency 2 puts both in
                         // the list, and "1" in the cable.
                         if (!c.cable[id])
                             c.cable[id] = v;
                     }});
        return table;
    }();
    return options;
}

CommandError Usage(const std::string& message)
{
    return CommandError::Usage(message);
}

// The views may point to temporaries in the caller's throw expression, such as a std::to_string
// result; they live long enough because the text is formatted before this returns.
CommandError Usage(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    return CommandError::Usage(Format(pattern, arguments));
}

// The combinations that make sense, and the five numbers where they are needed.
void CheckCombination(CommandLine& line, const std::vector<std::string>& operands, bool helpOrVersion,
                      const std::vector<std::string>& given)
{
    const auto has = [&](const char* name) { return std::find(given.begin(), given.end(), name) != given.end(); };
    const auto refuseWith = [&](const char* option, const char* other) {
        return Usage(CommandText::tr("--%1 cannot be used with --%2"), {option, other});
    };
    // The flag decides and not line.action, which is Help from the start. Returning here spares
    // help and version the demand for operands.
    if (helpOrVersion) {
        if (given.size() > 1 || !operands.empty())
            throw Usage(CommandText::tr("--%1 takes nothing else"), {line.action == Action::Help ? "help" : "version"});
        return;
    }
    // Past this check a sweep can only have come from ParseSweep, so its name is a known one and
    // the pointer looked up below is not null in the sweep branch.
    if (line.sweep && line.sweep->input.empty())
        throw Usage(CommandText::tr("--log needs --sweep"));
    if (line.plotFile && !line.sweep)
        throw Usage(CommandText::tr("--plot needs --sweep"));
    if (line.logScale && !line.mapFile)
        throw Usage(CommandText::tr("--log-scale needs --map"));
    if (line.studies.safety && !line.studies.strength)
        throw Usage(CommandText::tr("--safety needs --strength"));
    if (line.studies.fillerStrength && !line.studies.strength)
        throw Usage(CommandText::tr("--filler-strength needs --strength"));
    // The line's inputs count only at a frequency, given or swept.
    const CableInput* swept = line.sweep ? InputBySweepName(line.sweep->input) : nullptr;
    // A sweep of the frequency itself serves as well as --frequency. Without either, an input of
    // the line is refused whether it is set by its option or swept.
    if (line.frequencies.empty() && !(swept && swept->id == InputId::Frequency))
        for (const CableInput& input : CableInputTable())
            if (input.ofLine && (has(input.option.data()) || swept == &input))
                throw Usage(CommandText::tr("--%1 counts only for the line at a frequency: it needs --frequency"),
                            {input.option});
    if (line.mapFile && !PictureFormatOf(*line.mapFile))
        throw Usage(CommandText::tr("--%1 draws PNG or SVG, as the file's name ends in .png or .svg (\"-\" is a "
                                    "PNG on standard output), and cannot draw '%2'"),
                    {"map", *line.mapFile});
    // The sweep's rows take standard output: its plot goes to a file.
    if (line.plotFile && !PictureFormatOf(*line.plotFile))
        throw Usage(CommandText::tr("--plot draws PNG or SVG, as the file's name ends in .png or .svg, and cannot draw "
                                    "'%1'"),
                    {*line.plotFile});

    // --log and --log-scale need no place in this list: the checks above tie them to --sweep and
    // --map, which are in it.
    if (line.action == Action::Csv) {
        for (const char* other : {"json", "map", "sweep", "plot"})
            if (has(other))
                throw refuseWith("csv", other);
        for (const CableInput& input : CableInputTable())
            if (!input.Nominal() && has(input.option.data()))
                throw refuseWith("csv", input.option.data());
        // The file may also stand alone after "--", which a name beginning with "-" needs.
        if (line.csvFile.empty() && operands.size() == 1 && operands[0] != "-")
            line.csvFile = operands[0];
        else if (!operands.empty())
            throw Usage(CommandText::tr("--csv reads its numbers from the file; it takes no numbers of its own, "
                                        "and one file at most"));
        return;
    }
    // No option sets Sweep or Table while the arguments are read; the action is chosen here, once
    // --csv, help and version have returned.
    if (line.sweep) {
        line.action = Action::Sweep;
        for (const char* other : {"json", "map"})
            if (has(other))
                throw refuseWith("sweep", other);
        if (line.plotFile && *line.plotFile == "-")
            throw Usage(CommandText::tr("--plot - and the sweep's rows cannot both write to standard output"));
        if (line.frequencies.size() > 1)
            throw Usage(
                CommandText::tr("--sweep writes a row a point, at one frequency: give --frequency once, or sweep "
                                "the frequency"));
        // The general inputs' options are named as the sweep names them.
        if (!swept->Nominal() && has(swept->option.data()))
            throw Usage(CommandText::tr("--sweep varies %1, which --%2 sets too"), {line.sweep->input, swept->option});
    } else {
        line.action = Action::Table;
    }
    if (line.json && line.mapFile && *line.mapFile == "-")
        throw Usage(CommandText::tr("--json and --map - cannot both write to standard output"));
    // A PNG's bytes on a terminal are no picture, and may set the terminal awry.
    if (line.mapFile && *line.mapFile == "-" && isatty(STDOUT_FILENO))
        throw Usage(CommandText::tr("--map - writes a PNG to standard output, which is a terminal: send it to a file "
                                    "or a pipe, or give --map a file's name"));
    // This holds for a sweep too, even one that varies one of the five: its operand must still be
    // given.
    if (operands.size() != 5)
        throw Usage(CommandText::tr("expected five numbers, 2r 2d R U εr, and got %1"),
                    {std::to_string(operands.size())});
    // The operands' order is that of the first entries of the input table. The 5 above and
    // kNominalInputCount must agree, or this loop would read past the operands or leave some
    // unused.
    for (std::size_t k = 0; k < kNominalInputCount; ++k)
        line.cable.texts[k] = operands[k];
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw Usage(CommandText::tr("no numbers given"));
    CommandLine line;
    std::vector<std::string> operands;
    std::vector<std::string> given; // the options' names, in order
    bool helpOrVersion = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument is an operand as well, so it counts towards the five instead of
        // vanishing.
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h") {
            line.action = Action::Help;
            helpOrVersion = true;
            // Recorded under its long name, so that CheckCombination counts it and a later --help
            // is refused as a repeat.
            given.push_back("help");
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            if (IsNumber(argument)) {
                operands.push_back(argument);
                continue;
            }
            throw Usage(CommandText::tr("unknown option '%1'"), {argument});
        }
        const std::size_t equals = argument.find('=');
        // Only the first "=" divides name from value: --sweep=sheath-radius=2.6:10:50 has it at 7,
        // so the name is the 5 characters "sweep" and the value keeps its own "=".
        const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto option = std::find_if(Options().begin(), Options().end(),
                                         [&](const Option& o) { return name == o.name; });
        if (option == Options().end())
            throw Usage(CommandText::tr("unknown option '%1'"), {argument.substr(0, equals)});
        // Only the frequency may be repeated, as its values gather in a list.
        if (std::find(given.begin(), given.end(), name) != given.end() && name != InputOf(InputId::Frequency).option)
            throw Usage(CommandText::tr("--%1 is given twice"), {name});
        given.push_back(name);
        std::string value;
        if (equals != std::string::npos) {
            if (option->takes == Takes::Nothing)
                throw Usage(CommandText::tr("--%1 takes no value"), {name});
            // What follows "=" is taken as it stands, even if empty or beginning with "--"; the
            // form with a separate value refuses the latter.
            value = argument.substr(equals + 1);
        } else if (option->takes == Takes::Value) {
            // An option in its place is no value, but one forgotten.
            if (i + 1 == arguments.size() || arguments[i + 1].rfind("--", 0) == 0)
                throw Usage(CommandText::tr("--%1 needs a value"), {name});
            // Moving i on keeps the value from being read again as an operand or option.
            value = arguments[++i];
        } else if (option->takes == Takes::OptionalFile && i + 1 < arguments.size() &&
                   (arguments[i + 1] == "-" || arguments[i + 1].rfind('-', 0) != 0)) {
            value = arguments[++i];
        }
        // A callback may throw, so a malformed --sweep or --tolerance is reported before any later
        // argument is looked at and before the combination is checked.
        option->apply(line, value);
        helpOrVersion = helpOrVersion || name == "help" || name == "version";
    }
    CheckCombination(line, operands, helpOrVersion, given);
    return line;
}

} // namespace pairfield
