// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing_surface.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quivrel {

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
    if (m_picture.size() != deviceSize || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(deviceSize, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    // One logical pixel of pen at x1, in device pixels.
    m_scene.prepare(reinterpret_cast<std::uint32_t *>(m_picture.bits()), m_picture.width(), m_picture.height(),
                    m_picture.bytesPerLine() / qsizetype(sizeof(QRgb)), std::max(1, int(std::lround(ratio * m_zoom))));
    update();
}

void DrawingSurface::clear()
{
    m_scene.clear();
    prepareSurface();
}

void DrawingSurface::setUp(int example, double parameter)
{
    setRasterTarget();
    m_scene.setUp(example, parameter);
    repaintChanged(m_scene.changed());
}

void DrawingSurface::setParameter(double parameter)
{
    setRasterTarget();
    m_scene.setParameter(parameter);
    repaintChanged(m_scene.changed());
}

void DrawingSurface::setFreeString(bool on)
{
    setRasterTarget();
    m_scene.setFreeString(on);
    repaintChanged(m_scene.changed());
}

void DrawingSurface::showSubframe(Subframe subframe)
{
    setRasterTarget();
    m_scene.showSubframe(subframe);
    repaintChanged(m_scene.changed());
}

void DrawingSurface::tick()
{
    setRasterTarget();
    m_scene.tick();
    repaintChanged(m_scene.changed());
}

void DrawingSurface::catchUp()
{
    if (!m_scene.behind())
        return;
    setRasterTarget();
    m_scene.catchUp();
    repaintChanged(m_scene.changed());
}

bool DrawingSurface::stepFrames(int frames)
{
    setRasterTarget();
    const bool drawn = m_scene.stepFrames(frames);
    repaintChanged(m_scene.changed());
    return drawn;
}

void DrawingSurface::showFrame(int frame)
{
    setRasterTarget();
    m_scene.showFrame(frame);
    repaintChanged(m_scene.changed());
}


void DrawingSurface::setPen(DrawMode mode, DrawStyle style)
{
    m_scene.setPen(mode, style);
}

DeviceRect DrawingSurface::plotFrame(const ShapeY &shapeY, double baseline, QRgb colour)
{
    if (m_picture.isNull())
        prepareSurface();
    setRasterTarget();
    const DeviceRect changed = m_scene.drawShape(shapeY, baseline, colour);
    repaintChanged(changed);
    return changed;
}

DeviceRect DrawingSurface::eraseFrame(const ShapeY &shapeY, double baseline)
{
    return plotFrame(shapeY, baseline, backColour);
}

void DrawingSurface::drawPolyline(const UserPoint *points, int count, QRgb colour)
{
    if (count < 2)
        return;
    if (m_picture.isNull())
        prepareSurface();
    setRasterTarget();
    repaintChanged(m_scene.drawPolyline(points, count, colour));
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(event->rect(), QColor::fromRgb(backColour));
        return;
    }
    const qreal ratio = m_picture.devicePixelRatio();
    for (const QRect &area : event->region()) {
        // Clipped to the one rectangle, the raster engine copies it straight; under the event's
        // region of several rectangles it blends line by line, on worker threads it wakes each tick.
        painter.setClipRect(area);
        const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
        painter.drawImage(QPointF(area.topLeft()), m_picture, source);
    }
}

void DrawingSurface::setRasterTarget()
{
    // bits() detaches a shared picture once, here rather than per pixel; its pixels may move.
    m_scene.retarget(reinterpret_cast<std::uint32_t *>(m_picture.bits()), m_picture.bytesPerLine() / qsizetype(sizeof(QRgb)));
}

void DrawingSurface::repaintChanged(const DeviceRect &changed)
{
    if (changed.isEmpty())
        return;
    // Only the rectangle the stroke touched is repainted, in logical pixels, rounded outwards...
    const qreal ratio = m_picture.devicePixelRatio();
    const QRect logical(QPoint(int(std::floor(changed.left / ratio)), int(std::floor(changed.top / ratio))),
                        QPoint(int(std::ceil(changed.right / ratio)), int(std::ceil(changed.bottom / ratio))));
    QRegion dirty(logical & rect());
    // ...less what the opaque labels lying on the surface hide, so they are not drawn again.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->autoFillBackground() && !widget->isHidden())
            dirty -= widget->geometry();
    }
    update(dirty);
}

void showTime(QLabel *timeLabel, std::int16_t frameCounter)
{
    // Only the text: the label keeps its accessible name, so a running motion does not announce
    // a new name each tick; a screen reader reads the frame from the text when it asks.
    timeLabel->setText(QStringLiteral("T=") + QString::number(frameCounter));
}

} // namespace quivrel
