// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram_data.h"

#include "constants.h"
#include "example_table.h"

#include <algorithm>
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

SpaceTimeData makeSpaceTimeGrid(const ExampleDescription &example, int columns)
{
    SpaceTimeData data;
    data.example = &example;
    data.columns = columns;
    data.rows = example.periodFrames;
    data.X.resize(columns);
    for (int j = 0; j < columns; ++j)
        data.X[j] = gridAbscissa(j, columns);
    data.T.resize(data.rows);
    for (int n = 0; n < data.rows; ++n)
        data.T[n] = frameTime(example, n);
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

std::vector<SpaceTimePoint> contactEnds(const SpaceTimeData &data)
{
    const std::vector<ContactRun> runs = contactRuns(data);
    std::vector<int> count(data.rows, 0);
    for (const ContactRun &run : runs)
        count[run.row] += run.last - run.first + 1;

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
    for (int row = 0; row < data.rows; ++row) {
        if (count[row] == 0)
            continue;
        int last = row;
        while (last + 1 < data.rows && count[last + 1] > 0)
            ++last;
        addEndsOfRow(row);
        for (int turn : turningRows(count, row, last))
            addEndsOfRow(turn);
        if (last != row)
            addEndsOfRow(last);
        row = last;
    }
    return ends;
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

double energyAt(const ExampleDescription &example, float T, int intervals, float timeStep)
{
    const float later = T + timeStep;
    const float earlier = T - timeStep;
    const double dt = double(later) - double(earlier);
    const double twiceN = 2.0 * intervals;
    auto node = [&](int k) { return float((2 * k - intervals) / twiceN); };
    float left = node(0);
    double uLeft = example.law(left, T, example.parameter);
    double sum = 0.0;
    for (int k = 0; k < intervals; ++k) {
        const float right = node(k + 1);
        const double uRight = example.law(right, T, example.parameter);
        const float middle = float((2 * k + 1 - intervals) / twiceN);
        const double dX = double(right) - double(left);
        const double ux = (uRight - uLeft) / dX;
        const double ut = (example.law(middle, later, example.parameter) - example.law(middle, earlier, example.parameter)) / dt;
        sum += (ux * ux + ut * ut) * dX;
        left = right;
        uLeft = uRight;
    }
    return sum / 2.0;
}

EnergySeries makeEnergySeries(const ExampleDescription &example)
{
    EnergySeries series;
    series.T.resize(example.periodFrames);
    for (int n = 0; n < example.periodFrames; ++n)
        series.T[n] = frameTime(example, n);
    series.E.resize(series.T.size());
    series.coarseE.resize(series.T.size());
    return series;
}

void fillEnergyRows(const ExampleDescription &example, EnergySeries &series, int first, int end)
{
    for (int n = first; n < end; ++n) {
        series.E[n] = energyAt(example, series.T[n], series.intervals, series.timeStep);
        series.coarseE[n] = energyAt(example, series.T[n], series.intervals / 2, 2.0f * series.timeStep);
    }
}

void summariseEnergy(EnergySeries &series)
{
    series.initial = series.E.front();
    const auto [smallest, largest] = std::minmax_element(series.E.begin(), series.E.end());
    series.smallest = *smallest;
    series.largest = *largest;
    double change = 0.0;
    for (std::size_t n = 0; n < series.E.size(); ++n)
        change = std::max(change, std::fabs(series.E[n] - series.coarseE[n]));
    series.error = 2.0 * change;
}

EnergySeries energySeries(const ExampleDescription &example)
{
    EnergySeries series = makeEnergySeries(example);
    fillEnergyRows(example, series, 0, int(series.T.size()));
    summariseEnergy(series);
    return series;
}

} // namespace quivrel
