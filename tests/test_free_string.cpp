// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The free string in the scene: drawn where d'Alembert puts the same initial position without
// an obstacle, each frame made anew with no trace of the last, and the picture with it off the
// same pixels as one it was never switched on for.
#include "example_table.h"
#include "scene.h"

#include <QStringList>
#include <QTest>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

using namespace quivrel;

// Every allocation of the test program, counted: a tick must make none.
namespace {
std::atomic<long> allocations{0};
}
void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {
// A picture of its own, in a buffer whose lines are longer than the picture is wide.
struct Picture {
    Picture(int width, int height, int pen)
        : pixels(std::size_t(width + 7) * std::size_t(height), 0x12345678u)
        , width(width)
        , height(height)
        , pen(pen)
    {
        scene.prepare(pixels.data(), width, height, width + 7, pen);
    }
    std::uint32_t at(DevicePoint point) const
    {
        return pixels[std::size_t(point.y) * std::size_t(width + 7) + std::size_t(point.x)] & 0xffffff;
    }
    // The picture's own pixels, without the ends of its lines.
    std::vector<std::uint32_t> shown() const
    {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.push_back(at({x, y}));
        return out;
    }
    std::vector<std::uint32_t> pixels;
    int width;
    int height;
    int pen;
    Scene scene;
};

// U(X, t) of the free string from the initial position as the drawing samples it: half the odd
// 2-periodic extension moving each way.
double dAlembert(const ExampleDescription &example, double X, double T)
{
    const auto extended = [&example](double y) {
        const double inPeriod = y - 2.0 * std::floor((y + 0.5) / 2.0);
        return inPeriod <= 0.5 ? example.initialPosition(float(inPeriod), example.parameter)
                               : -example.initialPosition(float(1.0 - inPeriod), example.parameter);
    };
    return 0.5 * (extended(X + T) + extended(X - T));
}

// Every pixel that differs between two pictures lies in `changed`.
bool withinChanged(const Picture &before, const Picture &after, const DeviceRect &changed)
{
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            if (before.at({x, y}) != after.at({x, y})
                && (x < changed.left || x >= changed.right || y < changed.top || y >= changed.bottom))
                return false;
    return true;
}
} // namespace

class TestFreeString : public QObject {
    Q_OBJECT

private slots:
    void drawnWhereDAlembertPutsIt_data();
    void drawnWhereDAlembertPutsIt();
    void eachFrameMadeAnew_data();
    void eachFrameMadeAnew();
    void nothingAllocatedPerTick_data();
    void nothingAllocatedPerTick();
};

void TestFreeString::drawnWhereDAlembertPutsIt_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<double>("parameter"); // NaN: the example's own
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("scale");
    QTest::addRow("example 1 at frame 0") << 0 << qQNaN() << 0 << 1;
    QTest::addRow("example 1 at frame 130") << 0 << qQNaN() << 130 << 1;
    QTest::addRow("example 2 at frame 700") << 1 << qQNaN() << 700 << 1;
    QTest::addRow("example 2, H = 0.3, at frame 1234, x2") << 1 << 0.3 << 1234 << 2;
    QTest::addRow("example 3 at frame 12") << 2 << qQNaN() << 12 << 1;
    QTest::addRow("example 3, L = 0.1, at frame 22") << 2 << 0.1 << 22 << 1;
    QTest::addRow("example 4 at frame 250, x3") << 3 << qQNaN() << 250 << 3;
}

// At points of the string the free string's vertex has its colour (or the string's inversion of
// it where the string crosses there), at the height d'Alembert gives.
void TestFreeString::drawnWhereDAlembertPutsIt()
{
    QFETCH(int, example);
    QFETCH(double, parameter);
    QFETCH(int, frame);
    QFETCH(int, scale);
    Picture picture(600 * scale, 300 * scale, scale);
    Scene &scene = picture.scene;
    scene.setFreeString(true);
    const ExampleDescription &own = exampleTable()[std::size_t(example)];
    scene.setUp(example, std::isnan(parameter) ? own.parameter : parameter);
    scene.showFrame(frame);
    const ExampleDescription &shown = scene.description();
    const double T = frameTime(shown, frame);

    Rasteriser device; // only to place points as the scene does
    device.setTarget(picture.pixels.data(), picture.width, picture.height, picture.width + 7);
    device.setScale(scale, scale, scale);
    int differing = 0;
    for (int i : {7, 20, 38, 50, 63, 81, 93}) {
        const double U = dAlembert(shown, pointAbscissa(i), T);
        QVERIFY2(std::fabs(scene.freeShape()[std::size_t(i)] - screenY(shown.baseline, U)) < 1e-3,
                 qPrintable(QStringLiteral("point %1").arg(i)));
        // Its vertex, where it lies (within 1e-3 of d'Alembert's height a rounding may fall either
        // way); without an obstacle to stop it, example 3's may go below the picture.
        const DevicePoint vertex = device.toDevice(screenX(i), scene.freeShape()[std::size_t(i)]);
        if (vertex.y >= picture.height)
            continue;
        const std::uint32_t pixel = picture.at(vertex);
        QVERIFY2(pixel == Scene::freeColour || pixel == (~Scene::freeColour & 0xffffff),
                 qPrintable(QStringLiteral("point %1: %2").arg(i).arg(pixel, 6, 16, QLatin1Char('0'))));
        differing += std::fabs(scene.shape()[std::size_t(i)] - scene.freeShape()[std::size_t(i)]) > 2.0;
    }
    // Against the obstacle the string is elsewhere at some of them, but for frame 0 of the rows.
    QVERIFY(frame == 0 || differing > 0);
}

