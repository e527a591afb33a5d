// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram_data.h"

#include "constants.h"
#include "example_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quivrel {

namespace {
// A gap larger than this at a grid point cannot close within one column on either side: the
// string's slope stays below 6 and the obstacles' below 1.1.
constexpr double narrowingLimit = 0.02;

// Number of contact columns in a row by which a growing or shrinking contact set must have turned
// before the turn counts: a column more or less at one frame is the grid, not the motion.
constexpr int turnColumns = 3;

bool isPointObstacle(const ExampleDescription &example)
{
    return example.obstacleLabel == ObstacleLabel::Point;
}

// Panels of the energy's quadrature between kinks are at most this wide.
constexpr double panelWidth = 1.0 / 32.0;

// The exact gap is below this at an instant of contact (the laws' formulas round to about 1e-16).
constexpr double contactEnd = 1e-12;
// Closer to a fixed end than this, the gap divided by the distance is rounding: the end's value holds.
constexpr double nearEnd = 1e-4;
// Contact columns at a fixed end that are the grid's rounding, not contact inside the string.
constexpr int endOnlyColumns = 3;

// The obstacle passes through both fixed ends, where the gap is therefore always zero.
bool throughTheEnds(const ExampleDescription &example)
{
    const double left = example.exactObstacle(-0.5, example.parameter).U;
    const double right = example.exactObstacle(0.5, example.parameter).U;
    return std::fabs(left) < 1e-12 && std::fabs(right) < 1e-12;
}

// How far from the fixed end `end` (-0.5 or 0.5) the string lies on the obstacle at time t: the
// first abscissa inward where the gap or the difference of the slopes leaves zero (the slopes'
// difference grows in proportion to the distance from the edge of contact, the gap only with its
// square, so it marks the edge more sharply).
double contactExtent(const ExampleDescription &example, double end, double T)
{
    const double inward = end < 0.0 ? 1.0 : -1.0;
    auto onObstacle = [&](double distance) {
        const double X = end + inward * distance;
        const ExactPoint string = example.exact(X, T, example.parameter);
        const ExactPoint obstacle = example.exactObstacle(X, example.parameter);
        return std::fabs(string.U - obstacle.U) <= contactEnd && std::fabs(string.UX - obstacle.UX) <= 1e-12;
    };
    constexpr double step = 1.0 / 6000.0;
    double inside = 0.0;
    double outside = step;
    while (outside < 0.5 && onObstacle(outside)) {
        inside = outside;
        outside += step;
    }
    while (outside - inside > 1e-14) {
        const double middle = (inside + outside) / 2.0;
        (onObstacle(middle) ? inside : outside) = middle;
    }
    return inside;
}

double gapAt(const ExampleDescription &example, float X, float T)
{
    return example.law(X, T, example.parameter) - example.obstacleHeight(X, example.parameter);
}

// The smallest gap between abscissas a and b (a < b) at time T, by narrowing a bracket around a
// single minimum down to neighbouring single-precision abscissas. Returns the gap, and its X in *where.
double smallestGap(const ExampleDescription &example, float a, float b, float T, float *where)
{
    double best = std::numeric_limits<double>::infinity();
    auto probe = [&](float X) {
        const double gap = gapAt(example, X, T);
        if (gap < best) {
            best = gap;
            *where = X;
        }
        return gap;
    };
    double low = a;
    double high = b;
    for (int step = 0; step < 80 && std::nextafter(float(low), float(high)) < float(high); ++step) {
        const double third = (high - low) / 3.0;
        const float left = float(low + third);
        const float right = float(high - third);
        if (probe(left) <= probe(right))
            high = right;
        else
            low = left;
    }
    probe(float(low));
    probe(float(high));
    return best;
}

void fillRow(SpaceTimeData &data, int row, std::vector<double> &gap)
{
    const ExampleDescription &example = *data.example;
    const int columns = data.columns;
    const float T = data.T[row];
    double *U = data.U.data() + std::size_t(row) * columns;
    std::uint8_t *contact = data.contact.data() + std::size_t(row) * columns;
    for (int j = 0; j < columns; ++j) {
        const float X = data.X[j];
        U[j] = example.law(X, T, example.parameter);
        gap[j] = U[j] - example.obstacleHeight(X, example.parameter);
        contact[j] = 0;
    }
    for (int j = 1; j + 1 < columns; ++j)
        contact[j] = gap[j] <= contactTolerance; // false for NaN: no obstacle there
    if (isPointObstacle(example))
        return;
    // A kink of the string touching the obstacle between two grid points leaves a gap at the grid
    // points that is a local minimum: narrow it down.
    for (int j = 1; j + 1 < columns; ++j) {
        const double g = gap[j];
        if (contact[j] || g >= narrowingLimit || g > gap[j - 1] || g > gap[j + 1])
            continue;
        float where = data.X[j];
        if (smallestGap(example, data.X[j - 1], data.X[j + 1], T, &where) > contactTolerance)
            continue;
        const int nearest = int(std::lround((double(where) + 0.5) * (columns - 1)));
        contact[std::clamp(nearest, 1, columns - 2)] = 1;
    }
}

// Rows at which the count of contact columns turns, between rows first and last of a stretch.
std::vector<int> turningRows(const std::vector<int> &count, int first, int last)
{
    std::vector<int> turns;
    int direction = 0;
    int extreme = first;
    for (int r = first + 1; r <= last; ++r) {
        if (direction == 0) {
            if (std::abs(count[r] - count[first]) >= turnColumns) {
                direction = count[r] > count[first] ? 1 : -1;
                extreme = r;
            }
        } else if ((count[r] - count[extreme]) * direction > 0) {
            extreme = r;
        } else if ((count[extreme] - count[r]) * direction >= turnColumns) {
            turns.push_back(extreme);
            direction = -direction;
            extreme = r;
        }
    }
    return turns;
}
} // namespace

