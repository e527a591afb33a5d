// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/scale_overlay.h"

#include "drawing_surface.h"
#include "example_table.h"
#include "sampling.h"
#include "drawing/window_style.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quivrel {

namespace {
const QColor tickColour{0, 110, 0};
} // namespace

QString timeReadout(const ExampleDescription &example, Subframe time)
{
    const std::int16_t frame = frameAt(time);
    const int inPeriod = ((frame % example.periodFrames) + example.periodFrames) % example.periodFrames;
    // Looked up once: the language is chosen before any window opens.
    static const QString readout = ScaleOverlay::tr("t = %1 \u00b7 frame %2 of %3");
    return readout.arg(double(frameTime(example, framesAt(time))), 0, 'f', 2)
        .arg(inPeriod)
        .arg(example.periodFrames);
}

ScaleOverlay::ScaleOverlay(DrawingSurface *surface)
    : QWidget(surface)
    , m_surface(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Scale and time"));
    surface->installEventFilter(this);
    followSurface();
}

bool ScaleOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface && event->type() == QEvent::Resize)
        followSurface();
    return false;
}

// The whole surface, its text as large as the window's zoom makes the rest.
void ScaleOverlay::followSurface()
{
    setGeometry(m_surface->rect());
    setFont(uiFont(8.25 * m_surface->zoom(), false));
}

void ScaleOverlay::showTime(const ExampleDescription *example, Subframe time)
{
    const bool newExample = example != m_example;
    m_example = example;
    const QString readout = example ? timeReadout(*example, time) : QString();
    if (readout == m_readout && !newExample)
        return;
    m_readout = readout;
    setAccessibleDescription(m_readout);
    // Only the readout changes from frame to frame; a new example moves the U ticks too.
    update(newExample ? rect() : readoutRect());
}

QRect ScaleOverlay::readoutRect() const
{
    const double zoom = m_surface->zoom();
    return QRect(width() - int(190 * zoom), int(2 * zoom), int(186 * zoom), int(16 * zoom));
}

void ScaleOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double zoom = m_surface->zoom();
    painter.setPen(QPen(tickColour, std::max(1.0, std::round(zoom))));
    const double sx = width() / userWidth;
    const double sy = height() / userHeight;
    const int textHeight = fontMetrics().height();
    const double longTick = 4 * zoom;
    const double shortTick = 2 * zoom;

    // X: -0.5 .. 0.5 over the 101 points, a tick every 0.1 across the line U = 0 (the bottom edge
    // before any set-up), labelled under it at the ends and the middle.
    const double axis = m_example ? screenY(m_example->baseline, 0.0) * sy : height() - 1 - textHeight;
    for (int k = -5; k <= 5; ++k) {
        const double x = screenX(50 + 10 * k) * sx;
        const bool labelled = k % 5 == 0;
        const double tick = labelled ? longTick : shortTick;
        painter.drawLine(QPointF(x, axis - tick), QPointF(x, axis + tick));
        if (!labelled)
            continue;
        const double labelWidth = 60 * zoom;
        const Qt::Alignment side = k < 0 ? Qt::AlignLeft : k > 0 ? Qt::AlignRight : Qt::AlignHCenter;
        const double left = k < 0 ? x + 2 * zoom : k > 0 ? x - 2 * zoom - labelWidth : x - labelWidth / 2;
        painter.drawText(QRectF(left, axis + 3 * zoom, labelWidth, textHeight), int(side | Qt::AlignTop),
                         QStringLiteral("X=%1").arg(k / 10.0));
    }

    if (m_example) {
        // U: a tick every 0.5 at the left edge, labelled at whole values, and the zero line across.
        const double baseline = m_example->baseline;
        for (int k = -4; k <= 4; ++k) {
            const double y = screenY(baseline, k * 0.5) * sy;
            if (y < textHeight || y > height() - 2 * textHeight)
                continue;
            const bool labelled = k % 2 == 0;
            painter.drawLine(QPointF(0, y), QPointF(2 * (labelled ? longTick : shortTick), y));
            if (labelled)
                painter.drawText(QRectF(10 * zoom, y - textHeight - zoom, 60 * zoom, textHeight),
                                 int(Qt::AlignLeft | Qt::AlignBottom), QStringLiteral("U=%1").arg(k / 2));
        }
        QPen dashed = painter.pen();
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(0, baseline * sy), QPointF(width(), baseline * sy));
        painter.setPen(QPen(tickColour, dashed.widthF()));
    }

    if (!m_readout.isEmpty()) {
        painter.fillRect(readoutRect(), Qt::white);
        painter.drawText(readoutRect(), Qt::AlignRight | Qt::AlignVCenter, m_readout);
    }
}

} // namespace quivrel
