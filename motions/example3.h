// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_description.h"

namespace quivrel {

// True where the law of example 3 takes its rebound branch.
bool example3Rebounds(float X, float T, double L);

// String cos(pi X) rebounding on the curve U = L sin(2 pi X).
double example3Law(float X, float T, double L);

// The obstacle U = L sin(2 pi X), and the initial position cos(pi X) shared with example 4.
double example3Obstacle(float X, double L);
double cosineInitialPosition(float X, double unused);

// The law without rounding, with its slopes, and where the slopes jump at time T.
ExactPoint example3Exact(double X, double T, double L);
void example3Kinks(double T, double L, std::vector<double> &kinks);

extern const ExampleDescription example3;

} // namespace quivrel
