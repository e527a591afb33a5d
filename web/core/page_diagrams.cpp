// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagrams the page's worker computes: the desktop's own numbers (diagram_data) and the plot
// of the space-time diagram from the desktop's renderer, handed to JavaScript as arrays in the
// core's memory. Plain C, reached by name, as page_interface.cpp.
#include "page_diagrams.h"

#include "diagram_data.h"
#include "example_table.h"
#include "page_exports.h"
#include "spacetime_raster.h"

using namespace quivrel;

namespace {
// The examples at the obstacle's value in force, which the data point to.
ExampleDescription spaceTimeExample;
ExampleDescription energyExample;
SpaceTimeData spaceTime;
double spaceTimeFacts[4]{};
SpaceTimeMarks marks;
std::vector<int> runs; // row, first, last of each run
std::vector<std::uint32_t> pixels;
EnergySeries energy;
double energyFigures[4]{};
ProbeSeries probe;
} // namespace

extern "C" {

// The space-time grid of example `index` at the obstacle `parameter`: the number of its rows,
// filled by quivrel_spacetime_rows a block at a time (so that the page can show its progress),
// then quivrel_spacetime_finish.
EXPORTED int quivrel_spacetime_begin(int index, double parameter)
{
    spaceTimeExample = exampleWithObstacle(index, parameter);
    spaceTime = makeSpaceTimeGrid(spaceTimeExample);
    marks = {};
    runs.clear();
    return spaceTime.rows;
}
EXPORTED void quivrel_spacetime_rows(int first, int end) { fillSpaceTimeRows(spaceTime, first, end); }
// The colours, the contact set and the ends of contact, once every row is there.
EXPORTED void quivrel_spacetime_finish()
{
    marks = makeSpaceTimeMarks(spaceTime);
    for (const ContactRun &run : marks.runs)
        runs.insert(runs.end(), {run.row, run.first, run.last});
}
EXPORTED const float *quivrel_spacetime_x() { return spaceTime.X.data(); }
EXPORTED const float *quivrel_spacetime_t() { return spaceTime.T.data(); }
EXPORTED const double *quivrel_spacetime_u() { return spaceTime.U.data(); }
EXPORTED double quivrel_spacetime_scale() { return marks.scale; }
// What the rows stand for: the frames of the period in force, the frames from one row to the
// next, what the rows span (SpaceTimeSpan) and whether the motion returns within the time shown.
EXPORTED const double *quivrel_spacetime_facts()
{
    spaceTimeFacts[0] = spaceTimeExample.periodFrames;
    spaceTimeFacts[1] = spaceTime.frameStep;
    spaceTimeFacts[2] = double(spaceTimeSpan(spaceTime));
    spaceTimeFacts[3] = spaceTimeExample.loopPeriods;
    return spaceTimeFacts;
}
EXPORTED int quivrel_spacetime_run_count() { return int(marks.runs.size()); }
EXPORTED const int *quivrel_spacetime_runs() { return runs.data(); }
// The plot of width x height pixels, RGBA bytes, as the desktop's window draws it.
EXPORTED std::uint32_t *quivrel_spacetime_render(int width, int height, int characteristics)
{
    renderSpaceTime(spaceTime, marks, characteristics != 0, width, height, true, pixels);
    return pixels.data();
}

// The energy of example `index` over one period: its number of frames, filled a block at a time,
// then summarised. quivrel_energy_finish gives the initial, smallest and largest energy and the
// largest error; T, E and the errors follow at quivrel_energy_t, _e and _errors.
EXPORTED int quivrel_energy_begin(int index, double parameter)
{
    energyExample = exampleWithObstacle(index, parameter);
    energy = makeEnergySeries(energyExample);
    return int(energy.E.size());
}
EXPORTED void quivrel_energy_rows(int first, int end) { fillEnergyRows(energyExample, energy, first, end); }
EXPORTED const double *quivrel_energy_finish()
{
    summariseEnergy(energy, energyExample);
    energyFigures[0] = energy.initial;
    energyFigures[1] = energy.smallest;
    energyFigures[2] = energy.largest;
    energyFigures[3] = energy.error;
    return energyFigures;
}
EXPORTED const double *quivrel_energy_t() { return energy.T.data(); }
EXPORTED const double *quivrel_energy_e() { return energy.E.data(); }
EXPORTED const double *quivrel_energy_errors() { return energy.errors.data(); }

// The chart recorder of the point X0 of example `index` at the obstacle `parameter`: the number of
// its samples.
EXPORTED int quivrel_probe(int index, double parameter, double X0)
{
    const ExampleDescription example = exampleWithObstacle(index, parameter);
    probe = probeSeries(example, X0, probeSamplesPerFrame(example));
    return int(probe.U.size());
}
EXPORTED const float *quivrel_probe_t() { return probe.T.data(); }
EXPORTED const double *quivrel_probe_u() { return probe.U.data(); }
EXPORTED double quivrel_probe_obstacle() { return probe.obstacle; }
EXPORTED int quivrel_probe_samples_per_frame() { return probe.samplesPerFrame; }

} // extern "C"
