// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram_data.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quivrel {

// The plot of the space-time diagram as pixels, without any text: U over X (across) and time
// (down) in a diverging colour map, the contact set over it and, when asked, the characteristics.
// The desktop window, its PNG and the browser page all draw the plot with this code; the axes,
// the titles and the colour bar's labels are each face's own.

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t negativeColour = 0x2166ac; // U = -scale
inline constexpr std::uint32_t middleColour = 0xf7f7f7;   // U = 0
inline constexpr std::uint32_t positiveColour = 0xb2182b; // U = +scale
// A dark indigo: under simulated deuteranopia, protanopia and tritanopia it stays more than 28
// CIEDE2000 from every colour of the map, where no light colour reaches 20.
inline constexpr std::uint32_t contactRgb = 0x110033;
inline constexpr std::uint32_t contactOutlineRgb = 0xffffff;
inline constexpr std::uint32_t characteristicRgb = 0x969696;
inline constexpr int characteristicAlpha = 170;

// Blue for negative, white for zero, red for positive; value from -1 to 1 (clamped).
std::uint32_t divergingRgb(double value);

// What the plot shows, computed once from the data.
struct SpaceTimeMarks {
    double scale = 1.0;                // |U| drawn in the strongest colour
    std::vector<std::uint32_t> colours; // one a grid point, row after row
    std::vector<ContactRun> runs;
    std::vector<SpaceTimePoint> ends;  // where the characteristics pass
};
SpaceTimeMarks makeSpaceTimeMarks(const SpaceTimeData &data);

// The contact set as shapes in the plot's own coordinates (0, 0 at its top left corner, width x
// height): each run joined to the run of the next row that continues it, as a filled quadrilateral
// between the two rows or, where both are a single column (a point of contact moving along the
// obstacle, often far in one frame), as a 2-pixel segment; a run that continues none is a block.
struct ContactShapes {
    struct Point {
        double x;
        double y;
    };
    std::vector<std::array<Point, 4>> quads;
    std::vector<std::array<Point, 2>> segments;
    std::vector<std::array<Point, 2>> blocks; // top left, bottom right
};
ContactShapes contactShapes(const std::vector<ContactRun> &runs, int columns, int rows, double width, double height);

// A characteristic as a segment across the plot, in its coordinates: X - direction t = const
// through `end`, from X = -0.5 to 0.5.
std::array<ContactShapes::Point, 2> characteristicLine(const SpaceTimePoint &end, double direction,
                                                       const SpaceTimeData &data, double width, double height);

// What the rows span, which the diagram's title says: one period, three of example 4, a period
// of rows capped at spaceTimeRowCap, or the span that stands for a period where the motion does
// not return in time.
enum class SpaceTimeSpan { OnePeriod, ThreePeriods, Capped, Unreturning };
SpaceTimeSpan spaceTimeSpan(const SpaceTimeData &data);

// The plot of width x height pixels into `pixels` (resized; 0xAARRGGBB with alpha 255, or bytes
// red, green, blue, alpha in memory when `rgba`).
void renderSpaceTime(const SpaceTimeData &data, const SpaceTimeMarks &marks, bool characteristics, int width,
                     int height, bool rgba, std::vector<std::uint32_t> &pixels);

} // namespace quivrel
