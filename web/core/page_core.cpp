// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_core.h"

namespace quivrel {

std::uint32_t *PageCore::prepare(int width, int height, int penWidth)
{
    m_pixels.assign(std::size_t(width) * std::size_t(height), 0);
    m_scene.prepare(m_pixels.data(), width, height, width, penWidth);
    return m_pixels.data();
}

} // namespace quivrel
