#pragma once

#include "report/number_style.h"

#include "cable/cable_solution.h"
#include "cable/study_options.h"

#include <string>
#include <vector>

namespace pairfield {

// One computed value of a row, as CSV and JSON write it.
struct ColumnValue {
    enum class Kind {
        Empty,      // no value: an empty CSV field, null in JSON
        Number,     // `number`, at full precision
        WindowText, // `text`: a number as the window writes it, with the row's style
        Text,       // `text`: words
    };
    Kind kind = Kind::Empty;
    double number = 0.0;
    std::string text;
};

// Whether a row of the run writes this input, among the input columns that come before the
// computed ones: the line's inputs only where the run has a line.
bool InputWritten(const CableInput& input, const StudyOptions& options);

// The computed columns that follow the input columns, the error last: the window's model and
// the exact solution, then with --tolerance the worst case, with --strength what the
// insulation allows, where the run has a line its parameters at the row's frequency. Their
// names are the same in every language, for the programs that read them.
std::vector<std::string> ResultColumnNames(const StudyOptions& options);

// The values of those columns for a solved cable. The error column says why a part failed,
// and names every value that cannot be written as a number, which is then left empty.
std::vector<ColumnValue> ResultColumnValues(const CableSolution& solution, const StudyOptions& options,
                                            const NumberStyle& style);

// The values of a row that could not be read: every column empty but the error.
std::vector<ColumnValue> UnsolvedColumnValues(const std::string& error, const StudyOptions& options);

// Whether the values hold an error.
bool Failed(const std::vector<ColumnValue>& values);

} // namespace pairfield
