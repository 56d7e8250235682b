#pragma once

#include "command/field_texts.h"
#include "model/shielded_pair_records.h"

#include <string>
#include <string_view>

namespace pairfield {

// The calculator's one action. Reads the five input fields one after the other, converting,
// scaling and storing each before the next is read; solves the shielded pair; writes the
// field strength (V/mm) and the coordinates of point 1 (mm). The first failure ends the run
// with its error and no result field is written; otherwise all three are.
class RecalculationCommand {
public:
    // With the decimal separator of the regional settings, as the window runs it.
    void Run(FieldTexts& fields);
    // With the given separator, for callers that convert on several threads at once.
    void Run(FieldTexts& fields, std::string_view separator);

    // The run's steps one by one, for callers that go on with the inputs when the model
    // fails: the five inputs read and stored; then the model solved and the results written.
    void ReadInputs(FieldTexts& fields, std::string_view separator);
    void SolveAndWriteResults(FieldTexts& fields, std::string_view separator);

    const TShieldedPairInput& Input() const { return input_; }
    const TShieldedPairResult& Result() const { return result_; }

private:
    // Live for the whole run of the application and overwritten by every recalculation.
    TShieldedPairInput input_;
    TShieldedPairResult result_;
    // The three result texts, kept so that their storage serves every later run.
    std::string strength_;
    std::string pointX_;
    std::string pointY_;
};

} // namespace pairfield
