// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Movie export throughput: frames a second through each encoder, at the surface's size and twice
// it, for frames that differ by a moving string (a small changed rectangle), with the size of the
// movie made. The frames are drawn beforehand: only encoding and writing are timed.
#include "movie_encoder.h"
#include "synthetic_movie.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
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

const Frames &framesAt(int scale)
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
    const Frames &frames = framesAt(scale);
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
} // namespace

BENCHMARK_CAPTURE(BM_Movie, gif, MovieFormat::Gif)->Arg(1)->Arg(2)->ArgName("scale")->UseRealTime();
BENCHMARK_CAPTURE(BM_Movie, webp, MovieFormat::WebP)->Arg(1)->Arg(2)->ArgName("scale")->UseRealTime();
BENCHMARK_CAPTURE(BM_Movie, png, MovieFormat::PngSeries)->Arg(1)->Arg(2)->ArgName("scale")->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
