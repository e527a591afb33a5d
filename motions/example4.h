// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_description.h"

namespace quivrel {

// Which formula of the law holds: 1 free, 2 travelling waves, 3 standing wave, 4 wrapped.
int example4Zone(float X, float T);

// String cos(pi X) wrapping onto U = -(1/3) cos(3 pi X); X is the distance from the centre.
double example4Law(float X, float T);

// The law without rounding, with its slopes, and where the slopes jump at time T.
ExactPoint example4Exact(double X, double T);
void example4Kinks(double T, std::vector<double> &kinks);

extern const ExampleDescription example4;

} // namespace quivrel
