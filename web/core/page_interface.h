// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What the page calls in its core, by name (page_interface.cpp says what each does).
extern "C" {
int quivrel_example_count();
// Here and below, `index` counts from 0 and must stay under quivrel_example_count(), as it
// subscripts the example table directly.
int quivrel_example_number(int index);
int quivrel_sample_frame(int index);
int quivrel_period_frames(int index);
int quivrel_next_frame(int index, int frame);
// This and the initial shape share one buffer, so copy the values out before asking for another
// shape.
const double *quivrel_frame_shape(int index, int frame);
const double *quivrel_initial_shape(int index);

// The pointer holds until the next quivrel_prepare, which sizes the pixels anew and may move them.
std::uint32_t *quivrel_prepare(int width, int height, int penWidth);
void quivrel_clear();
void quivrel_set_up(int index);
void quivrel_start();
void quivrel_tick(int ticks);
void quivrel_advance(int ticks);
void quivrel_catch_up();
int quivrel_step_frames(int frames);
void quivrel_show_frame(int frame);
void quivrel_show_subframe(int subframe);
void quivrel_set_speed(int step);
void quivrel_set_free_string(int on);
int quivrel_free_string();
int quivrel_speed();
int quivrel_subframe();
int quivrel_frame();
const int *quivrel_changed();

double quivrel_own_obstacle(int index);
int quivrel_obstacle_holds(int index, double value);
int quivrel_obstacle_positions(int index);
// Points into the list that the last quivrel_obstacle_positions filled; call that first, as its
// result is the list's length.
const double *quivrel_obstacle_position_values();
double quivrel_stepped_obstacle(int index, double value, int steps);
int quivrel_return_frames(int index, double value);
int quivrel_time_divisor(int index);
void quivrel_set_obstacle(double value);
double quivrel_obstacle();
}
