// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spacetime_raster.h"

#include "example_table.h"

#include <algorithm>
#include <cmath>

namespace quivrel {

namespace {
using Point = ContactShapes::Point;

// Turns a grid of values and its contact runs into a finished picture. makeSpaceTimeMarks does the
// work that does not depend on the size of the plot: the scale, one colour for each grid point,
// the runs and the ends. renderSpaceTime then paints in layers for one size: the smoothed colour
// map, the contact outlines, the contact shapes and, if asked, the characteristics. contactShapes
// and characteristicLine only return geometry in plot coordinates, which Canvas turns into pixels.
// Colours stay 0xRRGGBB until the last loop of renderSpaceTime, and marks must belong to the data
// passed with them, since both share one row and column layout.
int red(std::uint32_t c) { return int(c >> 16 & 0xff); }
int green(std::uint32_t c) { return int(c >> 8 & 0xff); }
int blue(std::uint32_t c) { return int(c & 0xff); }
std::uint32_t rgb(int r, int g, int b) { return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b); }

std::uint32_t blend(std::uint32_t a, std::uint32_t b, double share)
{
    // Rounded to the nearest: the numbers are never negative.
    auto mix = [share](int x, int y) { return int(x + (y - x) * share + 0.5); };
    return rgb(mix(red(a), red(b)), mix(green(a), green(b)), mix(blue(a), blue(b)));
}

// The pixels of a plot, 0xRRGGBB, with the few ways the contact set and the lines mark them.
struct Canvas {
    // Borrowed, not owned: row after row, width * height entries. The drawing methods clip to
    // width and height, so shapes may reach past the plot.
    std::vector<std::uint32_t> &pixels;
    int width;
    int height;

    // Every pixel whose centre lies inside the convex polygon (any winding).
    void fillConvex(const Point *points, int count, std::uint32_t colour)
    {
        double top = points[0].y;
        double bottom = points[0].y;
        for (int k = 1; k < count; ++k) {
            top = std::min(top, points[k].y);
            bottom = std::max(bottom, points[k].y);
        }
        // Takes the rows whose centre lies in [top, bottom). With top 2.5 and bottom 4.5 these are
        // rows 2 and 3: the centre 2.5 counts, the centre 4.5 does not.
        const int firstRow = std::max(0, int(std::ceil(top - 0.5)));
        const int endRow = std::min(height, int(std::ceil(bottom - 0.5)));
        for (int y = firstRow; y < endRow; ++y) {
            const double cy = y + 0.5;
            // Because cy lies in [top, bottom), the closed outline crosses this row, so both
            // limits become finite before they are cast to int below.
            double left = INFINITY;
            double right = -INFINITY;
            for (int k = 0; k < count; ++k) {
                const Point a = points[k];
                const Point b = points[(k + 1) % count];
                // Half open at the upper end of each edge, so a vertex exactly on cy is treated
                // the same way for both its edges. A horizontal edge never passes, which keeps the
                // division below from dividing by zero.
                if ((a.y <= cy && cy < b.y) || (b.y <= cy && cy < a.y)) {
                    const double x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            // The same half-open rule as for the rows: two shapes that share a vertical edge do
            // not both claim a pixel centred on it.
            const int from = std::max(0, int(std::ceil(left - 0.5)));
            const int to = std::min(width, int(std::ceil(right - 0.5)));
            for (int x = from; x < to; ++x)
                pixels[std::size_t(y) * width + x] = colour;
        }
    }

    // Every pixel whose centre lies within `radius` of the segment: a line with round ends.
    void strokeRound(Point a, Point b, double radius, std::uint32_t colour)
    {
        // The box around the segment, widened by the radius and clipped to the plot, only limits
        // the search; the distance test below decides on each pixel.
        const int left = std::max(0, int(std::floor(std::min(a.x, b.x) - radius)));
        const int right = std::min(width, int(std::ceil(std::max(a.x, b.x) + radius)) + 1);
        const int top = std::max(0, int(std::floor(std::min(a.y, b.y) - radius)));
        const int bottom = std::min(height, int(std::ceil(std::max(a.y, b.y) + radius)) + 1);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const double px = x + 0.5 - a.x;
                const double py = y + 0.5 - a.y;
                // The nearest point of the segment as a fraction of its length. The clamp is what
                // makes the ends round, and a segment of length zero becomes a disc around a.
                const double along = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
                const double ex = px - along * dx;
                const double ey = py - along * dy;
                if (ex * ex + ey * ey <= radius * radius)
                    pixels[std::size_t(y) * width + x] = colour;
            }
        }
    }

