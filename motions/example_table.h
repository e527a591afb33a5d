#pragma once

#include "example_description.h"

#include <array>
#include <cstdint>

namespace quivrel {

inline constexpr int exampleCount = 4;

// The four examples, in the order of their buttons.
const std::array<ExampleDescription, exampleCount> &exampleTable();

// T of frame n for this example, in single precision.
float frameTime(const ExampleDescription &example, std::int16_t frame);

// The number of the frame after `frame`. A 16-bit counter cannot pass 32767: there it steps back
// by whole periods, so the frame drawn is the shape that frame 32768 would have had.
std::int16_t nextFrameNumber(const ExampleDescription &example, std::int16_t frame);

// Fills shapeY with the screen ordinates of the string at time T, or of its initial position.
void computeFrame(const ExampleDescription &example, double parameter, float T, ShapeY &shapeY);
void computeInitialPosition(const ExampleDescription &example, double parameter, ShapeY &shapeY);

} // namespace quivrel