float gridAbscissa(int column, int columns)
{
    return float(double(2 * column - (columns - 1)) / (2.0 * (columns - 1)));
}

int spaceTimeFrameStep(int periodFrames)
{
    int step = (periodFrames + spaceTimeRowCap - 1) / spaceTimeRowCap;
    while (periodFrames % step != 0)
        ++step;
    return step;
}

SpaceTimeData makeSpaceTimeGrid(const ExampleDescription &example, int columns)
{
    SpaceTimeData data;
    data.example = &example;
    data.columns = columns;
    data.frameStep = spaceTimeFrameStep(example.periodFrames);
    data.rows = example.periodFrames / data.frameStep;
    data.X.resize(columns);
    for (int j = 0; j < columns; ++j)
        data.X[j] = gridAbscissa(j, columns);
    data.T.resize(data.rows);
    for (int n = 0; n < data.rows; ++n)
        data.T[n] = frameTime(example, data.frameOfRow(n));
    data.U.resize(std::size_t(data.rows) * columns);
    data.contact.resize(data.U.size());
    return data;
}

void fillSpaceTimeRows(SpaceTimeData &data, int first, int end)
{
    std::vector<double> gap(data.columns);
    for (int row = first; row < end; ++row)
        fillRow(data, row, gap);
}

SpaceTimeData spaceTimeData(const ExampleDescription &example, int columns)
{
    SpaceTimeData data = makeSpaceTimeGrid(example, columns);
    fillSpaceTimeRows(data, 0, data.rows);
    return data;
}

std::vector<ContactRun> contactRuns(const SpaceTimeData &data)
{
    std::vector<ContactRun> runs;
    for (int row = 0; row < data.rows; ++row) {
        for (int j = 0; j < data.columns; ++j) {
            if (!data.touches(row, j))
                continue;
            int last = j;
            while (last + 1 < data.columns && data.touches(row, last + 1))
                ++last;
            runs.push_back({row, j, last});
            j = last;
        }
    }
    return runs;
}

double contactGap(const ExampleDescription &example, double X, double T)
{
    const ExactPoint obstacle = example.exactObstacle(X, example.parameter);
    if (std::isnan(obstacle.U))
        return std::numeric_limits<double>::quiet_NaN();
    const ExactPoint string = example.exact(X, T, example.parameter);
    const double gap = string.U - obstacle.U;
    if (!throughTheEnds(example))
        return gap;
    const double distance = 0.5 - std::fabs(X);
    if (distance > 0.0)
        return gap / std::max(distance, nearEnd);
    // At the end itself, the gap's slope into the string, on the formula that holds just inside.
    const double inward = X < 0.0 ? 1.0 : -1.0;
    const double inside = X + inward * 1e-10;
    return inward * (example.exact(inside, T, example.parameter).UX - example.exactObstacle(inside, example.parameter).UX);
}

