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

#include <string>

using namespace quivrel;

namespace {
const ExampleDescription &example(const benchmark::State &state)
{
    return exampleTable()[std::size_t(state.range(0))];
}

void label(benchmark::State &state, const std::string &what)
{
    const ExampleDescription &e = example(state);
    state.SetLabel("example " + std::to_string(e.number) + ": " + std::to_string(e.periodFrames) + " frames x " + what);
}

void BM_SpaceTime(benchmark::State &state)
{
    for (auto _ : state) {
        SpaceTimeData data = computeSpaceTime(example(state));
        benchmark::DoNotOptimize(data.U.data());
    }
    label(state, std::to_string(diagramColumns) + " points");
}

void BM_SpaceTimeOneThread(benchmark::State &state)
{
    for (auto _ : state) {
        SpaceTimeData data = spaceTimeData(example(state));
        benchmark::DoNotOptimize(data.U.data());
    }
    label(state, std::to_string(diagramColumns) + " points");
}

void BM_Probe(benchmark::State &state)
{
    const ExampleDescription &e = example(state);
    for (auto _ : state) {
        ProbeSeries probe = probeSeries(e, 0.123, probeSamplesPerFrame(e));
        benchmark::DoNotOptimize(probe.U.data());
    }
    label(state, std::to_string(probeSamplesPerFrame(e)) + " samples a frame");
}

void BM_Energy(benchmark::State &state)
{
    for (auto _ : state) {
        EnergySeries energy = computeEnergy(example(state));
        benchmark::DoNotOptimize(energy.E.data());
    }
    label(state, "Gauss-Legendre, 10 and 5 points a panel, between the kinks");
}

void BM_ContactEnds(benchmark::State &state)
{
    const SpaceTimeData data = computeSpaceTime(example(state));
    for (auto _ : state) {
        std::vector<SpaceTimePoint> ends = contactEnds(data);
        benchmark::DoNotOptimize(ends.data());
    }
    label(state, "narrowed down on the exact law");
}

void BM_RenderSpaceTime(benchmark::State &state)
{
    const SpaceTimeData data = computeSpaceTime(example(state));
    const SpaceTimeMarks marks = makeSpaceTimeMarks(data);
    const bool characteristics = state.range(1) != 0;
    std::vector<std::uint32_t> pixels;
    // The plot of the 900 x 700 picture.
    constexpr int width = 740;
    constexpr int height = 580;
    for (auto _ : state) {
        renderSpaceTime(data, marks, characteristics, width, height, false, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    label(state, std::to_string(width) + " x " + std::to_string(height) + " pixels"
                     + (characteristics ? ", characteristics" : ""));
}
} // namespace

BENCHMARK(BM_RenderSpaceTime)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpaceTime)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpaceTimeOneThread)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Probe)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Energy)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContactEnds)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
