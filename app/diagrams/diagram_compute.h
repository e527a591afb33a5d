// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram_data.h"

#include <QFuture>

class QThreadPool;

#include <memory>

namespace quivrel {

// The diagrams' numbers on every core: the rows of a period are shared out in blocks.

// One period's space-time data, waiting until it is done: on `pool`, or Qt's global pool; never
// called from a thread of that pool.
SpaceTimeData computeSpaceTime(const ExampleDescription &example, int columns = diagramColumns,
                               QThreadPool *pool = nullptr);
// The pool of what is computed beside the animation: it leaves one core to the rest of the program.
QThreadPool *backgroundPool();
// One period's energy, waiting until it is done.
EnergySeries computeEnergy(const ExampleDescription &example);

// The energy of one period computed in the background, on a pool that leaves a core free. The
// series is summarised once the future has finished without being cancelled.
struct EnergyJob {
    EnergySeries series;
    std::vector<int> blocks;
    QFuture<void> future;
};
std::unique_ptr<EnergyJob> startEnergy(const ExampleDescription &example);

} // namespace quivrel
