// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram_data.h"
#include "spacetime_raster.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QFontMetricsF;
class QPainter;

namespace quivrel {

// The space-time diagram as one picture: U over X (across) and time (down) in a diverging colour
// map, the contact set over it, optional characteristics, axes in X, t and frame numbers, and a
// colour bar. The window, the PNG and the SVG all paint it with this code.

// The renderer's colours (spacetime_raster.h) as the painter takes them.
inline const QColor contactColour = QColor::fromRgb(contactRgb);
inline const QColor contactOutlineColour = QColor::fromRgb(contactOutlineRgb);
inline const QColor characteristicColour{150, 150, 150, characteristicAlpha};
inline const QColor currentFrameColour{0, 0, 0};

// Blue for negative, white for zero, red for positive; value from -1 to 1.
QColor divergingColour(double value);

struct SpaceTimePicture {
    SpaceTimeData data;
    SpaceTimeMarks marks;
    QImage colours;                       // one pixel a grid point, row 0 at the top (the SVG's)
};
SpaceTimePicture makeSpaceTimePicture(SpaceTimeData data);

// The picture's texts: its titles (%1 the example's number, then as spaceTimeTitle fills them in)
// and labels.
enum class SpaceTimeText { OnePeriod, ThreePeriods, Capped, Unreturning, Frame, Contact, Characteristics };
QString spaceTimeText(SpaceTimeText which);

// Where the plot itself lies within bounds.
QRectF spaceTimePlot(const QRectF &bounds, const QFontMetricsF &metrics);
// The row drawn at height y of the plot, or -1 outside it.
int spaceTimeRowAt(const QRectF &plot, int rows, double y);

void paintSpaceTime(QPainter &painter, const QRectF &bounds, const SpaceTimePicture &picture, bool characteristics);
// The line of the frame shown: across the plot and a little beyond on both sides.
QRectF currentFrameBand(const QRectF &plot, int rows, int row);
void paintCurrentFrame(QPainter &painter, const QRectF &plot, int rows, int row);

} // namespace quivrel
