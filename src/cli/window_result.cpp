#include "cli/window_result.h"

#include "command/field_texts.h"
#include "command/recalculation_command.h"

namespace pairfield {

namespace {

// The window's fields, held in memory: the five inputs and the three results.
class WindowTexts : public FieldTexts {
public:
    explicit WindowTexts(const InputTexts& inputs)
    {
        for (std::size_t k = 0; k < inputs.size(); ++k)
            text_[k] = inputs[k];
    }
    std::string ReadText(FieldId field) override { return text_[static_cast<std::size_t>(field)]; }
    void WriteText(FieldId field, const std::string& value) override { text_[static_cast<std::size_t>(field)] = value; }

private:
    std::array<std::string, 8> text_; // in the order of FieldId
};

} // namespace

WindowResult RecalculateAsTheWindow(const InputTexts& texts)
{
    WindowTexts fields(texts);
    RecalculationCommand command;
    command.Run(fields);
    return {fields.ReadText(FieldId::Edit12), fields.ReadText(FieldId::Edit17), fields.ReadText(FieldId::Edit10),
            command.Input(), command.Result()};
}

PairGeometry GeometryOf(const TShieldedPairInput& input)
{
    return {input.WireRadius, input.HalfSpacing, input.SheathRadius, input.Voltage, input.RelPermittivity};
}

} // namespace pairfield
