// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace quivrel {

// P(Z) = (frac(|Z|) - 1/2)^2: a chain of parabolas of period 1, even in Z, between 0 and 0.25.
// Argument and result are single precision; callers' double expressions round on the way in.
inline float periodicProfile(float Z)
{
    const float a = std::fabs(Z);
    const float f = a - std::floor(a); // exact for a >= 0
    const double d = double(f) - 0.5;
    return float(d * d);
}

// The profile of a double-precision expression, as the laws use it.
inline double profile(double Z)
{
    return periodicProfile(float(Z));
}

} // namespace quivrel
