// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace quivrel {

// The periodic profile P(Z) = (frac(|Z|) - 1/2)^2 = (Z - floor(Z) - 1/2)^2 and its slope, in double
// precision throughout, for the diagrams' exact slopes. P's slope jumps from 1 to -1 at every
// integer Z: sin(pi Z) changes sign there, which is how the laws find those places.
inline double exactProfile(double Z)
{
    const double d = Z - std::floor(Z) - 0.5;
    return d * d;
}

inline double exactProfileSlope(double Z)
{
    return 2.0 * (Z - std::floor(Z) - 0.5);
}

// Appends to `roots` the abscissas in (-0.5, 0.5) where one of the N functions that `values`
// returns for an abscissa changes sign: each is sampled at `samples` intervals and every change
// narrowed down by bisection to neighbouring doubles. The functions must change sign at most once
// in an interval: the laws' vary slowly enough at 400 intervals.
template<std::size_t N, typename Values>
void appendSignChanges(const Values &values, std::vector<double> &roots, int samples = 400)
{
    auto at = [samples](int k) { return -0.5 + double(k) / samples; };
    std::array<double, N> left = values(at(0));
    for (int k = 1; k <= samples; ++k) {
        const std::array<double, N> right = values(at(k));
        for (std::size_t f = 0; f < N; ++f) {
            if ((left[f] < 0.0) == (right[f] < 0.0))
                continue;
            double low = at(k - 1);
            double high = at(k);
            const bool lowNegative = left[f] < 0.0;
            for (int step = 0; step < 64 && std::nextafter(low, high) < high; ++step) {
                const double middle = (low + high) / 2.0;
                if ((values(middle)[f] < 0.0) == lowNegative)
                    low = middle;
                else
                    high = middle;
            }
            const double root = (low + high) / 2.0;
            if (root > -0.5 && root < 0.5)
                roots.push_back(root);
        }
        left = right;
    }
}

} // namespace quivrel