    // A thin line, smoothed: the two pixels across it at each step share its coverage.
    void smoothLine(Point a, Point b, std::uint32_t colour, int alpha)
    {
        // Steep lines are walked along y instead of x, with the coordinates swapped here and
        // swapped back for each pixel. The slope so stays within -1 to 1 and the line has no gaps.
        const bool steep = std::fabs(b.y - a.y) > std::fabs(b.x - a.x);
        if (steep) {
            std::swap(a.x, a.y);
            std::swap(b.x, b.y);
        }
        if (a.x > b.x)
            std::swap(a, b);
        const double slope = b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0.0;
        const int from = std::max(0, int(std::floor(a.x)));
        const int to = std::min(steep ? height : width, int(std::ceil(b.x)));
        const double strength = alpha / 255.0;
        for (int major = from; major < to; ++major) {
            // The line's position across the walk, taken at the pixel's centre and shifted by half
            // a pixel so that whole numbers mean pixel centres. A value of 3.25 gives pixel 3 a
            // cover of 0.75 and pixel 4 one of 0.25.
            const double minor = a.y + (major + 0.5 - a.x) * slope - 0.5;
            const int below = int(std::floor(minor));
            const double share = minor - below;
            const int across[2] = {below, below + 1};
            const double cover[2] = {1.0 - share, share};
            for (int k = 0; k < 2; ++k) {
                const int x = steep ? across[k] : major;
                const int y = steep ? major : across[k];
                // The walk itself is clipped already, but the line may leave the plot sideways, or
                // only one of the two pixels may lie inside.
                if (x < 0 || y < 0 || x >= width || y >= height)
                    continue;
                std::uint32_t &pixel = pixels[std::size_t(y) * width + x];
                pixel = blend(pixel, colour, strength * cover[k]);
            }
        }
    }
};

// The runs of each row, as index ranges into runs (sorted by row, then by column).
std::vector<std::pair<std::size_t, std::size_t>> runsByRow(const std::vector<ContactRun> &runs, int rows)
{
    // A row without runs keeps {0, 0}, an empty range. The grouping relies on the sort order: if a
    // row's runs were scattered, the later group would replace the earlier one. Each run's row
    // must be below rows.
    std::vector<std::pair<std::size_t, std::size_t>> byRow(std::size_t(rows), {0, 0});
    for (std::size_t k = 0; k < runs.size();) {
        std::size_t end = k;
        while (end < runs.size() && runs[end].row == runs[k].row)
            ++end;
        byRow[std::size_t(runs[k].row)] = {k, end};
        k = end;
    }
    return byRow;
}
} // namespace

std::uint32_t divergingRgb(double value)
{
    const double v = std::clamp(value, -1.0, 1.0);
    return v < 0 ? blend(middleColour, negativeColour, -v) : blend(middleColour, positiveColour, v);
}

