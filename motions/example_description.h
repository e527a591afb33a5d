// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sampling.h"

#include <cstdint>
#include <vector>

namespace quivrel {

// The string, or the obstacle, at one point in double precision throughout, with its slopes: the
// diagrams' energy and contact need more than the drawing's single-precision laws give.
struct ExactPoint {
    double U;
    double UX; // dU/dX
    double Ut; // dU/dt (0 for the obstacle)
};

// Which of the surface's "Obstacle" labels marks the obstacle: the one beside the point of
// example 1, the one under the curve of examples 3 and 4, or the one under the line of example 2.
enum class ObstacleLabel { Point, Curve, Line };

// The obstacle's values for which the example's law holds exactly: the string's ends stay fixed,
// it never goes through the obstacle, it starts from its captioned initial position and its energy
// stays the same. A value is in range when smallest <= |value| <= largest, and non-negative unless
// eitherSign. An empty range (largest < smallest) means the obstacle takes no value.
struct ObstacleRange {
    double smallest;
    double largest;
    bool eitherSign;

    bool holds(double value) const;
};

// Everything that tells one example from another. The set-up and the tick are the same for all
// four; they only read one of these. The texts are English, marked for the translators
// (translatable.h): the windows show them through exampleText().
struct ExampleDescription {
    int number;                 // 1..4: the button, the timer and the box title "Obstacle n"
    const char *caption1;       // bold caption under the drawing
    const char *caption2;       // plain caption beside it
    const char *messageIntro;   // first sentence of the explanation; caption 2 follows it
    const char *question;       // "run the motion?" or "Run the motion?"
    const char *onSurface;      // what a screen reader is told is drawn: "string rebounding on …"
    double baseline;            // screen y of U = 0
    double parameter;           // H of the obstacle (1/3, 0.4), L of the sine curve, unused in 4
    ObstacleRange parameterRange; // where the law holds for another parameter
    // The parameter as the texts above write it ("1/3", "0.4", "−0.165"), so that a text can show
    // another value in its place; empty where no text states it.
    const char *parameterText;

    // Vertices of the red obstacle, in user units, drawn as one polyline with the copy pen.
    std::vector<UserPoint> (*obstacle)(double parameter);
    // U of the obstacle under abscissa X, or NaN where there is none.
    double (*obstacleHeight)(float X, double parameter);
    // U of the dotted initial position at abscissa X.
    double (*initialPosition)(float X, double parameter);
    // U of the string at abscissa X and time T.
    double (*law)(float X, float T, double parameter);

    // Time of frame n: T = (n + timeOffset) / timeDivisor, rounded to single precision.
    int timeOffset;
    int timeDivisor;
    std::int16_t sampleFrame;   // frame drawn by the set-up before the question
    std::int16_t periodFrames;  // frame n + periodFrames has the shape of frame n
    ObstacleLabel obstacleLabel;

    // For the diagrams only, never for the drawing: the exact solution at (X, t) with its slopes
    // (one-sided from the right at a kink), the places at time t where the slopes may jump
    // (abscissas inside the string, appended to `kinks` in any order), and the obstacle under X
    // (U NaN where there is none).
    ExactPoint (*exact)(double X, double T, double parameter);
    void (*kinks)(double T, double parameter, std::vector<double> &kinks);
    ExactPoint (*exactObstacle)(double X, double parameter);

    // Periods of the motion in periodFrames: 3 for example 4, whose period 4/3 is no whole number
    // of frames, so that its shortest loop of whole frames (400) holds three.
    int loopPeriods = 1;

    // Where the period changes with the obstacle: the motion is its initial one again after the
    // least common multiple of returnBase and returnRatio(parameter) time units, which exists only
    // when the ratio is rational. Without returnRatio, periodFrames holds for every value.
    int returnBase = 0;
    double (*returnRatio)(double parameter) = nullptr;
};

} // namespace quivrel
