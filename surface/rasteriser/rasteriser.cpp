// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace quivrel {

namespace {
// Colours arrive as 0xRRGGBB; this sets the alpha byte of what the copy pen and fillRect store.
constexpr std::uint32_t opaque = 0xff000000;
// XOR with this flips the colour bytes and leaves alpha alone: 0xff204060 becomes 0xffdfbf9f, and
// a second XOR brings it back.
constexpr std::uint32_t rgbMask = 0x00ffffff;
} // namespace

void DeviceRect::unite(const DeviceRect &other)
{
    if (other.isEmpty())
        return;
    // Without this case a default rectangle would drag the union out to the pixel at (0, 0).
    if (isEmpty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

DeviceRect DeviceRect::intersected(const DeviceRect &other) const
{
    DeviceRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
    // Rectangles that do not overlap give left >= right or top >= bottom; they all come back as
    // the same zero rectangle.
    return common.isEmpty() ? DeviceRect{} : common;
}

void Rasteriser::setTarget(std::uint32_t *targetPixels, int targetWidth, int targetHeight, std::ptrdiff_t targetStride)
{
    m_pixels = targetPixels;
    m_bufferWidth = targetWidth;
    m_bufferHeight = targetHeight;
    m_stride = targetStride;
    // The same picture again (its pixels moved, say): the marks of earlier polylines still serve.
    if (m_stampCount != std::size_t(targetWidth) * std::size_t(targetHeight)) {
        // Only the pixel count is compared, so going from 200 by 100 to 100 by 200 keeps the
        // marks. They hold earlier stroke numbers, which cannot match the next one as long as
        // m_stroke is not reset without them.
        m_stamps.reset();
        m_stampCount = std::size_t(targetWidth) * std::size_t(targetHeight);
        m_stroke = 0;
    }
}

void Rasteriser::setScale(double newUnitsX, double newUnitsY, int newPenWidth)
{
    m_unitsX = newUnitsX;
    m_unitsY = newUnitsY;
    m_penWidth = std::max(1, newPenWidth);
}

void Rasteriser::setPen(Mode mode, Style style)
{
    m_mode = mode;
    m_style = style;
}

DevicePoint Rasteriser::toDevice(double x, double y) const
{
    // Not a number fails the >= test and so becomes -limit; the order of the comparison matters.
    auto clamped = [](double value, double limit) { return value >= -limit ? std::min(value, limit) : -limit; };
    // A 640 by 480 picture limits coordinates to 2560 either way, which also keeps the rounded
    // values within int.
    const double limit = 4.0 * std::max({m_bufferWidth, m_bufferHeight, 1});
    return {int(std::lround(clamped(x * m_unitsX, limit))), int(std::lround(clamped(y * m_unitsY, limit)))};
}

DeviceRect Rasteriser::drawPolyline(const DevicePoint *points, int count, std::uint32_t colour)
{
    if (!m_pixels || count < 2)
        return {};
    m_ink = opaque | colour;
    m_dotPhase = 0;
    m_stamping = m_mode == Mode::Invert && m_penWidth > 1;
    if (m_stamping) {
        if (!m_stamps) {
            // Allocated at the first wide invert polyline, so other pens never pay for it. At
            // least one element is asked for, because calloc may return null for zero and that
            // would read as failure.
            m_stamps.reset(static_cast<std::uint32_t *>(std::calloc(std::max<std::size_t>(m_stampCount, 1), sizeof(std::uint32_t))));
            if (!m_stamps)
                throw std::bad_alloc();
        }
        // Zero is the value of an untouched mark, so no polyline may carry it as its number.
        if (++m_stroke == 0) { // after 2^32 polylines, start the marks afresh
            std::fill_n(m_stamps.get(), m_stampCount, 0);
            m_stroke = 1;
        }
    }

    const int before = m_penWidth / 2;
    DeviceRect box;
    for (int k = 1; k < count; ++k) {
        const DevicePoint from = points[k - 1];
        const DevicePoint to = points[k];
        if (from == to)
            continue;
        // Must match the run in plotRun: a pen of 3 from (10, 5) to (20, 5) gives left 9, top 4,
        // right 22, bottom 7.
        const DeviceRect segment{std::min(from.x, to.x) - before, std::min(from.y, to.y) - before,
                                 std::max(from.x, to.x) - before + m_penWidth,
                                 std::max(from.y, to.y) - before + m_penWidth};
        box.unite(segment);
        // Nearly every segment lies wholly inside the picture: those skip the clipping.
        m_clipped =
            segment.left < 0 || segment.top < 0 || segment.right > m_bufferWidth || segment.bottom > m_bufferHeight;
        walkSegment(from, to);
    }
    return box.intersected({0, 0, m_bufferWidth, m_bufferHeight});
}

DeviceRect Rasteriser::fillRect(DeviceRect area, std::uint32_t colour)
{
    // Clipped once here, since the loop below writes without bounds checks.
    const DeviceRect inside = area.intersected({0, 0, m_bufferWidth, m_bufferHeight});
    if (!m_pixels || inside.isEmpty())
        return {};
    for (int y = inside.top; y < inside.bottom; ++y)
        std::fill(m_pixels + y * m_stride + inside.left, m_pixels + y * m_stride + inside.right, opaque | colour);
    return inside;
}

// Bresenham's walk with one error term for all directions. From (0, 0) to (4, 2) it starts with
// error 2 and plots (0, 0), (1, 1), (2, 1), (3, 2), stopping before the end point.
void Rasteriser::walkSegment(DevicePoint from, DevicePoint to)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    const bool alongX = dx >= -dy;
    const bool dotted = m_style == Style::Dotted;

    int x = from.x;
    int y = from.y;
    int error = dx + dy;
    while (x != to.x || y != to.y) {
        bool on = true;
        if (dotted) {
            // A pen of 2 draws on phases 0 and 1 and skips 2 to 5.
            on = m_dotPhase < m_penWidth;
            if (++m_dotPhase == 3 * m_penWidth)
                m_dotPhase = 0;
        }
        if (on)
            plotRun(x, y, alongX);
        // Taken before either update, so both tests see the same error and one step can move
        // diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// The pen's run of pixels across the main direction at one step of the walk.
inline void Rasteriser::plotRun(int x, int y, bool alongX)
{
    if (m_penWidth == 1) {
        plot(x, y);
        return;
    }
    // An even pen reaches one pixel further to the negative side: width 4 covers -2 to 1.
    const int first = -(m_penWidth / 2);
    for (int k = first; k < first + m_penWidth; ++k) {
        if (alongX)
            plot(x, y + k);
        else
            plot(x + k, y);
    }
}

inline void Rasteriser::plot(int x, int y)
{
    // This has to come before the mark and the pixel are indexed.
    if (m_clipped && (x < 0 || y < 0 || x >= m_bufferWidth || y >= m_bufferHeight))
        return;
    const std::ptrdiff_t index = y * m_stride + x;
    if (m_stamping) {
        // Marks are packed by picture width, not by m_stride, to agree with m_stampCount.
        std::uint32_t &stamp = m_stamps[std::size_t(y) * std::size_t(m_bufferWidth) + std::size_t(x)];
        if (stamp == m_stroke)
            return;
        stamp = m_stroke;
    }
    std::uint32_t &pixel = m_pixels[index];
    pixel = m_mode == Mode::Invert ? pixel ^ rgbMask : m_ink;
}

} // namespace quivrel