double smallestContactGap(const ExampleDescription &example, double T, double *where)
{
    if (isPointObstacle(example)) {
        if (where)
            *where = 0.0;
        // The string rests on the point while it bends there, pressed on it: once its slopes on
        // either side meet, it leaves, however slowly the gap opens (as the cube of the time).
        const double bend = example.exact(0.0, T, example.parameter).UX - example.exact(-1e-12, T, example.parameter).UX;
        const double gap = contactGap(example, 0.0, T);
        return bend < -1e-13 ? gap : std::max(gap, 2.0 * contactEnd);
    }
    constexpr int samples = 120; // the gap grows steeply away from a point of contact
    auto at = [](int k) { return -0.5 + double(k) / samples; };
    int best = 0;
    double bestGap = contactGap(example, at(0), T);
    for (int k = 1; k <= samples; ++k) {
        const double gap = contactGap(example, at(k), T);
        if (gap < bestGap) {
            bestGap = gap;
            best = k;
        }
    }
    double bestX = at(best);
    // Narrowed down between the neighbours of the smallest sample, off the ends, where the
    // division by the distance would magnify the rounding.
    double low = std::max(at(std::max(0, best - 1)), -0.5 + nearEnd);
    double high = std::min(at(std::min(samples, best + 1)), 0.5 - nearEnd);
    for (int step = 0; step < 200 && high - low > 1e-15; ++step) {
        const double left = low + (high - low) / 3.0;
        const double right = high - (high - low) / 3.0;
        const double gapLeft = contactGap(example, left, T);
        const double gapRight = contactGap(example, right, T);
        if (gapLeft < bestGap) {
            bestGap = gapLeft;
            bestX = left;
        }
        if (gapRight < bestGap) {
            bestGap = gapRight;
            bestX = right;
        }
        if (gapLeft <= gapRight)
            high = right;
        else
            low = left;
    }
    // A point of contact is a kink of the string: the law's kinks are tried too, so that one close
    // to a fixed end, where the division above is left out, is not missed.
    if (!throughTheEnds(example)) {
        if (where)
            *where = bestX;
        return bestGap;
    }
    std::vector<double> kinks;
    example.kinks(T, example.parameter, kinks);
    for (double X : kinks) {
        const double gap = std::fabs(contactGap(example, X, T) * std::max(0.5 - std::fabs(X), nearEnd) / nearEnd);
        if (0.5 - std::fabs(X) < nearEnd && gap < bestGap) {
            bestGap = gap;
            bestX = X;
        }
    }
    if (where)
        *where = bestX;
    return bestGap;
}

