// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_table.h"

#include <QWidget>

#include <cstdint>

namespace quivrel {

struct ExampleDescription;

// Drawn above the drawing surface, never into its picture: ticks of X from -0.5 to 0.5 along the
// bottom, ticks of U with its zero line at the left, and a readout of the physical time and the
// frame's place in the period.
class DrawingSurface;

class ScaleOverlay : public QWidget {
    Q_OBJECT
public:
    explicit ScaleOverlay(DrawingSurface *surface);

    // The example on the surface (null before any set-up) and the time shown, in twentieths of a
    // frame.
    void showTime(const ExampleDescription *example, Subframe time);
    const QString &readout() const { return m_readout; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect readoutRect() const;
    void followSurface();

    DrawingSurface *m_surface;

    const ExampleDescription *m_example = nullptr;
    QString m_readout;
};

// "t = 0.71 · frame 70 of 400": the time of the example's law at `time` and the frame within its
// period.
QString timeReadout(const ExampleDescription &example, Subframe time);

} // namespace quivrel
