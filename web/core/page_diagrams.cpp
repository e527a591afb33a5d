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
SpaceTimeData spaceTime;
SpaceTimeMarks marks;
std::vector<int> runs; // row, first, last of each run
std::vector<std::uint32_t> pixels;
EnergySeries energy;
const ExampleDescription *energyExample = nullptr;
double energyFigures[4]{};
ProbeSeries probe;

const ExampleDescription &at(int index)
{
    return exampleTable()[std::size_t(index)];
}
} // namespace

extern "C" {

// How many periods the shortest loop of whole frames of example `index` spans.
EXPORTED int quivrel_loop_periods(int index) { return at(index).loopPeriods; }

// The space-time grid of example `index`: the number of its rows, filled by quivrel_spacetime_rows
// a block at a time (so that the page can show its progress), then quivrel_spacetime_finish.
EXPORTED int quivrel_spacetime_begin(int index)
{
    spaceTime = makeSpaceTimeGrid(at(index));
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
EXPORTED int quivrel_energy_begin(int index)
{
    energyExample = &at(index);
    energy = makeEnergySeries(*energyExample);
    return int(energy.E.size());
}
EXPORTED void quivrel_energy_rows(int first, int end) { fillEnergyRows(*energyExample, energy, first, end); }
EXPORTED const double *quivrel_energy_finish()
{
    summariseEnergy(energy, *energyExample);
    energyFigures[0] = energy.initial;
    energyFigures[1] = energy.smallest;
    energyFigures[2] = energy.largest;
    energyFigures[3] = energy.error;
    return energyFigures;
}
EXPORTED const double *quivrel_energy_t() { return energy.T.data(); }
EXPORTED const double *quivrel_energy_e() { return energy.E.data(); }
EXPORTED const double *quivrel_energy_errors() { return energy.errors.data(); }

// The chart recorder of the point X0 of example `index`: the number of its samples.
EXPORTED int quivrel_probe(int index, double X0)
{
    probe = probeSeries(at(index), X0, probeSamplesPerFrame(at(index)));
    return int(probe.U.size());
}
EXPORTED const float *quivrel_probe_t() { return probe.T.data(); }
EXPORTED const double *quivrel_probe_u() { return probe.U.data(); }
EXPORTED double quivrel_probe_obstacle() { return probe.obstacle; }
EXPORTED int quivrel_probe_samples_per_frame() { return probe.samplesPerFrame; }

} // extern "C"
