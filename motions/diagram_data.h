// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_description.h"

#include <cstdint>
#include <vector>

namespace quivrel {

// The numbers behind the three diagrams of an example over one period: the space-time picture
// with its contact set, one point's motion in time, and the energy. All of it comes from the law;
// nothing is integrated in time.

inline constexpr int diagramColumns = 601;      // X = -0.5 .. 0.5 in steps of 1/600
inline constexpr double contactTolerance = 1e-6; // the laws' own rounding of U
// A period of thousands of frames (an obstacle that returns late) is drawn from at most this many
// rows, sampled evenly: 601 columns of 4000 rows already hold more than a screen shows.
inline constexpr int spaceTimeRowCap = 4000;

// X of a column of a grid of `columns` points from -0.5 to 0.5, symmetric about X = 0.
float gridAbscissa(int column, int columns);

// U over one period: a row for every frameStep-th frame of 0 .. periodFrames - 1 (every frame
// unless the period has more than spaceTimeRowCap), a column for each abscissa.
// contact marks where the string lies on the obstacle within contactTolerance: at a grid point
// itself, or where the string touches at a single point between two grid points (a kink rolling
// along the obstacle), found by narrowing down the smallest gap and marked in the nearest column.
// The fixed ends are not contact: the string is held there.
struct SpaceTimeData {
    const ExampleDescription *example = nullptr;
    int columns = 0;
    int rows = 0;
    int frameStep = 1;                  // frames from one row to the next; it divides periodFrames
    std::vector<float> X;               // columns
    std::vector<float> T;               // rows
    std::vector<double> U;              // rows x columns, row after row
    std::vector<std::uint8_t> contact;  // rows x columns, 1 on the contact set

    double at(int row, int column) const { return U[std::size_t(row) * columns + column]; }
    bool touches(int row, int column) const { return contact[std::size_t(row) * columns + column] != 0; }
    int frameOfRow(int row) const { return row * frameStep; }
    // The row at or before a frame of the period (0 .. periodFrames - 1).
    int rowOfFrame(int frame) const { return frame / frameStep; }
};

// The frames from one row to the next for a period of `periodFrames`: the smallest divisor of the
// period that leaves at most spaceTimeRowCap rows, so that the rows stay evenly spaced across the
// period's end too.
int spaceTimeFrameStep(int periodFrames);

// The grid with X and T filled in and room for U and contact; fillSpaceTimeRows computes them.
// The example's parameter and periodFrames are the ones in force (exampleWithObstacle).
SpaceTimeData makeSpaceTimeGrid(const ExampleDescription &example, int columns = diagramColumns);
// Rows first .. end - 1. Disjoint ranges may run on different threads at the same time.
void fillSpaceTimeRows(SpaceTimeData &data, int first, int end);
// The whole period on the calling thread.
SpaceTimeData spaceTimeData(const ExampleDescription &example, int columns = diagramColumns);

// A run of contact columns first .. last in one row.
struct ContactRun {
    int row;
    int first;
    int last;
};
std::vector<ContactRun> contactRuns(const SpaceTimeData &data);

// A point of the (X, t) plane.
struct SpaceTimePoint {
    double X;
    double T;
};

// Where contact inside the string begins and ends, in continuous time: every stretch of frames
// with contact is narrowed down, by bisection on the exact gap to the obstacle, to the instant
// (to 1e-9) where the string first or last touches, and the point where it touches then. Where
// the obstacle passes through a fixed end (examples 3 and 4), the gap there is always zero: the
// contact inside the string may begin or end at the end itself, where the string's slope meets
// the obstacle's, or shrink into it. Where the number of contact columns turns from growing to
// shrinking or back, the ends of the runs of that frame are added too. The characteristics
// X + t = const and X - t = const through these points carry the waves that leave the obstacle.
std::vector<SpaceTimePoint> contactEnds(const SpaceTimeData &data);

// The exact gap between string and obstacle at (X, t) as the contact's ends use it: near a fixed
// end that the obstacle passes through, divided by the distance to that end (the slopes'
// difference at the end itself), so that the end's own zero does not count. NaN where there is no
// obstacle.
double contactGap(const ExampleDescription &example, double X, double T);
// The smallest contactGap at time t over the string, and where it lies.
double smallestContactGap(const ExampleDescription &example, double T, double *where = nullptr);

// U(X0, t) over one period at samplesPerFrame times a frame, and the obstacle's height at X0
// (NaN where there is none). Sample k is frame k / samplesPerFrame.
struct ProbeSeries {
    float X0 = 0.0f;
    int samplesPerFrame = 1;
    std::vector<float> T;
    std::vector<double> U;
    double obstacle = 0.0;
};
ProbeSeries probeSeries(const ExampleDescription &example, double X0, int samplesPerFrame = 1);
// Samples a frame for the chart recorder: at least about 400 over one period, so that a short
// period still draws a smooth curve.
int probeSamplesPerFrame(const ExampleDescription &example);

// E(t) = 1/2 integral of (U_t^2 + U_X^2) dX from the example's exact slopes, by Gauss-Legendre
// quadrature between the kinks the law names (where the slopes jump), on panels of at most 1/32.
// t is double precision: (frame + timeOffset) / timeDivisor, not rounded to single precision.
// *error, when asked, is the distance to the same sum with half as many points a panel, which the
// finer sum is far closer to than that.
double energyAt(const ExampleDescription &example, double T, double *error = nullptr);

// The time of frame n (or a fraction of a frame) in double precision, for the energy and the
// contact's ends.
double exactTimeOfFrame(const ExampleDescription &example, double frame);

// E at every frame of one period, and at t = 0 (the initial energy).
struct EnergySeries {
    std::vector<double> T;
    std::vector<double> E;
    std::vector<double> errors;  // the stated error of each E
    double initial = 0.0;        // E at t = 0
    double smallest = 0.0;
    double largest = 0.0;
    double error = 0.0;          // the largest stated error, t = 0 included
};

EnergySeries makeEnergySeries(const ExampleDescription &example);
// Frames first .. end - 1; disjoint ranges may run on different threads at the same time.
void fillEnergyRows(const ExampleDescription &example, EnergySeries &series, int first, int end);
// The initial value (computed here, at t = 0), the smallest and largest and the error, once
// every frame is filled.
void summariseEnergy(EnergySeries &series, const ExampleDescription &example);
// The whole period on the calling thread.
EnergySeries energySeries(const ExampleDescription &example);

} // namespace quivrel
