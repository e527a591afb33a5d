// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/diagram_compute.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrentMap>

#include <algorithm>

namespace quivrel {

namespace {
constexpr int spaceTimeBlockRows = 8;
constexpr int energyBlockRows = 4;

// The energy and the pictures made beside the animation: the pool leaves one core to the rest of
// the program.
class BackgroundPool : public QThreadPool {
public:
    BackgroundPool() { setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); }
};
Q_GLOBAL_STATIC(BackgroundPool, sharedBackgroundPool)

std::vector<int> blockStarts(int rows, int blockRows)
{
    std::vector<int> starts((rows + blockRows - 1) / blockRows);
    for (std::size_t b = 0; b < starts.size(); ++b)
        starts[b] = int(b) * blockRows;
    return starts;
}
} // namespace

QThreadPool *backgroundPool()
{
    return sharedBackgroundPool();
}

SpaceTimeData computeSpaceTime(const ExampleDescription &example, int columns, QThreadPool *pool)
{
    SpaceTimeData data = makeSpaceTimeGrid(example, columns);
    std::vector<int> blocks = blockStarts(data.rows, spaceTimeBlockRows);
    // The calling thread only waits: it must not be a thread of `pool`, which may have only one.
    QtConcurrent::blockingMap(pool ? pool : QThreadPool::globalInstance(), blocks, [&data](int first) {
        fillSpaceTimeRows(data, first, std::min(first + spaceTimeBlockRows, data.rows));
    });
    return data;
}

std::unique_ptr<EnergyJob> startEnergy(const ExampleDescription &example)
{
    auto job = std::make_unique<EnergyJob>();
    job->series = makeEnergySeries(example);
    const int rows = int(job->series.T.size());
    job->blocks = blockStarts(rows, energyBlockRows);
    EnergySeries *series = &job->series;
    job->future = QtConcurrent::map(backgroundPool(), job->blocks, [&example, series, rows](int first) {
        fillEnergyRows(example, *series, first, std::min(first + energyBlockRows, rows));
    });
    return job;
}

EnergySeries computeEnergy(const ExampleDescription &example)
{
    std::unique_ptr<EnergyJob> job = startEnergy(example);
    job->future.waitForFinished();
    summariseEnergy(job->series, example);
    return std::move(job->series);
}

} // namespace quivrel
