// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_table.h"
#include "rasteriser.h"
#include "sampling.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quivrel {

// What the drawing surface shows, drawn into a buffer of 32-bit pixels at any scale: the set-up of
// an example (obstacle, dotted initial position, the frame shown), then each new frame in place of
// the last under the invert pen, at a moment counted in twentieths of a frame (Subframe). The window, the
// pictures, the movies and the browser page all draw through one of these, so their curves are
// the same pixels.
// The drawing's size in user units: (0, 0) at the top left, (userWidth, userHeight) at the bottom
// right, whatever the size it is shown at.
inline constexpr double userWidth = 600.0;
inline constexpr double userHeight = 300.0;

class Scene {
public:
    // The pens' colours, 0xRRGGBB.
    static constexpr std::uint32_t initialColour = 0x000080;  // dark blue
    static constexpr std::uint32_t obstacleColour = 0xff0000; // red
    static constexpr std::uint32_t motionColour = 0x000000;   // black; has no effect under the invert pen
    static constexpr std::uint32_t backColour = 0xffffff;
    // The free string: teal, 3.2:1 against the white back (a line a student sees), 5.0:1 against
    // the dark blue initial position and 6.5:1 against the black string; the red obstacle it is
    // told from by hue, cyan being red's opposite for every kind of colour vision.
    static constexpr std::uint32_t freeColour = 0x00a0a0;

    using Mode = Rasteriser::Mode;
    using Style = Rasteriser::Style;

    // How a pixel lies in the buffer: 0xAARRGGBB (a Qt RGB32 image), or the bytes red, green, blue,
    // alpha in memory (a canvas's ImageData on a little-endian machine, 0xAABBGGRR). The invert pen
    // flips all three channels alike, so only the colours differ.
    enum class PixelOrder { Argb, Rgba };
    explicit Scene(PixelOrder order = PixelOrder::Argb);

    // The picture is `width` x `height` pixels (a line every `stride` pixels) for the user units,
    // its pen `penWidth` pixels wide: cleared to the back colour, with the set-up drawn again if
    // one was on the picture before.
    void prepare(std::uint32_t *pixels, int width, int height, std::ptrdiff_t stride, int penWidth);
    // The same picture at another address (its pixels moved): nothing is drawn.
    void retarget(std::uint32_t *pixels, std::ptrdiff_t stride);
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The picture white, the set-up no longer on it; the example stays the one shown until setUp().
    void clear();
    // The set-up of `example` (0..3) with its obstacle at `parameter`: obstacle, initial position
    // and the sample frame, which becomes the frame shown. The motion pen is left on.
    void setUp(int example, double parameter);
    // The example on the picture (-1 before any set-up), its obstacle's parameter, and whether its
    // set-up is drawn.
    int example() const { return m_example; }
    double parameter() const { return m_parameter; }
    // The example on the picture at that parameter, its period the one in force there; only after
    // a set-up.
    const ExampleDescription &description() const { return m_description; }
    bool setUpDrawn() const { return m_setUpDrawn; }
    // The set-up drawn again with its obstacle at `parameter`, at the moment shown: obstacle,
    // initial position and the frame of that moment. Nothing before a set-up.
    void setParameter(double parameter);

    // The moment of the frame shown, and its frame number.
    Subframe subframe() const { return m_subframe; }
    std::int16_t frame() const;
    // The moment counted from, without drawing: the frame shown stays.
    void setSubframe(Subframe subframe) { m_subframe = subframe; }
    // The motion begins: the frame shown stays, and the first tick draws frame 0.
    void start() { m_subframe = -subframesPerFrame; }
    // The screen ordinates of the frame drawn.
    const ShapeY &shape() const { return m_shape; }

    // Twentieths of a frame a tick moves the motion on: 20, 10, 5 or 2.
    void setSpeed(int step) { m_speed = step; }
    int speed() const { return m_speed; }

