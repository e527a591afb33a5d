// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Asks a window to close the way a window manager's close button does (WM_DELETE_WINDOW).
bool requestWindowClose(const QString &display, unsigned long window);
// Destroys a window as any other X client can (XDestroyWindow).
bool destroyWindow(const QString &display, unsigned long window);
