#pragma once

#include "command/memory_field_texts.h"
#include "command/recalculation_command.h"
#include "exact/two_conductor_geometry.h"
#include "model/shielded_pair_records.h"
#include "platform/errors.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairfield {

// The inputs of a cable, in the order of the table below: the window's five numbers, then
// those of the real cable, which default to the nominal pair; then those of the cable as a
// transmission line, which count only at a frequency.
enum class InputId : std::size_t {
    Diameter,
    Spacing,
    SheathRadius,
    Voltage,
    Permittivity,
    Diameter2,
    Dx1,
    Dy1,
    Dx2,
    Dy2,
    InsulationDiameter,
    InsulationDiameter2,
    Permittivity2,
    FillerPermittivity,
    Frequency,
    Conductivity,
    SheathConductivity,
    SheathThickness,
    LossTangent,
    LossTangent2,
    FillerLossTangent
};

enum class InputUnit { Millimetre, Volt, None, Hertz, MegasiemensPerMetre };

// What a value may be, which ReadCable holds it to.
enum class InputRange { Any, Positive, NotNegative };

// The cable read so far, which an input of the real cable changes.
struct CableInputs;
// The texts of a cable as typed.
struct CableTexts;

// One input of a cable: every name the user knows it by, its unit, and where it goes. The
// command line, the CSV header, the sweep, the JSON, the reports, the pictures and the help
// all take their inputs from this one table.
struct CableInput {
    InputId id;
    std::string_view symbol;    // in tables, plots and the five numbers' messages: "2r", "dx1"
    std::string_view option;    // the long option of an input beyond the five, "dx1"; empty for the five
    std::string_view column;    // the CSV column and JSON key, "dx1_mm"
    std::string_view sweepName; // what --sweep calls it, "sheath-radius"
    InputUnit unit;
    // The help's words for it, in English, translated where shown (a translation's source text).
    const char* description;
    // An input beyond the five: what it is when not given, as typed ("0"), or empty when it
    // is another input's text (the diameter2 is the diameter's).
    std::string_view absentText;
    InputId absentLike;
    // How its value, as typed (in its unit), is taken into the cable; null for the five.
    void (*apply)(CableInputs& cable, long double typed);
    InputRange range = InputRange::Any; // what its value, as typed, may be
    // An input of the transmission line, which counts only at a frequency: the rows, JSON and
    // the help show the line's inputs where there is one.
    bool ofLine = false;
    // An input whose absence depends on other inputs: the text it then stands for; null where
    // absentText and absentLike say it.
    std::string (*absentOf)(const CableTexts& texts) = nullptr;

    constexpr bool Nominal() const { return option.empty(); }
    constexpr std::size_t Index() const { return static_cast<std::size_t>(id); }
};

inline constexpr std::size_t kInputCount = 21;
inline constexpr std::size_t kNominalInputCount = 5;

// The table, in the order of InputId.
const std::array<CableInput, kInputCount>& CableInputTable();
const CableInput& InputOf(InputId id);
// The input that --sweep calls `name`, or null.
const CableInput* InputBySweepName(std::string_view name);

// How an input is named in messages: on the command line by its symbol or option, in a CSV
// file by its column.
enum class InputSource { CommandLine, Csv };
std::string InputName(const CableInput& input, InputSource source);

// The unit's symbol in the user's language ("mm", "V"), empty for none.
std::string UnitText(InputUnit unit);
// An input's symbol and unit as an axis names it: "R, mm", "εr".
std::string AxisName(const CableInput& input);

// The window's five numbers as a line says them, each as its symbol, its text and its unit,
// apart by `gap`: "2r = 1.2 mm, 2d = 3 mm, R = 5 mm, U = 100 V, εr = 2.3".
std::string NominalInputsText(const std::array<std::string, kNominalInputCount>& numbers, std::string_view gap);

// One cable as the user gave it: each input's text as typed, in the table's order; the five
// numbers always, the real cable's when given.
struct CableTexts {
    std::array<std::optional<std::string>, kInputCount> texts;

    std::optional<std::string>& operator[](InputId id) { return texts[static_cast<std::size_t>(id)]; }
    const std::optional<std::string>& operator[](InputId id) const { return texts[static_cast<std::size_t>(id)]; }
    // The input's text, or for an input not given the text it stands for ("0", or the
    // diameter's for the second diameter); empty for one that stands for no number (a thick
    // sheath's thickness, the frequency of a cable that is no line).
    std::string TextOrAbsent(InputId id) const;
    // The window's five numbers, in its order.
    std::array<std::string, kNominalInputCount> Nominal() const;
    // Whether any of the real cable's inputs is given (the line's are not of its geometry).
    bool Real() const;
    // Whether a diameter over an insulation is given: the conductors then have insulations of
    // their own, and the filler around them is another dielectric.
    bool Insulated() const;
};

// The inputs of the cable as a transmission line, SI units: its metals and the loss tangents of
// its dielectrics; a frequency makes it one.
struct LineInputs {
    std::optional<double> frequency;          // Hz
    double conductivity = 0.0;                // of both conductors, S/m
    std::optional<double> sheathConductivity; // S/m; the conductors' when not given
    std::optional<double> sheathThickness;    // a foil's, metre; a thick sheath when not given
    double lossTangent = 0.0;                 // of the insulation
    // Those of the negative conductor's own insulation and of the filler, which a cable with one
    // insulation for both conductors does not have.
    std::optional<double> lossTangent2;
    double fillerLossTangent = 0.0;
};

// The same cable read: the five numbers as the window's recalculation stores them (SI units),
// the real cable's conductors, each with its radius and centre (metre), and the line's inputs.
struct CableInputs {
    TShieldedPairInput nominal;
    RoundConductor positive; // nominally at (-d, 0)
    RoundConductor negative; // nominally at (+d, 0)
    // The insulations' outer radii (metre), the negative one's permittivity and the filler's, as
    // given; InsulatedGeometryOf says what they are when not.
    std::optional<double> insulationRadius1;
    std::optional<double> insulationRadius2;
    std::optional<double> permittivity2;
    std::optional<double> fillerPermittivity;
    LineInputs line;

    // Whether the real cable is the nominal symmetric pair itself.
    bool Symmetric() const;
    // Whether an insulation diameter is given (see CableTexts::Insulated).
    bool Insulated() const { return insulationRadius1 || insulationRadius2; }
    // The same conductors, with their own diameters, at their nominal places (-d, 0) and (+d, 0).
    CableInputs AtNominalPlaces() const;
};

// Reads the texts with this decimal separator: the five numbers by the window's own
// recalculation, which then holds them in `fields` and its inputs, ready to solve them; an
// input beyond them that is not given as its absent text, where that is a number of its own.
// Throws CommandError (a failed input) naming the input that cannot be read, or whose value
// lies outside its range, as `source` names it, with the window's message for the five numbers,
// or a permittivity of an insulation or of the filler given without an insulation diameter.
CableInputs ReadCable(const CableTexts& texts, const std::string& separator, InputSource source,
                      RecalculationCommand& command, MemoryFieldTexts& fields);

// Why a typed number could not be read, in the user's language: the window's conversion
// errors worded as the window words them, translated.
std::string ReadingError(const Exception& error);

// The decimal separator of a set of typed numbers: "," when any holds a comma, "." when any
// holds a point, `otherwise` when none holds either. Throws CommandError (a failed input) when
// one holds a point and another a comma, naming both.
std::string SeparatorOf(const std::vector<std::string>& texts, const std::string& otherwise);

} // namespace pairfield
