// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace quivrel {

// `quivrel export …`: pictures of a frame, movies of frames and the diagrams of a period, made
// without a window. `arguments` are the program's, "export" first after the program's name.
// Prints one line on stderr on failure and returns the exit status: 0 written, 1 the file could
// not be written (or exists, without --force), 2 bad input.
int runExport(const QStringList &arguments);

// Whether the program was started to export (then it needs no display).
bool isExportCommand(int argc, char *argv[]);
// Takes "-platform NAME" out of the arguments: an export always draws offscreen, and a platform
// named there would override that and need a display.
void dropPlatformArguments(int &argc, char *argv[]);

} // namespace quivrel
