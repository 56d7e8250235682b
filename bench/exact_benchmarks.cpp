// The cost of one exact solution (fit, accuracy check, both maxima) at the promised accuracy:
// the worked examples, the tight-sheath case of the documentation, and the geometries whose
// gaps are 1 % of the radius, which need the most terms.
#include "exact/exact_shielded_pair.h"

#include <benchmark/benchmark.h>

namespace pairfield {

namespace {

void Solve(benchmark::State& state, PairGeometry geometry)
{
    std::size_t multipoles = 0;
    for (auto _ : state) {
        const ExactShieldedPair exact(geometry);
        benchmark::DoNotOptimize(exact.ConductorMaximum().field);
        multipoles = exact.Multipoles();
    }
    state.counters["multipoles"] = static_cast<double>(multipoles);
}

BENCHMARK_CAPTURE(Solve, first_worked_example, PairGeometry{0.6e-3, 1.5e-3, 5e-3, 100, 2.3});
BENCHMARK_CAPTURE(Solve, second_worked_example, PairGeometry{0.5e-3, 2e-3, 10e-3, 1000, 1});
BENCHMARK_CAPTURE(Solve, third_worked_example, PairGeometry{0.45e-3, 1e-3, 3.5e-3, 500, 2.2});
BENCHMARK_CAPTURE(Solve, tight_sheath, PairGeometry{0.5e-3, 2e-3, 2.6e-3, 1000, 1});
BENCHMARK_CAPTURE(Solve, gap_1pct_between_conductors, PairGeometry{1e-3, 1.01e-3, 10e-3, 100, 1});
BENCHMARK_CAPTURE(Solve, gap_1pct_to_sheath, PairGeometry{1e-3, 3e-3, 4.01e-3, 100, 1});
BENCHMARK_CAPTURE(Solve, gaps_1pct_both, PairGeometry{1e-3, 1.01e-3, 2.02e-3, 100, 1});
BENCHMARK_CAPTURE(Solve, thin_wire, PairGeometry{1e-9, 1e-3, 3e-3, 100, 1});

} // namespace

} // namespace pairfield

BENCHMARK_MAIN();