std::vector<SpaceTimePoint> contactEnds(const SpaceTimeData &data)
{
    const ExampleDescription &example = *data.example;
    const std::vector<ContactRun> runs = contactRuns(data);
    const int rows = data.rows;
    std::vector<int> count(rows, 0);
    std::vector<std::uint8_t> atEnd(rows, 0); // bit 0: a run reaches the left end, bit 1: the right
    for (const ContactRun &run : runs) {
        count[run.row] += run.last - run.first + 1;
        if (run.first <= 1)
            atEnd[run.row] |= 1;
        if (run.last >= data.columns - 2)
            atEnd[run.row] |= 2;
    }
    auto cyclic = [rows](int row) { return ((row % rows) + rows) % rows; };
    // A row whose contact is a column or two at the fixed ends has contact only in the grid's
    // rounding of a string that shrinks into the end, or grows out of it.
    auto endOnly = [&](int row) {
        const int r = cyclic(row);
        bool any = false;
        for (const ContactRun &run : runs) {
            if (run.row != r)
                continue;
            any = true;
            if ((run.first > 1 && run.last < data.columns - 2) || run.last - run.first + 1 > endOnlyColumns)
                return false;
        }
        return any;
    };
    auto touches = [&](int row) { return count[cyclic(row)] > 0 && !endOnly(row); };
    auto time = [&](int row) { return exactTimeOfFrame(example, data.frameOfRow(row)); };

    std::vector<SpaceTimePoint> ends;
    auto addEndsOfRow = [&](int row) {
        for (const ContactRun &run : runs) {
            if (run.row != row)
                continue;
            auto add = [&](int column) {
                if (column > 1 && column < data.columns - 2) // not where the run reaches a fixed end
                    ends.push_back({double(data.X[column]), double(data.T[row])});
            };
            add(run.first);
            if (run.last != run.first)
                add(run.last);
        }
    };
    // The instant between rows `outside` (no contact) and `inside` (contact) where contact begins
    // or ends.
    auto narrow = [&](int outside, int inside) {
        if (endOnly(outside)) {
            // The contact at a fixed end shrinks into it, or grows out of it: where its extent,
            // linear in time near there, reaches zero, from the two rows on the side of contact.
            const int further = inside + (inside - outside);
            for (int side = 0; side < 2; ++side) {
                if (!(atEnd[cyclic(inside)] & (1 << side)))
                    continue;
                const double end = side == 0 ? -0.5 : 0.5;
                const double near = contactExtent(example, end, time(inside));
                const double far = contactExtent(example, end, time(further));
                if (!(far > near))
                    continue;
                const double T = time(inside) + (time(inside) - time(further)) * near / (far - near);
                ends.push_back({end, T});
            }
            return;
        }
        double out = time(outside);
        double in = time(inside);
        double X = 0.0;
        if (!(smallestContactGap(example, in, &X) <= contactEnd)) {
            ends.push_back({X, in}); // the instant is the frame's own
            return;
        }
        if (smallestContactGap(example, out) <= contactEnd)
            return; // the grid and the exact law disagree: no instant to narrow down
        while (std::fabs(in - out) > 1e-12) {
            const double middle = (in + out) / 2.0;
            if (smallestContactGap(example, middle) <= contactEnd)
                in = middle;
            else
                out = middle;
        }
        smallestContactGap(example, in, &X);
        if (throughTheEnds(example) && 0.5 - std::fabs(X) <= 2.0 * nearEnd)
            X = X > 0.0 ? 0.5 : -0.5; // grown out of the end, or shrunk into it
        ends.push_back({X, in});
    };
    for (int row = 0; row < rows; ++row) {
        if (!touches(row))
            continue;
        int last = row;
        while (last + 1 < rows && touches(last + 1))
            ++last;
        if (!(row == 0 && touches(-1)))
            narrow(row - 1, row);
        for (int turn : turningRows(count, row, last)) {
            if (atEnd[turn] == 0 || turn < row + 2 || turn > last - 2) {
                addEndsOfRow(turn);
                continue;
            }
            // A contact at a fixed end that stops growing and shrinks: its extent, linear in
            // time on either side, turns where the two lines meet.
            for (int side = 0; side < 2; ++side) {
                if (!(atEnd[turn] & (1 << side)))
                    continue;
                const double end = side == 0 ? -0.5 : 0.5;
                auto extent = [&](int r) { return contactExtent(example, end, time(r)); };
                const double riseSlope = (extent(turn - 1) - extent(turn - 2)) / (time(turn - 1) - time(turn - 2));
                const double fallSlope = (extent(turn + 2) - extent(turn + 1)) / (time(turn + 2) - time(turn + 1));
                if (!(std::fabs(riseSlope - fallSlope) > 1e-9))
                    continue;
                // extent(turn - 1) + rise (T - t1) = extent(turn + 1) + fall (T - t2)
                const double t1 = time(turn - 1);
                const double t2 = time(turn + 1);
                const double T = (extent(turn + 1) - extent(turn - 1) + riseSlope * t1 - fallSlope * t2)
                    / (riseSlope - fallSlope);
                const double reach = extent(turn - 1) + riseSlope * (T - t1);
                ends.push_back({end - (end < 0.0 ? -1.0 : 1.0) * reach, T});
            }
        }
        if (!(last == rows - 1 && touches(rows)))
            narrow(last + 1, last);
        row = last;
    }
    // Where one stretch of contact shrinks into a fixed end and the next grows out of it, both
    // found the same instant.
    std::vector<SpaceTimePoint> distinct;
    for (const SpaceTimePoint &point : ends) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const SpaceTimePoint &other) {
            return std::fabs(other.X - point.X) < 1e-9 && std::fabs(other.T - point.T) < 1e-9;
        });
        if (!seen)
            distinct.push_back(point);
    }
    return distinct;
}

