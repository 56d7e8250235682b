// The cost of a frequency sweep of the line, 100 frequencies of one geometry from the
// electrostatics on, against that of the exact solution it needs: the sweep is to take no more
// than two exact solves and 1 ms. The geometry's factors are computed once; each frequency costs
// two Bessel ratios, a sheet impedance and the 2 x 2 algebra of the modes.
#include "exact/screened_pair.h"
#include "line/homogeneous_cross_section.h"
#include "line/transmission_line.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace pairfield {

namespace {

// A data-cable pair (D / 2r = 1.2) in its screen; and unequal conductors off the axis.
const TwoConductorGeometry kDataPair{{0.5e-3, -0.6e-3, 0}, {0.5e-3, 0.6e-3, 0}, 2.6e-3, 1, 2.3};
const TwoConductorGeometry kUnequal{{0.6e-3, -1.5e-3, 0.4e-3}, {0.35e-3, 1.2e-3, -0.9e-3}, 3e-3, 1, 2.3};

void ExactSolve(benchmark::State& state, TwoConductorGeometry geometry)
{
    for (auto _ : state) {
        const ScreenedPair exact(geometry);
        benchmark::DoNotOptimize(exact.Maxwell().c11);
    }
}

// 100 frequencies evenly in the logarithm from 1 kHz to 10 GHz.
void FrequencySweep(benchmark::State& state, TwoConductorGeometry geometry)
{
    for (auto _ : state) {
        const TransmissionLine line(HomogeneousCrossSection(geometry), {58e6, 58e6, std::nullopt, {2e-4}});
        for (int i = 0; i < 100; ++i) {
            const LineParameters p = line.At(1e3 * std::pow(10.0, 7.0 * i / 99));
            benchmark::DoNotOptimize(p.differential.attenuation);
        }
    }
}

// The frequencies alone, once the cross-section is known.
void Frequencies(benchmark::State& state, TwoConductorGeometry geometry)
{
    const TransmissionLine line(HomogeneousCrossSection(geometry), {58e6, 58e6, std::nullopt, {2e-4}});
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const LineParameters p = line.At(1e3 * std::pow(10.0, 7.0 * i / 99));
            benchmark::DoNotOptimize(p.differential.attenuation);
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(ExactSolve, data_pair, kDataPair)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrequencySweep, data_pair, kDataPair)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frequencies, data_pair, kDataPair)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExactSolve, unequal, kUnequal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrequencySweep, unequal, kUnequal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frequencies, unequal, kUnequal)->Unit(benchmark::kMicrosecond);

} // namespace pairfield

BENCHMARK_MAIN();
