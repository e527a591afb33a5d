#include "rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quivrel {

namespace {
constexpr std::uint32_t opaque = 0xff000000;
constexpr std::uint32_t rgbMask = 0x00ffffff;
} // namespace

void DeviceRect::unite(const DeviceRect &other)
{
    if (other.isEmpty())
        return;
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
    return common.isEmpty() ? DeviceRect{} : common;
}

void Rasteriser::setTarget(std::uint32_t *targetPixels, int targetWidth, int targetHeight, std::ptrdiff_t targetStride)
{
    pixels = targetPixels;
    bufferWidth = targetWidth;
    bufferHeight = targetHeight;
    stride = targetStride;
    // The same picture again (its pixels moved, say): the marks of earlier polylines still serve.
    if (stamps.size() != std::size_t(targetWidth) * std::size_t(targetHeight)) {
        stamps.clear();
        stroke = 0;
    }
}

void Rasteriser::setScale(double newUnitsX, double newUnitsY, int newPenWidth)
{
    unitsX = newUnitsX;
    unitsY = newUnitsY;
    width = std::max(1, newPenWidth);
}

void Rasteriser::setPen(Mode mode, Style style)
{
    penMode = mode;
    penStyle = style;
}

DevicePoint Rasteriser::toDevice(double x, double y) const
{
    auto clamped = [](double value, double limit) { return value >= -limit ? std::min(value, limit) : -limit; };
    const double limit = 4.0 * std::max({bufferWidth, bufferHeight, 1});
    return {int(std::lround(clamped(x * unitsX, limit))), int(std::lround(clamped(y * unitsY, limit)))};
}

DeviceRect Rasteriser::drawPolyline(const DevicePoint *points, int count, std::uint32_t colour)
{
    if (!pixels || count < 2)
        return {};
    ink = opaque | colour;
    dotPhase = 0;
    stamping = penMode == Mode::Invert && width > 1;
    if (stamping) {
        if (stamps.empty())
            stamps.assign(std::size_t(bufferWidth) * std::size_t(bufferHeight), 0);
        if (++stroke == 0) { // after 2^32 polylines, start the marks afresh
            std::fill(stamps.begin(), stamps.end(), 0);
            stroke = 1;
        }
    }

    const int before = width / 2;
    DeviceRect box;
    for (int k = 1; k < count; ++k) {
        const DevicePoint from = points[k - 1];
        const DevicePoint to = points[k];
        if (from == to)
            continue;
        const DeviceRect segment{std::min(from.x, to.x) - before, std::min(from.y, to.y) - before,
                                 std::max(from.x, to.x) - before + width, std::max(from.y, to.y) - before + width};
        box.unite(segment);
        // Nearly every segment lies wholly inside the picture: those skip the clipping.
        clipped = segment.left < 0 || segment.top < 0 || segment.right > bufferWidth || segment.bottom > bufferHeight;
        walkSegment(from, to);
    }
    return box.intersected({0, 0, bufferWidth, bufferHeight});
}

DeviceRect Rasteriser::fillRect(DeviceRect area, std::uint32_t colour)
{
    const DeviceRect inside = area.intersected({0, 0, bufferWidth, bufferHeight});
    if (!pixels || inside.isEmpty())
        return {};
    for (int y = inside.top; y < inside.bottom; ++y)
        std::fill(pixels + y * stride + inside.left, pixels + y * stride + inside.right, opaque | colour);
    return inside;
}

void Rasteriser::walkSegment(DevicePoint from, DevicePoint to)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    const bool alongX = dx >= -dy;
    const bool dotted = penStyle == Style::Dotted;

    int x = from.x;
    int y = from.y;
    int error = dx + dy;
    while (x != to.x || y != to.y) {
        bool on = true;
        if (dotted) {
            on = dotPhase < width;
            if (++dotPhase == 3 * width)
                dotPhase = 0;
        }
        if (on)
            plotRun(x, y, alongX);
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
    if (width == 1) {
        plot(x, y);
        return;
    }
    const int first = -(width / 2);
    for (int k = first; k < first + width; ++k) {
        if (alongX)
            plot(x, y + k);
        else
            plot(x + k, y);
    }
}

inline void Rasteriser::plot(int x, int y)
{
    if (clipped && (x < 0 || y < 0 || x >= bufferWidth || y >= bufferHeight))
        return;
    const std::ptrdiff_t index = y * stride + x;
    if (stamping) {
        std::uint32_t &stamp = stamps[std::size_t(y) * std::size_t(bufferWidth) + std::size_t(x)];
        if (stamp == stroke)
            return;
        stamp = stroke;
    }
    std::uint32_t &pixel = pixels[index];
    pixel = penMode == Mode::Invert ? pixel ^ rgbMask : ink;
}

} // namespace quivrel
