// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include "example_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quivrel {

// Draws an example's set-up into a caller's pixel buffer and then replaces one frame of the string
// by the next. A picture has to be given by prepare() before anything is drawn, and a set-up has
// to be on it before frames can be shown. m_shape holds the string as drawn, while m_subframe is
// the time reached; the two part when time moves on without drawing. A frame is taken away by
// inverting m_shape again or, with the free string on, by copying back the kept image of the
// set-up.
Scene::Scene(PixelOrder order)
    : m_order(order)
{
}

std::uint32_t Scene::ink(std::uint32_t rgb) const
{
    if (m_order == PixelOrder::Argb)
        return rgb;
    // Red and blue change places and green stays: 0xff0000 becomes 0x0000ff.
    return (rgb & 0x00ff00) | (rgb >> 16 & 0xff) | (rgb & 0xff) << 16;
}

void Scene::prepare(std::uint32_t *pixels, int width, int height, std::ptrdiff_t stride, int penWidth)
{
    m_width = width;
    m_height = height;
    m_pixels = pixels;
    m_stride = stride;
    m_raster.setTarget(pixels, width, height, stride);
    m_raster.setScale(width / userWidth, height / userHeight, penWidth);
    m_changed = m_raster.fillRect({0, 0, width, height}, ink(backColour));
    m_raster.setPen(Mode::Copy, m_raster.style());
    // m_shape still holds the frame shown, so it comes back at the new size without being computed
    // again, and a catch-up still due stays due.
    if (m_setUpDrawn)
        drawSetUp();
}

void Scene::retarget(std::uint32_t *pixels, std::ptrdiff_t stride)
{
    // The kept set-up image has its own memory and row length, so it stays valid when the picture
    // moves.
    m_pixels = pixels;
    m_stride = stride;
    m_raster.setTarget(pixels, m_width, m_height, stride);
}

void Scene::clear()
{
    m_setUpDrawn = false;
    m_changed = m_raster.fillRect({0, 0, m_width, m_height}, ink(backColour));
    m_raster.setPen(Mode::Copy, m_raster.style());
}

void Scene::setUp(int example, double parameter)
{
    const ExampleDescription &own = exampleTable()[std::size_t(example)];
    m_description = exampleWithObstacle(example, parameter == own.parameter ? std::nullopt : std::optional(parameter));
    const ExampleDescription &description = m_description;
    m_example = example;
    m_parameter = parameter;
    m_subframe = Subframe(description.sampleFrame) * subframesPerFrame;
    // Has to come before drawSetUp(), which draws m_shape. The picture is not cleared here:
    // whoever replaces a set-up calls clear() first, as setParameter() does.
    computeShape(frameTime(description, description.sampleFrame));
    m_changed = {};
    m_behind = false;
    drawSetUp();
    m_setUpDrawn = true;
}

void Scene::setParameter(double parameter)
{
    m_changed = {};
    if (!m_setUpDrawn)
        return;
    // setUp() moves the time to the sample frame and drops a catch-up still due, so both are saved
    // across it.
    const Subframe shown = m_subframe;
    const bool behind = m_behind;
    clear();
    setUp(m_example, parameter);
    m_subframe = shown;
    // Before the first tick of a motion (at -1 frame) the set-up's frame stays, as it does then.
    if (shown >= 0 && (behind || shown != Subframe(m_description.sampleFrame) * subframesPerFrame))
        showSubframe(shown);
    m_changed = {0, 0, m_width, m_height};
}

void Scene::drawSetUp()
{
    const ExampleDescription &example = m_description;
    setPen(Mode::Copy, Style::Solid);
    const std::vector<UserPoint> obstacle = example.obstacle(m_parameter);
    m_changed.unite(drawPolyline(obstacle.data(), int(obstacle.size()), obstacleColour));

    setInitialPen();
    ShapeY initial;
    computeInitialPosition(example, m_parameter, initial);
    m_changed.unite(drawShape(initial, example.baseline, initialColour));

    if (m_freeString) {
        // Taken before either string is drawn: a curve caught in this image would come back at
        // each restore.
        keepSetUpImage();
        setPen(Mode::Copy, Style::Solid);
        m_freeDrawn = drawShape(m_freeShape, example.baseline, freeColour);
    }

    // Has to be the last pen set, because showSubframe() draws with the pen in force while the
    // free string is off.
    setMotionPen();
    const DeviceRect string = drawShape(m_shape, example.baseline, motionColour);
    m_changed.unite(string);
    if (m_freeString) {
        m_freeDrawn.unite(string);
        m_changed.unite(m_freeDrawn);
    }
}

