#pragma once

#include "cli/command_line.h"
#include "command/memory_field_texts.h"
#include "command/recalculation_command.h"
#include "model/shielded_pair_records.h"

#include <array>
#include <string>

namespace pairfield {

// One cable as the user gave it: the window's five numbers and the general inputs, as typed.
struct CableTexts {
    InputTexts numbers; // 2r, 2d, R (mm), U (V), permittivity
    GeneralTexts general;
};

// The same cable read: the five numbers as the window's recalculation stores them (SI units),
// and the real cable's conductors, each with its radius and centre (metre).
struct CableInputs {
    TShieldedPairInput nominal;
    double radius1 = 0.0; // the positive conductor, nominally at (-d, 0)
    double x1 = 0.0, y1 = 0.0;
    double radius2 = 0.0; // the negative conductor, nominally at (+d, 0)
    double x2 = 0.0, y2 = 0.0;

    // Whether the real cable is the nominal symmetric pair itself.
    bool Symmetric() const;
};

// What the user calls each input, in the order 2r, 2d, R, U, εr, then the negative
// conductor's diameter and the offsets dx1, dy1, dx2, dy2: on the command line the symbols and
// the options, in a CSV file its columns.
using InputNames = std::array<std::string, 10>;
const InputNames& CommandLineInputNames();

// Reads the texts with this decimal separator: the five numbers by the window's own
// recalculation, which then holds them in `fields` and its inputs, ready to solve them.
// Throws CommandError (a failed input) naming the input that cannot be read, with the
// window's message for the five numbers.
CableInputs ReadCable(const CableTexts& texts, const std::string& separator, const InputNames& names,
                      RecalculationCommand& command, MemoryFieldTexts& fields);

// The decimal separator of a set of typed numbers: "," when any holds a comma, "." when any
// holds a point, `otherwise` when none holds either. Throws CommandError (a failed input) when
// one holds a point and another a comma, naming both.
std::string SeparatorOf(const std::vector<std::string>& texts, const std::string& otherwise);

} // namespace pairfield