void TestFreeString::eachFrameMadeAnew_data()
{
    // Actions: "tick:N" ticks, "speed:S", "on", "off", "advance:N" (a hidden window's ticks),
    // "catch" (its catch-up), "step:N" frames, "frame:N", "value:V" (the obstacle), "prepare".
    QTest::addColumn<int>("example");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("actions");
    QTest::addRow("on at the set-up, 300 ticks") << 1 << 1 << "on tick:300";
    QTest::addRow("on while running") << 0 << 1 << "tick:40 on tick:160";
    QTest::addRow("on and off while running") << 1 << 1 << "tick:25 on tick:90 off tick:60";
    QTest::addRow("off and on twice, slowed") << 2 << 1 << "speed:5 tick:13 on tick:30 off tick:7 on tick:22 off tick:3";
    QTest::addRow("on while stepping") << 3 << 1 << "step:3 on step:-2 frame:420 step:10";
    QTest::addRow("on while hidden") << 1 << 1 << "tick:10 advance:30 on catch tick:5";
    QTest::addRow("off while hidden") << 1 << 1 << "on tick:10 advance:30 off catch tick:5";
    QTest::addRow("another obstacle") << 1 << 1 << "on tick:50 value:0.3 tick:80 value:0.2 tick:4";
    QTest::addRow("prepared again") << 0 << 1 << "on tick:20 prepare tick:20";
    QTest::addRow("wide pen") << 1 << 2 << "tick:15 on tick:120 off tick:5 on tick:9";
    QTest::addRow("never on") << 2 << 1 << "tick:120";
}

// After each action the pixels that changed lie in changed(). In the end, with the free string
// on, the picture is a fresh set-up's drawn at that moment; off, the one of a scene it was never
// on in.
void TestFreeString::eachFrameMadeAnew()
{
    QFETCH(int, example);
    QFETCH(int, scale);
    QFETCH(QString, actions);
    const int width = 600 * scale;
    const int height = 300 * scale;
    Picture picture(width, height, scale);
    Picture never(width, height, scale); // the same actions but the switch
    Picture before(width, height, scale);
    double value = exampleTable()[std::size_t(example)].parameter;
    for (Picture *each : {&picture, &never}) {
        each->scene.setUp(example, value);
        each->scene.start();
    }
    for (const QString &action : actions.split(QLatin1Char(' '))) {
        const QString name = action.section(QLatin1Char(':'), 0, 0);
        const double number = action.section(QLatin1Char(':'), 1).toDouble();
        const int count = int(number);
        for (Picture *each : {&picture, &never}) {
            Scene &scene = each->scene;
            const bool one = name == QLatin1String("tick") || name == QLatin1String("advance");
            for (int k = 0; k < (one ? count : 1); ++k) {
                before.pixels = each->pixels;
                if (name == QLatin1String("tick"))
                    scene.tick();
                else if (name == QLatin1String("advance"))
                    scene.advance();
                else if (name == QLatin1String("speed"))
                    scene.setSpeed(count);
                else if (name == QLatin1String("on") || name == QLatin1String("off"))
                    scene.setFreeString(each == &picture && name == QLatin1String("on"));
                else if (name == QLatin1String("catch"))
                    scene.catchUp();
                else if (name == QLatin1String("step"))
                    scene.stepFrames(count);
                else if (name == QLatin1String("frame"))
                    scene.showFrame(count);
                else if (name == QLatin1String("value"))
                    scene.setParameter(value = number);
                else if (name == QLatin1String("prepare"))
                    scene.prepare(each->pixels.data(), width, height, width + 7, scale);
                if (name != QLatin1String("speed") && name != QLatin1String("advance"))
                    QVERIFY2(withinChanged(before, *each, scene.changed()), qPrintable(action));
            }
        }
        QCOMPARE(picture.scene.subframe(), never.scene.subframe());
    }

    if (!picture.scene.freeString()) {
        QVERIFY(picture.shown() == never.shown());
        return;
    }
    Picture fresh(width, height, scale);
    fresh.scene.setFreeString(true);
    fresh.scene.setUp(example, value);
    fresh.scene.showSubframe(picture.scene.subframe());
    QVERIFY(picture.shown() == fresh.shown());
    QVERIFY(picture.shown() != never.shown());
}

void TestFreeString::nothingAllocatedPerTick_data()
{
    QTest::addColumn<int>("example");
    for (int example = 0; example < exampleCount; ++example)
        QTest::addRow("example %d", example + 1) << example;
}

// With the free string on, a tick, a step and a hidden window's catch-up allocate nothing; the
// set-up's image is made once, at the set-up.
void TestFreeString::nothingAllocatedPerTick()
{
    QFETCH(int, example);
    Picture picture(603, 305, 1);
    Scene &scene = picture.scene;
    scene.setFreeString(true);
    scene.setUp(example, exampleTable()[std::size_t(example)].parameter);
    scene.start();
    scene.tick();
    const long before = allocations;
    for (int k = 0; k < 200; ++k)
        scene.tick();
    scene.stepFrames(-3);
    scene.advance(17);
    scene.catchUp();
    const long made = allocations - before;
    QCOMPARE(made, 0L);
}

QTEST_APPLESS_MAIN(TestFreeString)
#include "test_free_string.moc"
