// The cost of one exact solution of a pair in insulations of its own (multipoles to the promised
// accuracy, the capacitances with and without the dielectrics, every maximum) over the range of
// its goals: the data cable (2r = 0.5 mm, PE 1.0 mm over it, air) with gaps of 10 %, 1 %, 0.1 %
// and none between the insulations and to the sheath; insulations 10 %, 2 %, 1 % and 0.1 % of
// the conductor's radius thick with gaps of 1 % or 10 %; a thick insulation of er 6 with gaps of
// 1 %; unequal insulations apart, and unequal ones off the axis with gaps of 1 %, on a diameter
// and off it; equal ones with gaps of 1 % off the diameter.
#include "exact/insulated_pair.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace pairfield {

namespace {

InsulatedPairGeometry DataCable(double gap)
{
    const double a = 0.5e-3, c = a * (1 + gap / 2);
    return {{{0.25e-3, -c, 0}, a, 2.3}, {{0.25e-3, c, 0}, a, 2.3}, c + a * (1 + gap), 1000, 1};
}

// Conductors of radius 0.25 mm in insulations `thickness` of it thick, of permittivity er in air,
// the gaps between the insulations and to the sheath `gap` of the insulation's radius.
InsulatedPairGeometry Thin(double thickness, double gap, double permittivity = 2.3)
{
    const double r = 0.25e-3, a = r * (1 + thickness), c = a * (1 + gap / 2);
    return {{{r, -c, 0}, a, permittivity}, {{r, c, 0}, a, permittivity}, c + a * (1 + gap), 1000, 1};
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

BENCHMARK_CAPTURE(SolveInsulated, data_cable_gaps_10pct, DataCable(0.1))->Unit(benchmark::kMillisecond);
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

BENCHMARK_CAPTURE(SolveInsulated, insulation_10pct_of_r_gaps_1pct, Thin(0.1, 0.01))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, insulation_1pct_of_r_gaps_10pct, Thin(0.01, 0.1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, insulation_0_1pct_of_r_gaps_1pct, Thin(0.001, 0.01))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, permittivity_6_gaps_1pct, Thin(1, 0.01, 6))->Unit(benchmark::kMillisecond);
// Radii 0.3 and 0.2 mm in 0.15 and 0.1 mm of er 4.5 and 3, 1 % of the smaller insulation apart and
// the larger 1 % of its radius from the sheath, off the axis.
BENCHMARK_CAPTURE(SolveInsulated, unequal_off_axis_gaps_1pct,
                  InsulatedPairGeometry{{{0.3e-3, -0.45e-3 * 0.8, -0.45e-3 * 0.6}, 0.45e-3, 4.5},
                                        {{0.2e-3, 0.303e-3 * 0.8, 0.303e-3 * 0.6}, 0.3e-3, 3},
                                        0.45e-3 * 2.01,
                                        1000,
                                        1})
    ->Unit(benchmark::kMillisecond);
// The same pair with the smaller insulation turned by 0.3 rad about the larger, off the diameter
// (its gap to the sheath 85 % of its radius): no mirror symmetry, the complex solution.
BENCHMARK_CAPTURE(SolveInsulated, unequal_off_diameter_gaps_1pct,
                  InsulatedPairGeometry{{{0.3e-3, -0.45e-3 * 0.8, -0.45e-3 * 0.6}, 0.45e-3, 4.5},
                                        {{0.2e-3, 0.8197867168e-4, 0.3396423983e-3}, 0.3e-3, 3},
                                        0.45e-3 * 2.01,
                                        1000,
                                        1})
    ->Unit(benchmark::kMillisecond);

// Equal insulations off the diameter: the data cable with gaps of 1 % between its insulations and
// to the sheath, displaced by 0.3 mm across the line of its centres; and the insulations 1 % of
// the conductor's radius thick, displaced by 0.6 of their radius.
InsulatedPairGeometry Displaced(double thickness, double shift)
{
    const double r = 0.25e-3, a = r * (1 + thickness), c = a * 1.005;
    return {{{r, -c, shift}, a, 2.3}, {{r, c, shift}, a, 2.3}, std::hypot(c, shift) + a * 1.01, 1000, 1};
}

BENCHMARK_CAPTURE(SolveInsulated, data_cable_off_diameter_gaps_1pct, Displaced(1, 0.3e-3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveInsulated, insulation_1pct_of_r_off_diameter_gaps_1pct, Displaced(0.01, 0.6 * 0.25e-3 * 1.01))
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace pairfield

BENCHMARK_MAIN();