void Scene::setFreeString(bool on)
{
    m_changed = {};
    if (on == m_freeString)
        return;
    m_freeString = on;
    if (!m_setUpDrawn)
        return;
    // The frame shown again, at its own time: a hidden window's catch-up still draws the time reached.
    computeShape(m_shapeTime);
    redraw();
}

// The whole picture drawn again: the set-up with the frame in m_shape.
void Scene::redraw()
{
    m_raster.fillRect({0, 0, m_width, m_height}, ink(backColour));
    drawSetUp();
    m_changed = {0, 0, m_width, m_height};
}

void Scene::computeShape(float T)
{
    m_shapeTime = T;
    computeFrame(m_description, m_parameter, T, m_shape);
    if (!m_freeString)
        return;
    const std::array<float, pointCount> &X = pointAbscissas();
    for (int i = 0; i < pointCount; ++i)
        m_freeShape[std::size_t(i)] = screenY(m_description.baseline, quivrel::freeString(m_description, X[i], T));
}

void Scene::keepSetUpImage()
{
    // Sized once per picture size: a set-up or a prepare at the same size allocates nothing.
    m_setUpImage.resize(std::size_t(m_width) * std::size_t(m_height));
    // The image's rows lie without gaps: at width 600 and stride 640, row 2 starts at pixel 1280
    // of the picture and 1200 of the image.
    for (int y = 0; y < m_height; ++y)
        std::copy_n(m_pixels + y * m_stride, m_width, m_setUpImage.begin() + std::ptrdiff_t(y) * m_width);
}

void Scene::restoreSetUpImage(const DeviceRect &area)
{
    const DeviceRect inside = area.intersected({0, 0, m_width, m_height});
    if (inside.isEmpty())
        return;
    for (int y = inside.top; y < inside.bottom; ++y)
        std::copy_n(m_setUpImage.begin() + std::ptrdiff_t(y) * m_width + inside.left, inside.right - inside.left,
                    m_pixels + y * m_stride + inside.left);
}

std::int16_t Scene::frame() const
{
    return frameAt(m_subframe);
}

void Scene::showSubframe(Subframe subframe)
{
    // Without its set-up on the picture there is no frame to take away.
    m_changed = {};
    if (!m_setUpDrawn)
        return;
    const ExampleDescription &example = m_description;
    m_subframe = subframe;
    m_behind = false;
    if (m_freeString) {
        // The set-up again where the last frame lay, then the free string under the string.
        restoreSetUpImage(m_freeDrawn);
        // Still the last frame's area, needed in m_changed before the new curves replace it below.
        m_changed = m_freeDrawn;
        computeShape(frameTime(example, framesAt(subframe)));
        setPen(Mode::Copy, Style::Solid);
        m_freeDrawn = drawShape(m_freeShape, example.baseline, freeColour);
        setMotionPen();
        m_freeDrawn.unite(drawShape(m_shape, example.baseline, motionColour));
        m_changed.unite(m_freeDrawn);
        return;
    }
    // Inverting the same pixels twice restores them, so m_shape must still be the frame drawn:
    // computing the new one first would leave the old curve behind.
    m_changed = drawShape(m_shape, example.baseline, motionColour); // the frame shown goes...
    computeShape(frameTime(example, framesAt(subframe)));
    m_changed.unite(drawShape(m_shape, example.baseline, motionColour)); // ...and the new one comes
}

void Scene::tick(int ticks)
{
    m_changed = {};
    if (!m_setUpDrawn || ticks <= 0)
        return;
    showSubframe(advanceTime(m_description, m_subframe, Subframe(ticks) * m_speed));
}

void Scene::advance(int ticks)
{
    if (!m_setUpDrawn || ticks <= 0)
        return;
    // Only the time moves: m_shape has to stay the frame on the picture, or catchUp() could not
    // take it away.
    m_subframe = advanceTime(m_description, m_subframe, Subframe(ticks) * m_speed);
    m_behind = true;
}

