// The costs a recalculation is made of: the model, one conversion, and the whole command on
// the first worked example over fields held in memory.
#include "command/recalculation_command.h"
#include "command/text_to_number.h"
#include "model/shielded_pair.h"
#include "platform/floating_point_modes.h"
#include "platform/regional_settings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {

// Counts every allocation, so that the model can be shown to make none.
std::size_t g_allocations = 0;

class InMemoryFields : public FieldTexts {
public:
    std::string ReadText(FieldId field) override { return text[static_cast<int>(field)]; }
    void WriteText(FieldId field, const std::string& value) override { text[static_cast<int>(field)] = value; }
    std::string text[8] = {"1,2", "3", "5", "100", "2,3"};
};

void SolveShieldedPairBenchmark(benchmark::State& state)
{
    ResetFloatingPoint();
    const TShieldedPairInput input{0.0006, 0.0015, 0.005, 100, 2.3};
    TShieldedPairResult result;
    const std::size_t before = g_allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&input);
        SolveShieldedPair(input, result);
        benchmark::DoNotOptimize(result);
    }
    state.counters["allocations"] = static_cast<double>(g_allocations - before);
}
BENCHMARK(SolveShieldedPairBenchmark)->Name("SolveShieldedPair");

void TextToNumberBenchmark(benchmark::State& state)
{
    SetDecimalSeparator(",");
    const std::string text = "80,5872942"; // ten characters
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToNumber(text));
}
BENCHMARK(TextToNumberBenchmark)->Name("TextToNumber/10chars");

void RecalculationBenchmark(benchmark::State& state)
{
    ResetFloatingPoint();
    SetDecimalSeparator(",");
    InMemoryFields fields;
    RecalculationCommand command;
    for (auto _ : state) {
        command.Run(fields);
        benchmark::DoNotOptimize(fields.text[5].data());
    }
    if (fields.text[5] != "80,5872942261445")
        state.SkipWithError("wrong result");
}
BENCHMARK(RecalculationBenchmark)->Name("RecalculationCommand/FirstExample");

} // namespace

void* operator new(std::size_t size)
{
    ++g_allocations;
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

BENCHMARK_MAIN();
