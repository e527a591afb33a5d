#include "drawing_surface.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quivrel {

namespace {
constexpr double userWidth = 600.0;
constexpr double userHeight = 300.0;
constexpr QRgb rgbMask = 0x00ffffff;
} // namespace

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(backColour));
    colours.setColor(QPalette::WindowText, QColor::fromRgb(initialColour)); // the surface's foreground
    setPalette(colours);
}

void DrawingSurface::prepareSurface()
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(qRound(width() * ratio), qRound(height() * ratio));
    if (picture.size() != deviceSize || picture.devicePixelRatio() != ratio) {
        picture = QImage(deviceSize, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
    }
    unitX = deviceSize.width() / userWidth;
    unitY = deviceSize.height() / userHeight;
    penWidth = std::max(1, int(std::lround(ratio)));
    setPen(DrawMode::Copy, style);
    picture.fill(backColour);
    update();
}

void DrawingSurface::setInitialPen()
{
    setPen(DrawMode::Copy, DrawStyle::Dotted);
}

void DrawingSurface::setMotionPen()
{
    setPen(DrawMode::Invert, DrawStyle::Solid);
}

void DrawingSurface::setPen(DrawMode newMode, DrawStyle newStyle)
{
    mode = newMode;
    style = newStyle;
}

void DrawingSurface::plotFrame(const ShapeY &shapeY, double baseline, QRgb colour)
{
    beginStroke();
    QPoint previous = toDevice(0.0, baseline);
    for (int i = 0; i < pointCount; ++i) {
        const QPoint next = toDevice(6.0 * i, shapeY[i]);
        drawSegment(previous, next, colour);
        previous = next;
    }
    endStroke();
}

void DrawingSurface::eraseFrame(const ShapeY &shapeY, double baseline)
{
    plotFrame(shapeY, baseline, backColour);
}

void DrawingSurface::drawPolyline(const UserPoint *points, int count, QRgb colour)
{
    if (count < 2)
        return;
    beginStroke();
    QPoint previous = toDevice(points[0].x, points[0].y);
    for (int k = 1; k < count; ++k) {
        const QPoint next = toDevice(points[k].x, points[k].y);
        drawSegment(previous, next, colour);
        previous = next;
    }
    endStroke();
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (picture.isNull()) {
        painter.fillRect(event->rect(), QColor::fromRgb(backColour));
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect &area : event->region()) {
        const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
        painter.drawImage(QPointF(area.topLeft()), picture, source);
    }
}

QPoint DrawingSurface::toDevice(double x, double y) const
{
    // Far outside the picture a point only lengthens the segment's walk: keep it within a few
    // picture sizes (a value that is not a number goes to the edge), so no frame can stall a tick.
    auto clamped = [](double value, double limit) {
        return value >= -limit ? std::min(value, limit) : -limit;
    };
    const double limit = 4.0 * std::max(picture.width(), picture.height());
    return QPoint(int(std::lround(clamped(x * unitX, limit))), int(std::lround(clamped(y * unitY, limit))));
}

void DrawingSurface::beginStroke()
{
    if (picture.isNull())
        prepareSurface();
    pixels = reinterpret_cast<QRgb *>(picture.bits()); // detaches once, not per pixel
    pixelsPerLine = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    dotPhase = 0;
    touched = QRect();
}

// Bresenham's line without its end pixel, so that the segments of a polyline meet without
// covering their common vertex twice. A wider pen paints a run of pixels across the main direction
// at each step, runs that never overlap within one segment.
void DrawingSurface::drawSegment(QPoint from, QPoint to, QRgb colour)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    if (dx == 0 && dy == 0)
        return;
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    const bool alongX = dx >= -dy;
    const int across = penWidth / 2;

    const QRect box(QPoint(std::min(from.x(), to.x()) - across, std::min(from.y(), to.y()) - across),
                    QPoint(std::max(from.x(), to.x()) + penWidth, std::max(from.y(), to.y()) + penWidth));
    touched |= box;
    // Nearly every segment lies wholly inside the image: those skip the clipping.
    const bool inside = picture.rect().contains(box);
    const bool invert = mode == DrawMode::Invert;
    const bool dotted = style == DrawStyle::Dotted;
    const QRgb ink = 0xff000000 | colour;

    int x = from.x();
    int y = from.y();
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        // Dots follow the pen's own pattern: one pen width on, two off.
        bool on = true;
        if (dotted) {
            on = dotPhase < penWidth;
            if (++dotPhase == 3 * penWidth)
                dotPhase = 0;
        }
        if (on && inside && penWidth == 1) {
            QRgb &pixel = pixels[y * pixelsPerLine + x];
            pixel = invert ? pixel ^ rgbMask : ink;
        } else if (on) {
            for (int k = 0; k < penWidth; ++k) {
                if (alongX)
                    plotPixel(x, y - across + k, colour);
                else
                    plotPixel(x - across + k, y, colour);
            }
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

inline void DrawingSurface::plotPixel(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return;
    QRgb &pixel = pixels[y * pixelsPerLine + x];
    pixel = mode == DrawMode::Invert ? pixel ^ rgbMask : (0xff000000 | colour);
}

void DrawingSurface::endStroke()
{
    pixels = nullptr;
    if (touched.isEmpty())
        return;
    // Only the rectangle the stroke touched is repainted, in logical pixels, rounded outwards...
    const qreal ratio = picture.devicePixelRatio();
    const QRect logical(QPoint(int(std::floor(touched.left() / ratio)), int(std::floor(touched.top() / ratio))),
                        QPoint(int(std::ceil((touched.right() + 1) / ratio)), int(std::ceil((touched.bottom() + 1) / ratio))));
    QRegion dirty(logical.adjusted(0, 0, 1, 1) & rect());
    // ...less what the opaque labels lying on the surface hide, so they are not drawn again.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->autoFillBackground() && !widget->isHidden())
            dirty -= widget->geometry();
    }
    update(dirty);
}

void showTime(QLabel *temps, std::int16_t frameCounter)
{
    const QString text = QStringLiteral("T=") + QString::number(frameCounter);
    temps->setText(text);
    // A screen reader hears the frame shown. (The text is shared, not copied.)
    temps->setAccessibleName(text);
}

} // namespace quivrel
