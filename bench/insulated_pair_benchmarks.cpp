// The cost of one exact solution of a pair in insulations of its own (multipoles to the promised
// accuracy, the capacitances with and without the dielectrics, every maximum): the data cable
// (2r = 0.5 mm, PE 1.0 mm over it, air) with gaps of 1 %, 0.1 % and none between the insulations
// and to the sheath; unequal insulations apart; and thin insulations (2 % and 1 % of the radius)
// with gaps of 1 %, the slowest to converge.
#include "exact/insulated_pair.h"

#include <benchmark/benchmark.h>

namespace pairfield {

namespace {

InsulatedPairGeometry DataCable(double gap)
{
    const double a = 0.5e-3, c = a * (1 + gap / 2);
    return {{{0.25e-3, -c, 0}, a, 2.3}, {{0.25e-3, c, 0}, a, 2.3}, c + a * (1 + gap), 1000, 1};
}

void SolveInsulated(benchmark::State& state, InsulatedPairGeometry geometry)
{
    std::size_t multipoles = 0;
    double accuracy = 0.0;
    for (auto _ : state) {
        const InsulatedPair pair(geometry);
        benchmark::DoNotOptimize(pair.FillerMaximum().point.field);
        multipoles = pair.Multipoles();
        accuracy = pair.Accuracy();
    }
    state.counters["multipoles"] = static_cast<double>(multipoles);
    state.counters["accuracy"] = accuracy;
}

BENCHMARK_CAPTURE(SolveInsulated, data_cable_gaps_1pct, DataCable(0.01))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, data_cable_gaps_0_1pct, DataCable(0.001))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, data_cable_touching, DataCable(0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    SolveInsulated, unequal_apart,
    InsulatedPairGeometry{
        {{0.3e-3, -0.6e-3, 0.2e-3}, 0.55e-3, 4.5}, {{0.2e-3, 0.5e-3, -0.3e-3}, 0.4e-3, 2.1}, 1.5e-3, 500, 1.5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, insulation_2pct_of_r_gaps_1pct,
                  InsulatedPairGeometry{{{0.49e-3 / 1.01, -0.5025e-3 * 0.99, 0}, 0.495e-3, 2.3},
                                        {{0.49e-3 / 1.01, 0.5025e-3 * 0.99, 0}, 0.495e-3, 2.3},
                                        1e-3,
                                        1000,
                                        1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, insulation_1pct_of_r_gaps_1pct,
                  InsulatedPairGeometry{{{0.25e-3, -0.25e-3 * 1.01 * 1.005, 0}, 0.25e-3 * 1.01, 2.3},
                                        {{0.25e-3, 0.25e-3 * 1.01 * 1.005, 0}, 0.25e-3 * 1.01, 2.3},
                                        0.25e-3 * 1.01 * (1.005 + 1.01),
                                        1000,
                                        1})
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace pairfield

BENCHMARK_MAIN();
