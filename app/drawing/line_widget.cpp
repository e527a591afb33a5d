// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/line_widget.h"

#include <QPainter>

namespace quivrel {

LineWidget::LineWidget(QWidget *parent, QPoint from, int length, QColor colour, int width, Qt::PenStyle style)
    : QWidget(parent)
    , m_colour(colour)
    , m_style(style)
{
    // The widget is the stroke itself: as long as the line and as high as its width, centred on it.
    setGeometry(from.x(), from.y() - (width - 1) / 2, length, width);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_colour, height(), m_style, Qt::FlatCap);
    pen.setCosmetic(false);
    painter.setPen(pen);
    const qreal middle = height() / 2.0;
    painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
}

} // namespace quivrel
