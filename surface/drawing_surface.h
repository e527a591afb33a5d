#pragma once

#include "example_description.h"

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
    enum class DrawMode { Copy, Invert };
    enum class DrawStyle { Solid, Dotted };

    static constexpr QRgb initialColour = 0x000080;  // dark blue
    static constexpr QRgb obstacleColour = 0xff0000; // red
    static constexpr QRgb motionColour = 0x000000;   // black; has no effect under the invert pen
    static constexpr QRgb backColour = 0xffffff;

    explicit DrawingSurface(QWidget *parent = nullptr);

    // Copy pen, user scale, whole surface cleared to the back colour.
    void prepareSurface();
    void setInitialPen();
    void setMotionPen();
    void setPen(DrawMode mode, DrawStyle style);

    // The polyline from (0, baseline) through the 101 points (6 i, shapeY[i]).
    void plotFrame(const ShapeY &shapeY, double baseline, QRgb colour);
    // The same polyline again under the motion pen: it takes the last frame away.
    void eraseFrame(const ShapeY &shapeY, double baseline);
    // A polyline through any vertices, in the current pen.
    void drawPolyline(const UserPoint *points, int count, QRgb colour);

    DrawMode drawMode() const { return mode; }
    DrawStyle drawStyle() const { return style; }
    const QImage &image() const { return picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint toDevice(double x, double y) const;
    void beginStroke();
    void drawSegment(QPoint from, QPoint to, QRgb colour);
    void plotPixel(int x, int y, QRgb colour);
    void endStroke();

    QImage picture;
    double unitX = 1.0; // device pixels per user unit
    double unitY = 1.0;
    int penWidth = 1;   // one logical pixel, in device pixels
    DrawMode mode = DrawMode::Copy;
    DrawStyle style = DrawStyle::Solid;
    int dotPhase = 0;   // position in the dot pattern; runs on along a polyline
    QRgb *pixels = nullptr;
    qsizetype pixelsPerLine = 0;
    QRect touched;      // device pixels changed by the stroke under way
};

// "T=" followed by the frame number.
void showTime(QLabel *temps, std::int16_t frameCounter);

} // namespace quivrel
