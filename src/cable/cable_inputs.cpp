/*
 * Turns the typed texts of a cable into numbers in SI units, and answers from a single table how
 * an input is named, what unit it has and what it stands for when absent. ReadCable hands the
 * first five texts to RecalculationCommand, places both conductors from the result, then walks the
 * table and lets the entries beyond those five write their values into CableInputs. The order
 * matters, since the offsets are added to the nominal places. TextOrAbsent follows the same table
 * but yields texts, not numbers. Inputs that cannot be read or are out of range end as a
 * CommandError carrying the input's name as its source knows it.
 */
#include "cable/cable_inputs.h"

#include "cable/command_error.h"
#include "cable/command_text.h"
#include "number/text_to_number.h"
#include "platform/checked_arithmetic.h"
#include "platform/errors.h"

#include <algorithm>

namespace pairfield {

namespace {

// In the order of the first five InputIds: ReadCable puts the text of input k into
// kInputFields[k], so swapping two fields here would give one input's text to another.
constexpr FieldId kInputFields[] = {FieldId::Edit1, FieldId::Edit2, FieldId::Edit3, FieldId::Edit4, FieldId::Edit5};

// A length typed in millimetres, in metres; a diameter as a radius. Each is rounded to double
// once, and an offset is then added to its nominal place in double.
double Metres(long double millimetres)
{
    return StoreDouble(millimetres / 1000);
}

// Dividing by 2000 halves the diameter and converts millimetres to metres in one step, so 1.2 mm
// becomes 0.0006 m with a single rounding to double.
double Radius(long double millimetres)
{
    return StoreDouble(millimetres / 2000);
}

// The product is formed in long double and rounded once: 58 MS/m is stored as 5.8e7 S/m.
double Siemens(long double megasiemens)
{
    return StoreDouble(megasiemens * 1e6L);
}

// The five nominal entries have an empty option, which is what Nominal() tests, and a null apply,
// which ReadCable never calls. An entry whose absentLike is its own id ends the search for an
// absent text; one that names another entry passes the question on, so these references must not
// form a circle. An entry with an absentText, such as "0" or "58", is read and applied even when
// the user gave nothing. The apply functions of dx1 and dx2 read nominal.HalfSpacing, which must
// be set before they run.
constexpr std::array<CableInput, kInputCount> kInputs = {{
    {InputId::Diameter, "2r", "", "diameter_mm", "diameter", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "conductor diameter, mm"), "", InputId::Diameter, nullptr},
    {InputId::Spacing, "2d", "", "spacing_mm", "spacing", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "centre-to-centre spacing, mm"), "", InputId::Spacing, nullptr},
    {InputId::SheathRadius, "R", "", "sheath_radius_mm", "sheath-radius", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "inner radius of the sheath, mm"), "", InputId::SheathRadius, nullptr},
    {InputId::Voltage, "U", "", "voltage_v", "voltage", InputUnit::Volt,
     QT_TRANSLATE_NOOP("CommandText", "voltage between the conductors, V"), "", InputId::Voltage, nullptr},
    {InputId::Permittivity, "εr", "", "permittivity", "permittivity", InputUnit::None,
     QT_TRANSLATE_NOOP("CommandText", "relative permittivity of the insulation"), "", InputId::Permittivity, nullptr},
    {InputId::Diameter2, "2r₂", "diameter2", "diameter2_mm", "diameter2", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the negative conductor's diameter (2r is the positive's)"), "",
     InputId::Diameter, [](CableInputs& c, long double typed) { c.negative.radius = Radius(typed); }},
    {InputId::Dx1, "dx1", "dx1", "dx1_mm", "dx1", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the positive conductor's centre moved from (-d, 0) along x"), "0", InputId::Dx1,
     [](CableInputs& c, long double typed) { c.positive.x = -c.nominal.HalfSpacing + Metres(typed); }},
    {InputId::Dy1, "dy1", "dy1", "dy1_mm", "dy1", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the positive conductor's centre moved from (-d, 0) along y"), "0", InputId::Dy1,
     [](CableInputs& c, long double typed) { c.positive.y = Metres(typed); }},
    {InputId::Dx2, "dx2", "dx2", "dx2_mm", "dx2", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the negative conductor's centre moved from (+d, 0) along x"), "0", InputId::Dx2,
     [](CableInputs& c, long double typed) { c.negative.x = c.nominal.HalfSpacing + Metres(typed); }},
    {InputId::Dy2, "dy2", "dy2", "dy2_mm", "dy2", InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the negative conductor's centre moved from (+d, 0) along y"), "0", InputId::Dy2,
     [](CableInputs& c, long double typed) { c.negative.y = Metres(typed); }},
    // The insulations: without a diameter over them each is as thin as nothing (a = r), the cable
    // of one dielectric; once one is given, the filler is air unless it is given too.
    {InputId::InsulationDiameter, "2a", "insulation", "insulation_diameter_mm", "insulation-diameter",
     InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the diameter over the insulation of each conductor (εr is its permittivity)"),
     "", InputId::Diameter, [](CableInputs& c, long double typed) { c.insulationRadius1 = Radius(typed); }},
    {InputId::InsulationDiameter2, "2a₂", "insulation2", "insulation_diameter2_mm", "insulation-diameter2",
     InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the diameter over the negative conductor's insulation, if it differs"), "",
     InputId::InsulationDiameter2, [](CableInputs& c, long double typed) { c.insulationRadius2 = Radius(typed); },
     InputRange::Any, false,
     [](const CableTexts& t) {
         // Asked only when 2a₂ is not given. It then equals 2a, or without 2a the negative
         // conductor's own diameter, an insulation of no thickness: with only 2r = 1.2 typed,
         // Diameter2 falls back to Diameter and the answer is "1.2".
         return t[InputId::InsulationDiameter] ? *t[InputId::InsulationDiameter] : t.TextOrAbsent(InputId::Diameter2);
     }},
    {InputId::Permittivity2, "εr₂", "permittivity2", "permittivity2", "permittivity2", InputUnit::None,
     QT_TRANSLATE_NOOP("CommandText",
                       "the relative permittivity of the negative conductor's insulation, if it differs"),
     "", InputId::Permittivity, [](CableInputs& c, long double typed) { c.permittivity2 = StoreDouble(typed); }},
    {InputId::FillerPermittivity, "εf", "filler", "filler_permittivity", "filler", InputUnit::None,
     QT_TRANSLATE_NOOP("CommandText", "the relative permittivity of the filler around the insulations (1, air, when "
                                      "an insulation diameter is given)"),
     "", InputId::FillerPermittivity,
     [](CableInputs& c, long double typed) { c.fillerPermittivity = StoreDouble(typed); }, InputRange::Any, false,
     [](const CableTexts& t) { return t.Insulated() ? std::string("1") : t.TextOrAbsent(InputId::Permittivity); }},
    {InputId::Frequency, "f", "frequency", "frequency_hz", "frequency", InputUnit::Hertz,
     QT_TRANSLATE_NOOP("CommandText", "the frequency of the line's parameters, Hz, given again for more; the cable is "
                                      "a transmission line only at a frequency"),
     "", InputId::Frequency, [](CableInputs& c, long double typed) { c.line.frequency = StoreDouble(typed); },
     InputRange::Positive, true},
    {InputId::Conductivity, "σ", "conductivity", "conductivity_ms_per_m", "conductivity",
     InputUnit::MegasiemensPerMetre,
     QT_TRANSLATE_NOOP("CommandText", "the conductors' conductivity, MS/m; 58, annealed copper at 20 °C, when not "
                                      "given"),
     "58", InputId::Conductivity, [](CableInputs& c, long double typed) { c.line.conductivity = Siemens(typed); },
     InputRange::Positive, true},
    {InputId::SheathConductivity, "σₛ", "sheath-conductivity", "sheath_conductivity_ms_per_m", "sheath-conductivity",
     InputUnit::MegasiemensPerMetre,
     QT_TRANSLATE_NOOP("CommandText", "the sheath's conductivity, MS/m; the conductors' when not given"), "",
     InputId::Conductivity, [](CableInputs& c, long double typed) { c.line.sheathConductivity = Siemens(typed); },
     InputRange::Positive, true},
    {InputId::SheathThickness, "tₛ", "sheath-thickness", "sheath_thickness_mm", "sheath-thickness",
     InputUnit::Millimetre,
     QT_TRANSLATE_NOOP("CommandText", "the sheath a foil of this thickness, mm; thick against the skin depth when not "
                                      "given"),
     "", InputId::SheathThickness, [](CableInputs& c, long double typed) { c.line.sheathThickness = Metres(typed); },
     InputRange::Positive, true},
    {InputId::LossTangent, "tanδ", "loss-tangent", "loss_tangent", "loss-tangent", InputUnit::None,
     QT_TRANSLATE_NOOP("CommandText", "the loss tangent of the insulation; 0 when not given"), "0",
     InputId::LossTangent, [](CableInputs& c, long double typed) { c.line.lossTangent = StoreDouble(typed); },
     InputRange::NotNegative, true},
    {InputId::LossTangent2, "tanδ₂", "loss-tangent2", "loss_tangent2", "loss-tangent2", InputUnit::None,
     QT_TRANSLATE_NOOP("CommandText", "the loss tangent of the negative conductor's own insulation; a cable with one "
                                      "insulation round both conductors takes only the insulation's"),
     "", InputId::LossTangent, [](CableInputs& c, long double typed) { c.line.lossTangent2 = StoreDouble(typed); },
     InputRange::NotNegative, true},
    {InputId::FillerLossTangent, "tanδf", "filler-loss-tangent", "filler_loss_tangent", "filler-loss-tangent",
     InputUnit::None,
     QT_TRANSLATE_NOOP("CommandText", "the loss tangent of the filler round insulated conductors; 0 when not given, "
                                      "and only 0 for a cable with one insulation, which has no filler"),
     "0", InputId::FillerLossTangent,
     [](CableInputs& c, long double typed) { c.line.fillerLossTangent = StoreDouble(typed); }, InputRange::NotNegative,
     true},
}};

