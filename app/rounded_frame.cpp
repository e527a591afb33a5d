/*
 * Paints a bordered, filled rounded rectangle that lets mouse events through to whatever lies
 * beneath it.
 */
#include "rounded_frame.h"

#include <QPainter>

#include <algorithm>

namespace quivrel {

RoundedFrame::RoundedFrame(QWidget *parent, QRect geometry, QColor border, int borderWidth, QColor fill)
    : QWidget(parent)
    , border(border)
    , thickness(borderWidth)
    , fill(fill)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, thickness));
    painter.setBrush(fill);
    // A pen is centred on its outline, so half the thickness is taken off each side to keep the
    // border within the widget: 3 gives 1.5.
    const qreal inset = thickness / 2.0;
    const qreal radius = std::min(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace quivrel
