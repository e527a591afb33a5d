// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing_surface.h"
#include "example_description.h"
#include "example_table.h"
#include "drawing/zoom_layout.h"

#include <QImage>

// What the drawing surface must show for an example with one frame of the string on it: the
// obstacle, the dotted initial position and that frame, drawn on a surface of its own, at the
// window's zoom.
inline QImage referencePicture(const quivrel::ExampleDescription &e, const quivrel::ShapeY &frame, double zoom = 1.0)
{
    using namespace quivrel;
    DrawingSurface surface;
    surface.setGeometry(ZoomLayout::scaled(QRect(0, 42, 603, 305), zoom));
    surface.setZoom(zoom);
    surface.prepareSurface();
    const std::vector<UserPoint> obstacle = e.obstacle(e.parameter);
    surface.drawPolyline(obstacle.data(), int(obstacle.size()), DrawingSurface::obstacleColour);
    ShapeY initial{};
    surface.setInitialPen();
    computeInitialPosition(e, e.parameter, initial);
    surface.plotFrame(initial, e.baseline, DrawingSurface::initialColour);
    surface.setMotionPen();
    surface.plotFrame(frame, e.baseline, DrawingSurface::motionColour);
    return surface.image().copy();
}

// The same with frame `frame` of example `index` (0..3) worked out from the laws.
inline QImage referenceFramePicture(int index, int frame, double zoom = 1.0)
{
    using namespace quivrel;
    const ExampleDescription &e = exampleTable()[index];
    ShapeY shape{};
    computeFrame(e, e.parameter, frameTime(e, std::int16_t(frame)), shape);
    return referencePicture(e, shape, zoom);
}
