#include "cli/csv_batch.h"

#include "cli/bad_input.h"
#include "cli/csv_format.h"
#include "cli/number_texts.h"
#include "cli/window_result.h"
#include "exact/exact_error.h"
#include "exact/exact_shielded_pair.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pairfield {

namespace {

constexpr const char* kInputHeader = "diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity";
constexpr const char* kOutputColumns = "model_e1_v_per_mm,exact_e1_v_per_mm,exact_emax_v_per_mm,emax_angle_deg,"
                                       "sheath_emax_v_per_mm,model_c_pf_per_m,exact_c_pf_per_m,error";
constexpr std::size_t kColumns = 5;

// One input row and what becomes of it.
struct Row {
    std::vector<std::string> fields;
    std::string message; // why the row cannot be read, before anything is solved
    std::string output;
    bool failed = false;
};

// The computed columns and the error column of a row whose five fields were read.
std::string Solve(const std::vector<std::string>& fields, bool& failed)
{
    InputTexts texts;
    std::copy_n(fields.begin(), kColumns, texts.begin());
    // model_e1, exact_e1, exact_emax, emax_angle, sheath_emax, model_c, exact_c: those known
    // before a failure are kept, so a row the exact solution refuses still has the model's.
    std::string columns[7];
    std::string error;
    try {
        const WindowResult window = RecalculateAsTheWindow(texts, ".");
        columns[0] = window.fieldText;
        columns[5] = FullPrecision(window.model.Capacitance * 1e12);
        const ExactShieldedPair exact(GeometryOf(window.input));
        columns[1] = FullPrecision(exact.ConductorField(Conductor::Positive, 0) / 1000);
        columns[2] = FullPrecision(exact.ConductorMaximum().field / 1000);
        columns[3] = FullPrecision(exact.ConductorMaximum().angle * 180 / std::numbers::pi);
        columns[4] = FullPrecision(exact.SheathMaximum().field / 1000);
        columns[6] = FullPrecision(exact.Capacitance() * 1e12);
    } catch (const Exception& windowError) {
        error = windowError.Message();
    } catch (const ExactError& exactError) {
        error = exactError.what();
    }
    failed = !error.empty();
    std::string text;
    for (const std::string& column : columns)
        text += CsvField(column) + ",";
    return text + CsvField(error);
}

void SolveRow(Row& row)
{
    std::string echoed;
    for (std::size_t k = 0; k < kColumns; ++k)
        echoed += CsvField(k < row.fields.size() ? row.fields[k] : std::string()) + ",";
    if (row.message.empty()) {
        row.output = echoed + Solve(row.fields, row.failed);
    } else {
        row.failed = true;
        row.output = echoed + ",,,,,,," + CsvField(row.message);
    }
    row.output += '\n';
}

// Each thread keeps the model's floating-point modes of its own.
void SolveBlock(std::vector<Row>& rows)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back([&rows, t, threads] {
            ResetFloatingPoint();
            for (std::size_t i = t; i < rows.size(); i += threads)
                SolveRow(rows[i]);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
}

std::string RowMessage(const CsvRecord& record)
{
    if (record.unterminatedQuote)
        return "the row ends inside a quoted field";
    if (record.fields.size() != kColumns)
        return "expected 5 columns, found " + std::to_string(record.fields.size());
    return {};
}

} // namespace

CsvBatch::CsvBatch(std::istream& in, std::ostream& out, std::ostream* progress)
    : in_(in), out_(out), progress_(progress)
{
}

bool CsvBatch::Run()
{
    CsvRecord record;
    std::string header;
    if (ReadCsvRecord(in_, record)) {
        for (std::size_t k = 0; k < record.fields.size(); ++k)
            header += (k ? "," : "") + record.fields[k];
        if (header.rfind("\xEF\xBB\xBF", 0) == 0) // a spreadsheet's byte order mark
            header.erase(0, 3);
    }
    if (header != kInputHeader)
        throw BadInput(std::string("the first line must be the header ") + kInputHeader);
    out_ << kInputHeader << "," << kOutputColumns << "\n";

    constexpr std::size_t kBlock = 512;
    std::vector<Row> rows;
    rows.reserve(kBlock);
    std::size_t done = 0;
    bool allSolved = true;
    bool more = true;
    while (more) {
        rows.clear();
        while (rows.size() < kBlock && (more = ReadCsvRecord(in_, record))) {
            if (record.fields.size() == 1 && record.fields[0].empty() && !record.unterminatedQuote)
                continue; // a blank line is no row
            rows.push_back({record.fields, RowMessage(record), {}, false});
        }
        SolveBlock(rows);
        for (const Row& row : rows) {
            out_ << row.output;
            allSolved = allSolved && !row.failed;
        }
        out_.flush();
        done += rows.size();
        if (progress_)
            *progress_ << "\rpairfield-solve: " << done << " rows" << std::flush;
    }
    if (progress_)
        *progress_ << "\r\033[K" << std::flush;
    return allSolved;
}

} // namespace pairfield
