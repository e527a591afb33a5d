// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Movie export throughput, frames a second, at the surface's size and twice it, with the size of
// the movie made:
// - BM_Movie: each encoder alone, on synthetic frames that differ by a moving string (a small
//   changed rectangle), drawn beforehand: only encoding and writing are timed;
// - BM_Frames: the program's own frames drawn in sequence on the one offscreen surface, as a movie
//   draws them, and not encoded;
// - BM_Export: the whole export of example 3's period (40 frames, the README's movie), drawing,
//   encoding and writing, as `quivrel export --example 3 --period` makes it.
#include "example_table.h"
#include "pictures/frame_picture.h"
#include "movies/movie_encoder.h"
#include "movies/movie_export.h"
#include "synthetic_movie.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

using namespace quivrel;

namespace {
constexpr int framesPerMovie = 100;

struct Frames {
    std::vector<QImage> images;
    std::vector<QRect> changed;
};

const Frames &framesAtScale(int scale)
{
    static std::map<int, Frames> made;
    Frames &frames = made[scale];
    if (frames.images.empty()) {
        const QSize size(600 * scale, 300 * scale);
        for (int index = 0; index < framesPerMovie; ++index) {
            frames.images.push_back(syntheticMovieFrame(size, index));
            frames.changed.push_back(index == 0 ? frames.images[0].rect()
                                                : changedBetween(frames.images[std::size_t(index) - 1],
                                                                 frames.images.back()));
        }
    }
    return frames;
}

qint64 bytesAt(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return QFileInfo(path).size();
    qint64 bytes = 0;
    for (QDirIterator files(path, QDir::Files); files.hasNext();)
        bytes += QFileInfo(files.next()).size();
    return bytes;
}

void BM_Movie(benchmark::State &state, MovieFormat format)
{
    const int scale = int(state.range(0));
    const Frames &frames = framesAtScale(scale);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("movie"));
    const auto encoder = makeMovieEncoder(format);
    QString error;
    for (auto _ : state) {
        bool ok = encoder->begin({.path = path, .size = frames.images[0].size(), .force = true}, &error);
        for (int index = 0; ok && index < framesPerMovie; ++index)
            ok = encoder->addFrame(frames.images[std::size_t(index)], frames.changed[std::size_t(index)], &error);
        if (!ok || !encoder->finish(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * framesPerMovie); // items per second: frames per second
    const qint64 bytes = bytesAt(path);
    state.counters["movie_bytes"] = double(bytes);
    state.counters["bytes_per_frame"] = double(bytes) / framesPerMovie;
}

void BM_Frames(benchmark::State &state)
{
    const MovieFrames movie = periodMovie(0, subframesPerFrame, double(state.range(0)));
    FrameSequence sequence(movie.example, movie.scale);
    QRect changed;
    qint64 changedPixels = 0;
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sequence.frameAt(movie.subframeAt(index), &changed));
        changedPixels += qint64(changed.width()) * changed.height();
        index = (index + 1) % movie.count;
    }
    state.SetItemsProcessed(state.iterations());
    const QSize size = sequence.size();
    const double pixels = double(size.width()) * size.height();
    state.counters["changed_share"] = double(changedPixels) / double(state.iterations()) / pixels;
}

void BM_Export(benchmark::State &state, MovieFormat format)
{
    const MovieFrames movie = periodMovie(2, subframesPerFrame, double(state.range(0)));
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("movie"));
    QString error;
    for (auto _ : state) {
        MovieExport exporter;
        bool ok = exporter.begin(movie, format, path, true, &error);
        while (ok && !exporter.allFramesDone())
            ok = exporter.addFrames(std::chrono::milliseconds(100), &error);
        if (!ok || !exporter.finish(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * movie.count);
    const qint64 bytes = bytesAt(path);
    state.counters["movie_bytes"] = double(bytes);
    state.counters["bytes_per_frame"] = double(bytes) / movie.count;
}
} // namespace

BENCHMARK_CAPTURE(BM_Movie, gif, MovieFormat::Gif)->Arg(1)->Arg(2)->ArgName("scale")->UseRealTime();
BENCHMARK_CAPTURE(BM_Movie, webp, MovieFormat::WebP)->Arg(1)->Arg(2)->ArgName("scale")->UseRealTime();
BENCHMARK_CAPTURE(BM_Movie, png, MovieFormat::PngSeries)->Arg(1)->Arg(2)->ArgName("scale")->UseRealTime();
BENCHMARK(BM_Frames)->Arg(1)->Arg(2)->ArgName("scale")->UseRealTime();
BENCHMARK_CAPTURE(BM_Export, gif, MovieFormat::Gif)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("scale")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, webp, MovieFormat::WebP)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("scale")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, png, MovieFormat::PngSeries)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("scale")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the frames' labels are widgets
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
