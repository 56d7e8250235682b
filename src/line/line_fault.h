#pragma once

namespace pairfield {

// A material or a frequency that a line cannot have, as a value: which, and the number it has,
// for its caller to word in its user's language. Each must be a positive number; `value` is not
// one (zero, negative, infinite or not a number).
struct LineFault {
    enum class Kind {
        ConductivityNotPositive,       // the conductors', S/m
        SheathConductivityNotPositive, // S/m
        SheathThicknessNotPositive,    // a foil's, metre
        FrequencyNotPositive,          // Hz
    };
    Kind kind = Kind::ConductivityNotPositive;
    double value = 0.0;
};

} // namespace pairfield
