// The costs a recalculation is made of, each beside its peer measured in the same loop: the
// conversions against the C library's (strtold_l in the C locale on the same text with ".";
// snprintf("%.15Lg") and the separator put in), the model against the same chain of
// operations without the condition checks, and the whole command on the first worked
// example. After the run a table gives each median with its ratio to the peer.
#include "command/memory_field_texts.h"
#include "command/recalculation_command.h"
#include "model/shielded_pair.h"
#include "model/shielded_pair_chain.h"
#include "number/number_to_text.h"
#include "number/text_to_number.h"
#include "platform/c_locale.h"
#include "platform/checked_arithmetic.h"
#include "platform/floating_point_modes.h"
#include "platform/regional_settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace pairfield {

namespace {

// Counts every allocation, so that the model and the command can be shown to make none.
std::size_t g_allocations = 0;

// Runs the project's and the peer's call in alternating batches of the same size, each
// batch timed on its own, the order swapped every iteration. The benchmark's own time is
// that of both batches; the counters carry the project's and the peer's time per call,
// their ratio, and the heap allocations of a call.
constexpr int kBatch = 128;

template <class Project, class Peer>
void Paired(benchmark::State& state, Project project, Peer peer)
{
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> projectTime{0};
    std::chrono::duration<double> peerTime{0};
    bool projectFirst = true;
    const std::size_t allocationsBefore = g_allocations;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            const bool runProject = (round == 0) == projectFirst;
            const auto start = Clock::now();
            for (int i = 0; i < kBatch; ++i) {
                if (runProject)
                    project();
                else
                    peer();
            }
            const auto elapsed = Clock::now() - start;
            (runProject ? projectTime : peerTime) += elapsed;
        }
        projectFirst = !projectFirst;
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    const auto allocations = static_cast<double>(g_allocations - allocationsBefore);
    state.counters["allocations"] = allocations / (2 * calls); // the project's and the peer's calls
    state.counters["project_ns"] = projectTime.count() / calls * 1e9;
    state.counters["peer_ns"] = peerTime.count() / calls * 1e9;
    state.counters["ratio"] = projectTime.count() / peerTime.count();
}

struct TextCase {
    const char* name;
    std::string text; // with "," for the separator
};

std::string Digits(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    digits[0] = '7';
    return digits;
}

const std::vector<TextCase>& TextCases()
{
    static const std::vector<TextCase> cases = [] {
        const std::string thousand = Digits(1000, 1);
        return std::vector<TextCase>{
            {"short/1,2", "1,2"},
            {"short/80,5872942", "80,5872942"},
            {"short/15digits", "123456789,012345"},
            {"short/19digits", "1234567890123456789"},
            {"short/0,000123456789", "0,000123456789"},
            {"20digits/integer", "12345678901234567890"},
            {"20digits/fraction", "3,1415926535897932385"},
            {"40digits/integer", "1234567890123456789012345678901234567890"},
            {"40digits/fraction", "0,7182818284590452353602874713526624977572"},
            {"exponent/1e-30", "1e-30"},
            {"exponent/1,5e300", "1,5e300"},
            {"exponent/2,5E-300", "2,5E-300"},
            {"exponent/1e4000", "1e4000"},
            {"exponent/7,25e-4900", "7,25e-4900"},
            {"exponent/15digitsE-28", "1,23456789012345E-28"},
            {"1000chars/digits", thousand.substr(0, 3) + "," + thousand.substr(3, 996)},
            {"1000chars/leading_zeros", "0," + std::string(997, '0') + "1"},
            {"1000chars/trailing_zeros", "1" + std::string(994, '0') + "E-990"},
            {"1000chars/digits_E-1000", thousand.substr(0, 994) + "E-1000"},
        };
    }();
    return cases;
}

void TextToNumberBenchmark(benchmark::State& state, const TextCase& c)
{
    ResetFloatingPoint();
    SetDecimalSeparator(",");
    std::string withPoint = c.text;
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    const std::string_view text = c.text;
    const char* const peerText = withPoint.c_str();
    if (TextToNumber(text) != strtold_l(peerText, nullptr, CLocale()))
        state.SkipWithError("differs from strtold_l");
    Paired(
        state, [&] { benchmark::DoNotOptimize(TextToNumber(text)); },
        [&] { benchmark::DoNotOptimize(strtold_l(peerText, nullptr, CLocale())); });
}

struct ValueCase {
    const char* name;
    long double value;
};

