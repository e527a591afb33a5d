// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sampling.h"

namespace quivrel {

namespace {
// Worked out by the compiler, not in every frame.
constexpr std::array<float, pointCount> abscissas = [] {
    std::array<float, pointCount> values{};
    for (int i = 0; i < pointCount; ++i)
        values[i] = float((i - 50) / 100.0);
    return values;
}();
} // namespace

const std::array<float, pointCount> &pointAbscissas()
{
    return abscissas;
}

} // namespace quivrel
