// The whole recalculation over five texts cut from the fuzzer's bytes at newlines. The
// command reads the fields in order up to the first failure, reports a failure only as one
// of the family's errors with its exact message, and writes all three results or none.
#include "command/memory_field_texts.h"
#include "command/recalculation_command.h"
#include "fuzz_check.h"
#include "fuzz_separator.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pairfield {

namespace {

constexpr FieldId kInputs[] = {FieldId::Edit1, FieldId::Edit2, FieldId::Edit3, FieldId::Edit4, FieldId::Edit5};
constexpr FieldId kResults[] = {FieldId::Edit12, FieldId::Edit17, FieldId::Edit10};
const std::string kUnwritten = "unwritten";

bool IsMathMessage(const std::string& message)
{
    return message == "Invalid floating point operation" || message == "Floating point division by zero" ||
           message == "Floating point overflow";
}

} // namespace

int FuzzRecalculation(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    ResetFloatingPoint();
    const char* const separator = FuzzSeparator(data[0]);
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    MemoryFieldTexts fields;
    for (const FieldId field : kInputs) {
        const std::size_t end = rest.find('\n');
        fields[field] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    for (const FieldId field : kResults)
        fields[field] = kUnwritten;

    RecalculationCommand command;
    bool succeeded = false;
    try {
        command.Run(fields, separator);
        succeeded = true;
    } catch (const EConvertError& error) {
        const std::string& last = fields[fields.reads.back()];
        FUZZ_CHECK(error.Message() == "'" + last + "' is not a valid floating point value", "%s",
                   error.Message().c_str());
    } catch (const EMathError& error) {
        FUZZ_CHECK(IsMathMessage(error.Message()), "%s", error.Message().c_str());
    }
    FUZZ_CHECK(FloatingPointControlWord() == kFloatingPointControlWord, "%x", FloatingPointControlWord());

    // The fields were read in order, each once, up to the failing one.
    for (std::size_t i = 0; i < fields.reads.size(); ++i)
        FUZZ_CHECK(fields.reads[i] == kInputs[i], "read %zu out of order", i);
    if (succeeded)
        FUZZ_CHECK(fields.reads.size() == 5, "%zu fields read", fields.reads.size());

    int written = 0;
    for (const FieldId field : kResults)
        written += fields[field] != kUnwritten;
    FUZZ_CHECK(written == (succeeded ? 3 : 0), "%d result fields written", written);
    if (succeeded)
        FUZZ_CHECK(fields[FieldId::Edit10] == "0", "%s", fields[FieldId::Edit10].c_str());
    return 0;
}

} // namespace pairfield

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return pairfield::FuzzRecalculation(data, size);
}