// The table's order is that of InputId, which every lookup by index relies on.
constexpr bool InOrder()
{
    // Two conditions per entry: its id equals its index, and it is nominal exactly when it is
    // among the first five. An entry left out at the end is caught too, because the array's last
    // element would be zero-filled with id 0 instead of 20, and the build stops.
    for (std::size_t k = 0; k < kInputCount; ++k)
        if (static_cast<std::size_t>(kInputs[k].id) != k || kInputs[k].Nominal() != (k < kNominalInputCount))
            return false;
    return true;
}
static_assert(InOrder(), "the inputs' table follows InputId, the five numbers first");

} // namespace

const std::array<CableInput, kInputCount>& CableInputTable()
{
    return kInputs;
}

// The index is not checked at run time; id must be one of the enumerators, whose order the
// static_assert ties to the table.
const CableInput& InputOf(InputId id)
{
    return kInputs[static_cast<std::size_t>(id)];
}

const CableInput* InputBySweepName(std::string_view name)
{
    // The match is exact, case included. The pointer returned leads into the static table, so it
    // stays valid and the caller must not free it.
    const auto input = std::find_if(kInputs.begin(), kInputs.end(),
                                    [&](const CableInput& i) { return i.sweepName == name; });
    return input == kInputs.end() ? nullptr : &*input;
}