SpaceTimeMarks makeSpaceTimeMarks(const SpaceTimeData &data)
{
    SpaceTimeMarks marks;
    double largest = 0.0;
    for (double U : data.U)
        largest = std::max(largest, std::fabs(U));
    // Data that is empty or zero throughout gets scale 1, which avoids dividing by zero and gives
    // each point the middle colour.
    marks.scale = largest > 0.0 ? largest : 1.0;
    marks.colours.resize(data.U.size());
    for (std::size_t k = 0; k < data.U.size(); ++k)
        marks.colours[k] = divergingRgb(data.U[k] / marks.scale);
    marks.runs = contactRuns(data);
    marks.ends = contactEnds(data);
    return marks;
}

ContactShapes contactShapes(const std::vector<ContactRun> &runs, int columns, int rows, double width, double height)
{
    ContactShapes shapes;
    const auto byRow = runsByRow(runs, rows);
    // Column c reaches from columnLeft(c) to columnLeft(c + 1), so the right edge of a run is the
    // left edge of the column after its last one.
    auto columnLeft = [&](int column) { return column * width / columns; };
    auto yOfRow = [&](int row) { return (row + 0.5) * height / rows; };
    auto centre = [&](const ContactRun &run) { return (columnLeft(run.first) + columnLeft(run.last + 1)) / 2.0; };
    // Decided by the drawn width, not the number of columns: at 1.5 pixels a column one column is
    // single and two, 3 pixels wide, are not. The same run can therefore change its shape with the
    // plot's size.
    auto single = [&](const ContactRun &run) { return columnLeft(run.last + 1) - columnLeft(run.first) < 2.0; };
    // The run of the next row that continues `run`: the one in the same place in the row where
    // both rows have as many runs, else the nearest within a tenth of the string.
    auto following = [&](std::size_t k) -> const ContactRun * {
        const ContactRun &run = runs[k];
        if (run.row + 1 >= rows)
            return nullptr;
        const auto [first, end] = byRow[std::size_t(run.row)];
        const auto [nextFirst, nextEnd] = byRow[std::size_t(run.row + 1)];
        if (nextFirst == nextEnd)
            return nullptr;
        // Equal counts pair the runs by position, with no limit on the distance, so a contact
        // point that moves far in one row is still followed.
        if (end - first == nextEnd - nextFirst)
            return &runs[nextFirst + (k - first)];
        const ContactRun *nearest = nullptr;
        for (std::size_t n = nextFirst; n < nextEnd; ++n) {
            if (!nearest || std::fabs(centre(runs[n]) - centre(run)) < std::fabs(centre(*nearest) - centre(run)))
                nearest = &runs[n];
        }
        return std::fabs(centre(*nearest) - centre(run)) <= width / 10.0 ? nearest : nullptr;
    };
    // Set for both partners of a join, so that a run reached only from the row above does not also
    // become a block.
    std::vector<bool> joined(runs.size(), false);
    auto join = [&](std::size_t k, const ContactRun &next) {
        joined[k] = true;
        // The index comes from the address, so next must be a reference into runs itself and not
        // to a copy.
        joined[std::size_t(&next - runs.data())] = true;
        const ContactRun &run = runs[k];
        const double y0 = yOfRow(run.row);
        const double y1 = yOfRow(next.row);
        // Two narrow runs become a line between their centres, as a quadrilateral this thin could
        // miss the pixel centres. Otherwise the corners go round the shape: top left, top right,
        // bottom right, bottom left, the order the outline needs.
        if (single(run) && single(next))
            shapes.segments.push_back({Point{centre(run), y0}, Point{centre(next), y1}});
        else
            shapes.quads.push_back({Point{columnLeft(run.first), y0}, Point{columnLeft(run.last + 1), y0},
                                    Point{columnLeft(next.last + 1), y1}, Point{columnLeft(next.first), y1}});
    };
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // Runs that overlap the next row's are joined to each of them (a region that splits or
        // merges); failing that, the one that continues it.
        bool overlapped = false;
        if (runs[k].row + 1 < rows) {
            const auto [nextFirst, nextEnd] = byRow[std::size_t(runs[k].row + 1)];
            for (std::size_t n = nextFirst; n < nextEnd; ++n) {
                // Both ends are inclusive: columns 3 to 5 and 5 to 8 overlap in column 5. Pairs of
                // narrow runs are left to following(), which picks one partner at most.
                if (runs[n].first <= runs[k].last && runs[k].first <= runs[n].last && !(single(runs[k]) && single(runs[n]))) {
                    join(k, runs[n]);
                    overlapped = true;
                }
            }
        }
        if (overlapped)
            continue;
        if (const ContactRun *next = following(k))
            join(k, *next);
    }
    // A run with no partner gets a block at least 3 pixels wide and 2 high, centred on the run, so
    // that it stays visible in a small plot.
    const double rowHeight = std::max(2.0, height / rows);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (joined[k])
            continue;
        const ContactRun &run = runs[k];
        const double blockWidth = std::max(3.0, columnLeft(run.last + 1) - columnLeft(run.first));
        const double x = centre(run) - blockWidth / 2.0;
        const double y = yOfRow(run.row) - rowHeight / 2.0;
        shapes.blocks.push_back({Point{x, y}, Point{x + blockWidth, y + rowHeight}});
    }
    return shapes;
}

