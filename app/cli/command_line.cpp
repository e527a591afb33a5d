// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::CommandLine)
};

// Qt's own catalogues of Debian 12 lack the descriptions of the help options that addHelpOption()
// adds: the program's catalogues carry them, in Qt's context, for the languages the program has.
[[maybe_unused]] constexpr const char *helpOptionTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};
} // namespace

QString parseError(const QCommandLineParser &parser)
{
    // In the program's own words where it can: a language's quotation marks throughout the line.
    if (!parser.unknownOptionNames().isEmpty())
        return Texts::tr("Unknown option '%1'.").arg(parser.unknownOptionNames().constFirst());
    return parser.errorText();
}

bool asksForHelpOrVersion(int argc, char *argv[])
{
    static const std::array<std::string_view, 9> asks{"-h", "-?", "--help", "-help", "--help-all", "-help-all",
                                                      "-v", "--version", "-version"};
    for (int i = 1; i < argc; ++i) {
        if (std::find(asks.begin(), asks.end(), std::string_view(argv[i])) != asks.end())
            return true;
    }
    return false;
}

QString programVersion()
{
    return QStringLiteral(QUIVREL_VERSION);
}

std::optional<int> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Animates exact motions of a vibrating string against an obstacle.\n"
                  "quivrel export --help: pictures, movies and diagrams, made without a window."));
    // Like the toolkit's own options: -version works as well as --version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments)) {
        const QString tryHelp = Texts::tr("%1 Try \"quivrel --help\".").arg(parseError(parser));
        std::fprintf(stderr, "quivrel: %s\n", qPrintable(tryHelp));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString unexpected = Texts::tr("unexpected argument \"%1\": the program takes no file or name. "
                                             "Try \"quivrel --help\".")
                                       .arg(parser.positionalArguments().constFirst());
        std::fprintf(stderr, "quivrel: %s\n", qPrintable(unexpected));
        return 2;
    }
    // The toolkit's own handling prints the help (--help-all with its options) or the version, and ends.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version))
        parser.process(arguments);
    return std::nullopt;
}

} // namespace quivrel
