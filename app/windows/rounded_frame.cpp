// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/rounded_frame.h"

#include <QPainter>

#include <algorithm>

namespace quivrel {

// Paints a filled rounded rectangle over the whole widget and lets mouse events pass to whatever
// lies beneath.
RoundedFrame::RoundedFrame(QWidget *parent, QRect geometry, QColor border, int borderWidth, QColor fill)
    : QWidget(parent)
    , m_border(border)
    , m_borderWidth(borderWidth)
    , m_fill(fill)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border, m_borderWidth));
    painter.setBrush(m_fill);
    // The pen is centred on the outline: a border of 4 needs an inset of 2, or its outer half
    // would be clipped.
    const qreal inset = m_borderWidth / 2.0;
    const qreal radius = std::min(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace quivrel
