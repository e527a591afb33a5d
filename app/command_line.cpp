// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QCommandLineParser>

#include <cstdio>

namespace quivrel {

QString programVersion()
{
    return QStringLiteral(QUIVREL_VERSION);
}

std::optional<int> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Animates exact motions of a vibrating string against an obstacle.\n"
                       "quivrel export --help: pictures of a frame, made without a window."));
    // Like the toolkit's own options: -version works as well as --version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "quivrel: %s Try \"quivrel --help\".\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "quivrel: unexpected argument \"%s\": the program takes no file or name. Try \"quivrel --help\".\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }
    // The toolkit's own handling prints the help (--help-all with its options) or the version, and ends.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version))
        parser.process(arguments);
    return std::nullopt;
}

} // namespace quivrel
