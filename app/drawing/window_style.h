// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace quivrel {

// Window geometry is laid out in twips, 15 to a pixel at 96 dots per inch.
constexpr QRect fromTwips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Arial and MS Sans Serif are both set in Liberation Sans, which keeps Arial's metrics.
QFont uiFont(qreal pointSize, bool bold);

inline const QColor lightYellow{255, 255, 224};

void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);

// What the three windows share: their objectName and title, the program icon, a size the user
// cannot change at the given place, and the background colour.
void setUpFixedWindow(QWidget *window, const char *name, const QString &title, QRect geometry,
                      const QColor &background);

// True on Wayland, where a window takes the size its compositor configures (maximised, full
// screen, tiled) and a client cannot place its windows.
bool compositorSizesWindows();

// The window's own size. Fixed where the window system honours that; on Wayland only its size, as
// a compositor that configures another would end a program whose window kept a fixed one.
void setOwnSize(QWidget *window, QSize size);
// Maximised or full screen: the window system's size, not the window's own.
bool inImposedState(const QWidget *window);

// The keyboard focus of `window` shown as soon as it is active, as after a Tab, rather than from
// the first Tab on: for the windows a teacher mostly opens from the keyboard.
void showFocusWhenActive(QWidget *window);

// A label of plain text at a fixed place, aligned to the top.
QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                  const QColor &colour, Qt::Alignment alignment);

// The same at a fixed size whatever its text: a new text (the time label's, on every tick) then
// spares the window a layout request.
QLabel *makeFixedLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                       const QColor &colour, Qt::Alignment alignment);

} // namespace quivrel
