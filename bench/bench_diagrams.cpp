// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the diagrams cost: one period's space-time data at the window's resolution (601 points a
// frame) on every core and on one, the chart recorder's series, and the energy on every core but one.
// Wall-clock times: the work runs on several threads. Also the space-time plot's pixels at the
// window's size, as the window, its PNG and the page draw them.
#include "diagrams/diagram_compute.h"
#include "example_table.h"
#include "spacetime_raster.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

using namespace quivrel;

namespace {
// Argument 0 the example's index, argument 1 its obstacle in hundredths (0: the example's own).
ExampleDescription example(const benchmark::State &state)
{
    const int index = int(state.range(0));
    return exampleWithObstacle(index, state.range(1) == 0 ? std::nullopt : std::optional(state.range(1) / 100.0));
}

void label(benchmark::State &state, const ExampleDescription &e, const std::string &what)
{
    const std::string obstacle = state.range(1) == 0 ? "" : " at " + std::to_string(state.range(1)) + "/100";
    state.SetLabel("example " + std::to_string(e.number) + obstacle + ": " + std::to_string(e.periodFrames) + " frames x " + what);
}

void BM_SpaceTime(benchmark::State &state)
{
    const ExampleDescription e = example(state);
    int rows = 0;
    for (auto _ : state) {
        SpaceTimeData data = computeSpaceTime(e);
        rows = data.rows;
        benchmark::DoNotOptimize(data.U.data());
    }
    label(state, e, std::to_string(diagramColumns) + " points, " + std::to_string(rows) + " rows");
}

void BM_SpaceTimeOneThread(benchmark::State &state)
{
    const ExampleDescription e = example(state);
    for (auto _ : state) {
        SpaceTimeData data = spaceTimeData(e);
        benchmark::DoNotOptimize(data.U.data());
    }
    label(state, e, std::to_string(diagramColumns) + " points");
}

void BM_Probe(benchmark::State &state)
{
    const ExampleDescription e = example(state);
    for (auto _ : state) {
        ProbeSeries probe = probeSeries(e, 0.123, probeSamplesPerFrame(e));
        benchmark::DoNotOptimize(probe.U.data());
    }
    label(state, e, std::to_string(probeSamplesPerFrame(e)) + " samples a frame");
}

void BM_Energy(benchmark::State &state)
{
    const ExampleDescription e = example(state);
    for (auto _ : state) {
        EnergySeries energy = computeEnergy(e);
        benchmark::DoNotOptimize(energy.E.data());
    }
    label(state, e, "Gauss-Legendre, 10 and 5 points a panel, between the kinks");
}

void BM_ContactEnds(benchmark::State &state)
{
    const ExampleDescription e = example(state);
    const SpaceTimeData data = computeSpaceTime(e);
    for (auto _ : state) {
        std::vector<SpaceTimePoint> ends = contactEnds(data);
        benchmark::DoNotOptimize(ends.data());
    }
    label(state, e, "narrowed down on the exact law");
}

// The four examples at their own obstacles, and two that return late: example 1 at H = 0.1
// (t = 29) and example 2 at H = 0.37 (t = 274, its space-time rows capped).
void cases(benchmark::internal::Benchmark *benchmark)
{
    for (int index = 0; index < exampleCount; ++index)
        benchmark->Args({index, 0});
    benchmark->Args({0, 10});
    benchmark->Args({1, 37});
}

void BM_RenderSpaceTime(benchmark::State &state)
{
    const ExampleDescription e = example(state);
    const SpaceTimeData data = computeSpaceTime(e);
    const SpaceTimeMarks marks = makeSpaceTimeMarks(data);
    std::vector<std::uint32_t> pixels;
    // The plot of the 900 x 700 picture, with the characteristics.
    constexpr int width = 740;
    constexpr int height = 580;
    for (auto _ : state) {
        renderSpaceTime(data, marks, true, width, height, false, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    label(state, e, std::to_string(width) + " x " + std::to_string(height) + " pixels of the plot");
}
} // namespace

BENCHMARK(BM_RenderSpaceTime)->Apply(cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpaceTime)->Apply(cases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpaceTimeOneThread)->Apply(cases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Probe)->Apply(cases)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Energy)->Apply(cases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContactEnds)->Apply(cases)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
