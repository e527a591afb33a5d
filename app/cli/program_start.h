// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace quivrel {

// Picks the platform before the application starts. Where an X server is reachable (DISPLAY set,
// as under Xwayland on every Wayland desktop), X: its fixed geometry, title-screen stacking and
// window hints are what the program is made for. Where only a Wayland compositor is
// (WAYLAND_DISPLAY set), native Wayland. The user's own QT_QPA_PLATFORM, or -platform, always
// wins. A program that draws with the raster engine needs no EGL client buffers on Wayland: they
// stay off unless the user sets QT_WAYLAND_CLIENT_BUFFER_INTEGRATION.
void choosePlatform();

// Whether, after choosePlatform(), no platform is left to try: no X server, no Wayland
// compositor, none asked for. The command line is then read on the offscreen platform, so that a
// bad argument is named before the missing display is.
bool noDisplayToTry(int argc, char *argv[]);
// "no display found" on stderr; returns the status to end with.
int reportNoDisplay();

// Turns the toolkit's failure to find a display or a platform into one line on stderr and a
// status (1: no display could be opened, 2: the platform asked for does not exist), instead of an
// abort. Active from this call until platformStarted().
void watchPlatformStart();
void platformStarted();

// The program keeps nothing from one run to the next: Qt's own settings (where its file dialog
// would keep its history, last folder and layout) point where no file can be made, for the
// whole run.
void keepNoSettings();

// What the program does when another X client destroys one of its windows. The main window:
// the process ends, as it would otherwise go on with no window at all. Any other window is
// closed as the window system's close command closes it (a dialog ends as cancelled, and its
// window no longer holds the main window), and it gets a new native window when it is shown
// again.
class DestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(QWidget &mainWindow);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &m_window;
};

// Ends the process at once with `status`; no further handler runs. A sanitizer build checks for
// leaks first.
[[noreturn]] void endProcess(int status);

} // namespace quivrel
