// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Movies read back for the tests: their frames in order, and how a GIF's frame compares with the
// picture of its time.

#include "pictures/frame_picture.h"
#include "movies/movie_export.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QList>

#include <algorithm>
#include <cstdlib>

// The frames of a GIF or WebP, or of a PNG series in a folder, in order.
inline QList<QImage> movieFrames(const QString &path)
{
    QList<QImage> frames;
    if (QFileInfo(path).isDir()) {
        for (const QString &name : QDir(path).entryList(QDir::Files, QDir::Name))
            frames << QImage(QDir(path).filePath(name)).convertToFormat(QImage::Format_RGB32);
        return frames;
    }
    QImageReader reader(path);
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames << frame.convertToFormat(QImage::Format_RGB32);
    return frames;
}

// Where the picture shows a colour the rasteriser draws (the pens, the back and the string
// inverted over the obstacle, the initial position or the free string), the frame shows it too; elsewhere, in the
// smoothed text, it differs by a few steps at most. Returns the largest difference, or -1 where a
// drawn pixel differs.
inline int textShadeDifference(const QImage &frame, const QImage &picture)
{
    static const QList<QRgb> drawn{0xffffff, 0x000000, 0xff0000, 0x000080, 0x00ffff, 0xffff7f,
                                     0x00a0a0, 0xff5f5f};
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            const QRgb got = frame.pixel(x, y);
            if (want == got)
                continue;
            if (drawn.contains(want & 0xffffff))
                return -1;
            largest = std::max({largest, std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                                std::abs(qBlue(want) - qBlue(got))});
        }
    }
    return largest;
}

// Why `frames` are not the movie's pictures, or nothing when they are: frame k is the picture of
// the movie's k-th time, pixel for pixel, or in a GIF but for a shade or two of the text.
inline QString differenceFromPictures(const QList<QImage> &frames, const quivrel::MovieFrames &movie, bool gif)
{
    if (frames.size() != movie.count)
        return QStringLiteral("%1 frames, not %2").arg(frames.size()).arg(movie.count);
    for (int k = 0; k < movie.count; ++k) {
        const QImage picture =
            quivrel::renderPicture({movie.example, movie.subframeAt(k), movie.scale, movie.scaleOverlay, movie.obstacle,
                                     movie.freeString});
        if (frames[k].size() != picture.size())
            return QStringLiteral("frame %1 is not of the picture's size").arg(k);
        const int difference = gif ? textShadeDifference(frames[k], picture) : (frames[k] == picture ? 0 : -1);
        if (difference < 0 || difference > 2)
            return QStringLiteral("frame %1 differs from its picture (%2)").arg(k).arg(difference);
    }
    return QString();
}
