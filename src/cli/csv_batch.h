#pragma once

#include "cable/study_options.h"
#include "cli/output_file.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <vector>

namespace pairfield {

// How a batch went.
struct BatchSummary {
    std::size_t rows = 0;
    std::size_t failed = 0;
    std::vector<std::size_t> firstFailedLines; // the lines of the first few rows that failed
    std::size_t lines = 0;                     // the lines after the header that the rows were read from
    std::size_t spanningFields = 0;            // quoted fields that ran over more than one line
};

// The batch: one cable a row of CSV, read by the header's names, to CSV in the same dialect.
// The header names the columns of the five numbers, and may name those of the real cable's and
// the line's inputs (CableInputTable()), a frequency column giving every row the line's columns;
// in any order, any letter case, blanks around the names ignored. Each output row is the input
// row as it stood, every column of it in its place but those of an earlier run's results,
// followed by the computed columns (then any fields a row has beyond the header's columns); a
// row that cannot be read or solved gets its line and why in the error column, and the batch
// goes on. Rows are solved on every processor, a few in flight for each, and written in their
// order as soon as they are solved, so that memory stays bounded however long the input and its
// rows.
class CsvBatch {
public:
    // notes: where to tell, as they are read, of what the rows are read as, such as quoted fields
    // that run over several lines; progress: where to count the rows done, or null; options: the
    // studies of every row.
    CsvBatch(std::istream& in, OutputFile& out, std::ostream& notes, std::ostream* progress,
             const StudyOptions& options);

    // Throws CommandError when the input has no header naming the five columns, or when the
    // output cannot be written.
    BatchSummary Run();

private:
    std::istream& in_;
    OutputFile& out_;
    std::ostream& notes_;
    std::ostream* progress_;
    const StudyOptions& options_;
};

} // namespace pairfield
