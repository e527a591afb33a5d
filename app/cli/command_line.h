// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace quivrel {

// Whether the arguments ask for --help, --help-all or --version (also with one dash, -h, -? or -v),
// which print and end: the program then needs no display.
bool asksForHelpOrVersion(int argc, char *argv[]);

// What went wrong in a command line `parser` could not read: "Unknown option 'colour'." in the
// program's language.
QString parseError(const QCommandLineParser &parser);

// The version the build gives the program (its project version).
QString programVersion();

// Reads the command line the toolkit leaves (it takes -platform, -style and its other options
// itself). --help, --help-all and --version print and end the process with status 0; an unknown
// option or any argument prints one line on stderr and gives status 2, which the caller ends
// with before any window opens. Nothing when the program goes on.
std::optional<int> readCommandLine(const QStringList &arguments);

} // namespace quivrel
