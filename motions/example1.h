// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_description.h"

namespace quivrel {

// Y(X) = X + F(X), F odd, of period 1, with F' >= -1 and F(0.5) = 0.
double xPlusF(float X);

// String falling onto the point X = 0, U = H.
double example1Law(float X, float T, double H);

// The law without rounding, with its slopes, and where the slopes jump at time T.
ExactPoint example1Exact(double X, double T, double H);
void example1Kinks(double T, double H, std::vector<double> &kinks);

extern const ExampleDescription example1;

} // namespace quivrel
