#pragma once

#include "command/field_texts.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pairfield {

// The window's fields held in memory, for running the recalculation without a window; it
// remembers which fields were read, in order, so that a failure can be traced to its field.
class MemoryFieldTexts final : public FieldTexts {
public:
    std::vector<FieldId> reads;

    std::string ReadText(FieldId field) override
    {
        reads.push_back(field);
        return text_[Index(field)];
    }
    void WriteText(FieldId field, const std::string& value) override { text_[Index(field)] = value; }

    std::string& operator[](FieldId field) { return text_[Index(field)]; }

private:
    std::array<std::string, 8> text_; // in the order of FieldId

    static std::size_t Index(FieldId field) { return static_cast<std::size_t>(field); }
};

} // namespace pairfield
