// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls: the example table, the laws' frames and the picture. Plain C, so
// the page reaches them by name without any binding layer.
#include "page_core.h"

#include <emscripten/emscripten.h>

using namespace quivrel;

namespace {
PageCore core;
ShapeY probe{}; // frames asked for by number, apart from the picture's
int changedBox[4]{};

const ExampleDescription &at(int index)
{
    return exampleTable()[std::size_t(index)];
}
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int quivrel_example_count() { return exampleCount; }
EMSCRIPTEN_KEEPALIVE int quivrel_example_number(int index) { return at(index).number; }
EMSCRIPTEN_KEEPALIVE const char *quivrel_caption1(int index) { return at(index).caption1; }
EMSCRIPTEN_KEEPALIVE const char *quivrel_caption2(int index) { return at(index).caption2; }
EMSCRIPTEN_KEEPALIVE const char *quivrel_message_intro(int index) { return at(index).messageIntro; }
EMSCRIPTEN_KEEPALIVE const char *quivrel_question(int index) { return at(index).question; }
// The obstacle label shown, by the number of its objectName: 1 "obst1" (point), 2 "obst2" (curve), 3 "obst3" (line).
EMSCRIPTEN_KEEPALIVE int quivrel_obstacle_label(int index) { return int(at(index).obstacleLabel) + 1; }
EMSCRIPTEN_KEEPALIVE int quivrel_sample_frame(int index) { return at(index).sampleFrame; }
EMSCRIPTEN_KEEPALIVE int quivrel_period_frames(int index) { return at(index).periodFrames; }

EMSCRIPTEN_KEEPALIVE int quivrel_next_frame(int index, int frame)
{
    return nextFrameNumber(at(index), std::int16_t(frame));
}

// The 101 screen ordinates of frame `frame`, or of the initial position.
EMSCRIPTEN_KEEPALIVE const double *quivrel_frame_shape(int index, int frame)
{
    computeFrame(at(index), at(index).parameter, frameTime(at(index), std::int16_t(frame)), probe);
    return probe.data();
}
EMSCRIPTEN_KEEPALIVE const double *quivrel_initial_shape(int index)
{
    computeInitialPosition(at(index), at(index).parameter, probe);
    return probe.data();
}

// The picture: RGBA bytes, width x height, one line after another, showing what the last showed.
EMSCRIPTEN_KEEPALIVE std::uint32_t *quivrel_prepare(int width, int height, int penWidth)
{
    return core.prepare(width, height, penWidth);
}
EMSCRIPTEN_KEEPALIVE void quivrel_draw_set_up(int index) { core.drawSetUp(index); }
EMSCRIPTEN_KEEPALIVE void quivrel_start() { core.start(); }
EMSCRIPTEN_KEEPALIVE void quivrel_advance(int count) { core.advance(count); }
EMSCRIPTEN_KEEPALIVE void quivrel_clear() { core.clear(); }
EMSCRIPTEN_KEEPALIVE int quivrel_frame() { return core.frame(); }

// Left, top, right and bottom of the pixels the last drawing call changed; empty when right <= left.
EMSCRIPTEN_KEEPALIVE const int *quivrel_changed()
{
    const DeviceRect box = core.changed();
    changedBox[0] = box.left;
    changedBox[1] = box.top;
    changedBox[2] = box.right;
    changedBox[3] = box.bottom;
    return changedBox;
}

} // extern "C"