std::string InputName(const CableInput& input, InputSource source)
{
    // The spacing is "spacing_mm" from a CSV file and "2d" from the command line; an input beyond
    // the five is named there by its option, as in "--dx1".
    if (source == InputSource::Csv)
        return std::string(input.column);
    return input.Nominal() ? std::string(input.symbol) : "--" + std::string(input.option);
}

std::string UnitText(InputUnit unit)
{
    // The symbols are the same in every language, their units are not.
    switch (unit) {
    case InputUnit::Millimetre: return CommandText::tr("mm");
    case InputUnit::Volt: return CommandText::tr("V");
    case InputUnit::Hertz: return CommandText::tr("Hz");
    case InputUnit::MegasiemensPerMetre: return CommandText::tr("MS/m");
    case InputUnit::None: return {};
    }
    // Reached only by a value outside the enumerators. It gives the same empty text as None, which
    // AxisName and NominalInputsText take as the sign to leave out the unit and what sets it
    // apart.
    return {};
}

std::string AxisName(const CableInput& input)
{
    const std::string unit = UnitText(input.unit);
    return unit.empty() ? std::string(input.symbol) : std::string(input.symbol) + ", " + unit;
}

std::string NominalInputsText(const std::array<std::string, kNominalInputCount>& numbers, std::string_view gap)
{
    std::string text;
    for (std::size_t k = 0; k < kNominalInputCount; ++k) {
        const std::string unit = UnitText(kInputs[k].unit);
        // The gap goes before each item but the first, so none trails at the end. The symbol and
        // the number share the index k, so numbers must come in the table's order, as
        // CableTexts::Nominal gives them.
        text += (k == 0 ? "" : std::string(gap)) + std::string(kInputs[k].symbol) + " = " + numbers[k] +
                (unit.empty() ? "" : " " + unit);
    }
    return text;
}

