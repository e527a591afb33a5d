// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_table.h"
#include "pictures/output_file.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace quivrel {

// One frame of an example as the drawing surface shows it: the set-up (obstacle, dotted initial
// position), the string at `time` (in twentieths of a frame) and the labels lying on the surface,
// at `scale` times the window's size, with the scale overlay if asked for. Made without a window.
struct PictureRequest {
    int example = 0;          // 0..3
    Subframe subframe = 0;
    double scale = 1.0;
    bool scaleOverlay = false;
    std::optional<double> obstacle; // the obstacle's value in force; the example's own if none
    bool freeString = false;  // the free string drawn under the string
};

// A picture is a PNG or an SVG.
using PictureFormat = FileFormat;
std::optional<PictureFormat> pictureFormatOf(const QString &path);
QString pictureSuffix(PictureFormat format);

// The size of a picture (and of a movie's frames) at `scale`, in pixels: empty where the scale
// leaves less than one pixel across or down.
QSize pictureSize(double scale);

// The curves drawn by the rasteriser, the labels by Qt over them, as in the window.
QImage renderPicture(const PictureRequest &request);
class OffscreenSurface;

// The frames of one example in sequence, each equal to renderPicture()'s picture of its time,
// with the scale overlay if asked for. One surface is kept from frame to frame: each frame takes the last
// one away and draws the string again, as a tick does, and only the pixels it changed are
// composed again with the labels over them.
class FrameSequence {
public:
    FrameSequence(int example, double scale, bool scaleOverlay = false,
                  std::optional<double> obstacle = std::nullopt, bool freeString = false);
    ~FrameSequence();
    FrameSequence(const FrameSequence &) = delete;
    FrameSequence &operator=(const FrameSequence &) = delete;

    // Every frame's size, in pixels.
    QSize size() const;
    // The frame at `time` (twentieths of a frame). `changed` gets the rectangle holding every pixel
    // that differs from the frame before; the first frame is changed whole. The image stays valid
    // until the next call.
    const QImage &frameAt(Subframe time, QRect *changed);
    // The first frame, at `time`, composed a band of rows at a time until `deadline`: true once it
    // is whole, and frameAt() of the same time then gives it. A large picture's first frame takes
    // longer than the time between two ticks; frameAt() composes whatever remains of it at once.
    bool composeFirst(Subframe time, std::chrono::steady_clock::time_point deadline);

private:
    std::unique_ptr<OffscreenSurface> m_picture;
    QImage m_frame;
    int m_composedRows = 0; // of the first frame, in logical pixels
    bool m_firstGiven = false;
};

// The curves as polylines in user units (0..600 across, 0..300 down), the labels as text.
QByteArray pictureSvg(const PictureRequest &request);

// "quivrel-example2-frame700.png"
QString proposedPictureName(int example, int frame, PictureFormat format);

QByteArray encodePng(const QImage &image);

} // namespace quivrel
