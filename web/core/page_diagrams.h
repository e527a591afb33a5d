// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What the page's Diagrams worker calls in its core, by name (page_diagrams.cpp says what each
// does). One example's diagrams at a time; a new begin drops the last.
extern "C" {
int quivrel_spacetime_begin(int index, double parameter);
void quivrel_spacetime_rows(int first, int end);
void quivrel_spacetime_finish();
const float *quivrel_spacetime_x();
const float *quivrel_spacetime_t();
const double *quivrel_spacetime_u();
double quivrel_spacetime_scale();
const double *quivrel_spacetime_facts();
int quivrel_spacetime_run_count();
const int *quivrel_spacetime_runs();
std::uint32_t *quivrel_spacetime_render(int width, int height, int characteristics);

int quivrel_energy_begin(int index, double parameter);
void quivrel_energy_rows(int first, int end);
const double *quivrel_energy_finish();
const double *quivrel_energy_t();
const double *quivrel_energy_e();
const double *quivrel_energy_errors();

int quivrel_probe(int index, double parameter, double X0);
const float *quivrel_probe_t();
const double *quivrel_probe_u();
double quivrel_probe_obstacle();
int quivrel_probe_samples_per_frame();
}
