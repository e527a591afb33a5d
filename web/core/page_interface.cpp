// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls: the example table's numbers, the laws' frames and the scene. Plain C, so
// the page reaches them by name without any binding layer; a native build has them too, for the
// tests to draw through them as the page does.
#include "page_core.h"
#include "page_interface.h"

#include "example_table.h"
#include "page_exports.h"

#include <vector>

using namespace quivrel;

namespace {
PageCore core;
ShapeY probe{}; // frames asked for by number, apart from the picture's
int changedBox[4]{};
std::vector<double> positions; // the obstacle control's stops, asked for by example

const ExampleDescription &at(int index)
{
    return exampleTable()[std::size_t(index)];
}
} // namespace

extern "C" {

EXPORTED int quivrel_example_count() { return exampleCount; }
EXPORTED int quivrel_example_number(int index) { return at(index).number; }
EXPORTED int quivrel_sample_frame(int index) { return at(index).sampleFrame; }
EXPORTED int quivrel_period_frames(int index) { return at(index).periodFrames; }

EXPORTED int quivrel_next_frame(int index, int frame)
{
    return nextFrameNumber(at(index), std::int16_t(frame));
}

// The 101 screen ordinates of frame `frame`, or of the initial position.
EXPORTED const double *quivrel_frame_shape(int index, int frame)
{
    computeFrame(at(index), at(index).parameter, frameTime(at(index), std::int16_t(frame)), probe);
    return probe.data();
}
EXPORTED const double *quivrel_initial_shape(int index)
{
    computeInitialPosition(at(index), at(index).parameter, probe);
    return probe.data();
}

// The picture: RGBA bytes, width x height, one line after another, showing what the last showed.
EXPORTED std::uint32_t *quivrel_prepare(int width, int height, int penWidth)
{
    return core.prepare(width, height, penWidth);
}

// The scene's drawing calls, as the main window makes them (see Scene).
EXPORTED void quivrel_clear() { core.scene().clear(); }
EXPORTED void quivrel_set_up(int index) { core.scene().setUp(index, at(index).parameter); }
EXPORTED void quivrel_start() { core.scene().start(); }
EXPORTED void quivrel_tick(int ticks) { core.scene().tick(ticks); }
// The same ticks with nothing drawn, while another copy of the core shows them; the frame of the
// time reached drawn at the catch-up.
EXPORTED void quivrel_advance(int ticks) { core.scene().advance(ticks); }
EXPORTED void quivrel_catch_up() { core.scene().catchUp(); }
EXPORTED int quivrel_step_frames(int frames) { return core.scene().stepFrames(frames); }
EXPORTED void quivrel_show_frame(int frame) { core.scene().showFrame(frame); }
EXPORTED void quivrel_show_subframe(int subframe) { core.scene().showSubframe(subframe); }
EXPORTED void quivrel_set_speed(int step) { core.scene().setSpeed(step); }
EXPORTED void quivrel_set_free_string(int on) { core.scene().setFreeString(on != 0); }
EXPORTED int quivrel_free_string() { return core.scene().freeString(); }
EXPORTED int quivrel_speed() { return core.scene().speed(); }
EXPORTED int quivrel_subframe() { return core.scene().subframe(); }
EXPORTED int quivrel_frame() { return core.scene().frame(); }

// Left, top, right and bottom of the pixels the last drawing call changed; empty when right <= left.
EXPORTED const int *quivrel_changed()
{
    const DeviceRect box = core.scene().changed();
    changedBox[0] = box.left;
    changedBox[1] = box.top;
    changedBox[2] = box.right;
    changedBox[3] = box.bottom;
    return changedBox;
}

// The obstacle: the example's own value, the values its law holds for (and the control's stops),
// the return time at a value (-1 where it does not return within the longest time told), and the
// value in force on the picture, set as the window's obstacle panel sets it.
EXPORTED double quivrel_own_obstacle(int index) { return at(index).parameter; }
EXPORTED int quivrel_obstacle_holds(int index, double value) { return at(index).parameterRange.holds(value); }
EXPORTED int quivrel_obstacle_positions(int index)
{
    positions = obstaclePositions(index);
    return int(positions.size());
}
EXPORTED const double *quivrel_obstacle_position_values() { return positions.data(); }
EXPORTED double quivrel_stepped_obstacle(int index, double value, int steps) { return steppedObstacle(index, value, steps); }
EXPORTED int quivrel_return_frames(int index, double value)
{
    return returnFrames(exampleWithObstacle(index, value)).value_or(-1);
}
EXPORTED int quivrel_time_divisor(int index) { return at(index).timeDivisor; }
EXPORTED void quivrel_set_obstacle(double value) { core.scene().setParameter(value); }
EXPORTED double quivrel_obstacle() { return core.scene().parameter(); }

} // extern "C"
