#include "example2.h"

#include "constants.h"
#include "periodic_profile.h"

#include <cmath>

namespace quivrel {

namespace {
std::vector<UserPoint> lineObstacle(double H)
{
    // U = -H, one unit below the contact ordinate, so that the string in contact leaves the line visible.
    const double y = screenY(171.0, -H);
    return {{screenX(0), y}, {screenX(100), y}};
}
} // namespace

double xPlusF2(float X)
{
    return X + std::cos(PI * X) / PI;
}

double example2Middle(double a, double b, double H)
{
    const double Pa = profile(a / (1.0 + H));
    const double Pb = profile(b / (1.0 + H));
    const double Pd = profile(((a - b) / (1.0 + H) + 1.0) / 2.0);
    return (1.0 - H) / 2.0 - (a + b) * (a + b) / (2.0 * (1.0 + H)) + (1.0 + H) * (Pa + Pb - 2.0 * Pd);
}

double example2End(double a, double b, double H)
{
    const double Pa = profile(a / (1.0 + H));
    const double Pb = profile(b / (1.0 + H));
    const double s = a + b > 0.0 ? 1.0 : -1.0;
    const double Qa = profile((1.0 - s * a) / (1.0 + H));
    const double Qb = profile((1.0 - s * b) / (1.0 + H));
    return ((1.0 - H) / (1.0 + H)) * (1.0 - std::fabs(a + b)) + (1.0 + H) * (Pa + Pb - Qa - Qb);
}

double example2Law(float X, float T, double H)
{
    const double a = xPlusF2(X + T);
    const double b = xPlusF2(X - T);
    return std::fabs(a + b) < 1.0 - H ? example2Middle(a, b, H) : example2End(a, b, H);
}

double example2InitialPosition(float X, double H)
{
    const double g = xPlusF2(X);
    return (1.0 - H) / 2.0 - (2.0 * g * g) / (1.0 + H)
        + (1.0 + H) * 2.0 * (profile(g / (1.0 + H)) - profile(0.5));
}

const ExampleDescription example2 = {
    2,
    "Fig.2: Straight line obstacle\nString initially at rest\nAlmost-periodic motion",
    "Extremities of the string, X=-.5 and X=.5, are fixed (U=0)\n"
    "Initial position of the string: U(X,0)=1-2*ABS(X+F(X))\n"
    "must be unimodal; that means that the function F(X) is increasing and that:\n"
    "F(Y+2)=F(Y)+2 , F(Y+1)=1-F(-Y) and F(-.5)=-.5 , F(.5)=.5 .",
    "Motion of a vibrating string, initially at rest, against a straight line obstacle.",
    "run the motion?",
    170.0,
    0.4,
    lineObstacle,
    example2InitialPosition,
    example2Law,
    0,
    100,
    55,
    1400,
    3,
};

} // namespace quivrel
