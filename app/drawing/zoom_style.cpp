// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/zoom_style.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>
#include <map>

namespace quivrel {

namespace {
// Draws widget trees at a zoom by giving them a scaled style and font. setWindowZoom only notes
// the zoom in a dynamic property of the window, where zoomOf finds it from any widget below;
// applyZoom does the visible work with the shared style from ZoomStyle::at. The style asks its
// base style for each size and passes the answer through scaled().
constexpr char zoomProperty[] = "quivrelZoom";
}

ZoomStyle *ZoomStyle::at(double zoom)
{
    static std::map<long, ZoomStyle *> styles;
    const long hundredths = std::lround(zoom * 100);
    // A reference into the map: a new key starts as null, and the assignment below stores the
    // style. Zooms are shared by hundredths, so 1.249 and 1.25 both get the style built for 1.25.
    ZoomStyle *&style = styles[hundredths];
    if (!style) {
        style = new ZoomStyle(hundredths / 100.0);
        style->setParent(qApp); // ends with the application
    }
    return style;
}

// QProxyStyle takes ownership of its base style, so it gets a fresh one of the same name rather
// than the application's own.
ZoomStyle::ZoomStyle(double zoom)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , m_zoom(zoom)
{
}

// At 1.25 a size of 6 becomes 7.5 and rounds to 8, while 0 and -1 come back unchanged.
int ZoomStyle::scaled(int value) const
{
    // A negative value is no size: "ask layoutSpacing()", for one.
    return value > 0 ? int(std::lround(value * m_zoom)) : value;
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    return scaled(QProxyStyle::pixelMetric(metric, option, widget));
}

int ZoomStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                             Qt::Orientation orientation, const QStyleOption *option, const QWidget *widget) const
{
    return scaled(QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget));
}

QIcon ZoomStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    const QIcon base = QProxyStyle::standardIcon(icon, option, widget);
    // The four message box icons are consecutive in Qt's enumeration: information, warning,
    // critical, question.
    const bool boxIcon = icon >= SP_MessageBoxInformation && icon <= SP_MessageBoxQuestion;
    if (base.isNull() || !boxIcon)
        return base;
    // A box's icon drawn at the zoomed size where it has one, else its largest enlarged smoothly.
    const int size = QProxyStyle::pixelMetric(PM_MessageBoxIconSize, option, widget);
    // The size above comes from the base class, past this class's own pixelMetric(), so the zoom
    // counts once: 32 at 1.5 gives 48.
    const int wanted = scaled(size);
    // QIcon may return a smaller pixmap than asked for but does not enlarge one, hence the test
    // that follows.
    QPixmap pixmap = base.pixmap(QSize(wanted, wanted));
    if (pixmap.width() < wanted)
        pixmap = pixmap.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QIcon zoomed = base;
    zoomed.addPixmap(pixmap);
    return zoomed;
}

// parentWidget() also leads from a dialog or menu to the window that owns it. The nearest zoom
// found wins, and a null widget gives 1.
double zoomOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant zoom = w->property(zoomProperty);
        if (zoom.isValid())
            return zoom.toDouble();
    }
    return 1.0;
}

void setWindowZoom(QWidget *window, double zoom)
{
    window->setProperty(zoomProperty, zoom);
}

void applyZoom(QWidget *widget, double zoom)
{
    const bool plain = std::lround(zoom * 100) == 100;
    // Qt sets this attribute when a widget is given its own style, so it tells whether there is a
    // zoom to undo.
    if (plain && !widget->testAttribute(Qt::WA_SetStyle))
        return; // never zoomed: as it is
    // A null style gives the widget the application's style back, just as the default QFont below,
    // with nothing set in it, lets the font be inherited again.
    QStyle *style = plain ? nullptr : ZoomStyle::at(zoom);
    QFont font;
    if (!plain) {
        // Scaling starts from the application's font, not the widget's, so repeated calls do not
        // multiply.
        font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * zoom);
    }
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    // findChildren() leaves out the widget itself. Each one needs its own setStyle(), which does
    // not reach children.
    widgets.prepend(widget);
    for (QWidget *each : std::as_const(widgets)) {
        each->setStyle(style);
        // A font reaches the widgets inside a window, not the windows it holds (a submenu).
        if (each == widget || each->isWindow())
            each->setFont(font);
    }
}

} // namespace quivrel
