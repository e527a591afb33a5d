// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example2.h"

#include "constants.h"
#include "exact_profile.h"
#include "periodic_profile.h"
#include "translatable.h"

#include <cmath>

namespace quivrel {

namespace {
std::vector<UserPoint> lineObstacle(double H)
{
    // U = -H, one unit below the contact ordinate, so that the string in contact leaves the line visible.
    const double y = screenY(171.0, -H);
    return {{screenX(0), y}, {screenX(100), y}};
}

// The straight line U = -H.
double lineHeight(float, double H)
{
    return -H;
}
} // namespace

// G(X) = X + cos(pi X)/pi, in double precision from a single-precision X.
double example2G(float X)
{
    return X + std::cos(PI * X) / PI;
}

// The branch where |a + b| < 1 - H:
// U = (1 - H)/2 - (a + b)^2/(2(1 + H)) + (1 + H) [P(a/(1 + H)) + P(b/(1 + H)) - 2 P(((a - b)/(1 + H) + 1)/2)].
// Each argument of the periodic profile P is rounded to single precision on the way in and P's
// value is single precision; the rest is double precision.
double example2Middle(double a, double b, double H)
{
    const double Pa = profile(a / (1.0 + H));
    const double Pb = profile(b / (1.0 + H));
    const double Pd = profile(((a - b) / (1.0 + H) + 1.0) / 2.0);
    return (1.0 - H) / 2.0 - (a + b) * (a + b) / (2.0 * (1.0 + H)) + (1.0 + H) * (Pa + Pb - 2.0 * Pd);
}

// The branch where |a + b| >= 1 - H, with s = 1 if a + b > 0 and -1 otherwise:
// U = ((1 - H)/(1 + H)) (1 - |a + b|)
//     + (1 + H) [P(a/(1 + H)) + P(b/(1 + H)) - P((1 - s a)/(1 + H)) - P((1 - s b)/(1 + H))],
// P rounded as in the other branch.
double example2End(double a, double b, double H)
{
    const double Pa = profile(a / (1.0 + H));
    const double Pb = profile(b / (1.0 + H));
    const double s = a + b > 0.0 ? 1.0 : -1.0;
    const double Qa = profile((1.0 - s * a) / (1.0 + H));
    const double Qb = profile((1.0 - s * b) / (1.0 + H));
    return ((1.0 - H) / (1.0 + H)) * (1.0 - std::fabs(a + b)) + (1.0 + H) * (Pa + Pb - Qa - Qb);
}

// U(X, T) from a = G(X + T) and b = G(X - T), X + T and X - T rounded to single precision, by the
// branch that |a + b| (double precision) selects.
double example2Law(float X, float T, double H)
{
    const double a = example2G(X + T);
    const double b = example2G(X - T);
    return std::fabs(a + b) < 1.0 - H ? example2Middle(a, b, H) : example2End(a, b, H);
}

// U(X, 0) = (1 - H)/2 - 2 g^2/(1 + H) + 2 (1 + H) (P(g/(1 + H)) - P(1/2)), g = G(X): the first
// branch at a = b = g, P rounded as there.
double example2InitialPosition(float X, double H)
{
    const double g = example2G(X);
    return (1.0 - H) / 2.0 - (2.0 * g * g) / (1.0 + H)
        + (1.0 + H) * 2.0 * (profile(g / (1.0 + H)) - profile(0.5));
}

namespace {
double exactG(double X)
{
    return X + std::cos(PI * X) / PI;
}

double exactGSlope(double X)
{
    return 1.0 - std::sin(PI * X);
}

ExactPoint line(double, double H)
{
    return {-H, 0.0, 0.0};
}
} // namespace

// The law's two branches without rounding, and their slopes: a and b move as
// da = G'(X + t)(dX + dt), db = G'(X - t)(dX - dt), and (1 + H) P(z/(1 + H)) has the slope P' dz.
ExactPoint example2Exact(double X, double T, double H)
{
    const double a = exactG(X + T);
    const double b = exactG(X - T);
    const double ap = exactGSlope(X + T);
    const double bp = exactGSlope(X - T);
    const double h = 1.0 + H;
    const double Pa = exactProfile(a / h);
    const double Pb = exactProfile(b / h);
    const double Sa = exactProfileSlope(a / h);
    const double Sb = exactProfileSlope(b / h);
    if (std::fabs(a + b) < 1.0 - H) {
        const double zd = ((a - b) / h + 1.0) / 2.0;
        const double U = (1.0 - H) / 2.0 - (a + b) * (a + b) / (2.0 * h) + h * (Pa + Pb - 2.0 * exactProfile(zd));
        auto slope = [&](double da, double db) {
            return -(a + b) * (da + db) / h + Sa * da + Sb * db - exactProfileSlope(zd) * (da - db);
        };
        return {U, slope(ap, bp), slope(ap, -bp)};
    }
    const double s = a + b > 0.0 ? 1.0 : -1.0;
    const double za = (1.0 - s * a) / h;
    const double zb = (1.0 - s * b) / h;
    const double U = ((1.0 - H) / h) * (1.0 - std::fabs(a + b)) + h * (Pa + Pb - exactProfile(za) - exactProfile(zb));
    auto slope = [&](double da, double db) {
        return -((1.0 - H) / h) * s * (da + db) + Sa * da + Sb * db + s * exactProfileSlope(za) * da
            + s * exactProfileSlope(zb) * db;
    };
    return {U, slope(ap, bp), slope(ap, -bp)};
}

// Where |a + b| = 1 - H (the branches meet) and where an argument of P passes an integer.
void example2Kinks(double T, double H, std::vector<double> &kinks)
{
    const double h = 1.0 + H;
    appendSignChanges<7>(
        [T, H, h](double X) {
            const double a = exactG(X + T);
            const double b = exactG(X - T);
            const double s = a + b > 0.0 ? 1.0 : -1.0;
            return std::array<double, 7>{a + b - (1.0 - H), a + b + (1.0 - H), std::sin(PI * a / h),
                                         std::sin(PI * b / h), std::sin(PI * ((a - b) / h + 1.0) / 2.0),
                                         std::sin(PI * (1.0 - s * a) / h), std::sin(PI * (1.0 - s * b) / h)};
        },
        kinks);
}

const ExampleDescription example2 = {
    .number = 2,
    .caption1 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Fig.2: Straight line obstacle\nString initially at rest\nAlmost-periodic motion"),
    .caption2 = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Extremities of the string, X=-.5 and X=.5, are fixed (U=0)\n"
        "Initial position of the string: U(X,0)=1-2*ABS(X+F(X))\n"
        "must be unimodal; that means that the function F(X) is increasing and that:\n"
        "F(Y+2)=F(Y)+2 , F(Y+1)=1-F(-Y) and F(-.5)=-.5 , F(.5)=.5 ."),
    .messageIntro = QUIVREL_TRANSLATE_NOOP("quivrel::Examples",
        "Motion of a vibrating string, initially at rest, against a straight line obstacle."),
    .question = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "run the motion?"),
    .onSurface = QUIVREL_TRANSLATE_NOOP("quivrel::Examples", "string rebounding on the line U = −0.4"),
    .baseline = 170.0,
    .parameter = 0.4,
    .parameterRange = {0.05, 0.95, false},
    .parameterText = "0.4",
    .obstacle = lineObstacle,
    .obstacleHeight = lineHeight,
    .initialPosition = example2InitialPosition,
    .law = example2Law,
    .timeOffset = 0,
    .timeDivisor = 100,
    .sampleFrame = 55,
    .periodFrames = 1400,
    .obstacleLabel = ObstacleLabel::Line,
    .exact = example2Exact,
    .kinks = example2Kinks,
    .exactObstacle = line,
    .returnBase = 2,
    .returnRatio = [](double H) { return 1.0 + H; },
};

} // namespace quivrel
