// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_table.h"
#include "rasteriser.h"

#include <cstdint>
#include <vector>

namespace quivrel {

// What the page draws, as the main window draws it: the set-up of an example (obstacle, dotted
// initial position, sample frame) and then one frame after another under the invert pen, through
// the rasteriser, into pixels that the page hands to its canvas as they are.
//
// The canvas takes bytes red, green, blue, alpha; a 32-bit pixel 0xAABBGGRR lies in memory in that
// order on every WebAssembly machine. The rasteriser writes 0xAARRGGBB, so every colour goes to it
// with red and blue swapped; the invert pen flips all three channels alike and needs no swap.
class PageCore {
public:
    // A picture of width x height pixels for the 600 x 300 user units, with a pen of `penWidth`
    // pixels, showing what the last one showed.
    std::uint32_t *prepare(int width, int height, int penWidth);
    // The picture white, before a set-up.
    void clear();

    // The set-up's drawing of example `index` (0..3), after its explanation: obstacle, initial
    // position, and its sample frame, which becomes the frame shown.
    void drawSetUp(int index);
    // The motion begins: the next frame is frame 0.
    void start();
    // Takes the frame shown away and draws the one `count` frames later.
    void advance(int count);

    int example() const { return current; }
    std::int16_t frame() const { return frameNumber; }
    // The pixels the last call changed.
    DeviceRect changed() const { return touched; }

private:
    void redraw();
    void drawShape(const ShapeY &shapeY, std::uint32_t colour);
    void drawPolyline(const UserPoint *points, int count, std::uint32_t colour);

    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    Rasteriser rasteriser;
    DeviceRect touched;

    int current = -1;       // the example whose set-up is on the picture, or -1
    std::int16_t frameNumber = 0;
    ShapeY shape{};         // the frame on the picture
    std::vector<DevicePoint> points; // sized once: a frame and any obstacle fit in it
};

} // namespace quivrel