std::array<Point, 2> characteristicLine(const SpaceTimePoint &end, double direction, const SpaceTimeData &data,
                                        double width, double height)
{
    const ExampleDescription &example = *data.example;
    // X = -0.5 and 0.5 fall on the centres of the first and last columns, not on the plot's edges.
    // With 101 columns on 505 pixels they land at 2.5 and 502.5.
    auto x = [&](double X) { return ((X + 0.5) * (data.columns - 1) + 0.5) * width / data.columns; };
    // Turns a time into a frame count, then into rows of frameStep frames each; the half puts it
    // on the row's centre, as yOfRow does for the runs.
    auto y = [&](double T) {
        return ((T * example.timeDivisor - example.timeOffset) / data.frameStep + 0.5) * height / data.rows;
    };
    // X - direction t = const: t runs with X for direction 1, against it for -1.
    const double atLeft = end.T + direction * (-0.5 - end.X);
    const double atRight = end.T + direction * (0.5 - end.X);
    // The end points may lie above or below the plot; smoothLine leaves out what falls outside.
    return {Point{x(-0.5), y(atLeft)}, Point{x(0.5), y(atRight)}};
}

SpaceTimeSpan spaceTimeSpan(const SpaceTimeData &data)
{
    // The first match wins, so capped rows are reported as Capped even for an example with three
    // periods.
    if (data.frameStep > 1)
        return SpaceTimeSpan::Capped;
    if (data.example->loopPeriods == 3)
        return SpaceTimeSpan::ThreePeriods;
    if (!returnFrames(*data.example))
        return SpaceTimeSpan::Unreturning;
    return SpaceTimeSpan::OnePeriod;
}

