// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_description.h"

namespace quivrel {

// G(X) = X + cos(pi X)/pi: increasing, G(Y + 2) = G(Y) + 2, G(Y + 1) = 1 - G(-Y).
double example2G(float X);

// The two branches of the shape law, for a = G(X + T) and b = G(X - T).
double example2Middle(double a, double b, double H);
double example2End(double a, double b, double H);

// String rebounding on the straight line U = -H.
double example2Law(float X, float T, double H);

// The initial position 1 - 2|G(X)|, as the middle formula with a = b = G(X).
double example2InitialPosition(float X, double H);

// The law without rounding, with its slopes, and where the slopes jump at time T.
ExactPoint example2Exact(double X, double T, double H);
void example2Kinks(double T, double H, std::vector<double> &kinks);

extern const ExampleDescription example2;

} // namespace quivrel
