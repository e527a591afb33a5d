// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_core.h"

namespace quivrel {

namespace {
// The drawing surface's colours, 0xRRGGBB.
constexpr std::uint32_t obstacleColour = 0xff0000; // red
constexpr std::uint32_t initialColour = 0x000080;  // dark blue
constexpr std::uint32_t backColour = 0xffffff;
constexpr std::uint32_t motionColour = 0x000000;   // no effect under the invert pen

constexpr std::uint32_t canvasColour(std::uint32_t rgb)
{
    return (rgb & 0x00ff00) | (rgb >> 16 & 0xff) | (rgb & 0xff) << 16;
}

} // namespace

std::uint32_t *PageCore::prepare(int newWidth, int newHeight, int penWidth)
{
    width = newWidth;
    height = newHeight;
    pixels.assign(std::size_t(width) * std::size_t(height), 0);
    rasteriser.setTarget(pixels.data(), width, height, width);
    rasteriser.setScale(width / userWidth, height / userHeight, penWidth);
    points.reserve(pointCount + 1);
    redraw();
    return pixels.data();
}

void PageCore::clear()
{
    current = -1;
    redraw();
}

void PageCore::drawSetUp(int index)
{
    const ExampleDescription &example = exampleTable()[std::size_t(index)];
    current = index;
    frameNumber = example.sampleFrame;
    computeFrame(example, example.parameter, frameTime(example, frameNumber), shape);
    redraw();
}

void PageCore::start()
{
    frameNumber = -1;
}

void PageCore::advance(int count)
{
    touched = {};
    if (current < 0 || count <= 0)
        return;
    const ExampleDescription &example = exampleTable()[current];
    for (int k = 0; k < count; ++k)
        frameNumber = nextFrameNumber(example, frameNumber);
    drawShape(shape, canvasColour(motionColour)); // the frame shown goes...
    computeFrame(example, example.parameter, frameTime(example, frameNumber), shape);
    drawShape(shape, canvasColour(motionColour)); // ...and the new one comes
}

void PageCore::redraw()
{
    touched = rasteriser.fillRect({0, 0, width, height}, canvasColour(backColour));
    if (current < 0)
        return;
    const ExampleDescription &example = exampleTable()[current];
    rasteriser.setPen(Rasteriser::Mode::Copy, Rasteriser::Style::Solid);
    const std::vector<UserPoint> obstacle = example.obstacle(example.parameter);
    drawPolyline(obstacle.data(), int(obstacle.size()), canvasColour(obstacleColour));

    ShapeY initial;
    computeInitialPosition(example, example.parameter, initial);
    rasteriser.setPen(Rasteriser::Mode::Copy, Rasteriser::Style::Dotted);
    drawShape(initial, canvasColour(initialColour));

    rasteriser.setPen(Rasteriser::Mode::Invert, Rasteriser::Style::Solid);
    drawShape(shape, canvasColour(motionColour));
}

// The polyline from (0, baseline) through the 101 points of a shape, in the current pen.
void PageCore::drawShape(const ShapeY &shapeY, std::uint32_t colour)
{
    points.clear();
    points.push_back(rasteriser.toDevice(0.0, exampleTable()[current].baseline));
    for (int i = 0; i < pointCount; ++i)
        points.push_back(rasteriser.toDevice(screenX(i), shapeY[i]));
    touched.unite(rasteriser.drawPolyline(points.data(), int(points.size()), colour));
}

void PageCore::drawPolyline(const UserPoint *vertices, int count, std::uint32_t colour)
{
    std::vector<DevicePoint> devicePoints;
    devicePoints.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k)
        devicePoints.push_back(rasteriser.toDevice(vertices[k].x, vertices[k].y));
    touched.unite(rasteriser.drawPolyline(devicePoints.data(), count, colour));
}

} // namespace quivrel
