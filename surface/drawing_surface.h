// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace quivrel {

// The picture box the examples draw on: the scene drawn into a retained image, in device pixels,
// so a window passing over it changes nothing and an inverted frame can be inverted back exactly.
// Each drawing call repaints only the pixels the scene says it changed.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    using DrawMode = Scene::Mode;
    using DrawStyle = Scene::Style;

    static constexpr QRgb initialColour = Scene::initialColour;
    static constexpr QRgb obstacleColour = Scene::obstacleColour;
    static constexpr QRgb motionColour = Scene::motionColour;
    static constexpr QRgb backColour = Scene::backColour;
    static constexpr QRgb freeColour = Scene::freeColour;

    explicit DrawingSurface(QWidget *parent = nullptr);

    // The picture at the surface's size in device pixels, its user scale and pen: cleared to the
    // back colour, with the scene's set-up drawn again if it was on it.
    void prepareSurface();
    // The window's zoom: the pen is one logical pixel at x1 and as much wider as the zoom (and the
    // screen's pixel density) make it. Takes effect at the next prepareSurface().
    void setZoom(double zoom) { m_zoom = zoom; }
    double zoom() const { return m_zoom; }
    // What the surface shows, and the scene's drawing calls (see Scene), each repainting what it
    // changed.
    const Scene &scene() const { return m_scene; }
    void clear();
    void setUp(int example, double parameter);
    void setParameter(double parameter);
    void setFreeString(bool on);
    void showSubframe(Subframe subframe);
    void tick();
    // The motion on by a tick without drawing, and the frame of the time reached drawn later (see
    // Scene::advance).
    void advance() { m_scene.advance(); }
    void catchUp();
    bool stepFrames(int frames);
    void showFrame(int frame);
    void setSubframe(Subframe subframe) { m_scene.setSubframe(subframe); }
    void start() { m_scene.start(); }
    void setSpeed(int step) { m_scene.setSpeed(step); }

    void setInitialPen() { m_scene.setInitialPen(); }
    void setMotionPen() { m_scene.setMotionPen(); }
    void setPen(DrawMode mode, DrawStyle style);

    // The polyline from (0, baseline) through the 101 points (6 i, shapeY[i]). Returns the pixels of
    // the picture it may have changed, in device pixels.
    DeviceRect plotFrame(const ShapeY &shapeY, double baseline, QRgb colour);
    // The same polyline again under the motion pen: it takes the last frame away.
    DeviceRect eraseFrame(const ShapeY &shapeY, double baseline);
    // A polyline through any vertices, in the current pen.
    void drawPolyline(const UserPoint *points, int count, QRgb colour);

    DrawMode drawMode() const { return m_scene.mode(); }
    const QImage &image() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setRasterTarget();
    void repaintChanged(const DeviceRect &changed);

    QImage m_picture;
    Scene m_scene;
    double m_zoom = 1.0;
};

// "T=" followed by the frame number.
void showTime(QLabel *timeLabel, std::int16_t frameCounter);

} // namespace quivrel