const ValueCase kValueCases[] = {
    {"typical/80,5872942261445", 80587.29422614447L / 1000},
    {"typical/-0,9", -0.0009000000000000001L * 1000},
    {"typical/627,487844921933", 627487.8449219329L / 1000},
    {"typical/two_thirds", 2.0L / 3.0L},
    {"integer/100", 100.0L},
    {"integer/123456789012345", 123456789012345.0L},
    {"zero/0", 0.0L},
    {"below_1e-2/0,00012345", 0.00012345L},
    {"below_1e-2/1,5E-5", 0.000015L},
    {"below_1e-2/-4,99999999953663E-7", -4.99999999953663e-7L},
    {"below_1e-2/0,001234", 0.001234L},
    {"from_1e17/1E20", 1e20L},
    {"from_1e17/1,23456789012346E25", 1.234567890123456789e25L},
    {"from_1e17/9,87E300", 9.87e300L},
    {"from_1e17/1E4000", 1e4000L},
    {"tiny/1E-300", 1e-300L},
    {"tiny/1E-4000", 1e-4000L},
    {"tiny/3,6E-4951", 3.6e-4951L},
};

// Into a string that keeps its storage, as the recalculation writes its results; the peer
// writes into a buffer on the stack.
void NumberToTextBenchmark(benchmark::State& state, long double value)
{
    SetDecimalSeparator(",");
    const std::string_view separator = DecimalSeparator();
    std::string text;
    NumberToText(value, separator, text); // the string gets its storage
    Paired(
        state,
        [&] {
            NumberToText(value, separator, text);
            benchmark::DoNotOptimize(text.data());
        },
        [&] {
            char printed[48];
            std::snprintf(printed, sizeof printed, "%.15Lg", value);
            if (char* point = std::strchr(printed, '.'))
                *point = ',';
            benchmark::DoNotOptimize(printed);
        });
}

// The model's chain with plain operations: what is left when the checks are taken away.
struct UncheckedArithmetic {
    static long double Divide(long double a, long double b) { return a / b; }
    static long double Sqrt(long double x) { return __builtin_sqrtl(x); }
    static long double Ln(long double x) { return X87Ln(x); }
    static double Store(long double x) { return static_cast<double>(x); }
};

// Out of line like the model's own entry point, so that both pay for one call.
[[gnu::noinline]] void SolveUnchecked(const TShieldedPairInput& input, TShieldedPairResult& result)
{
    SolveShieldedPairWith<UncheckedArithmetic>(input, result);
}

const TShieldedPairInput kWorkedExamples[] = {
    {0.0006, 0.0015, 0.005, 100, 2.3},
    {0.0005, 0.002, 0.01, 1000, 1},
    {0.00045, 0.001, 0.0035, 500, 2.2},
};

// The address of `input`, made to depend on the last result: the next evaluation cannot
// start before this one has ended. A recalculation evaluates the model once, so what counts
// is the time from inputs to results, not how well the processor overlaps evaluations.
const TShieldedPairInput* AfterResult(const TShieldedPairInput& input, const TShieldedPairResult& result)
{
    std::uint64_t link;
    std::memcpy(&link, &result.FieldStrength, sizeof link);
    asm("and $0, %0" : "+r"(link)); // zero, but only once the result is there
    return reinterpret_cast<const TShieldedPairInput*>(reinterpret_cast<std::uintptr_t>(&input) + link);
}

void SolveShieldedPairBenchmark(benchmark::State& state, const TShieldedPairInput& input)
{
    ResetFloatingPoint();
    TShieldedPairResult checked;
    TShieldedPairResult unchecked;
    SolveShieldedPair(input, checked);
    SolveUnchecked(input, unchecked);
    if (std::memcmp(&checked, &unchecked, sizeof checked) != 0)
        state.SkipWithError("the unchecked chain gives other records");
    const TShieldedPairInput* next = &input;
    Paired(
        state,
        [&] {
            SolveShieldedPair(*next, checked);
            next = AfterResult(input, checked);
        },
        [&] {
            SolveUnchecked(*next, unchecked);
            next = AfterResult(input, unchecked);
        });
}

void RecalculationBenchmark(benchmark::State& state)
{
    ResetFloatingPoint();
    SetDecimalSeparator(",");
    MemoryFieldTexts fields;
    const std::pair<FieldId, const char*> inputs[] = {{FieldId::Edit1, "1,2"},
                                                      {FieldId::Edit2, "3"},
                                                      {FieldId::Edit3, "5"},
                                                      {FieldId::Edit4, "100"},
                                                      {FieldId::Edit5, "2,3"}};
    for (const auto& [field, text] : inputs)
        fields[field] = text;
    RecalculationCommand command;
    command.Run(fields); // the result texts and the record of reads get their storage
    const std::size_t before = g_allocations;
    for (auto _ : state) {
        fields.reads.clear();
        command.Run(fields);
        benchmark::DoNotOptimize(fields[FieldId::Edit12].data());
    }
    state.counters["allocations"] = static_cast<double>(g_allocations - before) /
                                    static_cast<double>(state.iterations());
    if (fields[FieldId::Edit12] != "80,5872942261445")
        state.SkipWithError("wrong result");
}

