// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

#include <array>
#include <cstddef>
#include <cstdint>

namespace quivrel {

// The colours of frames, in the order first met: 256 at most, as in a GIF or an indexed PNG.
class IndexedPalette {
public:
    static constexpr int room = 256;

    int size() const { return m_count; }
    std::uint32_t colour(int index) const { return m_colours[std::size_t(index)]; } // 0xRRGGBB
    void clear() { m_count = 0; }

    // Writes the palette index of each pixel of `area` in `frame` (Format_RGB32), row after row
    // `stride` bytes apart, adding the colours first met; false when they are more than `room`.
    bool index(const QImage &frame, QRect area, std::uint8_t *indices, std::ptrdiff_t stride);

private:
    // The index of `colour`, added when first met; -1 when the palette is full.
    int indexOf(std::uint32_t colour);

    std::array<std::uint32_t, room> m_colours{};
    int m_count = 0;
};

} // namespace quivrel
