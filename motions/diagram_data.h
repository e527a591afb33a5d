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

// X of a column of a grid of `columns` points from -0.5 to 0.5, symmetric about X = 0.
float gridAbscissa(int column, int columns);

// U over one period: a row for each frame 0 .. periodFrames - 1, a column for each abscissa.
// contact marks where the string lies on the obstacle within contactTolerance: at a grid point
// itself, or where the string touches at a single point between two grid points (a kink rolling
// along the obstacle), found by narrowing down the smallest gap and marked in the nearest column.
// The fixed ends are not contact: the string is held there.
struct SpaceTimeData {
    const ExampleDescription *example = nullptr;
    int columns = 0;
    int rows = 0;
    std::vector<float> X;               // columns
    std::vector<float> T;               // rows
    std::vector<double> U;              // rows x columns, row after row
    std::vector<std::uint8_t> contact;  // rows x columns, 1 on the contact set

    double at(int row, int column) const { return U[std::size_t(row) * columns + column]; }
    bool touches(int row, int column) const { return contact[std::size_t(row) * columns + column] != 0; }
};

// The grid with X and T filled in and room for U and contact; fillSpaceTimeRows computes them.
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

// Where contact begins, ends or turns: the ends of the contact runs (away from the fixed ends) in
// the first and last frame of every stretch of frames with contact, and in the frames where the
// number of contact columns turns from growing to shrinking or back. The characteristics
// X + t = const and X - t = const through these points carry the waves that leave the obstacle.
std::vector<SpaceTimePoint> contactEnds(const SpaceTimeData &data);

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

// E(T) = 1/2 integral of (U_t^2 + U_X^2) dX: midpoint rule over `intervals` equal intervals, U_X
// from the two ends of each interval, U_t from a central difference of half-width timeStep at its
// midpoint (T +- timeStep rounded to single precision, the difference taken between the rounded times).
double energyAt(const ExampleDescription &example, float T, int intervals, float timeStep);

// E at every frame of one period. The error is estimated from the same sum with twice both steps:
// the differences' error shrinks about in proportion to the steps (the kinks of the string leave
// no higher order), so the error of E is about its largest change when the steps are doubled;
// twice that change is stated, for a margin.
struct EnergySeries {
    int intervals = 4000;
    float timeStep = 1e-4f;
    std::vector<float> T;
    std::vector<double> E;
    std::vector<double> coarseE;  // with twice both steps, for the error
    double initial = 0.0;
    double smallest = 0.0;
    double largest = 0.0;
    double error = 0.0;
};

EnergySeries makeEnergySeries(const ExampleDescription &example);
// Frames first .. end - 1; disjoint ranges may run on different threads at the same time.
void fillEnergyRows(const ExampleDescription &example, EnergySeries &series, int first, int end);
// Initial, smallest and largest value and the error, once every frame is filled.
void summariseEnergy(EnergySeries &series);
// The whole period on the calling thread.
EnergySeries energySeries(const ExampleDescription &example);

} // namespace quivrel