std::string CableTexts::TextOrAbsent(InputId id) const
{
    // The given text wins even when it is empty, since only its presence counts. After it come
    // absentOf, then absentText, then the entry that absentLike names. With neither conductivity
    // given, σₛ has no text of its own and passes to σ, whose absentText answers "58".
    if (const std::optional<std::string>& text = (*this)[id])
        return *text;
    const CableInput& input = InputOf(id);
    if (input.absentOf)
        return input.absentOf(*this);
    if (!input.absentText.empty())
        return std::string(input.absentText);
    // An entry that refers to itself stands for no number, as the frequency does, and ends the
    // recursion with an empty text.
    return input.absentLike == id ? std::string() : TextOrAbsent(input.absentLike);
}

std::array<std::string, kNominalInputCount> CableTexts::Nominal() const
{
    std::array<std::string, kNominalInputCount> numbers;
    // A missing number becomes an empty text, so ReadCable passes it on to be read like a typed
    // one.
    for (std::size_t k = 0; k < kNominalInputCount; ++k)
        numbers[k] = texts[k].value_or(std::string());
    return numbers;
}

bool CableTexts::Real() const
{
    // Presence decides, not value: dx1 typed as "0" makes the cable real, although its conductor
    // has not moved. The line's inputs are passed over.
    return std::any_of(kInputs.begin() + kNominalInputCount, kInputs.end(),
                       [&](const CableInput& input) { return !input.ofLine && (*this)[input.id]; });
}

bool CableTexts::Insulated() const
{
    // Either diameter alone is enough. After ReadCable this agrees with CableInputs::Insulated,
    // because neither diameter has an absentText and so its radius is set only from a given text.
    return (*this)[InputId::InsulationDiameter] || (*this)[InputId::InsulationDiameter2];
}

bool CableInputs::Symmetric() const
{
    // Exact comparison of doubles works here because ReadCable copies the nominal values, and an
    // offset of 0 leaves -d and +d unchanged. Insulations, permittivities and the line's inputs
    // play no part in the answer.
    return positive.radius == nominal.WireRadius && negative.radius == nominal.WireRadius &&
           positive.x == -nominal.HalfSpacing && negative.x == nominal.HalfSpacing && positive.y == 0 &&
           negative.y == 0;
}

CableInputs CableInputs::AtNominalPlaces() const
{
    // Starts from a full copy, so radii, insulations and the line's inputs stay as they are and
    // only the centres move back.
    CableInputs placed = *this;
    placed.positive.x = -nominal.HalfSpacing;
    placed.negative.x = nominal.HalfSpacing;
    placed.positive.y = placed.negative.y = 0;
    return placed;
}

