// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The animation as a user gets it: the real main window and its real 20 ms timer, one example
// running for a while. Prints the frames delivered against those expected, the longest gap between
// two ticks, the CPU time the process used per second of animation (from a second in, once the
// set-up and the first paints are over), the time from start to the first painted main window,
// and the peak resident memory.
//
//   bench_cadence [example 1-4] [seconds] [slowdown 1, 2, 4 or 10] [zoom 1, 1.5, 2, 2.5 or 3]
//                 [diagrams | hidden | movie=FORMAT:SCALE]
//   (the platform is chosen as the program chooses it, QT_QPA_PLATFORM first; a zoom needs a
//   screen it fits on; "diagrams" opens the Diagrams window, as Ctrl+D does, a second into the
//   animation, and it follows every frame; "hidden" unmaps the main window a second into the
//   animation, and the CPU is measured from then on, while nobody sees it; "movie=webp:4" exports
//   the example's period as a movie of that format (gif, webp or png) and scale from the window a
//   second into the animation, as Export movie… does, and the gaps are measured while it is under
//   way)
#include "always_yes.h"
#include "windows/diagrams_link.h"
#include "diagrams/diagrams_window.h"
#include "windows/main_window.h"
#include "windows/movie_progress.h"
#include "movies/movie_export.h"
#include "drawing/object_names.h"
#include "cli/program_start.h"
#include "windows/surface_menu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

using namespace quivrel;

namespace {
// Notes when the window has been painted for the first time.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    qint64 at = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at < 0)
            at = m_clock.nsecsElapsed();
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// How long ago the process was started, from the kernel's record (10 ms resolution).
double secondsSinceProcessStart()
{
    std::FILE *stat = std::fopen("/proc/self/stat", "r");
    if (!stat)
        return -1;
    char buffer[1024] = {};
    const size_t size = std::fread(buffer, 1, sizeof buffer - 1, stat);
    std::fclose(stat);
    buffer[size] = 0;
    // Field 22, counted after the closing parenthesis of the command name.
    const char *field = std::strrchr(buffer, ')');
    for (int k = 2; field && k < 22; ++k)
        field = std::strchr(field + 1, ' ');
    if (!field)
        return -1;
    const double startedAt = std::strtod(field + 1, nullptr) / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - startedAt;
}

struct CpuTime {
    double user = 0;
    double system = 0;
};

CpuTime cpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6,
            double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6};
}
} // namespace

