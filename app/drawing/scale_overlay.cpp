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
    static const QString threePeriods = ScaleOverlay::tr("t = %1 \u00b7 frame %2 of %3, three periods");
    return (example.loopPeriods == 3 ? threePeriods : readout).arg(double(frameTime(example, framesAt(time))), 0, 'f', 2)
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
    const int textHeight = fontMetrics().height();
    const ScaleTicks ticks = scaleTicks(m_example, width(), height(), zoom, textHeight);
    painter.setPen(QPen(tickColour, ticks.penWidth));

    // X labelled under the axis at the ends and the middle.
    for (const ScaleTick &tick : ticks.x) {
        painter.drawLine(QPointF(tick.x1, tick.y1), QPointF(tick.x2, tick.y2));
        if (!tick.labelled)
            continue;
        const int k = tick.value;
        const double x = tick.x1;
        const double axis = ticks.xAxis;
        const double labelWidth = 60 * zoom;
        const Qt::Alignment side = k < 0 ? Qt::AlignLeft : k > 0 ? Qt::AlignRight : Qt::AlignHCenter;
        const double left = k < 0 ? x + 2 * zoom : k > 0 ? x - 2 * zoom - labelWidth : x - labelWidth / 2;
        painter.drawText(QRectF(left, axis + 3 * zoom, labelWidth, textHeight), int(side | Qt::AlignTop),
                         QStringLiteral("X=%1").arg(k / 10.0));
    }

    if (m_example) {
        // U labelled at whole values, and the zero line across.
        for (int n = 0; n < ticks.uCount; ++n) {
            const ScaleTick &tick = ticks.u[std::size_t(n)];
            painter.drawLine(QPointF(tick.x1, tick.y1), QPointF(tick.x2, tick.y2));
            if (tick.labelled)
                painter.drawText(QRectF(10 * zoom, tick.y1 - textHeight - zoom, 60 * zoom, textHeight),
                                 int(Qt::AlignLeft | Qt::AlignBottom), QStringLiteral("U=%1").arg(tick.value / 2));
        }
        QPen dashed = painter.pen();
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(0, ticks.zeroLine), QPointF(width(), ticks.zeroLine));
        painter.setPen(QPen(tickColour, dashed.widthF()));
    }

    if (!m_readout.isEmpty()) {
        painter.fillRect(readoutRect(), Qt::white);
        painter.drawText(readoutRect(), Qt::AlignRight | Qt::AlignVCenter, m_readout);
    }
}

} // namespace quivrel
