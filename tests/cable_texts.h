#pragma once

#include "cable/cable_inputs.h"

#include <initializer_list>
#include <utility>

namespace pairfield {

using NominalTexts = std::array<std::string, kNominalInputCount>;

// A cable as typed: the five numbers, and those of the real cable's inputs that are given.
inline CableTexts Texts(const NominalTexts& numbers, std::initializer_list<std::pair<InputId, std::string>> real = {})
{
    CableTexts texts;
    for (std::size_t k = 0; k < kNominalInputCount; ++k)
        texts.texts[k] = numbers[k];
    for (const auto& [id, text] : real)
        texts[id] = text;
    return texts;
}

} // namespace pairfield
