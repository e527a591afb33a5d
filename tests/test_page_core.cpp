// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser page's core, built natively and driven through the functions the page calls, against
// the main window's drawing surface: the same set-up, ticks, steps and speeds give the same pixels,
// byte for byte in the canvas's order (red, green, blue, alpha), at every zoom the page is tested at.
#include "drawing_surface.h"
#include "example_table.h"
#include "page_interface.h"
#include "window_fixture.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"

#include <QTest>

#include <cstring>
#include <functional>

using namespace quivrel;

namespace {
// What the page does, and what the window does, at one moment of a lesson.
struct Move {
    const char *what;
    std::function<void()> page;
    std::function<void(MainWindow &)> window;
};
} // namespace

class TestPageCore : public WindowFixture {
    Q_OBJECT
private slots:
    void framesAreTheSurfacesBytes_data();
    void framesAreTheSurfacesBytes();
};

void TestPageCore::framesAreTheSurfacesBytes_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<double>("zoom");
    for (int example = 0; example < exampleCount; ++example) {
        for (double zoom : {1.0, 1.5, 2.0, 2.5})
            QTest::addRow("example %d at x%g", example + 1, zoom) << example << zoom;
    }
}

void TestPageCore::framesAreTheSurfacesBytes()
{
    QFETCH(int, example);
    QFETCH(double, zoom);
    main->setZoom(zoom);
    QCOMPARE(main->zoom(), zoom);
    const QImage &shown = main->surface().image();
    // The page's pen: as many pixels as the surface has for each of its own at x1.
    const int pen = std::max(1, qRound(shown.width() / 603.0));
    std::uint32_t *pixels = quivrel_prepare(shown.width(), shown.height(), pen);
    const int index = example;

    const Move moves[] = {
        {"the picture white", [] { quivrel_clear(); }, [](MainWindow &) {}},
        // The last row's motion, cleared away: nothing to take away or draw until a set-up.
        {"a tick and a step on the white picture", [] { quivrel_tick(1); quivrel_step_frames(1); }, [](MainWindow &) {}},
        {"the set-up", [index] { quivrel_set_up(index); quivrel_start(); },
         [this, index](MainWindow &window) {
             boxes->answers = {true};
             window.setUpExample(index);
             window.motion().stop();
         }},
        {"the first tick", [] { quivrel_tick(1); }, [index](MainWindow &window) { window.stepMotion(index); }},
        {"three ticks", [] { quivrel_tick(1); quivrel_tick(1); quivrel_tick(1); },
         [index](MainWindow &window) {
             for (int k = 0; k < 3; ++k)
                 window.stepMotion(index);
         }},
        // Counted while another copy of the core draws them, then drawn at once.
        {"two ticks counted, then drawn at the catch-up", [] { quivrel_advance(1); quivrel_advance(1); quivrel_catch_up(); },
         [index](MainWindow &window) {
             window.stepMotion(index);
             window.stepMotion(index);
         }},
        // The rest at the next value up, as ] sets it (example 4 has none: nothing changes).
        {"the obstacle a step up",
         [index] {
             const double value = quivrel_stepped_obstacle(index, quivrel_obstacle(), 1);
             if (quivrel_obstacle_holds(index, value))
                 quivrel_set_obstacle(value);
         },
         [index](MainWindow &window) { window.setObstacle(steppedObstacle(index, window.obstacle(), 1)); }},
        {"a quarter frame a tick", [] { quivrel_set_speed(5); quivrel_tick(1); quivrel_tick(1); },
         [index](MainWindow &window) {
             window.setSpeed(MainWindow::Speed::Quarter);
             window.stepMotion(index);
             window.stepMotion(index);
         }},
        {"a frame back from between two", [] { quivrel_step_frames(-1); }, [](MainWindow &window) { window.stepFrames(-1); }},
        {"ten frames on", [] { quivrel_step_frames(10); }, [](MainWindow &window) { window.stepFrames(10); }},
        {"the free string on", [] { quivrel_set_free_string(1); }, [](MainWindow &window) { window.setFreeString(true); }},
        {"three ticks counted with the free string, then drawn", [] { quivrel_advance(3); quivrel_catch_up(); },
         [index](MainWindow &window) {
             for (int k = 0; k < 3; ++k)
                 window.stepMotion(index);
         }},
        {"two ticks and a step back with it", [] { quivrel_tick(1); quivrel_tick(1); quivrel_step_frames(-1); },
         [index](MainWindow &window) {
             window.stepMotion(index);
             window.stepMotion(index);
             window.stepFrames(-1);
         }},
        {"the last frame and a tick past it", [] { quivrel_set_speed(20); quivrel_show_frame(32767); quivrel_tick(1); },
         [index](MainWindow &window) {
             window.setSpeed(MainWindow::Speed::Full);
             window.showFrame(32767);
             window.stepMotion(index);
         }},
        // Off again for the next row, which starts from a window that never had it.
        {"the free string off and a tick", [] { quivrel_set_free_string(0); quivrel_tick(1); },
         [index](MainWindow &window) {
             window.setFreeString(false);
             window.stepMotion(index);
         }},
    };
    for (const Move &move : moves) {
        move.page();
        move.window(*main);
        const QImage canvas = main->surface().image().convertToFormat(QImage::Format_RGBA8888);
        QCOMPARE(canvas.size(), shown.size());
        for (int y = 0; y < canvas.height(); ++y) {
            if (std::memcmp(canvas.constScanLine(y), pixels + std::ptrdiff_t(y) * canvas.width(),
                            std::size_t(canvas.width()) * 4) != 0)
                QFAIL(qPrintable(QStringLiteral("%1: line %2 differs").arg(QLatin1String(move.what)).arg(y)));
        }
        if (main->currentExample() >= 0) {
            QCOMPARE(quivrel_subframe(), main->subframeShown());
            QCOMPARE(quivrel_obstacle(), main->obstacle());
        }
    }
}

QTEST_MAIN(TestPageCore)
#include "test_page_core.moc"
