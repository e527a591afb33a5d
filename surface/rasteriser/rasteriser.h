// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace quivrel {

// A pixel position in the target buffer.
struct DevicePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(DevicePoint, DevicePoint) = default;
};

// A rectangle of pixels, right and bottom excluded; empty when left >= right or top >= bottom.
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return left >= right || top >= bottom; }
    void unite(const DeviceRect &other);
    DeviceRect intersected(const DeviceRect &other) const;
    friend bool operator==(const DeviceRect &, const DeviceRect &) = default;
};

// Draws the program's pictures into a buffer of 32-bit pixels (0xAARRGGBB), at any scale: lines
// of whole pixels without smoothing, so that a line drawn twice with the invert pen leaves the
// picture exactly as it was.
//
// A polyline's segments are drawn by Bresenham's walk without their end pixel, so two segments
// meeting at a vertex do not both cover it. A pen wider than one pixel paints at each step a run
// of `penWidth` pixels across the segment's main direction; the pixels of one polyline form one
// set, so where the runs of two segments overlap at a joint the invert pen still changes each
// pixel once. The dotted pen is on for one pen width and off for two, a pattern that runs on from
// one segment of a polyline to the next.
class Rasteriser {
public:
    enum class Mode { Copy, Invert };
    enum class Style { Solid, Dotted };

    // The buffer drawn into; `stride` is the distance between lines, in pixels. No drawing
    // happens until a target is set. Set it again whenever the buffer's pixels move.
    void setTarget(std::uint32_t *pixels, int width, int height, std::ptrdiff_t stride);
    // How many pixels one user unit spans across and down, and the pen's width in pixels.
    void setScale(double unitsX, double unitsY, int penWidth);
    void setPen(Mode mode, Style style);

    Mode mode() const { return m_mode; }
    Style style() const { return m_style; }

    // The pixel of a point in user units. A point far outside the picture (or not a number) is
    // brought within a few picture sizes, so no segment's walk can take long.
    DevicePoint toDevice(double x, double y) const;

    // Draws the polyline through `count` points with the current pen and returns the pixels it
    // may have changed. `colour` is the copy pen's colour (0xRRGGBB); the invert pen ignores it.
    DeviceRect drawPolyline(const DevicePoint *points, int count, std::uint32_t colour);
    // Fills a rectangle with one colour (0xRRGGBB), whatever the pen.
    DeviceRect fillRect(DeviceRect area, std::uint32_t colour);

private:
    void walkSegment(DevicePoint from, DevicePoint to);
    void plotRun(int x, int y, bool alongX);
    void plot(int x, int y);

    std::uint32_t *m_pixels = nullptr;
    int m_bufferWidth = 0;
    int m_bufferHeight = 0;
    std::ptrdiff_t m_stride = 0;
    double m_unitsX = 1.0;
    double m_unitsY = 1.0;
    int m_penWidth = 1;
    Mode m_mode = Mode::Copy;
    Style m_style = Style::Solid;

    // State of the polyline being drawn.
    std::uint32_t m_ink = 0;
    int m_dotPhase = 0;
    bool m_clipped = false;
    // For a wide invert pen: the polyline that last reached each pixel, so that none is inverted
    // twice by one polyline. Sized once per target, by calloc: a large picture's marks come zeroed
    // from the system, their pages touched only where the string passes, so that setting up a
    // large picture does not clear as many bytes again as it has.
    struct FreeStamps {
        void operator()(std::uint32_t *stamps) const { std::free(stamps); }
    };
    std::unique_ptr<std::uint32_t[], FreeStamps> m_stamps;
    std::size_t m_stampCount = 0; // the pixels of the target the marks are for
    std::uint32_t m_stroke = 0;
    bool m_stamping = false;
};

} // namespace quivrel
