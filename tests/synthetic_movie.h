// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Frames for the movie encoders' tests and benchmark, like the program's own: a black string on
// white with a red box, and a pulse running along the string a few pixels a frame. A small marker
// takes a new colour every few frames, so that colours keep appearing after the first frame.

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

inline QImage syntheticMovieFrame(QSize size, int index)
{
    const int width = size.width();
    const int height = size.height();
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame); // not antialiased: only the colours drawn are in the frame
    painter.fillRect(width / 10, height / 10, width / 8, height / 4, Qt::red);
    static const Qt::GlobalColor markers[] = {Qt::blue, Qt::darkGreen, Qt::magenta, Qt::darkYellow};
    painter.fillRect(width - width / 10, height / 10, 3, 3, markers[(index / 3) % 4]);

    const int baseline = height * 2 / 3;
    const int halfWidth = std::max(2, width / 16);
    const int centre = (index * std::max(1, width / 200)) % width;
    QPolygon string;
    for (int i = 0; i <= 100; ++i) {
        const int x = i * (width - 1) / 100;
        const int lift = std::max(0, halfWidth - std::abs(x - centre)) * (height / 3) / halfWidth;
        string << QPoint(x, baseline - lift);
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPolyline(string);
    return frame;
}

// The smallest rectangle holding every pixel that differs between two frames of one size.
inline QRect changedBetween(const QImage &before, const QImage &after)
{
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        const auto *a = reinterpret_cast<const std::uint32_t *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const std::uint32_t *>(after.constScanLine(y));
        int left = 0;
        while (left < after.width() && a[left] == b[left])
            ++left;
        if (left == after.width())
            continue;
        int right = after.width() - 1;
        while (a[right] == b[right])
            --right;
        changed |= QRect(left, y, right - left + 1, 1);
    }
    return changed;
}
