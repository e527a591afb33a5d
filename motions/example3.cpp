#include "example3.h"

#include "constants.h"

#include <cmath>

namespace quivrel {

namespace {
double reducedTime(float T)
{
    double T1 = T - 2.0 * std::floor(T / 2.0 - 1.0);
    if (T1 > 1.0)
        T1 -= 2.0;
    return T1;
}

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

double example3Obstacle(float X, double L)
{
    return L * std::sin(2.0 * PI * X);
}

double cosineInitialPosition(float X, double)
{
    return std::cos(PI * X);
}

bool example3Rebounds(float X, float T, double L)
{
    const double D = 2.0 * L * std::sin(PI * X) - std::cos(PI * reducedTime(T));
    return !(D < 0.0 || isEnd(X));
}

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

const ExampleDescription example3 = {
    3,
    "Fig.3 : Sine curve obstacle\nString initially at rest\nPeriodic motion, with period 2",
    "Extremities of the string, X=-.5 et X=.5 are fixed (U=0)\n"
    "Position of the obstacle: U=L*SIN(2*PI*X) , with ABS(6*L)<1\n"
    "Initial position of the string: U(X,0)=COS(PI*X)\n"
    "The motion is periodic.\n"
    "U(X,T+2)=U(X,T) and U(X,2-T)=U(X,T)",
    "Motion of a vibrating string, initially at rest, against a sine curve obstacle.",
    "Run the motion?",
    220.0,
    -0.165,
    sineObstacle,
    cosineInitialPosition,
    example3Law,
    1,
    20,
    10,
    40,
    2,
};

} // namespace quivrel
