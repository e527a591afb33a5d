// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene.h"

#include <cstdint>
#include <vector>

namespace quivrel {

// The page's picture: the scene the main window draws, over pixels that the page hands to its
// canvas as they are. The canvas takes the bytes red, green, blue, alpha, so the scene writes its
// colours in that order.
class PageCore {
public:
    // A picture of width x height pixels for the user units, with a pen of `penWidth` pixels,
    // showing what the last one showed.
    std::uint32_t *prepare(int width, int height, int penWidth);

    Scene &scene() { return m_scene; }

private:
    std::vector<std::uint32_t> m_pixels;
    Scene m_scene{Scene::PixelOrder::Rgba};
};

} // namespace quivrel
