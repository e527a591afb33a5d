// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace quivrel {

// A horizontal stroke of the legend: a line control with a colour, a width and a style.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    LineWidget(QWidget *parent, QPoint from, int length, QColor colour, int width, Qt::PenStyle style);

    QColor colour() const { return m_colour; }
    int lineWidth() const { return height(); }
    Qt::PenStyle penStyle() const { return m_style; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    Qt::PenStyle m_style;
};

} // namespace quivrel
