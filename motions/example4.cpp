// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example4.h"

#include "constants.h"
#include "example3.h"
#include "translatable.h"

#include <cmath>

namespace quivrel {

namespace {
// T1 = T reduced modulo the period 4/3 and folded onto [0, 2/3] (the motion is even about 2/3),
// in double precision.
double reducedTime(float T)
{
    double T1 = T - (4.0 / 3.0) * std::floor(0.75 * T);
    if (T1 > 2.0 / 3.0)
        T1 = 4.0 / 3.0 - T1;
    return T1;
}

// 1 while T1 < 1/2 - X; else 2 while T1 < 1 - 2X and T1 < 1/2 + X; else 3 for X < 1/6, 4 beyond.
int zone(double X, double T1)
{
    if (T1 < 0.5 - X)
        return 1;
    if (T1 < 1.0 - 2.0 * X && T1 < 0.5 + X)
        return 2;
    if (X < 1.0 / 6.0)
        return 3;
    return 4;
}

std::vector<UserPoint> wrappingObstacle(double)
{
    // Point 0 is skipped: the first segment runs from the left end straight to point 1.
    // U = -(1/3) cos(3 pi X) one unit below the string's scale: 150 (1/3) is the 50 written here.
    std::vector<UserPoint> points{{screenX(0), 220.0}};
    for (int i = 1; i < pointCount; ++i)
        points.push_back({screenX(i), 221.0 + std::cos(3.0 * PI * pointAbscissa(i)) * 50.0});
    return points;
}

// The law is even in X: it is evaluated at the distance |i - 50|/100 from the centre.
double lawOfDistance(float X, float T, double)
{
    return example4Law(std::fabs(X), T);
}

// The obstacle U = -cos(3 pi X)/3, as the law gives it where the string is wrapped.
double wrappingHeight(float X, double)
{
    return -std::cos(3.0 * PI * X) / 3.0;
}
} // namespace

int example4Zone(float X, float T)
{
    return zone(X, reducedTime(T));
}

// U(X, T), by zone, with T1 the reduced time:
//   1: cos(pi X) cos(pi T1)                         (free)
//   2: -cos(3 pi (T1 + X))/6 + cos(pi (T1 - X))/2   (travelling waves)
//   3: -cos(3 pi X) cos(3 pi T1)/3                  (standing wave)
//   4: -cos(3 pi X)/3                               (wrapped on the obstacle)
// X and T come in single precision; T1, the zone tests and the formulas are double precision.
double example4Law(float X, float T)
{
    const double T1 = reducedTime(T);
    switch (zone(X, T1)) {
    case 1:
        return std::cos(PI * X) * std::cos(PI * T1);
    case 2:
        return -std::cos(3.0 * PI * (T1 + X)) / 6.0 + std::cos(PI * (T1 - X)) / 2.0;
    case 3:
        return -std::cos(3.0 * PI * X) * std::cos(3.0 * PI * T1) / 3.0;
    default:
        return -std::cos(3.0 * PI * X) / 3.0;
    }
}

namespace {
ExactPoint wrapping(double X, double)
{
    return {-std::cos(3.0 * PI * X) / 3.0, PI * std::sin(3.0 * PI * X), 0.0};
}

ExactPoint exactLaw(double X, double T, double)
{
    return example4Exact(X, T);
}

void kinksOf(double T, double, std::vector<double> &kinks)
{
    example4Kinks(T, kinks);
}
} // namespace

// The law without rounding, and its slopes: x = |X| and the folded time T1 carry their signs,
// dx = sign(X) dX and dT1 = +-dt.
ExactPoint example4Exact(double X, double T)
{
    double T1 = T - (4.0 / 3.0) * std::floor(0.75 * T);
    double direction = 1.0;
    if (T1 > 2.0 / 3.0) {
        T1 = 4.0 / 3.0 - T1;
        direction = -1.0;
    }
    const double x = std::fabs(X);
    const double side = X < 0.0 ? -1.0 : 1.0;
    double U = 0.0;
    double Ux = 0.0;
    double UT1 = 0.0;
    switch (zone(x, T1)) {
    case 1:
        U = std::cos(PI * x) * std::cos(PI * T1);
        Ux = -PI * std::sin(PI * x) * std::cos(PI * T1);
        UT1 = -PI * std::cos(PI * x) * std::sin(PI * T1);
        break;
    case 2:
        U = -std::cos(3.0 * PI * (T1 + x)) / 6.0 + std::cos(PI * (T1 - x)) / 2.0;
        Ux = PI / 2.0 * std::sin(3.0 * PI * (T1 + x)) + PI / 2.0 * std::sin(PI * (T1 - x));
        UT1 = PI / 2.0 * std::sin(3.0 * PI * (T1 + x)) - PI / 2.0 * std::sin(PI * (T1 - x));
        break;
    case 3:
        U = -std::cos(3.0 * PI * x) * std::cos(3.0 * PI * T1) / 3.0;
        Ux = PI * std::sin(3.0 * PI * x) * std::cos(3.0 * PI * T1);
        UT1 = PI * std::cos(3.0 * PI * x) * std::sin(3.0 * PI * T1);
        break;
    default:
        U = -std::cos(3.0 * PI * x) / 3.0;
        Ux = PI * std::sin(3.0 * PI * x);
        break;
    }
    return {U, side * Ux, direction * UT1};
}

// The zones' borders x = 1/2 - T1, (1 - T1)/2, T1 - 1/2 and 1/6 on both sides, and the centre.
void example4Kinks(double T, std::vector<double> &kinks)
{
    double T1 = T - (4.0 / 3.0) * std::floor(0.75 * T);
    if (T1 > 2.0 / 3.0)
        T1 = 4.0 / 3.0 - T1;
    kinks.push_back(0.0);
    for (double x : {0.5 - T1, (1.0 - T1) / 2.0, T1 - 0.5, 1.0 / 6.0}) {
        if (x > 0.0 && x < 0.5) {
            kinks.push_back(x);
            kinks.push_back(-x);
        }
    }
}

const ExampleDescription example4 = {
    .number = 4,
    .caption1 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Fig.4 : Obstacle: U=-(1/3)*COS(3*PI*X)\nInitial position: U(X,0)=COS(PI*X)\n"
        "The motion is periodic, with period 4/3"),
    .caption2 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Extremities of the string, X=-.5 et X=.5 are fixed (U=0)\n"
        "During the motion the string wraps on the convex part of obstacle\n"
        "The motion is periodic.\n"),
    // Example 3's words in English; a translation names this example's own obstacle.
    .messageIntro = QUIVREL_TRANSLATE_NOOP3("quivrel::Examples",
        "Motion of a vibrating string, initially at rest, against a sine curve obstacle.", "example 4"),
    .question = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "Run the motion?"),
    .onSurface = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "string wrapping onto the curve U = −(1/3) cos(3πX)"),
    .baseline = 220.0,
    .parameter = 0.0,
    .parameterRange = {0.0, -1.0, false}, // the curve is fixed
    .parameterText = "",
    .obstacle = wrappingObstacle,
    .obstacleHeight = wrappingHeight,
    .initialPosition = cosineInitialPosition,
    .law = lawOfDistance,
    .timeOffset = 1,
    .timeDivisor = 100,
    .sampleFrame = 49,
    .periodFrames = 400,
    .obstacleLabel = ObstacleLabel::Curve,
    .exact = exactLaw,
    .kinks = kinksOf,
    .exactObstacle = wrapping,
    .loopPeriods = 3,
};

} // namespace quivrel
