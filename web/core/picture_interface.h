// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A picture of a frame at a size of its own, apart from the drawing shown: what Save picture and
// Copy picture write at a chosen scale, drawn by a scene of its own.
extern "C" {
std::uint32_t *quivrel_picture_render(int index, double obstacle, int free, int subframe, int width, int height,
                                      int penWidth);
void quivrel_picture_release();
}
