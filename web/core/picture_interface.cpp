// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures for the page at a chosen scale, plain C as page_interface.cpp is: a scene of their own
// draws the set-up and the frame of a moment as the drawing shows them, at another size.
#include "picture_interface.h"
#include "page_exports.h"

#include "page_core.h"

#include <memory>

using namespace quivrel;

namespace {
// Made for a picture and let go after it: a large one is many megabytes.
std::unique_ptr<PageCore> picture;
} // namespace

extern "C" {

// Example `index` with its obstacle at `obstacle` and the free string or not (`free`), at
// `subframe`, RGBA bytes of width x height with a pen of `penWidth`.
EXPORTED std::uint32_t *quivrel_picture_render(int index, double obstacle, int free, int subframe, int width, int height,
                                               int penWidth)
{
    picture = std::make_unique<PageCore>();
    std::uint32_t *pixels = picture->prepare(width, height, penWidth);
    picture->scene().setFreeString(free != 0);
    picture->scene().setUp(index, obstacle);
    picture->scene().showSubframe(subframe);
    return pixels;
}

EXPORTED void quivrel_picture_release() { picture.reset(); }

} // extern "C"
