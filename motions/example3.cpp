// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example3.h"

#include "constants.h"
#include "translatable.h"

#include <cmath>

namespace quivrel {

namespace {
// T1 = T reduced modulo the period 2 into [0, 2), in double precision.
double reducedTime(float T)
{
    double T1 = T - 2.0 * std::floor(T / 2.0 - 1.0);
    if (T1 > 1.0)
        T1 -= 2.0;
    return T1;
}

// X = -1/2 or 1/2, tested in single precision.
bool isEnd(float X)
{
    return X - std::floor(X) == 0.5f;
}

std::vector<UserPoint> sineObstacle(double L)
{
    // Drawn one unit below the string's scale, from the left end of the string.
    std::vector<UserPoint> points{{screenX(0), 220.0}};
    for (int i = 0; i < pointCount; ++i)
        points.push_back({screenX(i), screenY(221.0, example3Obstacle(pointAbscissa(i), L))});
    return points;
}
} // namespace

// U = L sin(2 pi X), in double precision.
double example3Obstacle(float X, double L)
{
    return L * std::sin(2.0 * PI * X);
}

// U(X, 0) = cos(pi X), in double precision.
double cosineInitialPosition(float X, double)
{
    return std::cos(PI * X);
}

// The string rebounds where D = 2 L sin(pi X) - cos(pi T1) >= 0, except at the ends (double precision).
bool example3Rebounds(float X, float T, double L)
{
    const double D = 2.0 * L * std::sin(PI * X) - std::cos(PI * reducedTime(T));
    return !(D < 0.0 || isEnd(X));
}

// U(X, T) = UF = cos(pi X) cos(pi T1) where the string does not rebound, else
// U = UF - ((1 - 4 L^2)/(2 L)) (pi X - atan Z),
// Z = ((1 + 4 L^2) sin(pi X) - 4 L cos(pi T1)) / ((1 - 4 L^2) cos(pi X)),
// with T1 the time reduced into [0, 2). X and T come in single precision; all the rest is double.
double example3Law(float X, float T, double L)
{
    const double T1 = reducedTime(T);
    const double UF = std::cos(PI * X) * std::cos(PI * T1);
    if (!example3Rebounds(X, T, L))
        return UF;
    const double Z = ((1.0 + 4.0 * L * L) * std::sin(PI * X) - 4.0 * L * std::cos(PI * T1))
        / ((1.0 - 4.0 * L * L) * std::cos(PI * X));
    return UF - ((1.0 - 4.0 * L * L) / (2.0 * L)) * (PI * X - std::atan(Z));
}

namespace {
ExactPoint sineCurve(double X, double L)
{
    return {L * std::sin(2.0 * PI * X), 2.0 * PI * L * std::cos(2.0 * PI * X), 0.0};
}
} // namespace

// The law without rounding, and its slopes; T1 enters only through cos(pi T1), whose slope in t is
// -pi sin(pi T1).
ExactPoint example3Exact(double X, double T, double L)
{
    double T1 = T - 2.0 * std::floor(T / 2.0 - 1.0);
    if (T1 > 1.0)
        T1 -= 2.0;
    const double C = std::cos(PI * T1);
    const double Ct = -PI * std::sin(PI * T1);
    const double c = std::cos(PI * X);
    const double s = std::sin(PI * X);
    ExactPoint point{c * C, -PI * s * C, c * Ct};
    const bool end = std::fabs(X) >= 0.5;
    if (end || 2.0 * L * s - C < 0.0)
        return point;
    const double k = (1.0 - 4.0 * L * L) / (2.0 * L);
    const double N = (1.0 + 4.0 * L * L) * s - 4.0 * L * C;
    const double Dn = (1.0 - 4.0 * L * L) * c;
    const double Z = N / Dn;
    const double ZX = ((1.0 + 4.0 * L * L) * PI * c * Dn + N * (1.0 - 4.0 * L * L) * PI * s) / (Dn * Dn);
    const double Zt = -4.0 * L * Ct / Dn;
    point.U -= k * (PI * X - std::atan(Z));
    point.UX -= k * (PI - ZX / (1.0 + Z * Z));
    point.Ut += k * Zt / (1.0 + Z * Z);
    return point;
}

// The one place where the rebound begins: 2 L sin(pi X) = cos(pi t).
void example3Kinks(double T, double L, std::vector<double> &kinks)
{
    const double ratio = std::cos(PI * T) / (2.0 * L);
    if (std::fabs(ratio) < 1.0)
        kinks.push_back(std::asin(ratio) / PI);
}

const ExampleDescription example3 = {
    .number = 3,
    .caption1 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Fig.3 : Sine curve obstacle\nString initially at rest\nPeriodic motion, with period 2"),
    .caption2 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Extremities of the string, X=-.5 et X=.5 are fixed (U=0)\n"
        "Position of the obstacle: U=L*SIN(2*PI*X) , with ABS(6*L)<1\n"
        "Initial position of the string: U(X,0)=COS(PI*X)\n"
        "The motion is periodic.\n"
        "U(X,T+2)=U(X,T) and U(X,2-T)=U(X,T)"),
    .messageIntro = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Motion of a vibrating string, initially at rest, against a sine curve obstacle."),
    .question = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "Run the motion?"),
    .onSurface = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "string rebounding on the sine curve U = −0.165 sin(2πX)"),
    .baseline = 220.0,
    .parameter = -0.165,
    .parameterRange = {0.01, 0.166, true}, // L = 0 would divide by 2 L
    .parameterText = "−0.165",
    .obstacle = sineObstacle,
    .obstacleHeight = example3Obstacle,
    .initialPosition = cosineInitialPosition,
    .law = example3Law,
    .timeOffset = 1,
    .timeDivisor = 20,
    .sampleFrame = 10,
    .periodFrames = 40,
    .obstacleLabel = ObstacleLabel::Curve,
    .exact = example3Exact,
    .kinks = example3Kinks,
    .exactObstacle = sineCurve,
};

} // namespace quivrel