// The invert pen takes the frame drawn away exactly, whatever frames would have come between.
void Scene::catchUp()
{
    m_changed = {};
    if (m_behind)
        showSubframe(m_subframe);
}

bool Scene::stepFrames(int frames)
{
    m_changed = {};
    if (!m_setUpDrawn || frames == 0)
        return false;
    const Subframe below = frame() * Subframe(subframesPerFrame);
    Subframe subframe = 0;
    if (frames > 0) {
        subframe = advanceTime(m_description, below, frames * subframesPerFrame);
    } else {
        // Between two frames, going back counts from the frame above. At subframe 1010 with
        // frame() 50, one step back gives 1020 - 20 = 1000 and one forward 1000 + 20 = 1020; from
        // exactly 1000, one back gives 980.
        const Subframe from = below == m_subframe ? below : below + subframesPerFrame;
        subframe = std::max<Subframe>(0, from + frames * subframesPerFrame);
        if (subframe == m_subframe)
            return false; // at frame 0 already
    }
    showSubframe(subframe);
    return true;
}

void Scene::showFrame(int frame)
{
    // The limit is that of the 16-bit number frame() returns.
    const int last = std::numeric_limits<std::int16_t>::max();
    showSubframe(Subframe(std::clamp(frame, 0, last)) * subframesPerFrame);
}

DeviceRect Scene::drawShape(const ShapeY &shapeY, double baseline, std::uint32_t colour)
{
    // Slot 0 is the baseline's end, so point i goes to slot i + 1. Both slots 0 and 1 lie at
    // abscissa 0, so a raised left end shows a vertical stroke.
    m_shapePoints[0] = m_raster.toDevice(0.0, baseline);
    for (int i = 0; i < pointCount; ++i)
        m_shapePoints[std::size_t(i) + 1] = m_raster.toDevice(screenX(i), shapeY[std::size_t(i)]);
    return m_raster.drawPolyline(m_shapePoints.data(), int(m_shapePoints.size()), ink(colour));
}

DeviceRect Scene::drawPolyline(const UserPoint *points, int count, std::uint32_t colour)
{
    if (count < 2)
        return {};
    m_polylinePoints.clear();
    for (int k = 0; k < count; ++k)
        m_polylinePoints.push_back(m_raster.toDevice(points[k].x, points[k].y));
    return m_raster.drawPolyline(m_polylinePoints.data(), count, ink(colour));
}

ScaleTicks scaleTicks(const ExampleDescription *example, double width, double height, double zoom)
{
    ScaleTicks ticks;
    if (!example)
        return ticks;
    const double pen = std::max(1.0, std::round(zoom));
    ticks.penWidth = pen;
    const double sx = width / userWidth;
    const double sy = height / userHeight;
    const double longTick = 4 * zoom;
    const double shortTick = 2 * zoom;

    const double axis = screenY(example->baseline, 0.0) * sy;
    ticks.xAxis = axis;
    for (int k = -5; k <= 5; ++k) {
        // Keeps the whole pen on the surface: at width 600 with a pen of 1, k = 5 gives x = 600,
        // held at 599. The width must not be less than the pen, as std::clamp needs its bounds in
        // order.
        const double x = std::clamp(std::round(screenX(50 + 10 * k) * sx), 0.0, width - pen);
        const double tick = k % 5 == 0 ? longTick : shortTick;
        ticks.x[std::size_t(ticks.xCount++)] = {x, axis - tick, x, axis + tick, k % 5 == 0, k};
    }
    const double right = width - pen;
    for (int k = -10; k <= 10; ++k) {
        const double y = std::round(screenY(example->baseline, k * 0.1) * sy);
        // Skipped ticks leave no hole, so a slot does not tell its k; readers use value. At height
        // 300 with the baseline at 120, U = 1 falls at -30 and is left out.
        if (y < 0 || y > height - pen)
            continue;
        // Doubled because these ticks run inwards from the edge, while those of X reach this far
        // on both sides of the axis.
        const double tick = 2 * (k % 5 == 0 ? longTick : shortTick);
        ticks.u[std::size_t(ticks.uCount++)] = {right - tick, y, right, y, k % 5 == 0, k};
    }
    ticks.zeroLine = example->baseline * sy;
    return ticks;
}

} // namespace quivrel
