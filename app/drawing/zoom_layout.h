// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace quivrel {

// Lays a window's fixed layout out again at any scale: every widget's geometry and font from
// what they were at x1, which is taken the first time the layout is scaled (so nothing changes
// until then).
class ZoomLayout {
public:
    explicit ZoomLayout(QWidget &window);

    // The window's own size at x1.
    QSize baseSize() const { return m_baseSize; }
    // The size of the layout at `zoom`.
    QSize sizeAt(double zoom) const;
    // `zoom`'s rectangle of a rectangle of the x1 layout: its edges scaled and rounded, so that
    // neighbours stay neighbours.
    static QRect scaled(const QRect &rect, double zoom, QPoint offset = {});

    // Where the layout goes in a window of `size` that the window system imposes: the largest
    // zoom, in hundredths, at which it fits (not below a quarter), centred.
    struct Placement {
        double zoom = 1.0;
        QPoint offset;
        bool operator==(const Placement &) const = default;
    };
    Placement fit(QSize size) const;

    // Places and sizes every widget for `zoom`, the layout's top left at `offset` in the window.
    void apply(double zoom, QPoint offset);
    // Leaves `widget` (and its children) out of the layout: it places itself.
    void exclude(QWidget *widget) { m_excluded << widget; }

private:
    struct Entry {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool fixedSize;
    };
    void record();

    QWidget &m_window;
    QSize m_baseSize;
    QList<Entry> m_entries;
    QList<QPointer<QWidget>> m_excluded;
    bool m_recorded = false;
};

} // namespace quivrel
