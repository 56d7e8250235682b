#pragma once

#include "report/number_style.h"

#include "cable/cable_solution.h"

#include <string>

namespace pairfield {

// The results of one cable as one JSON object, for scripts: its keys are the CSV's column
// names, the inputs first (numbers in mm, V and none), then the computed columns; numbers at
// full precision, a value that has no result null, the error a string or null.
std::string FormatJson(const CableTexts& texts, const CableSolution& solution, const StudyOptions& options,
                       const NumberStyle& style);

// The object of a cable that could not be read: every value null, the error a string.
std::string FormatUnsolvedJson(const std::string& error, const StudyOptions& options);

// Text as a JSON string, quoted and escaped; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(const std::string& text);

} // namespace pairfield