int main(int argc, char *argv[])
{
    const double processAge = secondsSinceProcessStart(); // loading the libraries, before main()
    QElapsedTimer sinceStart;
    sinceStart.start();
    const int example = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 4) : 1;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int slowdown = argc > 3 ? std::atoi(argv[3]) : 1;
    const MainWindow::Speed speeds[] = {MainWindow::Speed::Full, MainWindow::Speed::Half, MainWindow::Speed::Quarter,
                                        MainWindow::Speed::Tenth};
    const int slowdowns[] = {1, 2, 4, 10};
    const auto chosen = std::find(std::begin(slowdowns), std::end(slowdowns), slowdown);
    const double zoom = argc > 4 ? std::atof(argv[4]) : 1.0;
    const bool diagrams = argc > 5 && std::strcmp(argv[5], "diagrams") == 0;
    const bool hidden = argc > 5 && std::strcmp(argv[5], "hidden") == 0;
    const bool movie = argc > 5 && std::strncmp(argv[5], "movie=", 6) == 0;
    const QString movieFormatName = movie ? QString::fromLatin1(argv[5] + 6).section(QLatin1Char(':'), 0, 0) : QString();
    const double movieScale = movie ? QString::fromLatin1(argv[5] + 6).section(QLatin1Char(':'), 1).toDouble() : 0;
    const std::optional<MovieFormat> movieFormat = movieFormatNamed(movieFormatName);
    if (argc > 5 && !diagrams && !hidden && !(movie && movieFormat && movieScale >= 1 && movieScale <= 4)) {
        std::fprintf(stderr,
                     "bench_cadence: the fifth argument is \"diagrams\", \"hidden\", \"movie=FORMAT:SCALE\" or nothing\n");
        return 2;
    }
    if (chosen == std::end(slowdowns)) {
        std::fprintf(stderr, "bench_cadence: the slowdown is 1, 2, 4 or 10\n");
        return 2;
    }

    choosePlatform(); // as the program does: X where DISPLAY is set, and no EGL on Wayland
    QApplication application(argc, argv);
    AlwaysYes boxes;
    MainWindow window(boxes);
    window.setSpeed(speeds[chosen - std::begin(slowdowns)]);
    window.setZoom(zoom);
    if (window.zoom() != zoom) {
        std::fprintf(stderr, "bench_cadence: a zoom of %g does not fit this screen\n", zoom);
        return 2;
    }
    FirstPaint firstPaint(sinceStart);
    window.installEventFilter(&firstPaint);
    window.show();

    QTimer *timer = window.findChild<QTimer *>(names::animationTimers[example - 1]);
    qint64 previousTick = -1, longestGap = 0;
    int ticks = 0;
    QElapsedTimer animation;
    MovieProgress *exporting = nullptr;
    qint64 movieGap = 0; // the longest gap while the movie is under way
    int movieTicks = 0;
    qint64 movieStartedAt = -1;
    qint64 movieEndedAt = -1;
    int movieFrames = 0;
    QObject::connect(timer, &QTimer::timeout, [&] {
        const qint64 now = animation.nsecsElapsed();
        if (previousTick >= 0)
            longestGap = std::max(longestGap, now - previousTick);
        // From the tick before the export began (its start counts) to its end.
        if (exporting && previousTick >= 0 && now >= movieStartedAt) {
            movieGap = std::max(movieGap, now - previousTick);
            ++movieTicks;
        }
        previousTick = now;
        ++ticks;
    });
    const QTemporaryDir movieFolder;

    CpuTime cpuAtStart;
    int followed = 0; // frames the Diagrams window's line was moved to, once its picture was shown
    int whileShown = 0;
    qint64 openedAt = -1;
    qint64 shownAt = -1;
    // The CPU is measured from a second in, once the set-up and the window's first paints are over:
    // what the motion costs while it runs, as the floor measures it.
    qint64 measuredFrom = 0;
    QTimer::singleShot(0, [&] {
        window.setUpExample(example - 1);
        if (movie) {
            QTimer::singleShot(1000, [&] {
                MovieChoice choice;
                choice.frames = periodMovie(example - 1, subframesPerFrame, movieScale);
                choice.format = *movieFormat;
                choice.path = movieFolder.filePath(QStringLiteral("movie"));
                movieFrames = choice.frames.count;
                exporting = new MovieProgress(window, boxes);
                QObject::connect(exporting, &MovieProgress::finished, [&] {
                    movieEndedAt = animation.nsecsElapsed();
                    exporting->deleteLater();
                    exporting = nullptr;
                });
                movieStartedAt = animation.nsecsElapsed();
                exporting->start(choice);
            });
        }
        if (diagrams) {
            QTimer::singleShot(1000, [&] {
                openedAt = animation.nsecsElapsed();
                window.contextMenu().diagrams().open();
                QObject::connect(&window, &MainWindow::frameShown, [&] {
                    const int period = exampleTable()[std::size_t(example - 1)].periodFrames;
                    const DiagramsWindow *shown = window.contextMenu().diagrams().window();
                    if (!shown || !shown->isVisible() || shown->exampleIndex() < 0 || !shown->spaceTimeReady())
                        return;
                    if (shownAt < 0)
                        shownAt = animation.nsecsElapsed();
                    followed += shown->currentRow() == window.frameCounter() % period;
                    ++whileShown;
                });
            });
        }
        if (hidden) {
            QTimer::singleShot(1000, [&] {
                window.hide();
                measuredFrom = animation.nsecsElapsed();
                cpuAtStart = cpuTime();
            });
        }
        animation.start();
        cpuAtStart = cpuTime();
        if (!hidden && seconds > 1) {
            QTimer::singleShot(1000, [&] {
                measuredFrom = animation.nsecsElapsed();
                cpuAtStart = cpuTime();
            });
        }
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &application, [] { QCoreApplication::exit(0); });
    });
    application.exec();

    const double elapsed = double(animation.nsecsElapsed()) / 1e9;
    const double measured = elapsed - double(measuredFrom) / 1e9;
    const CpuTime cpuAtEnd = cpuTime();
    const double user = cpuAtEnd.user - cpuAtStart.user;
    const double system = cpuAtEnd.system - cpuAtStart.system;
    const double cpu = user + system;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("platform:          %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("example:           %d, %d s, speed 1/%d, zoom %g%s\n", example, seconds, slowdown, zoom,
                diagrams ? ", the Diagrams window open" : hidden ? ", the window hidden after 1 s" : "");
    std::printf("frames:            %d in %.2f s, %d expected at 50 Hz\n", ticks, elapsed, int(elapsed * 50.0 + 0.5));
    if (diagrams && shownAt < 0)
        std::printf("diagrams:          not shown within the run\n");
    else if (diagrams)
        std::printf("diagrams:          opened at %.2f s, its picture shown %.0f ms later; its line followed %d of "
                    "the %d frames since\n",
                    double(openedAt) / 1e9, double(shownAt - openedAt) / 1e6, followed, whileShown);
    if (movie) {
        const qint64 end = movieEndedAt >= 0 ? movieEndedAt : animation.nsecsElapsed();
        const double span = double(end - movieStartedAt) / 1e9;
        std::printf("movie:             %d frames of %s at x%g, %s after %.2f s; meanwhile %d ticks (%.1f a "
                    "second), longest gap %.1f ms\n",
                    movieFrames, qPrintable(movieFormatName), movieScale,
                    movieEndedAt >= 0 ? "written" : "still under way", span, movieTicks, movieTicks / span,
                    double(movieGap) / 1e6);
    }
    std::printf("longest gap:       %.1f ms\n", double(longestGap) / 1e6);
    std::printf("CPU:               %.2f%% of one core (%.3f s user, %.3f s system in %.1f s%s)\n",
                cpu / measured * 100.0, user, system, measured, hidden ? ", hidden" : "");
    std::printf("first paint:       %.1f ms after main() began, %.0f ms after the process started\n",
                double(firstPaint.at) / 1e6, (processAge + double(firstPaint.at) / 1e9) * 1e3);
    std::printf("peak memory:       %.1f MB resident\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
