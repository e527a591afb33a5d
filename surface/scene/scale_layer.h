// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rasteriser.h"
#include "scene.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quivrel {

// A box in pixels of the surface, edges included as a text box's are.
struct OverlayBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool intersects(const OverlayBox &other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
};

// The scale overlay drawn without Qt, the same pixels in the window, the pictures, the movies and
// the page: its lines (the ticks, and the zero line dashed) by the rasteriser into a layer of their
// own, transparent elsewhere, that lies over the drawing; its labels' boxes placed by one rule
// given the sizes of their texts in the face that draws them.
class ScaleLayer {
public:
    static constexpr std::uint32_t colour = 0x006e00; // dark green, 0xRRGGBB

    explicit ScaleLayer(Scene::PixelOrder order = Scene::PixelOrder::Argb);

    // The layer of `width` x `height` pixels (a line every `stride`) cleared, then the lines of
    // `ticks` drawn into it. Nothing is drawn without an example (no ticks).
    void draw(std::uint32_t *pixels, int width, int height, std::ptrdiff_t stride, const ScaleTicks &ticks);

private:
    Scene::PixelOrder m_order;
    Rasteriser m_raster;
};

// The labels' texts' widths, in pixels: "U=-1", "U=-0.5", "U=0", "U=0.5", "U=1" (U's labelled
// ticks from -1 to 1) and "X=-0.5", "X=0", "X=0.5".
struct ScaleLabelWidths {
    std::array<double, 5> u{};
    std::array<double, 3> x{};
};
struct ScaleLabel {
    OverlayBox box;
    bool ofU = false; // else a label of X
    int value = 0;    // tenths
};

// Where the labels of `ticks` go over a surface of `width` x `height` pixels at `zoom`, with texts
// `textHeight` high: each beside its tick, in the first place clear of `notes` (the surface's own
// labels and strokes, and the readout) and of the set-up's curves; else the first clear of notes
// (its white box hides the curve); else the first on the surface; a label with none is left out.
std::vector<ScaleLabel> placeScaleLabels(const ExampleDescription &example, const ScaleTicks &ticks, double width,
                                         double height, double zoom, const ScaleLabelWidths &widths,
                                         double textHeight, std::vector<OverlayBox> notes);

// The readout's box at the top right, at least as wide as `widestText` (the widest time its text
// can show) with a margin, in whole pixels.
OverlayBox readoutBox(double width, double zoom, int widestText);

} // namespace quivrel
