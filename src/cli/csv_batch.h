#pragma once

#include <istream>
#include <ostream>

namespace pairfield {

// The batch: geometries from CSV with the header
//   diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity
// ("." as decimal separator) to CSV, one row per input row: the input columns as they were,
// then the window's field at point 1, the exact field there, the exact maximum on the
// conductors with its angle from point 1, the exact maximum on the sheath (V/mm, degrees),
// the model's and the exact capacitance (pF/m) and the error of the row, if any. A bad row
// gets its message in the last column and the batch goes on. Rows are solved in parallel,
// a block at a time, so memory stays bounded however long the input.
class CsvBatch {
public:
    // progress: where to count the rows done, or null.
    CsvBatch(std::istream& in, std::ostream& out, std::ostream* progress);

    // Throws BadInput when the input does not start with the header. Returns whether every row
    // was solved.
    bool Run();

private:
    std::istream& in_;
    std::ostream& out_;
    std::ostream* progress_;
};

} // namespace pairfield
