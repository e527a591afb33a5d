// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_table.h"

#include "example1.h"
#include "example2.h"
#include "example3.h"
#include "example4.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace quivrel {

// Gathers the four descriptions into one shared constant table and does the arithmetic on them
// that is common to all. exampleWithObstacle copies an entry, and returnFrames derives the copy's
// loop length from its ratio; the obstacle control's positions come from the entry's range. Motion
// time runs from a subframe count through frameTime to T, which computeFrame passes to the
// example's law to fill the screen ordinates. Indexes are zero-based and are not checked here.
const std::array<ExampleDescription, exampleCount> &exampleTable()
{
    static const std::array<ExampleDescription, exampleCount> table{example1, example2, example3, example4};
    return table;
}

ExampleDescription exampleWithObstacle(int index, std::optional<double> parameter)
{
    ExampleDescription example = exampleTable()[std::size_t(index)];
    if (!parameter)
        return example;
    // Set before returnFrames runs, because returnRatio is given the parameter of this copy.
    example.parameter = *parameter;
    // What says "one period" takes the return time, or a span of its own where there is none.
    example.periodFrames = std::int16_t(returnFrames(example).value_or(unreturningSpan * example.timeDivisor));
    return example;
}

std::vector<double> obstaclePositions(int index)
{
    const ExampleDescription &own = exampleTable()[std::size_t(index)];
    std::vector<double> values;
    for (int hundredths = -100; hundredths <= 100; ++hundredths) {
        const double value = hundredths / 100.0;
        if (own.parameterRange.holds(value))
            values.push_back(value);
    }
    // The own value may fall between hundredths: for example 3, -0.165 goes in ahead of -0.16. The
    // find keeps a value already listed, such as 0.4, from appearing twice.
    if (own.parameterRange.holds(own.parameter) && std::find(values.begin(), values.end(), own.parameter) == values.end())
        values.insert(std::upper_bound(values.begin(), values.end(), own.parameter), own.parameter);
    return values;
}

double steppedObstacle(int index, double value, int steps)
{
    const std::vector<double> values = obstaclePositions(index);
    if (values.empty())
        return value;
    auto position = std::lower_bound(values.begin(), values.end(), value);
    std::ptrdiff_t at = position - values.begin();
    // lower_bound gives the first position not below value, so between two positions it already
    // stands one step up. With 0.025 between 0.02 and 0.03, one step down gives 0.02, and one step
    // up uses steps - 1 to give 0.03.
    if (steps < 0)
        at += steps;
    else if (position != values.end() && *position == value)
        at += steps;
    else
        at += steps - 1;
    at = std::clamp<std::ptrdiff_t>(at, 0, std::ptrdiff_t(values.size()) - 1);
    return values[std::size_t(at)];
}

std::optional<int> returnFrames(const ExampleDescription &example)
{
    if (!example.returnRatio)
        return example.periodFrames;
    // The ratio is at least 1 in every example, so its numerator is at least its denominator and
    // no denominator past the longest time can give a time within it.
    const double ratio = example.returnRatio(example.parameter);
    for (int q = 1; q <= longestReturnTime; ++q) {
        // With ratio 1.4 and base 2, q = 5 is the first fit, p = 7, and the time is lcm(2, 7) =
        // 14; at 100 frames a unit that is 1400 frames.
        const double p = std::round(ratio * q);
        if (std::fabs(ratio - p / q) > 1e-9)
            continue;
        // lcm(base, p / q) with p / q in lowest terms (q is the smallest) is lcm(base, p) / gcd(1, q).
        const long long time = std::lcm<long long>(example.returnBase, (long long)p);
        if (time > longestReturnTime)
            return std::nullopt;
        return int(time) * example.timeDivisor;
    }
    return std::nullopt;
}

double freeString(const ExampleDescription &example, double X, double T)
{
    // U(X, 0) reflected oddly about each fixed end: y and 1 - y mirror about X = 0.5.
    const auto extended = [&example](double y) {
        // y = 1.7 folds to -0.3, while y = -0.7 folds to 1.3 and takes minus the value at -0.3.
        const double inPeriod = y - 2.0 * std::floor((y + 0.5) / 2.0); // in [-0.5, 1.5)
        return inPeriod <= 0.5 ? example.exact(inPeriod, 0.0, example.parameter).U
                               : -example.exact(1.0 - inPeriod, 0.0, example.parameter).U;
    };
    return 0.5 * (extended(X + T) + extended(X - T));
}

bool ObstacleRange::holds(double value) const
{
    // NaN fails both size comparisons, so no range holds it.
    const double size = std::fabs(value);
    return size >= smallest && size <= largest && (eitherSign || value >= 0.0);
}

float frameTime(const ExampleDescription &example, double frame)
{
    return float((frame + example.timeOffset) / example.timeDivisor);
}

std::int16_t frameAt(Subframe subframe)
{
    const Subframe whole = subframe / subframesPerFrame;
    // Division truncates toward zero, so a negative remainder needs one frame less: subframe -1
    // gives frame -1, not 0.
    return std::int16_t(subframe % subframesPerFrame < 0 ? whole - 1 : whole);
}

Subframe advanceTime(const ExampleDescription &example, Subframe subframe, Subframe step)
{
    constexpr Subframe end = (std::numeric_limits<std::int16_t>::max() + 1) * subframesPerFrame;
    const Subframe next = subframe + step;
    if (next < end)
        return next;
    // For a period of 40 this is 819 * 40 = 32760, so frame 32768 becomes 8, the same as 32768 %
    // 40 in nextFrameNumber.
    const Subframe wholePeriods = (end / subframesPerFrame) / example.periodFrames * example.periodFrames;
    return next - wholePeriods * subframesPerFrame;
}

std::int16_t nextFrameNumber(const ExampleDescription &example, std::int16_t frame)
{
    constexpr int last = std::numeric_limits<std::int16_t>::max();
    if (frame < last)
        return std::int16_t(frame + 1);
    return std::int16_t((last + 1) % example.periodFrames);
}

void computeFrame(const ExampleDescription &example, double parameter, float T, ShapeY &shapeY)
{
    const std::array<float, pointCount> &X = pointAbscissas();
    for (int i = 0; i < pointCount; ++i)
        shapeY[i] = screenY(example.baseline, example.law(X[i], T, parameter));
}

void computeInitialPosition(const ExampleDescription &example, double parameter, ShapeY &shapeY)
{
    const std::array<float, pointCount> &X = pointAbscissas();
    for (int i = 0; i < pointCount; ++i)
        shapeY[i] = screenY(example.baseline, example.initialPosition(X[i], parameter));
}

} // namespace quivrel
