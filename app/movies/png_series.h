// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movies/movie_encoder.h"

#include <memory>

namespace quivrel {

// A folder of numbered PNG files, one a frame (movieFrameFileName()).
std::unique_ptr<MovieEncoder> makePngSeries();

} // namespace quivrel
