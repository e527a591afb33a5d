// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/indexed_palette.h"

#include <algorithm>

namespace quivrel {

// Turns pixels into one-byte palette indices, adding colours to the palette as they are met. A run
// of one colour reuses the last index, so the linear search in indexOf() happens only where the
// colour changes. A 257th distinct colour stops it with false, the earlier indices already
// written.
bool IndexedPalette::index(const QImage &frame, QRect area, std::uint8_t *indices, std::ptrdiff_t stride)
{
    std::uint32_t lastColour = 0;
    int lastIndex = -1;
    for (int y = area.top(); y <= area.bottom(); ++y, indices += stride) {
        const auto *line = reinterpret_cast<const std::uint32_t *>(frame.constScanLine(y));
        std::uint8_t *index = indices;
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::uint32_t colour = line[x] & 0xffffff;
            // lastColour starts at 0, which is also black: without the second test a black first
            // pixel would store index -1.
            if (colour != lastColour || lastIndex < 0) {
                lastColour = colour;
                lastIndex = indexOf(colour);
                if (lastIndex < 0)
                    return false;
            }
            *index++ = std::uint8_t(lastIndex);
        }
    }
    return true;
}

int IndexedPalette::indexOf(std::uint32_t colour)
{
    const auto end = m_colours.begin() + m_count;
    const auto known = std::find(m_colours.begin(), end, colour);
    if (known != end)
        return int(known - m_colours.begin());
    if (m_count == room)
        return -1;
    m_colours[std::size_t(m_count)] = colour;
    return m_count++;
}

} // namespace quivrel
