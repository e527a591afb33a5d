// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_description.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quivrel {

inline constexpr int exampleCount = 4;

// The four examples, in the order of their buttons.
const std::array<ExampleDescription, exampleCount> &exampleTable();

// The time that stands for a period where the motion does not return within longestReturnTime.
inline constexpr int unreturningSpan = 4;

// The example with its obstacle at `parameter`, a value its range holds, or at its own if none;
// its periodFrames is then the return time's, or unreturningSpan's where there is none.
ExampleDescription exampleWithObstacle(int index, std::optional<double> parameter);

// The values an obstacle control stops at for example `index`: every hundredth its range holds,
// and the example's own value among them, in increasing order.
std::vector<double> obstaclePositions(int index);
// The value `steps` positions above (> 0) or below (< 0) `value`, the last one at either end; a
// value between two positions steps to the nearer one that way first.
double steppedObstacle(int index, double value, int steps);

// The longest return time told: frames are 16-bit, and 300 time units stay below 32768 frames.
inline constexpr int longestReturnTime = 300;

// The number of frames after which the motion is its initial one again, at the example's parameter
// in force: the ratio is taken as the fraction of smallest denominator within 1e-9. None when that
// is past longestReturnTime (an almost-periodic motion, as far as anyone watches).
std::optional<int> returnFrames(const ExampleDescription &example);

// U at (X, t) of the same string without any obstacle, from the same initial position at rest:
// half the odd, 2-periodic extension of U(X, 0) moving each way at speed 1 (d'Alembert).
double freeString(const ExampleDescription &example, double X, double T);

// A moment of a motion can also stand between two frames (slow motion). It is counted in
// twentieths of a frame from frame 0, so that every speed offered (1, 1/2, 1/4 or 1/10 of a frame a
// tick) adds a whole number and a slowed motion meets every whole frame exactly.
using Subframe = std::int32_t;
inline constexpr int subframesPerFrame = 20;

// The frame, whole or with a fraction, that `subframe` stands at.
constexpr double framesAt(Subframe subframe) { return double(subframe) / subframesPerFrame; }

// T of a frame, or of a frame and a fraction: T = (frame + timeOffset) / timeDivisor, in single
// precision.
float frameTime(const ExampleDescription &example, double frame);

// The frame number shown at `subframe`: the whole frame at or before it.
std::int16_t frameAt(Subframe subframe);

// `subframe` moved on by `step`. Past frame 32767 it steps back by whole periods, as the frame
// counter does (a step of one frame from 32767 gives nextFrameNumber(32767)).
Subframe advanceTime(const ExampleDescription &example, Subframe subframe, Subframe step);

// The number of the frame after `frame`. A 16-bit counter cannot pass 32767: there it steps back
// by whole periods, so the frame drawn is the shape that frame 32768 would have had.
std::int16_t nextFrameNumber(const ExampleDescription &example, std::int16_t frame);

// Fills shapeY with the screen ordinates of the string at time T, or of its initial position.
void computeFrame(const ExampleDescription &example, double parameter, float T, ShapeY &shapeY);
void computeInitialPosition(const ExampleDescription &example, double parameter, ShapeY &shapeY);

} // namespace quivrel
