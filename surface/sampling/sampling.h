// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace quivrel {

// The string is drawn through 101 points i = 0..100, at user abscissa 6 i; point i stands for
// X = (i - 50)/100, and a height U shows at user ordinate baseline - 150 U. The laws fill a ShapeY,
// the drawing surface draws it: this is all the two share.

inline constexpr int pointCount = 101;          // points i = 0..100 of the string
using ShapeY = std::array<double, pointCount>;  // screen ordinates of one frame

// A vertex in user units (the drawing's, userWidth x userHeight: scene.h).
struct UserPoint {
    double x;
    double y;
};

// X of every point, (i - 50)/100 in single precision.
const std::array<float, pointCount> &pointAbscissas();

inline float pointAbscissa(int i)
{
    return pointAbscissas()[i];
}

// User abscissa of point i.
inline double screenX(int i)
{
    return 6.0 * i;
}

// User ordinate of the height U over a baseline: 150 user units to one unit of U, upwards.
inline double screenY(double baseline, double U)
{
    return baseline - U * 150.0;
}

} // namespace quivrel
