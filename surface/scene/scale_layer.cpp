// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scale_layer.h"

#include "sampling.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quivrel {

namespace {
// Draws the scale overlay's lines into a layer of pixels and works out where its labels and the
// readout go, without drawing any text. The layer takes ticks already in surface pixels, so its
// rasteriser works at scale 1. Label placing samples the obstacle and the initial position into
// points, then tries a list of places for each labelled tick, those of U before those of X, so U
// gets the first choice.
struct Point {
    double x, y;
};

bool contains(const OverlayBox &box, const Point &point)
{
    // The edges count here, unlike in OverlayBox::intersects(): a curve point right on the border
    // rules a place out, while two boxes that only share an edge do not clash.
    return point.x >= box.left && point.x <= box.right() && point.y >= box.top && point.y <= box.bottom();
}

// The set-up's curves, sampled along their segments a pixel or so apart.
void addCurve(std::vector<Point> &curves, const std::vector<Point> &points)
{
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Point from = points[k];
        const Point to = points[k + 1];
        // Rounding up keeps neighbouring samples at most one pixel apart: from (0, 0) to (3, 4)
        // the length 5 gives 5 steps and 6 points. The least value 1 keeps t from dividing by zero
        // when both ends coincide.
        const int steps = std::max(1, int(std::ceil(std::hypot(to.x - from.x, to.y - from.y))));
        for (int s = 0; s <= steps; ++s) {
            const double t = double(s) / steps;
            curves.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    if (points.size() == 1)
        curves.push_back(points.front());
}

DevicePoint pixel(double x, double y)
{
    return {int(std::lround(x)), int(std::lround(y))};
}
} // namespace

ScaleLayer::ScaleLayer(Scene::PixelOrder order)
    : m_order(order)
{
    m_raster.setScale(1.0, 1.0, 1);
    m_raster.setPen(Rasteriser::Mode::Copy, Rasteriser::Style::Solid);
}

void ScaleLayer::draw(std::uint32_t *pixels, int width, int height, std::ptrdiff_t stride, const ScaleTicks &ticks)
{
    for (int y = 0; y < height; ++y)
        std::fill(pixels + y * stride, pixels + y * stride + width, 0u);
    if (ticks.xCount == 0 && ticks.uCount == 0)
        return;
    // Rgba has red in the low byte, so red and blue change places; this green has neither and
    // stays 0x006e00 either way.
    const std::uint32_t ink = m_order == Scene::PixelOrder::Argb
        ? colour
        : ((colour & 0xff) << 16) | (colour & 0xff00) | ((colour >> 16) & 0xff);
    m_raster.setTarget(pixels, width, height, stride);
    m_raster.setScale(1.0, 1.0, int(ticks.penWidth));
    // A tick covers both its ends: its walk goes one pixel beyond the last.
    const auto drawTick = [&](const ScaleTick &tick) {
        const DevicePoint from = pixel(tick.x1, tick.y1);
        DevicePoint to = pixel(tick.x2, tick.y2);
        // The longer direction is the one extended: (10, 20) to (10, 28) is walked to (10, 29). A
        // tick of no length goes one pixel right.
        if (std::abs(to.x - from.x) >= std::abs(to.y - from.y))
            to.x += to.x >= from.x ? 1 : -1;
        else
            to.y += to.y >= from.y ? 1 : -1;
        const DevicePoint line[2] = {from, to};
        m_raster.drawPolyline(line, 2, ink);
    };
    m_raster.setPen(Rasteriser::Mode::Copy, Rasteriser::Style::Solid);
    for (int n = 0; n < ticks.xCount; ++n)
        drawTick(ticks.x[std::size_t(n)]);
    for (int n = 0; n < ticks.uCount; ++n)
        drawTick(ticks.u[std::size_t(n)]);
    m_raster.setPen(Rasteriser::Mode::Copy, Rasteriser::Style::Dashed);
    const DevicePoint zero[2] = {pixel(0, ticks.zeroLine), pixel(width, ticks.zeroLine)};
    m_raster.drawPolyline(zero, 2, ink);
}

std::vector<ScaleLabel> placeScaleLabels(const ExampleDescription &example, const ScaleTicks &ticks, double width,
                                         double height, double zoom, const ScaleLabelWidths &widths,
                                         double textHeight, std::vector<OverlayBox> notes)
{
    std::vector<ScaleLabel> labels;
    const double sx = width / userWidth;
    const double sy = height / userHeight;
    const double gap = 2 * zoom;

    std::vector<Point> curves;
    std::vector<Point> obstacle;
    for (const UserPoint &point : example.obstacle(example.parameter))
        obstacle.push_back({point.x * sx, point.y * sy});
    addCurve(curves, obstacle);
    ShapeY initial{};
    computeInitialPosition(example, example.parameter, initial);
    // Starts at the baseline's left end, as Scene::drawShape() does, so that labels also avoid the
    // stroke up to point 0.
    std::vector<Point> initialCurve{{0.0, example.baseline * sy}};
    for (int i = 0; i < pointCount; ++i)
        initialCurve.push_back({screenX(i) * sx, initial[std::size_t(i)] * sy});
    addCurve(curves, initialCurve);

    const auto crossesNote = [&notes](const OverlayBox &box) {
        return std::any_of(notes.begin(), notes.end(), [&box](const OverlayBox &note) { return note.intersects(box); });
    };
    const auto crossesCurve = [&curves](const OverlayBox &box) {
        return std::any_of(curves.begin(), curves.end(), [&box](const Point &point) { return contains(box, point); });
    };
    const auto place = [&](bool ofU, int value, double textWidth, const std::vector<Point> &topLefts) {
        std::optional<OverlayBox> clearOfNotes, onSurface;
        for (const Point &topLeft : topLefts) {
            const OverlayBox box{topLeft.x, topLeft.y, textWidth + 2 * gap, textHeight};
            if (box.left < 0 || box.top < 0 || box.right() > width || box.bottom() > height)
                continue;
            const bool noteFree = !crossesNote(box);
            if (noteFree && !crossesCurve(box)) {
                clearOfNotes = box;
                onSurface.reset();
                break;
            }
            if (noteFree && !clearOfNotes)
                clearOfNotes = box;
            if (!onSurface)
                onSurface = box;
        }
        const std::optional<OverlayBox> chosen = clearOfNotes ? clearOfNotes : onSurface;
        if (!chosen)
            return;
        labels.push_back({*chosen, ofU, value});
        // The label becomes a note itself, so later ones keep off it; the caller's list does not
        // grow, notes being a copy.
        notes.push_back(*chosen);
    };

    for (int n = 0; n < ticks.uCount; ++n) {
        const ScaleTick &tick = ticks.u[std::size_t(n)];
        if (!tick.labelled)
            continue;
        // Labelled values run from -10 to 10 by fives, giving indices 0 to 4: -5 gives -1 + 2 = 1.
        const double textWidth = widths.u[std::size_t(tick.value / 5 + 2)];
        const double boxWidth = textWidth + 2 * gap;
        std::vector<Point> places;
        for (int shift = 1; shift <= 3; ++shift) {
            // Each shift goes one box and one gap further left. With zoom 1, a tick starting at x
            // = 590 and a text 30 wide, the box is 34 wide and left is 554, 518, then 482.
            const double left = tick.x1 - gap - (shift - 1) * (gap + boxWidth) - boxWidth;
            places.push_back({left, tick.y1 - textHeight - zoom});
            places.push_back({left, tick.y1 + zoom});
        }
        place(true, tick.value, textWidth, places);
    }

    // Has to match the half-length scaleTicks() gives a labelled X tick, or labels would run into
    // the ticks or stand too far off.
    const double longTick = 4 * zoom;
    const double axis = ticks.xAxis;
    for (int n = 0; n < ticks.xCount; ++n) {
        const ScaleTick &tick = ticks.x[std::size_t(n)];
        if (!tick.labelled)
            continue;
        const int k = tick.value;
        const double x = tick.x1;
        const double textWidth = widths.x[std::size_t(k / 5 + 1)];
        const double boxWidth = textWidth + 2 * gap;
        const double below = axis + longTick + gap;
        const double above = axis - longTick - gap - textHeight;
        std::vector<double> lefts;
        // Labels of the outer ticks go towards the middle, since those ticks can stand at the
        // surface's very edge. With zoom 1, x = 599 and a box 40 wide, the lefts are 557 and 515.
        if (k < 0)
            lefts = {x + gap, x + 2 * gap + boxWidth};
        else if (k > 0)
            lefts = {x - gap - boxWidth, x - 2 * gap - 2 * boxWidth};
        else
            lefts = {x - boxWidth / 2, x + gap, x - gap - boxWidth};
        std::vector<Point> places;
        for (double top : {below, above, below + textHeight, above - textHeight}) {
            for (double left : lefts)
                places.push_back({left, top});
        }
        place(false, k, textWidth, places);
    }
    return labels;
}

OverlayBox readoutBox(double width, double zoom, int widestText)
{
    // The box grows leftwards while its right edge stays put. At width 600 and zoom 1, a text of
    // 170 keeps the least width 186, with left at 410; one of 190 makes it 194, with left at 406.
    const int wide = std::max(int(186 * zoom), widestText + int(4 * zoom));
    return {double(int(width) - int(4 * zoom) - wide), double(int(2 * zoom)), double(wide), double(int(16 * zoom))};
}

} // namespace quivrel