void renderSpaceTime(const SpaceTimeData &data, const SpaceTimeMarks &marks, bool characteristics, int width,
                     int height, bool rgba, std::vector<std::uint32_t> &pixels)
{
    pixels.assign(std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)), middleColour);
    // Returns before the divisions by rows and columns below and before anything reads the
    // colours; the buffer already has its size.
    if (width <= 0 || height <= 0 || data.rows == 0 || data.columns == 0)
        return;
    // The colour map, smoothed between grid points: each pixel's centre falls between four of
    // them. The columns' shares are the same on every line, so they are worked out once.
    struct Share {
        // The two neighbouring grid points a pixel lies between, and the weight of the second one.
        int first;
        int second;
        double weight;
    };
    auto sharesOf = [](int points, int pixelsAcross) {
        std::vector<Share> shares(static_cast<std::size_t>(pixelsAcross));
        for (int p = 0; p < pixelsAcross; ++p) {
            // Pixel centre to grid position, where whole numbers are grid points. With 4 points on
            // 8 pixels, pixel 3 is at 1.25: points 1 and 2, weight 0.25. Pixel 0 would be at -0.25
            // and is clamped to 0.
            const double at = std::clamp((p + 0.5) * points / pixelsAcross - 0.5, 0.0, points - 1.0);
            // At the far edge both indices are the last point and the weight is 0, so nothing is
            // read past the end.
            const int first = std::min(int(at), points - 1);
            shares[std::size_t(p)] = {first, std::min(first + 1, points - 1), at - first};
        }
        return shares;
    };
    const std::vector<Share> across = sharesOf(data.columns, width);
    const std::vector<Share> down = sharesOf(data.rows, height);
    
    
    for (int y = 0; y < height; ++y) {
        const Share &row = down[std::size_t(y)];
        const std::uint32_t *top = &marks.colours[std::size_t(row.first) * data.columns];
        const std::uint32_t *bottom = &marks.colours[std::size_t(row.second) * data.columns];
        std::uint32_t *line = &pixels[std::size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            const Share &column = across[std::size_t(x)];
            // Blends finished colours rather than values of U: first along the upper and the lower
            // grid row, then between the two.
            const std::uint32_t above = blend(top[column.first], top[column.second], column.weight);
            const std::uint32_t beneath = blend(bottom[column.first], bottom[column.second], column.weight);
            line[x] = blend(above, beneath, row.weight);
        }
    }

    // The contact set: a light outline first, the shapes over it, so that between two rows of one
    // region the outline is covered and around the region half of it stays. Not smoothed, so that
    // the rows of a region join without seams.
    Canvas canvas{pixels, width, height};
    const ContactShapes shapes = contactShapes(marks.runs, data.columns, data.rows, width, height);
    // Expands the two stored corners to four in order round the block, as both the outline and the
    // fill walk from corner to corner.
    auto blockCorners = [](const std::array<Point, 2> &block) {
        return std::array<Point, 4>{block[0], Point{block[1].x, block[0].y}, block[1], Point{block[0].x, block[1].y}};
    };
    // Radius 2 here and 1 for the dark line later leave a light rim one pixel wide.
    for (const auto &segment : shapes.segments)
        canvas.strokeRound(segment[0], segment[1], 2.0, contactOutlineRgb);
    auto outline = [&](const std::array<Point, 4> &corners) {
        for (int k = 0; k < 4; ++k)
            canvas.strokeRound(corners[std::size_t(k)], corners[std::size_t((k + 1) % 4)], 1.5, contactOutlineRgb);
    };
    for (const auto &quad : shapes.quads)
        outline(quad);
    for (const auto &block : shapes.blocks)
        outline(blockCorners(block));
    for (const auto &segment : shapes.segments)
        canvas.strokeRound(segment[0], segment[1], 1.0, contactRgb);
    for (const auto &quad : shapes.quads)
        canvas.fillConvex(quad.data(), 4, contactRgb);
    for (const auto &block : shapes.blocks)
        canvas.fillConvex(blockCorners(block).data(), 4, contactRgb);

    // Drawn after the contact set, so the lines lie over it and blend with its colour as well as
    // with the map's.
    if (characteristics) {
        for (const SpaceTimePoint &end : marks.ends) {
            for (double direction : {1.0, -1.0}) {
                const auto line = characteristicLine(end, direction, data, width, height);
                canvas.smoothLine(line[0], line[1], characteristicRgb, characteristicAlpha);
            }
        }
    }

    // Has to come last, since blend reads red from the high byte. For rgba, 0x2166ac becomes
    // 0xffac6621, which a little-endian machine stores as 21 66 ac ff.
    for (std::uint32_t &pixel : pixels)
        pixel = rgba ? 0xff000000u | std::uint32_t(blue(pixel)) << 16 | std::uint32_t(green(pixel)) << 8
                           | std::uint32_t(red(pixel))
                     : 0xff000000u | pixel;
}

} // namespace quivrel
