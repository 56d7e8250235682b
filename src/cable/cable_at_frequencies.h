#pragma once

#include "cable/cable_inputs.h"
#include "cable/cable_line.h"
#include "cable/cable_solution.h"
#include "cable/study_options.h"

#include <optional>
#include <string>

namespace pairfield {

// One cable at any number of frequencies: the points of a sweep of the frequency, the columns of
// a table of several. Of a cable's solution only its line depends on the frequency, and of the
// line only its algebra at the frequency (TransmissionLine::At): the window's model, the exact
// solution with its maxima and error bounds, the worst case over the tolerances and the line's
// cross-section are those of every frequency. They are solved once, here; each frequency then
// costs the reading of the cable's texts and the line at it, microseconds where the cable solved
// anew takes milliseconds.
class CableAtFrequencies {
public:
    // Solves the cable without a frequency (the texts' own, if any, is left out) with the studies
    // asked for; numbers are read with this decimal separator, and named as `source` names them.
    CableAtFrequencies(const CableTexts& texts, const std::string& separator, InputSource source,
                       const StudyOptions& options);

    // The cable at this frequency, as typed: SolveCable of its texts with it, to the last bit,
    // and throws the same CommandError for an input that cannot be read. Safe to call from
    // several threads at once.
    CableSolution At(const std::string& frequency) const;

private:
    CableTexts texts_; // without a frequency
    std::string separator_;
    InputSource source_;
    // Without a frequency; nothing where an input cannot be read, which each frequency's own
    // reading then refuses.
    std::optional<CableSolution> solution_;
    std::optional<CableLine> line_;
};

} // namespace pairfield
