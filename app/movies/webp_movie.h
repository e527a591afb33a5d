// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movies/movie_encoder.h"

#include <memory>

namespace quivrel {

// An animated lossless WebP (libwebp's animation encoder), looping forever.
std::unique_ptr<MovieEncoder> makeWebPMovie();

} // namespace quivrel
