// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_close.h"

#include <X11/Xlib.h>

// Both functions open their own short-lived connection to the named display, act on a window by
// its id and disconnect, returning false when the display cannot be opened.
bool requestWindowClose(const QString &display, unsigned long window)
{
    Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
    if (!connection)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window; true means sent, not that the window has closed.
    const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
    XFlush(connection);
    XCloseDisplay(connection);
    return sent;
}

bool destroyWindow(const QString &display, unsigned long window)
{
    Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
    if (!connection)
        return false;
    XDestroyWindow(connection, window);
    // Waits until the server has handled the queued request, so the destruction is done before the
    // caller continues.
    XSync(connection, False);
    XCloseDisplay(connection);
    return true;
}