ProbeSeries probeSeries(const ExampleDescription &example, double X0, int samplesPerFrame)
{
    ProbeSeries series;
    series.X0 = float(X0);
    series.samplesPerFrame = samplesPerFrame;
    series.obstacle = example.obstacleHeight(series.X0, example.parameter);
    const int samples = example.periodFrames * samplesPerFrame;
    series.T.resize(samples);
    series.U.resize(samples);
    for (int k = 0; k < samples; ++k) {
        series.T[k] = frameTime(example, double(k) / samplesPerFrame);
        series.U[k] = example.law(series.X0, series.T[k], example.parameter);
    }
    return series;
}

double exactTimeOfFrame(const ExampleDescription &example, double frame)
{
    return (frame + example.timeOffset) / example.timeDivisor;
}

double energyAt(const ExampleDescription &example, double T, double *error)
{
    // Gauss-Legendre nodes and weights on [-1, 1], ten points and five.
    static constexpr std::array<std::array<double, 2>, 5> fine{{{0.1488743389816312, 0.2955242247147529},
                                                               {0.4333953941292472, 0.2692667193099963},
                                                               {0.6794095682990244, 0.2190863625159820},
                                                               {0.8650633666889845, 0.1494513491505806},
                                                               {0.9739065285171717, 0.0666713443086881}}};
    static constexpr std::array<std::array<double, 2>, 3> coarse{{{0.0, 0.5688888888888889},
                                                                 {0.5384693101056831, 0.4786286704993665},
                                                                 {0.9061798459386640, 0.2369268850561891}}};
    std::vector<double> breaks{-0.5, 0.5};
    example.kinks(T, example.parameter, breaks);
    std::sort(breaks.begin(), breaks.end());
    auto density = [&](double X) {
        const ExactPoint p = example.exact(X, T, example.parameter);
        return p.UX * p.UX + p.Ut * p.Ut;
    };
    double sum = 0.0;
    double coarseSum = 0.0;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double width = breaks[k + 1] - breaks[k];
        if (width <= 0.0)
            continue;
        const int panels = int(std::ceil(width / panelWidth));
        const double h = width / panels;
        for (int p = 0; p < panels; ++p) {
            const double centre = breaks[k] + (p + 0.5) * h;
            const double half = h / 2.0;
            for (const auto &[node, weight] : fine)
                sum += weight * half * (density(centre - node * half) + density(centre + node * half));
            for (const auto &[node, weight] : coarse)
                coarseSum += weight * half * (node == 0.0 ? density(centre) : density(centre - node * half) + density(centre + node * half));
        }
    }
    if (error)
        *error = std::fabs(sum - coarseSum) / 2.0 + 1e-12 * sum; // and the rounding of the sum
    return sum / 2.0;
}

EnergySeries makeEnergySeries(const ExampleDescription &example)
{
    EnergySeries series;
    series.T.resize(example.periodFrames);
    for (int n = 0; n < example.periodFrames; ++n)
        series.T[n] = exactTimeOfFrame(example, n);
    series.E.resize(series.T.size());
    series.errors.resize(series.T.size());
    return series;
}

void fillEnergyRows(const ExampleDescription &example, EnergySeries &series, int first, int end)
{
    for (int n = first; n < end; ++n)
        series.E[n] = energyAt(example, series.T[n], &series.errors[n]);
}

void summariseEnergy(EnergySeries &series, const ExampleDescription &example)
{
    double initialError = 0.0;
    series.initial = energyAt(example, 0.0, &initialError);
    const auto [smallest, largest] = std::minmax_element(series.E.begin(), series.E.end());
    series.smallest = std::min(*smallest, series.initial);
    series.largest = std::max(*largest, series.initial);
    series.error = std::max(initialError, *std::max_element(series.errors.begin(), series.errors.end()));
}

EnergySeries energySeries(const ExampleDescription &example)
{
    EnergySeries series = makeEnergySeries(example);
    fillEnergyRows(example, series, 0, int(series.T.size()));
    summariseEnergy(series, example);
    return series;
}

int probeSamplesPerFrame(const ExampleDescription &example)
{
    return std::max(1, 400 / example.periodFrames);
}

} // namespace quivrel
