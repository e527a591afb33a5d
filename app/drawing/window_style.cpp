// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/window_style.h"

#include "drawing/program_icon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace quivrel {

// Gives windows and labels their fonts, colours, sizes and focus display, and keeps no state of
// its own between calls. setUpFixedWindow dresses a whole window, leaving its size to setOwnSize
// and its colour to setBackground; setOwnSize in turn asks compositorSizesWindows whether the size
// may be locked. makeFixedLabel takes its label from makeLabel and then locks its size.
QFont uiFont(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    // Changing one role in a copy of the present palette keeps a text colour set before, so
    // setBackground and setTextColour can come in either order.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless it fills its background.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setUpFixedWindow(QWidget *window, const char *name, const QString &title, QRect geometry,
                      const QColor &background)
{
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(title);
    window->setWindowIcon(programIcon());
    window->setGeometry(geometry);
    // The size is read back from the window, so the geometry has to be set first.
    setOwnSize(window, window->size());
    setBackground(window, background);
}

bool compositorSizesWindows()
{
    // A prefix test, as Qt also has platform names such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setOwnSize(QWidget *window, QSize size)
{
    if (!compositorSizesWindows()) {
        window->setFixedSize(size);
        return;
    }
    // resize() is held within the limits, so those of an earlier fixed size have to go first.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(size);
}

bool inImposedState(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

namespace {
// Activating a window gives its focus widget the focus for that reason, which hides the focus
// frame: it is shown again just after.
class FocusShown : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            auto *window = static_cast<QWidget *>(watched);
            // The zero timer runs once the activation has been dealt with, when the focus is in
            // place. With the window as context, the call is dropped if the window is deleted
            // first.
            QTimer::singleShot(0, window, [window] {
                // Styles draw the focus frame according to this attribute; setting it repaints
                // nothing, hence the update() of the focus widget.
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                if (QWidget *focus = window->focusWidget())
                    focus->update();
            });
        }
        // The event is only watched and goes on to the window.
        return false;
    }
};
} // namespace

void showFocusWhenActive(QWidget *window)
{
    // The window owns its filter, which is deleted with it. Each call installs another one, so one
    // call per window is enough.
    window->installEventFilter(new FocusShown(window));
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                  const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    // Otherwise QLabel guesses the format, and a text that looks like HTML would be drawn as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, colour);
    return label;
}

QLabel *makeFixedLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                       const QColor &colour, Qt::Alignment alignment)
{
    QLabel *label = makeLabel(parent, name, geometry, text, font, colour, alignment);
    label->setFixedSize(geometry.size());
    return label;
}

} // namespace quivrel
