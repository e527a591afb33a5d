// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the cadence benchmark is measured against: the least a plain Qt program can do to show
// the same motion. A 602 x 433 window holding a retained image of the drawing's size; every 20 ms
// a timer erases the last 101-point polyline and draws the next of the same law with QPainter's
// plain pen, repaints the changed rectangle and sets one label's text to the frame number. Nothing
// else: no accessibility, no menus, no followers. Prints the CPU time it used per second from a
// second in, in the same form as bench_cadence.
//
//   bench_floor [example 1-4] [seconds] [slowdown 1, 2, 4 or 10] [zoom 1, 1.5, 2, 2.5 or 3] [hidden]
// With "hidden" the window is hidden a second in and the CPU measured from then, while the timer
// goes on and its ticks do nothing: the least any program with a 50 Hz timer costs.
#include "example_table.h"
#include "sampling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace quivrel;

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class FloorWindow : public QWidget {
public:
    FloorWindow(int example, int subframeStep, double zoom)
        : m_example(exampleTable()[std::size_t(example - 1)])
        , m_step(subframeStep)
        , m_zoom(zoom)
        , m_image(QSize(int(std::lround(603 * zoom)), int(std::lround(305 * zoom))), QImage::Format_RGB32)
        , m_label(this)
        , m_points(pointCount + 1)
    {
        // The main window's geometry and its time label's place, at the zoom.
        setFixedSize(int(std::lround(602 * zoom)), int(std::lround(433 * zoom)));
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image.fill(Qt::white);
        m_label.setGeometry(QRect(QPoint(int(524 * zoom), int(347 * zoom)), QSize(int(76 * zoom), int(17 * zoom))));
        m_pen = QPen(Qt::black, std::max(1.0, std::round(zoom)));
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start() { m_timer.start(); }
    void idle() { m_idle = true; }
    QTimer &timer() { return m_timer; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        if (!m_image.rect().contains(event->rect()))
            painter.fillRect(event->rect(), Qt::lightGray); // the window's background below the drawing
        for (const QRect &area : event->region())
            painter.drawImage(area.topLeft(), m_image, area);
    }

private:
    QRect draw(const QColor &colour)
    {
        m_pen.setColor(colour);
        QPainter painter(&m_image);
        painter.setPen(m_pen);
        painter.drawPolyline(m_points);
        const int margin = int(m_pen.widthF()) + 1;
        return m_points.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    }

    void tick()
    {
        if (m_idle)
            return;
        QRect changed;
        if (m_subframe >= 0)
            changed = draw(Qt::white); // the last frame goes...
        m_subframe = m_subframe < 0 ? 0 : advanceTime(m_example, m_subframe, m_step);
        computeFrame(m_example, m_example.parameter, frameTime(m_example, framesAt(m_subframe)), m_shape);
        const double sx = m_image.width() / 600.0, sy = m_image.height() / 300.0;
        m_points[0] = QPointF(0, m_example.baseline * sy);
        for (int i = 0; i < pointCount; ++i)
            m_points[i + 1] = QPointF(screenX(i) * sx, m_shape[std::size_t(i)] * sy);
        changed |= draw(Qt::black); // ...and the next comes
        update(changed & rect());
        m_label.setText(QStringLiteral("T=") + QString::number(frameAt(m_subframe)));
    }

    const ExampleDescription &m_example;
    const int m_step;
    const double m_zoom;
    QImage m_image;
    QLabel m_label;
    QPolygonF m_points;
    QPen m_pen;
    bool m_idle = false;
    QTimer m_timer;
    ShapeY m_shape{};
    Subframe m_subframe = -1;
};
} // namespace

int main(int argc, char *argv[])
{
    const int example = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 4) : 1;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int slowdown = argc > 3 ? std::atoi(argv[3]) : 1;
    const double zoom = argc > 4 ? std::atof(argv[4]) : 1.0;
    const bool hidden = argc > 5 && std::strcmp(argv[5], "hidden") == 0;
    if (slowdown != 1 && slowdown != 2 && slowdown != 4 && slowdown != 10) {
        std::fprintf(stderr, "bench_floor: the slowdown is 1, 2, 4 or 10\n");
        return 2;
    }
    QApplication application(argc, argv);
    FloorWindow window(example, subframesPerFrame / slowdown, zoom);
    window.show();
    int ticks = 0;
    QObject::connect(&window.timer(), &QTimer::timeout, [&] { ++ticks; });
    double cpuAtStart = 0;
    qint64 measuredFrom = 0;
    QElapsedTimer animation;
    QTimer::singleShot(0, [&] {
        window.start();
        animation.start();
        cpuAtStart = cpuSeconds();
        // From a second in, once the first paints are over, as bench_cadence measures.
        if (seconds > 1) {
            QTimer::singleShot(1000, [&] {
                if (hidden) {
                    window.hide();
                    window.idle();
                }
                measuredFrom = animation.nsecsElapsed();
                cpuAtStart = cpuSeconds();
            });
        }
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &application, [] { QCoreApplication::exit(0); });
    });
    application.exec();
    const double elapsed = double(animation.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuAtStart;
    const double measured = elapsed - double(measuredFrom) / 1e9;
    std::printf("platform:          %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("floor:             example %d, %d s, speed 1/%d, zoom %g\n", example, seconds, slowdown, zoom);
    std::printf("frames:            %d in %.2f s, %d expected at 50 Hz\n", ticks, elapsed, int(elapsed * 50.0 + 0.5));
    std::printf("CPU:               %.2f%% of one core (%.3f s in %.1f s%s)\n", cpu / measured * 100.0, cpu, measured,
                hidden ? ", hidden" : "");
    return 0;
}
