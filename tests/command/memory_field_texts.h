#pragma once

#include "command/field_texts.h"

#include <map>
#include <vector>

namespace pairfield {

// The fields of the window in memory, remembering which were read.
class MemoryFieldTexts : public FieldTexts {
public:
    std::map<FieldId, std::string> text;
    std::vector<FieldId> reads;

    std::string ReadText(FieldId field) override
    {
        reads.push_back(field);
        return text[field];
    }
    void WriteText(FieldId field, const std::string& value) override { text[field] = value; }
};

} // namespace pairfield