    // Takes the frame shown away and draws the string at `subframe`. These draw only over a set-up.
    void showSubframe(Subframe subframe);
    // `ticks` ticks of the animation: the motion on by the speed's part of a frame each, drawn once.
    void tick(int ticks = 1);
    // The same ticks without drawing, for a picture nobody sees: the time moves on, the frame drawn
    // stays on the picture (and in shape()) until catchUp() draws the frame of the time reached,
    // the same pixels as if every tick had drawn.
    void advance(int ticks = 1);
    bool behind() const { return m_behind; }
    void catchUp();
    // `frames` whole frames forward (> 0) or back (< 0), never before frame 0; from a time between
    // two frames, the nearest whole one that way. False when nothing was drawn.
    bool stepFrames(int frames);
    // Frame `frame`, held within 0..32767.
    void showFrame(int frame);

    // The free string (the same initial position without any obstacle) drawn under the string,
    // off at first; it stays through set-ups. Switching draws the frame shown again at once. With
    // it on, each frame is drawn anew from an image of the set-up kept at each set-up and prepare:
    // a light curve cannot be taken away by the invert pen.
    void setFreeString(bool on);
    bool freeString() const { return m_freeString; }
    // The screen ordinates of the free string drawn with the frame shown (while it is on).
    const ShapeY &freeShape() const { return m_freeShape; }

    // The pixels the last drawing call may have changed.
    DeviceRect changed() const { return m_changed; }

    // Drawing by hand, for what is not a set-up or a frame. Pens: the copy pen, solid or dotted,
    // and the invert pen.
    void setPen(Mode mode, Style style) { m_raster.setPen(mode, style); }
    // The initial position's pen: copy, dotted. The motion's: invert, solid.
    void setInitialPen() { setPen(Mode::Copy, Style::Dotted); }
    void setMotionPen() { setPen(Mode::Invert, Style::Solid); }
    Mode mode() const { return m_raster.mode(); }
    // The polyline from (0, baseline) through the 101 points (6 i, shapeY[i]) in the current pen.
    DeviceRect drawShape(const ShapeY &shapeY, double baseline, std::uint32_t colour);
    // A polyline through any vertices, in user units, in the current pen.
    DeviceRect drawPolyline(const UserPoint *points, int count, std::uint32_t colour);

private:
    void drawSetUp();
    void redraw();
    void computeShape(float T);
    void keepSetUpImage();
    void restoreSetUpImage(const DeviceRect &area);
    std::uint32_t ink(std::uint32_t rgb) const;

    PixelOrder m_order;
    Rasteriser m_raster;
    std::uint32_t *m_pixels = nullptr;
    std::ptrdiff_t m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    DeviceRect m_changed;

    int m_example = -1;
    double m_parameter = 0.0;
    ExampleDescription m_description{}; // the example at its parameter, its period the one in force
    bool m_setUpDrawn = false;
    bool m_behind = false; // the time is past the frame drawn
    Subframe m_subframe = 0;
    int m_speed = subframesPerFrame;
    ShapeY m_shape{};
    float m_shapeTime = 0.0f; // T of the frame in m_shape

    bool m_freeString = false;
    ShapeY m_freeShape{};
    DeviceRect m_freeDrawn;               // what the free string and the string drawn cover
    std::vector<std::uint32_t> m_setUpImage; // width x height: the obstacle and initial position only
    std::array<DevicePoint, pointCount + 1> m_shapePoints{}; // the baseline's end, then the points
    std::vector<DevicePoint> m_polylinePoints;
};

// The scale overlay's lines over a surface of `width` x `height` pixels at `zoom`, with an example
// (none without one): ticks of X from -0.5 to 0.5 across the line U = 0, the end ones within the
// surface; ticks of U every 0.1 at the right edge (the legend fills the left one below the string),
// longer every 0.5, where they fall on the surface; and the zero line across. The overlay draws
// them and places the labels beside the labelled ticks.
struct ScaleTick {
    double x1, y1, x2, y2;
    bool labelled;
    int value; // tenths of X or of U
};
struct ScaleTicks {
    std::array<ScaleTick, 11> x{};
    std::array<ScaleTick, 21> u{};
    int xCount = 0;
    int uCount = 0;
    double xAxis = 0.0;    // the ordinate the X ticks cross
    double zeroLine = 0.0; // the ordinate of U = 0 across the surface
    double penWidth = 1.0;
};
ScaleTicks scaleTicks(const ExampleDescription *example, double width, double height, double zoom);

} // namespace quivrel
