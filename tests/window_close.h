#pragma once

#include <QString>

// Asks a window to close the way a window manager's close button does (WM_DELETE_WINDOW).
bool requestWindowClose(const QString &display, unsigned long window);
