// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one frame costs: the law alone (101 points), a whole tick on the retained surface (erase,
// 101 points, draw), and the main window's tick with its time label. Each also as a share of the
// 20 ms between two ticks.
#include "always_yes.h"
#include "drawing_surface.h"
#include "example_table.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace quivrel;

namespace {
// Times the loop by the wall clock and labels the run with its share of the 20 ms tick budget.
class BudgetShare {
public:
    explicit BudgetShare(benchmark::State &state)
        : m_state(state)
        , m_start(std::chrono::steady_clock::now())
    {
    }
    ~BudgetShare()
    {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_start;
        const double perTick = elapsed.count() / double(std::max<benchmark::IterationCount>(1, m_state.iterations()));
        char text[64];
        std::snprintf(text, sizeof text, "%.3f%% of the 20 ms tick", perTick / 0.020 * 100.0);
        m_state.SetLabel(text);
    }

private:
    benchmark::State &m_state;
    std::chrono::steady_clock::time_point m_start;
};

void BM_Law(benchmark::State &state)
{
    const ExampleDescription &example = exampleTable()[state.range(0)];
    ShapeY shapeY{};
    std::int16_t frame = 0;
    const BudgetShare share(state);
    for (auto _ : state) {
        computeFrame(example, example.parameter, frameTime(example, frame), shapeY);
        benchmark::DoNotOptimize(shapeY.data());
        frame = std::int16_t((frame + 1) % 4000);
    }
}

void BM_SurfaceTick(benchmark::State &state)
{
    const ExampleDescription &example = exampleTable()[state.range(0)];
    DrawingSurface surface;
    surface.setGeometry(0, 42, 603, 305);
    surface.prepareSurface();
    surface.setMotionPen();
    ShapeY shapeY{};
    std::int16_t frame = 0;
    computeFrame(example, example.parameter, frameTime(example, frame), shapeY);
    surface.plotFrame(shapeY, example.baseline, DrawingSurface::motionColour);
    const BudgetShare share(state);
    for (auto _ : state) {
        frame = nextFrameNumber(example, frame);
        surface.eraseFrame(shapeY, example.baseline);
        computeFrame(example, example.parameter, frameTime(example, frame), shapeY);
        surface.plotFrame(shapeY, example.baseline, DrawingSurface::motionColour);
    }
}

// The scene's tick at the window's size times `scale` (a pen as wide), without and with the free
// string: with it, each tick copies the set-up back where the last frame lay and draws both curves.
void BM_SceneTick(benchmark::State &state)
{
    const int index = int(state.range(0));
    const int scale = int(state.range(1));
    const int width = 603 * scale;
    const int height = 305 * scale;
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    Scene scene;
    scene.prepare(pixels.data(), width, height, width, scale);
    scene.setFreeString(state.range(2) != 0);
    scene.setUp(index, exampleTable()[std::size_t(index)].parameter);
    scene.start();
    const BudgetShare share(state);
    for (auto _ : state) {
        scene.tick();
        benchmark::DoNotOptimize(pixels.data());
    }
}

// For comparison: the same erase and draw through QPainter's own invert raster operation, which
// sets up a painter and a clipped span pipeline for every polyline.
void BM_PainterInvertTick(benchmark::State &state)
{
    const ExampleDescription &example = exampleTable()[state.range(0)];
    QImage image(603, 305, QImage::Format_RGB32);
    image.fill(Qt::white);
    ShapeY shapeY{};
    std::int16_t frame = 0;
    QPolygonF polyline(pointCount + 1);
    auto draw = [&] {
        polyline[0] = QPointF(0, example.baseline * 305 / 300.0);
        for (int i = 0; i < pointCount; ++i)
            polyline[i + 1] = QPointF(6 * i * 603 / 600.0, shapeY[i] * 305 / 300.0);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPolyline(polyline);
    };
    computeFrame(example, example.parameter, frameTime(example, frame), shapeY);
    draw();
    const BudgetShare share(state);
    for (auto _ : state) {
        frame = nextFrameNumber(example, frame);
        draw();
        computeFrame(example, example.parameter, frameTime(example, frame), shapeY);
        draw();
    }
}

void BM_MainWindowTick(benchmark::State &state)
{
    const int index = int(state.range(0));
    AlwaysYes boxes;
    MainWindow window(boxes);
    window.setUpExample(index);
    window.motion().stop(); // the benchmark drives the ticks
    const BudgetShare share(state);
    for (auto _ : state)
        window.stepMotion(index);
}
// The tick and the repaint it causes on a shown window: what a frame costs the program in all.
void BM_MainWindowTickAndPaint(benchmark::State &state)
{
    const int index = int(state.range(0));
    AlwaysYes boxes;
    MainWindow window(boxes);
    window.show();
    window.setUpExample(index);
    window.motion().stop();
    QCoreApplication::processEvents();
    const BudgetShare share(state);
    for (auto _ : state) {
        window.stepMotion(index);
        QCoreApplication::sendPostedEvents(); // the update request: repaint and flush
    }
}
} // namespace

BENCHMARK(BM_Law)->DenseRange(0, 3)->ArgName("example");
BENCHMARK(BM_SurfaceTick)->DenseRange(0, 3)->ArgName("example");
BENCHMARK(BM_SceneTick)->ArgsProduct({{0, 1, 2, 3}, {1, 3}, {0, 1}})->ArgNames({"example", "scale", "free"});
BENCHMARK(BM_PainterInvertTick)->Arg(0)->ArgName("example");
BENCHMARK(BM_MainWindowTick)->DenseRange(0, 3)->ArgName("example");
BENCHMARK(BM_MainWindowTickAndPaint)->DenseRange(0, 3)->ArgName("example");

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
