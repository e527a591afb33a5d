// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_table.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace quivrel {

struct ExampleDescription;

// Drawn above the drawing surface, never into its picture: ticks of X from -0.5 to 0.5 across the
// line U = 0, ticks of U at the right with its zero line across, and a readout of the physical time and
// the frame's place in the period. Nothing before an example is set up. Each label lies on a white
// box of its own, where it crosses neither the set-up's curves nor the notes on the surface when
// some place near its tick allows.
class DrawingSurface;

class ScaleOverlay : public QWidget {
    Q_OBJECT
public:
    explicit ScaleOverlay(DrawingSurface *surface);

    // The example on the surface (null before any set-up) and the time shown, in twentieths of a
    // frame.
    void showTime(const ExampleDescription *example, Subframe time);
    // The surface's notes changed (a label shown or hidden): the labels placed again clear of them.
    void notesChanged();
    const QString &readout() const { return m_readout; }

    // What is drawn, in pixels of the surface: the ticks and the zero line with a pen of
    // `penWidth` (the rasteriser's pixels of ScaleLayer on screen, these lines in an SVG), the
    // labels each on its white box, the text centred.
    struct Label {
        QRectF box;
        QString text;
    };
    struct Marks {
        double penWidth = 1.0;
        QList<QLineF> ticks;
        QLineF zeroLine; // dashed
        QList<Label> labels;
    };
    // Placed again after a new example or size, when next asked for (the surface's own labels are
    // in place by then).
    const Marks &marks();
    // The readout's white box; its text is right-aligned and centred down.
    QRect readoutRect() const;
    static QColor colour();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followSurface();
    void fitReadout();
    void placeMarks();
    // A screen reader hears the readout change at most once a second, and its last value.
    void describeSoon();
    void describe();

    DrawingSurface *m_surface;

    const ExampleDescription *m_example = nullptr;
    // What the marks were placed for: one description may be set up again as another example, or
    // at another obstacle value.
    int m_placedNumber = 0;
    double m_placedParameter = 0.0;
    QString m_readout;
    int m_readoutWidth = 0;
    Marks m_marks;
    QImage m_layer; // the lines, drawn by the scene's rasteriser
    bool m_placed = false;
    QTimer m_describeLater;
    QElapsedTimer m_described;
};

// "t = 0.71 · frame 70 of 400": the time of the example's law at `time` and the frame within its
// period.
QString timeReadout(const ExampleDescription &example, Subframe time);
// The readout's text with %1 for the time, %2 the frame and %3 the frames of the period, for a
// loop of one period or of three.
const QString &timeReadoutText(bool threePeriods);
// A label of the scale, "U=-0.5" or "X=0", in the language's notation; `value` in tenths.
QString scaleLabelText(bool ofU, int value);

} // namespace quivrel
