// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rasteriser.h"
#include "sampling.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace quivrel {

// The picture box the examples draw on. Everything is drawn into a retained image, in device
// pixels, so a window passing over it changes nothing and an inverted frame can be inverted back
// exactly. User units run from (0, 0) at the top left to (600, 300) at the bottom right.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    using DrawMode = Rasteriser::Mode;
    using DrawStyle = Rasteriser::Style;

    static constexpr QRgb initialColour = 0x000080;  // dark blue
    static constexpr QRgb obstacleColour = 0xff0000; // red
    static constexpr QRgb motionColour = 0x000000;   // black; has no effect under the invert pen
    static constexpr QRgb backColour = 0xffffff;

    explicit DrawingSurface(QWidget *parent = nullptr);

    // Copy pen, user scale, whole surface cleared to the back colour.
    void prepareSurface();
    // The window's zoom: the pen is one logical pixel at x1 and as much wider as the zoom (and the
    // screen's pixel density) make it. Takes effect at the next prepareSurface().
    void setZoom(double zoom) { m_zoom = zoom; }
    double zoom() const { return m_zoom; }
    void setInitialPen();
    void setMotionPen();
    void setPen(DrawMode mode, DrawStyle style);

    // The polyline from (0, baseline) through the 101 points (6 i, shapeY[i]). Returns the pixels of
    // the picture it may have changed, in device pixels.
    DeviceRect plotFrame(const ShapeY &shapeY, double baseline, QRgb colour);
    // The same polyline again under the motion pen: it takes the last frame away.
    DeviceRect eraseFrame(const ShapeY &shapeY, double baseline);
    // A polyline through any vertices, in the current pen.
    void drawPolyline(const UserPoint *points, int count, QRgb colour);

    DrawMode drawMode() const { return m_raster.mode(); }
    const QImage &image() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setRasterTarget();
    DeviceRect stroke(const DevicePoint *points, int count, QRgb colour);
    void repaintChanged(const DeviceRect &changed);

    QImage m_picture;
    Rasteriser m_raster;
    double m_zoom = 1.0;
    std::array<DevicePoint, pointCount + 1> m_framePoints; // the baseline's end, then the points
    std::vector<DevicePoint> m_polylinePoints;
};

// "T=" followed by the frame number.
void showTime(QLabel *timeLabel, std::int16_t frameCounter);

} // namespace quivrel
