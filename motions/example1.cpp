// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example1.h"

#include "constants.h"
#include "exact_profile.h"
#include "periodic_profile.h"
#include "translatable.h"

#include <cmath>
#include <limits>

namespace quivrel {

namespace {
const double s1 = -1.0 / (4.0 * PI);
const double s2 = -1.0 / (8.0 * PI);

std::vector<UserPoint> postObstacle(double H)
{
    // A post at X = 0 whose top is the obstacle point; its foot lies below anything the string reaches.
    return {{screenX(50), screenY(170.0, H)}, {screenX(50), 250.0}};
}

// U(X, 0): the law at T = 0, the string at rest.
double atRest(float X, double H)
{
    return example1Law(X, 0.0f, H);
}

// The obstacle is the point X = 0, U = H; nothing elsewhere.
double pointHeight(float X, double H)
{
    return X == 0.0f ? H : std::numeric_limits<double>::quiet_NaN();
}
} // namespace

// Y(X) = X - sin(2 pi X)/(4 pi) - sin(4 pi X)/(8 pi), in double precision from a single-precision X.
double xPlusF(float X)
{
    return X + s1 * std::sin(2.0 * PI * X) + s2 * std::sin(4.0 * PI * X);
}

// U(X, T) = K (1 - 2|M|) + (c/2) [P(2A/c) + P(2B/c) - P(2(1 - |M| + D)/c) - P(2(1 - |M| - D)/c)]
// with A = Y(X + T), B = Y(X - T), M = (A + B)/2, D = (A - B)/2, c = 3 - H, K = (1 + H)/(3 - H)
// and P the periodic profile. X + T and X - T are rounded to single precision; each argument of P
// is rounded to single precision on the way in and P's value is single precision; everything else,
// and the sum in the order written, is double precision.
double example1Law(float X, float T, double H)
{
    const double A = xPlusF(X + T);
    const double B = xPlusF(X - T);
    const double M = (A + B) / 2.0;
    const double D = (A - B) / 2.0;
    const double c = 3.0 - H;
    const double K = (1.0 + H) / (3.0 - H);
    const double absM = std::fabs(M);
    return K * (1.0 - 2.0 * absM)
        + (c / 2.0)
        * (((profile(2.0 * A / c) + profile(2.0 * B / c)) - profile(2.0 * (1.0 - absM + D) / c))
           - profile(2.0 * (1.0 - absM - D) / c));
}

namespace {
// Y and its slope, in double precision from a double X.
double exactY(double X)
{
    return X + s1 * std::sin(2.0 * PI * X) + s2 * std::sin(4.0 * PI * X);
}

double exactYSlope(double X)
{
    return 1.0 + 2.0 * PI * s1 * std::cos(2.0 * PI * X) + 4.0 * PI * s2 * std::cos(4.0 * PI * X);
}

// The post at X = 0, U = H.
ExactPoint post(double X, double H)
{
    return {X == 0.0 ? H : std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0};
}
} // namespace

// The law's formula without rounding, and its slopes: A, B, M and D move with X and t as
// dA = Y'(X + t)(dX + dt), dB = Y'(X - t)(dX - dt), and (c/2) P(2z/c) has the slope P'(2z/c) dz.
ExactPoint example1Exact(double X, double T, double H)
{
    const double A = exactY(X + T);
    const double B = exactY(X - T);
    const double Ap = exactYSlope(X + T);
    const double Bp = exactYSlope(X - T);
    const double M = (A + B) / 2.0;
    const double D = (A - B) / 2.0;
    const double c = 3.0 - H;
    const double K = (1.0 + H) / (3.0 - H);
    const double absM = std::fabs(M);
    const double s = M < 0.0 ? -1.0 : 1.0;
    const double z3 = 2.0 * (1.0 - absM + D) / c;
    const double z4 = 2.0 * (1.0 - absM - D) / c;
    const double U = K * (1.0 - 2.0 * absM)
        + (c / 2.0) * (exactProfile(2.0 * A / c) + exactProfile(2.0 * B / c) - exactProfile(z3) - exactProfile(z4));
    auto slope = [&](double dA, double dB) {
        const double dM = (dA + dB) / 2.0;
        const double dD = (dA - dB) / 2.0;
        return -2.0 * K * s * dM + exactProfileSlope(2.0 * A / c) * dA + exactProfileSlope(2.0 * B / c) * dB
            - exactProfileSlope(z3) * (-s * dM + dD) - exactProfileSlope(z4) * (-s * dM - dD);
    };
    return {U, slope(Ap, Bp), slope(Ap, -Bp)};
}

// Where M = 0 and where each argument of P passes an integer.
void example1Kinks(double T, double H, std::vector<double> &kinks)
{
    const double c = 3.0 - H;
    appendSignChanges<5>(
        [T, c](double X) {
            const double A = exactY(X + T);
            const double B = exactY(X - T);
            const double M = (A + B) / 2.0;
            const double D = (A - B) / 2.0;
            const double absM = std::fabs(M);
            return std::array<double, 5>{M, std::sin(PI * 2.0 * A / c), std::sin(PI * 2.0 * B / c),
                                         std::sin(PI * 2.0 * (1.0 - absM + D) / c),
                                         std::sin(PI * 2.0 * (1.0 - absM - D) / c)};
        },
        kinks);
}

const ExampleDescription example1 = {
    .number = 1,
    .caption1 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Fig.1: Point-mass obstacle\nString initially at rest\nAlmost-periodic motion"),
    .caption2 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Extremities of the string, X=-.5 and X=.5, are fixed (U=0)\n"
        "Initial position of the obstacle is X=0,U=H=1/3\n"
        "Initial position of the string: U(X,0)=1-2*ABS(X+F(X))\n"
        "The function F(X) is odd, periodic with period 1, with a derivative >= -1, and F(.5)=0"),
    .messageIntro = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Motion of a vibrating string, initially at rest, against a point-mass obstacle."),
    .question = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "run the motion?"),
    .onSurface = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "string falling onto a point-mass obstacle, at first at U = 1/3"),
    .baseline = 170.0,
    .parameter = 1.0 / 3.0,
    .parameterRange = {0.05, 0.95, false},
    .parameterText = "1/3",
    .obstacle = postObstacle,
    .obstacleHeight = pointHeight,
    .initialPosition = atRest,
    .law = example1Law,
    .timeOffset = 1,
    .timeDivisor = 100,
    .sampleFrame = 70,
    .periodFrames = 400,
    .obstacleLabel = ObstacleLabel::Point,
    .exact = example1Exact,
    .kinks = example1Kinks,
    .exactObstacle = post,
    .returnBase = 1,
    .returnRatio = [](double H) { return (3.0 - H) / 2.0; },
};

} // namespace quivrel