// The names in the order of registration, in which the table lists them whatever order the
// repetitions ran in.
std::vector<std::string> g_order;

template <class... Arguments>
void Register(const std::string& name, Arguments... arguments)
{
    g_order.push_back(name);
    benchmark::RegisterBenchmark(name.c_str(), arguments...);
}

void RegisterAll()
{
    for (const TextCase& c : TextCases())
        Register(std::string("TextToNumber/") + c.name, TextToNumberBenchmark, c);
    for (const ValueCase& c : kValueCases)
        Register(std::string("NumberToText/") + c.name, NumberToTextBenchmark, c.value);
    const char* const examples[] = {"first_example", "second_example", "third_example"};
    for (int i = 0; i < 3; ++i)
        Register(std::string("SolveShieldedPair/") + examples[i], SolveShieldedPairBenchmark, kWorkedExamples[i]);
    Register("RecalculationCommand/first_example", RecalculationBenchmark);
}

// The console output as usual, then one line a benchmark with the median of its repetitions
// (or its one run): the project's time, the peer's and their ratio where it has a peer, and
// the heap allocations of one call where they are counted, or the error that stopped it; then
// for each class of paired benchmarks its highest ratio and how far its slowest case is above
// its fastest.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A benchmark stopped by an error has no median: each of its repetitions comes
            // with the error, which the table shows once.
            if (run.error_occurred) {
                const std::string name = run.run_name.function_name;
                if (std::none_of(rows_.begin(), rows_.end(),
                                 [&](const Row& row) { return row.name == name && !row.error.empty(); }))
                    rows_.push_back({name, 0, -1, -1, -1, run.error_message});
                continue;
            }
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!(single || median))
                continue;
            const auto counter = [&](const char* name) {
                const auto found = run.counters.find(name);
                return found == run.counters.end() ? -1.0 : found->second.value;
            };
            const double project = counter("project_ns");
            rows_.push_back({run.run_name.function_name, project >= 0 ? project : run.GetAdjustedRealTime(),
                             counter("peer_ns"), counter("ratio"), counter("allocations"), ""});
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto position = [](const Row& row) {
            return std::find(g_order.begin(), g_order.end(), row.name) - g_order.begin();
        };
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&](const Row& a, const Row& b) { return position(a) < position(b); });
        std::printf("\n%-48s %10s %10s %7s %12s\n", "benchmark (medians)", "project ns", "peer ns", "ratio",
                    "allocations");
        struct Class {
            double worstRatio = 0;
            double fastest = 1e300;
            double slowest = 0;
        };
        std::map<std::string, Class> classes;
        std::vector<std::string> order;
        for (const Row& row : rows_) {
            if (!row.error.empty()) {
                std::printf("%-48s ERROR: %s\n", row.name.c_str(), row.error.c_str());
                continue;
            }
            std::printf("%-48s %10.1f", row.name.c_str(), row.project);
            if (row.ratio >= 0)
                std::printf(" %10.1f %7.2f", row.peer, row.ratio);
            else
                std::printf(" %10s %7s", "", "");
            if (row.allocations >= 0)
                std::printf(" %12g", row.allocations);
            std::printf("\n");
            if (row.ratio < 0)
                continue;
            const std::string name = row.name.substr(0, row.name.rfind('/'));
            if (classes.count(name) == 0)
                order.push_back(name);
            Class& c = classes[name];
            c.worstRatio = std::max(c.worstRatio, row.ratio);
            c.fastest = std::min(c.fastest, row.project);
            c.slowest = std::max(c.slowest, row.project);
        }
        std::printf("\n%-48s %10s %16s\n", "class", "max ratio", "slowest/fastest");
        for (const std::string& name : order)
            std::printf("%-48s %10.2f %16.2f\n", name.c_str(), classes[name].worstRatio,
                        classes[name].slowest / classes[name].fastest);
    }

    bool AnyError() const
    {
        return std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return !row.error.empty(); });
    }

private:
    struct Row {
        std::string name;
        double project;
        double peer;        // below zero: no peer
        double ratio;       // below zero: no peer
        double allocations; // a call's or a run's; below zero: not counted
        std::string error;  // empty unless the benchmark was stopped by an error
    };
    std::vector<Row> rows_;
};

} // namespace

} // namespace pairfield

void* operator new(std::size_t size)
{
    ++pairfield::g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

int main(int argc, char** argv)
{
    pairfield::RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    pairfield::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AnyError() ? 1 : 0; // a failed check, such as results that are not bit-identical
}
