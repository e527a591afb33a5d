// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export_command.h"

#include "example_table.h"
#include "frame_picture.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstring>
#include <limits>

namespace quivrel {

namespace {
// Runs the export command: it parses the arguments, checks them one by one, makes the picture in
// memory and writes it to a file. The first check that fails ends the run through fail(), which
// prints one line to stderr and hands back the exit status to return. No file is written before
// every argument has passed. isExportCommand looks at the raw argv, so it can be asked before any
// application object exists.
int fail(int status, const QString &message)
{
    std::fprintf(stderr, "quivrel export: %s\n", qPrintable(message));
    return status;
}

// The exit statuses, so that a script can tell arguments it must correct from a file that could
// not be written; success is 0.
constexpr int badInput = 2;
constexpr int writeFailed = 1;
} // namespace

bool isExportCommand(int argc, char *argv[])
{
    // Only the first argument counts, as the whole word: "--force export" is not the command.
    return argc > 1 && std::strcmp(argv[1], "export") == 0;
}

// `arguments` has to begin with the program's name, which QCommandLineParser skips.
int runExport(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a picture of one frame of an example, as the window "
                                                    "shows it, without opening a window."));
    const QCommandLineOption example(QStringLiteral("example"), QStringLiteral("The example, 1 to 4."),
                                     QStringLiteral("N"));
    const QCommandLineOption frame(QStringLiteral("frame"), QStringLiteral("The frame, 0 to 32767."),
                                   QStringLiteral("K"));
    // The default "1" stands in for a missing option, so the scale needs no isSet() check, unlike
    // the example and the frame.
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("Times the window's size, above 0 and up to 8 (default 1)."),
                                   QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("png or svg (default: from the file's extension)."),
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file to write."), QStringLiteral("FILE"));
    const QCommandLineOption force(QStringLiteral("force"), QStringLiteral("Replace the file if it exists."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    parser.addOptions({example, frame, scale, format, output, force, help});
    // This only describes the word in the help; the parser does not enforce it.
    parser.addPositionalArgument(QStringLiteral("export"), QStringLiteral("The command."));

    // parse() just reports an error, where process() would end the program with its own message
    // and status.
    if (!parser.parse(arguments))
        return fail(badInput, parser.errorText());
    // Comes before the checks, so that help can be had without the required options.
    if (parser.isSet(help)) {
        // Qt's usage line puts the options before the positional argument, but here the command
        // has to come first.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("[options] export"),
                                                        QStringLiteral("export [options]"))),
                   stdout);
        return 0;
    }
    // The word "export" is itself positional, so one is the right count. For "export a.png" the
    // entry at 1, a.png, is the one reported.
    if (parser.positionalArguments().size() != 1)
        return fail(badInput, QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().value(1)));

    bool ok = false;
    const int exampleNumber = parser.value(example).toInt(&ok);
    if (!parser.isSet(example) || !ok || exampleNumber < 1 || exampleNumber > exampleCount)
        return fail(badInput, QStringLiteral("--example takes 1, 2, 3 or 4"));
    const int frameNumber = parser.value(frame).toInt(&ok);
    // The upper limit is the largest 16-bit signed number, 32767.
    if (!parser.isSet(frame) || !ok || frameNumber < 0 || frameNumber > std::numeric_limits<std::int16_t>::max())
        return fail(badInput, QStringLiteral("--frame takes a frame from 0 to 32767"));
    const double scaleValue = parser.value(scale).toDouble(&ok);
    if (!ok || !(scaleValue > 0.0) || scaleValue > 8.0)
        return fail(badInput, QStringLiteral("--scale takes a number above 0 and up to 8"));
    // The value is empty when the option is missing, so that case and an empty file name get the
    // same message.
    const QString path = parser.value(output);
    if (path.isEmpty())
        return fail(badInput, QStringLiteral("-o FILE says where to write"));
    std::optional<PictureFormat> chosen = pictureFormatOf(path);
    if (parser.isSet(format)) {
        // Put behind a made-up file name, the option goes through the same lookup as an extension:
        // "svg" is looked up as "picture.svg". It wins over the file's own extension, so -o a.txt
        // with --format svg writes SVG.
        chosen = pictureFormatOf(QStringLiteral("picture.") + parser.value(format));
        if (!chosen)
            return fail(badInput, QStringLiteral("unknown format \"%1\": png or svg").arg(parser.value(format)));
    } else if (!chosen) {
        return fail(badInput, QStringLiteral("cannot tell the format of %1: end it in .png or .svg, or give --format")
                                  .arg(path));
    }

    // The request counts examples from 0 and time in subframes, so --example 1 --frame 10 becomes
    // example 0 at 10 * subframes.
    const PictureRequest request{exampleNumber - 1, frameNumber * subframes, scaleValue, false};
    const QByteArray contents =
        *chosen == PictureFormat::Png ? encodePng(renderPicture(request)) : pictureSvg(request);
    QString error;
    // Without --force the call is told not to replace a file. Any result but Written counts as a
    // failure, with the reason taken from `error`.
    if (writeFileAtomically(path, contents, parser.isSet(force), &error) != WriteResult::Written)
        return fail(writeFailed, error);
    return 0;
}

} // namespace quivrel
