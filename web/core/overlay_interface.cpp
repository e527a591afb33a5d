// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale overlay for the page, plain C as page_interface.cpp is. The page measures the labels'
// texts in its own face and hands their sizes and the boxes already on the surface over; the
// lines and the places come back in pixels of the canvas.
#include "overlay_interface.h"
#include "page_exports.h"

#include "example_table.h"
#include "scale_layer.h"

#include <algorithm>
#include <vector>

using namespace quivrel;

namespace {
constexpr int maxNotes = 32;
// The page's sizes: the 5 labels of U and 3 of X, the text's height, the widest readout, then
// left, top, width and height of each note.
constexpr int inputSize = 8 + 2 + 4 * maxNotes;
double input[inputSize]{};
// The readout's box, the count of labels, then each label: of U (1) or X (0), its value in
// tenths, left, top, width and height.
double placed[4 + 1 + 6 * 8]{};

std::vector<std::uint32_t> layer;
int layerWidth = 0;
int layerHeight = 0;
ScaleLayer lines(Scene::PixelOrder::Rgba);

// Example `index` with its obstacle at `obstacle`, its period the one in force there; null for
// none.
const ExampleDescription *described(int index, double obstacle)
{
    static ExampleDescription example{};
    if (index < 0 || index >= exampleCount)
        return nullptr;
    example = exampleWithObstacle(index, obstacle);
    return &example;
}
} // namespace

extern "C" {

// The layer: RGBA bytes, width x height, transparent where no line is.
EXPORTED std::uint32_t *quivrel_overlay_prepare(int width, int height)
{
    layerWidth = width;
    layerHeight = height;
    layer.assign(std::size_t(width) * std::size_t(height), 0);
    return layer.data();
}

// The lines of example `index` (none for -1), its obstacle at `obstacle`, at `zoom`, the surface's
// pixels per natural pixel.
EXPORTED void quivrel_overlay_draw(int index, double obstacle, double zoom)
{
    lines.draw(layer.data(), layerWidth, layerHeight, layerWidth,
               scaleTicks(described(index, obstacle), layerWidth, layerHeight, zoom));
}

EXPORTED double *quivrel_overlay_input() { return input; }

EXPORTED const double *quivrel_overlay_place(int index, double obstacle, double zoom, int noteCount)
{
    placed[4] = 0;
    const ExampleDescription *example = described(index, obstacle);
    if (!example)
        return placed;
    ScaleLabelWidths widths;
    for (std::size_t k = 0; k < 5; ++k)
        widths.u[k] = input[k];
    for (std::size_t k = 0; k < 3; ++k)
        widths.x[k] = input[5 + k];
    const double textHeight = input[8];
    const OverlayBox readout = readoutBox(layerWidth, zoom, int(input[9]));
    std::vector<OverlayBox> notes{readout};
    for (int n = 0; n < std::min(noteCount, maxNotes); ++n) {
        const double *note = input + 10 + 4 * n;
        notes.push_back({note[0], note[1], note[2], note[3]});
    }
    placed[0] = readout.left;
    placed[1] = readout.top;
    placed[2] = readout.width;
    placed[3] = readout.height;
    const std::vector<ScaleLabel> labels = placeScaleLabels(
        *example, scaleTicks(example, layerWidth, layerHeight, zoom), layerWidth, layerHeight, zoom, widths, textHeight,
        std::move(notes));
    int count = 0;
    for (const ScaleLabel &label : labels) {
        if (count == 8)
            break;
        double *out = placed + 5 + 6 * count++;
        out[0] = label.ofU ? 1 : 0;
        out[1] = label.value;
        out[2] = label.box.left;
        out[3] = label.box.top;
        out[4] = label.box.width;
        out[5] = label.box.height;
    }
    placed[4] = count;
    return placed;
}

// How many periods the loop of example `index` holds, and its frames, with its obstacle at
// `obstacle`.
EXPORTED int quivrel_overlay_loop_periods(int index, double obstacle)
{
    const ExampleDescription *example = described(index, obstacle);
    return example ? example->loopPeriods : 1;
}
EXPORTED int quivrel_overlay_period(int index, double obstacle)
{
    const ExampleDescription *example = described(index, obstacle);
    return example ? example->periodFrames : 1;
}

// The physical time of example `index` at `subframe`, as the readout gives it.
EXPORTED double quivrel_overlay_time(int index, double obstacle, int subframe)
{
    const ExampleDescription *example = described(index, obstacle);
    return example ? double(frameTime(*example, framesAt(Subframe(subframe)))) : 0.0;
}

} // extern "C"
