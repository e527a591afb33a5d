// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/zoom_layout.h"

#include <algorithm>
#include <cmath>

namespace quivrel {

// Scales a window's child widgets from a snapshot of their x1 geometry and fonts. The constructor
// takes the window's current size as the base, so the window must already have its x1 size.
// apply() records the snapshot on its first call and works from it each time, so rounding errors
// do not add up over several zooms; widgets created after that call are not in it. fit() only
// computes a zoom and an offset, which the caller can hand to apply().
ZoomLayout::ZoomLayout(QWidget &window)
    : m_window(window)
    , m_baseSize(window.size())
{
}

QSize ZoomLayout::sizeAt(double zoom) const
{
    return scaled(QRect(QPoint(0, 0), m_baseSize), zoom).size();
}

// The size is the difference of two rounded edges, not a rounded size. At 1.5, x 5 and width 5
// give edges 8 and 15, so width 7, and a neighbour at x 10 starts at 15 without gap or overlap.
// The offset is added after rounding and does not alter the size.
QRect ZoomLayout::scaled(const QRect &rect, double zoom, QPoint offset)
{
    auto at = [zoom](int value) { return int(std::lround(value * zoom)); };
    const int left = at(rect.x());
    const int top = at(rect.y());
    return QRect(left + offset.x(), top + offset.y(), at(rect.x() + rect.width()) - left,
                 at(rect.y() + rect.height()) - top);
}

ZoomLayout::Placement ZoomLayout::fit(QSize size) const
{
    const auto fits = [&](double zoom) {
        const QSize needed = sizeAt(zoom);
        return needed.width() <= size.width() && needed.height() <= size.height();
    };
    // In hundredths, from the ratio of the sizes; the rounding of the edges may allow one more.
    const double ratio = std::min(double(size.width()) / m_baseSize.width(), double(size.height()) / m_baseSize.height());
    // A base of 400 by 300 in 1000 by 600 gives ratios 2.5 and 2, so 200. The search relies on a
    // base size above zero.
    int hundredths = std::max(int(std::floor(ratio * 100)), 25);
    while (hundredths > 25 && !fits(hundredths / 100.0))
        --hundredths;
    // Rounding can leave room: a base of 33 by 33 in a window just as large reaches 1.01, since
    // 33.33 rounds to 33, but not 1.02.
    while (fits((hundredths + 1) / 100.0))
        ++hundredths;
    const double zoom = hundredths / 100.0;
    const QSize used = sizeAt(zoom);
    // At the lower limit of 25 the layout may be larger than the window; the offset is then
    // negative and both sides are cut alike.
    return {zoom, QPoint((size.width() - used.width()) / 2, (size.height() - used.height()) / 2)};
}

void ZoomLayout::record()
{
    m_recorded = true;
    const QList<QWidget *> widgets = m_window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->isWindow())
            continue; // menus and dialogs place themselves
        // Equal minimum and maximum sizes are what setFixedSize() leaves, and apply() has to renew
        // them.
        m_entries.append({widget, widget->geometry(), widget->font(),
                          widget->minimumSize() == widget->maximumSize()});
    }
}

void ZoomLayout::apply(double zoom, QPoint offset)
{
    if (!m_recorded)
        record();
    for (const Entry &entry : std::as_const(m_entries)) {
        QWidget *widget = entry.widget;
        // The QPointer turns null when a recorded widget is deleted.
        if (!widget)
            continue;
        bool excluded = false;
        // Checked on each call, so exclude() also works after the snapshot was taken.
        for (const QPointer<QWidget> &skip : std::as_const(m_excluded))
            excluded = excluded || (skip && (skip == widget || skip->isAncestorOf(widget)));
        if (excluded)
            continue;
        // Only the top level of the window takes the offset: children sit in their parent.
        const bool onWindow = widget->parentWidget() == &m_window;
        const QRect geometry = scaled(entry.geometry, zoom, onWindow ? offset : QPoint());
        // The old fixed size would hold setGeometry() back, so it changes first.
        if (entry.fixedSize)
            widget->setFixedSize(geometry.size());
        widget->setGeometry(geometry);
        QFont font = entry.font;
        // A font set in pixels reports a point size of -1 and is scaled by its pixel size instead.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(entry.font.pointSizeF() * zoom);
        else if (font.pixelSize() > 0)
            font.setPixelSize(int(std::lround(entry.font.pixelSize() * zoom)));
        widget->setFont(font);
    }
}

} // namespace quivrel
