// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The scale overlay's functions for the page: its lines into a layer of their own, its labels'
// places and the time it reads, by the same code as the window's (ScaleLayer).
extern "C" {
std::uint32_t *quivrel_overlay_prepare(int width, int height);
void quivrel_overlay_draw(int index, double obstacle, double zoom);
double *quivrel_overlay_input();
const double *quivrel_overlay_place(int index, double obstacle, double zoom, int noteCount);
int quivrel_overlay_loop_periods(int index, double obstacle);
int quivrel_overlay_period(int index, double obstacle);
double quivrel_overlay_time(int index, double obstacle, int subframe);
}
