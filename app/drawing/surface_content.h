// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sampling.h"

#include <QList>

#include <array>

class QLabel;

namespace quivrel {

class DrawingSurface;
struct ExampleDescription;

// What lies on the drawing surface besides the picture: the note on the sources, the legend's
// strokes and labels (the free string's hidden), and the three labels that mark an obstacle
// (hidden; a set-up shows its own).
// Returns the obstacle labels.
std::array<QLabel *, 3> addSurfaceLabels(DrawingSurface *surface);

// Shows the obstacle label of `example` and hides the others.
void showObstacleLabel(const std::array<QLabel *, 3> &labels, const ExampleDescription &example);

// The free string's entry of the legend, shown while the free string is drawn.
void showFreeStringLegend(DrawingSurface *surface, bool shown);

} // namespace quivrel
