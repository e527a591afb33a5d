// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

class QWidget;

namespace quivrel {

// The application's style with its sizes (margins, spacings, indicators, icons) multiplied by a
// zoom: the program's own boxes, dialogs and menu drawn at the zoom the window shows.
class ZoomStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one style of each zoom, kept for the run.
    static ZoomStyle *at(double zoom);

    double zoom() const { return m_zoom; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption *option, const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;

private:
    explicit ZoomStyle(double zoom);
    int scaled(int value) const;

    double m_zoom;
};

// The zoom the window of `widget` (or one of its parents) is drawn at: 1 for any other.
double zoomOf(const QWidget *widget);
// Tells `window`'s dialogs and menus the zoom it is drawn at.
void setWindowZoom(QWidget *window, double zoom);
// `widget` and everything in it at `zoom`: the application's font and the style's sizes scaled.
// At x1 they are the application's again.
void applyZoom(QWidget *widget, double zoom);

} // namespace quivrel