CableInputs ReadCable(const CableTexts& texts, const std::string& separator, InputSource source,
                      RecalculationCommand& command, MemoryFieldTexts& fields)
{
    // The five texts must all be in fields before ReadInputs runs, as it takes its numbers from
    // there.
    const std::array<std::string, kNominalInputCount> numbers = texts.Nominal();
    for (std::size_t k = 0; k < kNominalInputCount; ++k)
        fields[kInputFields[k]] = numbers[k];
    try {
        command.ReadInputs(fields, separator);
    } catch (const Exception& error) {
        // The number of reads recorded in fields tells which input failed: a failure at the third
        // read gives index 2, the sheath's radius. This needs fields to arrive with no reads
        // recorded, and ReadInputs to read in the table's order.
        throw CommandError::Failure(InputName(kInputs[fields.reads.size() - 1], source) + ": " + ReadingError(error));
    }
    CableInputs cable;
    cable.nominal = command.Input();
    // Defaults come first, and the loop below overwrites only what an entry applies. With 2d = 3
    // mm the centres start at x = -0.0015 and +0.0015 m; dx1 = 0.1 then moves the positive one to
    // -0.0014 m.
    cable.positive.radius = cable.negative.radius = cable.nominal.WireRadius;
    cable.positive.x = -cable.nominal.HalfSpacing;
    cable.negative.x = cable.nominal.HalfSpacing;
    // Table order also decides which of several faulty inputs is reported, namely the first.
    for (const CableInput& input : kInputs) {
        const std::optional<std::string>& text = texts[input.id];
        // The five are already read and have no apply. An input not given and without an
        // absentText leaves its default: an empty optional, or for 2r₂ the radius copied from 2r.
        if (input.Nominal() || (!text && input.absentText.empty()))
            continue;
        // The absent texts in the table are whole numbers without a separator, so they read alike
        // with a point or a comma.
        const std::string typed = text ? *text : std::string(input.absentText);
        long double value = 0;
        try {
            value = TextToNumber(typed, separator);
            // Kept inside the try so that a failure while scaling or rounding the value to double
            // is also reported under this input's name.
            input.apply(cable, value);
        } catch (const Exception& error) {
            throw CommandError::Failure(InputName(input, source) + ": " + ReadingError(error));
        }
        // The value is tested as typed, before its conversion to SI units. Written as a negated
        // comparison, the test refuses a NaN along with 0 and negative numbers.
        if (input.range == InputRange::Positive && !(value > 0))
            throw CommandError::Failure(
                Format(CommandText::tr("%1 must be positive, and is '%2'"), {InputName(input, source), typed}));
        // Here 0 passes, as it must for the loss tangents whose absentText is "0"; a NaN is
        // refused as above.
        if (input.range == InputRange::NotNegative && !(value >= 0))
            throw CommandError::Failure(
                Format(CommandText::tr("%1 must not be negative, and is '%2'"), {InputName(input, source), typed}));
    }
    // Without an insulation the conductors lie in one dielectric, εr, which has no second
    // permittivity and no filler apart from it.
    if (!cable.Insulated())
        for (const InputId id : {InputId::Permittivity2, InputId::FillerPermittivity})
            if (texts[id])
                throw CommandError::Failure(
                    Format(CommandText::tr("%1 is a permittivity of the insulations and the filler around them: give "
                                           "the diameter over the insulation too (%2)"),
                           {InputName(InputOf(id), source), InputName(InputOf(InputId::InsulationDiameter), source)}));
    return cable;
}

// Gives only the reason; ReadCable puts the input's name in front, both for the five numbers and
// for the others, so the same error reads alike in either case.
std::string ReadingError(const Exception& error)
{
    if (const auto* convert = dynamic_cast<const EConvertError*>(&error))
        return Format(CommandText::tr("'%1' is not a valid floating point value"), {convert->InvalidText()});
    if (dynamic_cast<const EOverflow*>(&error))
        return CommandText::tr("Floating point overflow");
    if (dynamic_cast<const EZeroDivide*>(&error))
        return CommandText::tr("Floating point division by zero");
    if (dynamic_cast<const EInvalidOp*>(&error))
        return CommandText::tr("Invalid floating point operation");
    // An exception of another class keeps its own message, which is not translated here.
    return error.Message();
}

std::string SeparatorOf(const std::vector<std::string>& texts, const std::string& otherwise)
{
    const std::string* point = nullptr;
    const std::string* comma = nullptr;
    // Only the first text with each sign is kept, for the message. The texts "1.2", "3" and "5,5"
    // are refused naming "1.2" and "5,5"; a single text holding both signs, like "1,234.5", is
    // refused too and named twice.
    for (const std::string& text : texts) {
        if (!point && text.find('.') != std::string::npos)
            point = &text;
        if (!comma && text.find(',') != std::string::npos)
            comma = &text;
    }
    if (point && comma)
        throw CommandError::Failure(Format(CommandText::tr("the numbers mix \".\" and \",\" as decimal separator: "
                                                           "'%1' has a point and '%2' a comma; write all of them "
                                                           "alike"),
                                           {*point, *comma}));
    // At most one of the two was found by now. Whole numbers alone, such as "3" and "5", say
    // nothing about the separator, so the caller's choice stands.
    return comma ? "," : point ? "." : otherwise;
}

} // namespace pairfield
