// The cost of one exact solution (fit, accuracy check, both maxima) at the promised accuracy:
// the worked examples, the tight-sheath case of the documentation, and the geometries whose
// gaps are 1 % of the radius, which need the most terms.
#include "exact/exact_error.h"
#include "exact/exact_shielded_pair.h"
#include "exact/exact_two_conductors.h"
#include "exact/screened_pair.h"
#include "exact/tolerance_worst_case.h"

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

// Two conductors of any radii and positions (the general solver): a loose case; gaps of 1 % of
// the smaller radius between the conductors, to the sheath, and all three at once; radii 1:3
// with such a gap between them and with all three; equal conductors off the axis with two such
// gaps; radii 1:10 with all three; and a geometry of the accuracy sweep (seed 1) whose first fit
// falls just short: radii 9.3:1, 1 % of the smaller radius apart, both 4 % of it from the sheath.
void SolveGeneral(benchmark::State& state, pairfield::TwoConductorGeometry geometry)
{
    std::size_t multipoles = 0;
    for (auto _ : state) {
        const pairfield::ExactTwoConductors exact(geometry);
        benchmark::DoNotOptimize(exact.ConductorMaximum(Conductor::Positive).field);
        multipoles = exact.Multipoles();
    }
    state.counters["multipoles"] = static_cast<double>(multipoles);
}

BENCHMARK_CAPTURE(SolveGeneral, loose,
                  pairfield::TwoConductorGeometry{
                      {0.6e-3, -1.5e-3, 0.4e-3}, {0.35e-3, 1.2e-3, -0.9e-3}, 3e-3, 100, 2.3});
BENCHMARK_CAPTURE(SolveGeneral, gap_1pct_between_conductors,
                  pairfield::TwoConductorGeometry{{1e-3, -1.0e-3, 0}, {0.5e-3, 0.505e-3, 0.05e-3}, 4e-3, 100, 1});
BENCHMARK_CAPTURE(SolveGeneral, gap_1pct_to_sheath,
                  pairfield::TwoConductorGeometry{
                      {1e-3, -0.2e-3, 1.979924e-3}, {0.8e-3, 0.3e-3, -1.5e-3}, 3e-3, 100, 1});
BENCHMARK_CAPTURE(SolveGeneral, gaps_1pct_all,
                  pairfield::TwoConductorGeometry{{1e-3, -1.005e-3, 0}, {1e-3, 1.005e-3, 1e-12}, 2.015e-3, 100, 1});
BENCHMARK_CAPTURE(SolveGeneral, radii_1to3_gap_1pct_between,
                  pairfield::TwoConductorGeometry{
                      {0.9e-3, -0.75e-3, 0.15e-3}, {0.3e-3, 0.453e-3, 0.15e-3}, 3e-3, 100, 1});
BENCHMARK_CAPTURE(SolveGeneral, radii_1to3_gaps_1pct_all,
                  pairfield::TwoConductorGeometry{
                      {1.35e-3, -1.6455e-3, 0}, {0.45e-3, -1.80219394e-3, 1.79768386e-3}, 3e-3, 100, 1});
BENCHMARK_CAPTURE(SolveGeneral, displaced_gaps_1pct,
                  pairfield::TwoConductorGeometry{
                      {0.9e-3, -1.9976086e-3, 0.617932752e-3}, {0.9e-3, -0.410061744e-3, 1.48521355e-3}, 3e-3, 100, 1});
BENCHMARK_CAPTURE(SolveGeneral, radii_1to10_gaps_1pct_all,
                  pairfield::TwoConductorGeometry{
                      {1.5e-3, -1.4985e-3, 0}, {0.15e-3, -2.5465473e-3, 1.27634208e-3}, 3e-3, 100, 1});
BENCHMARK_CAPTURE(SolveGeneral, second_fit,
                  pairfield::TwoConductorGeometry{{0.73068432e-3, 0.15953164e-3, -0.184211045e-3},
                                                  {0.0785964756e-3, -0.321389714e-3, -0.83613623e-3},
                                                  0.977667605e-3,
                                                  100,
                                                  1});

// A screened pair as its callers solve it, by whichever solver suits the geometry: symmetric
// pairs of radius 1 mm in a sheath of 10 mm with gaps between the conductors of a tenth, a
// thousandth and a hundred-thousandth of the radius.
void SolveScreened(benchmark::State& state, pairfield::TwoConductorGeometry geometry)
{
    for (auto _ : state) {
        try {
            const pairfield::ScreenedPair pair(geometry);
            benchmark::DoNotOptimize(pair.ConductorMaximum(Conductor::Positive).field);
        } catch (const pairfield::AccuracyError& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

BENCHMARK_CAPTURE(SolveScreened, symmetric_gap_r_over_10, pairfield::AsTwoConductors({1e-3, 1.05e-3, 10e-3, 100, 1}));
BENCHMARK_CAPTURE(SolveScreened, symmetric_gap_r_over_1000,
                  pairfield::AsTwoConductors({1e-3, 1.0005e-3, 10e-3, 100, 1}));
BENCHMARK_CAPTURE(SolveScreened, symmetric_gap_r_over_100000,
                  pairfield::AsTwoConductors({1e-3, 1.000005e-3, 10e-3, 100, 1}));

// The worst case over a tolerance set: the tight sheath of the documentation with 0.05 mm of
// offset; the first worked example with 0.1 mm of offset and 0.02 mm of diameter; unequal
// conductors off the axis with 0.1 mm and 0.04 mm; and radii 1:3 a tenth of the smaller radius
// apart with 0.02 mm and 0.005 mm, which brings the gap down to 3 %.
void WorstCase(benchmark::State& state, pairfield::ToleranceSet set)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pairfield::FindWorstCase(set).field.value);
}

BENCHMARK_CAPTURE(WorstCase, tight_sheath,
                  pairfield::ToleranceSet{pairfield::AsTwoConductors({0.5e-3, 2e-3, 2.6e-3, 1000, 1}), 0.05e-3, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstCase, first_worked_example,
                  pairfield::ToleranceSet{pairfield::AsTwoConductors({0.6e-3, 1.5e-3, 5e-3, 100, 2.3}), 0.1e-3,
                                          0.02e-3})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstCase, unequal_off_axis,
                  pairfield::ToleranceSet{
                      {{0.5e-3, -1.4e-3, 0.2e-3}, {0.4e-3, 1.5e-3, 0}, 3e-3, 1000, 1}, 0.1e-3, 0.04e-3})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstCase, radii_1to3_close,
                  pairfield::ToleranceSet{
                      {{0.9e-3, -0.75e-3, 0.15e-3}, {0.3e-3, 0.5e-3, 0.15e-3}, 3e-3, 100, 1}, 0.02e-3, 0.005e-3})
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace pairfield

BENCHMARK_MAIN();
