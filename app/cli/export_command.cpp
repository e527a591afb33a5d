// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/export_command.h"

#include "cli/command_line.h"

#include "diagrams/diagram_files.h"
#include "example_table.h"
#include "pictures/frame_picture.h"
#include "movies/movie_export.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    // Every tr() call in this part goes through Texts, because free functions have no class of
    // their own to name the context under which a translation is looked up.
    Q_DECLARE_TR_FUNCTIONS(quivrel::ExportCommand)
};

// Hands `status` back unchanged, so that a caller can print the line and leave in one statement:
// `return fail(badInput, ...)`. The message must come without a newline of its own.
int fail(int status, const QString &message)
{
    std::fprintf(stderr, "quivrel export: %s\n", qPrintable(message));
    return status;
}

// The two failing exit statuses. An interrupted movie and a target that already exists also count
// as writeFailed.
constexpr int badInput = 2;
constexpr int writeFailed = 1;
// 32767, the bound for both --frame and --frames. The help and error texts spell the number out,
// so they have to change along with it.
constexpr int lastFrame = std::numeric_limits<std::int16_t>::max();

// A bar that a terminal redraws in place, on stderr; nothing where stderr is not a terminal.
class ProgressBar {
public:
    // The terminal check is made once here. When it fails, show() draws nothing, and so clear()
    // has nothing to erase either.
    ProgressBar()
        : m_shown(isatty(STDERR_FILENO) == 1)
    {
    }
    ~ProgressBar() { clear(); }

    void show(const MovieExport &movie)
    {
        if (!m_shown)
            return;
        constexpr int width = 30;
        // Multiplying before dividing keeps the fraction in whole numbers: 45 of 60 frames give 45
        // * 30 / 60 = 22 marks out of 30. The max() avoids a division by zero for a movie without
        // frames.
        const int filled = movie.framesDone() * width / std::max(1, movie.frameCount());
        const QByteArray bar = QByteArray(filled, '#') + QByteArray(width - filled, '-');
        // The carriage return goes back to the start of the line and the escape sequence erases
        // it, so a shorter text leaves no rest of a longer one. No newline follows, or the next
        // call would draw a second bar below.
        std::fprintf(stderr, "\r\033[Kquivrel export: [%s] %s", bar.constData(),
                     qPrintable(movieProgressText(movie)));
        std::fflush(stderr);
        m_drawn = true;
    }

    // Takes the bar away, so that a failure's line stands alone.
    void clear()
    {
        // Only a bar that was drawn is erased: a second call, such as the destructor's after an
        // explicit one, writes nothing.
        if (m_drawn)
            std::fputs("\r\033[K", stderr);
        m_drawn = false;
    }

private:
    bool m_shown;
    bool m_drawn = false;
};

// Ctrl+C or a polite kill during a movie: the movie is dropped with its temporary files, as a
// cancel in the window drops it, rather than leaving them behind.
volatile std::sig_atomic_t interrupted = 0;

// A signal handler may do very little, so this one only sets the flag. The loop in writeMovie()
// reads it between two batches of frames and does the actual cancelling.
void noteInterruption(int)
{
    interrupted = 1;
}

struct Movie {
    MovieFrames frames;
    MovieFormat format;
};

// Runs an export from begin() through repeated addFrames() to finish(), and returns the exit
// status. `ok` carries the first failure through all the steps, and `error` holds its words.
int writeMovie(const Movie &movie, const QString &path, bool force)
{
    // The same words as a picture's, before any frame is drawn.
    QString refused;
    // A PNG series is left out because its path names a folder, not one file; begin() gets `force`
    // for that case.
    if (movie.format != MovieFormat::PngSeries && refusalOf(path, force, &refused))
        return fail(writeFailed, refused);
    // Installed before begin(), so that an interruption during the set-up is noted too: the loop
    // below then does not start, and the movie is cancelled. The handlers stay in place after this
    // function returns.
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, noteInterruption);
    MovieExport exporter;
    ProgressBar progress;
    QString error;
    bool ok = exporter.begin(movie.frames, movie.format, path, force, &error);
    while (ok && !exporter.allFramesDone() && !interrupted) {
        // Frames are added in batches of 100 milliseconds rather than in one go, because the bar
        // is redrawn and the flag read only between two calls.
        ok = exporter.addFrames(std::chrono::milliseconds(100), &error);
        progress.show(exporter);
    }
    // A failure that has already happened takes precedence over an interruption, so its own
    // message is the one printed. The flag is not read again after this test.
    if (ok && interrupted) {
        exporter.cancel();
        // The bar has to go before fail() prints. The destructor would run only after the message
        // had been written behind the bar on the same line.
        progress.clear();
        return fail(writeFailed, Texts::tr("interrupted: nothing written"));
    }
    // The short circuit skips finish() after a failed begin() or addFrames(), which also keeps the
    // earlier text in `error`.
    ok = ok && exporter.finish(&error);
    progress.clear();
    return ok ? 0 : fail(writeFailed, error);
}

enum class Diagram { SpaceTime, Probe, Energy };

// Writes one diagram and turns its WriteResult into an exit status. X0 is used for the probe only;
// the other two ignore it.
int writeDiagram(Diagram diagram, const ExampleDescription &example, double X0, const QString &path, bool force)
{
    // Tested ahead of the writers so that an unusable ending counts as bad input, status 2, and is
    // explained in this command's words.
    if (!diagramFormatOf(path))
        return fail(badInput, Texts::tr("cannot tell the format of %1: end it in .png, .svg or .csv").arg(path));
    QString error;
    WriteResult written = WriteResult::Failed;
    switch (diagram) {
    case Diagram::SpaceTime:
        written = writeSpaceTime(example, path, force, &error);
        break;
    case Diagram::Probe:
        written = writeProbe(example, X0, path, force, &error);
        break;
    case Diagram::Energy:
        written = writeEnergy(example, path, force, &error);
        break;
    }
    // Exists and Failed share status 1 and differ only in the text the writer left in `error`.
    switch (written) {
    case WriteResult::Written:
        return 0;
    case WriteResult::BadInput:
        return fail(badInput, error);
    case WriteResult::Exists:
    case WriteResult::Failed:
        break;
    }
    return fail(writeFailed, error);
}

// The movie's format: given, or from the name's ending; a PNG series only when asked for.
std::optional<MovieFormat> movieFormatOf(const QString &path, const QString &given)
{
    // A given name wins over the ending of the path. An unknown name comes back empty, and
    // runExport() tells that case from a missing format by asking whether --format was set.
    if (!given.isEmpty())
        return movieFormatNamed(given);
    // An unknown ending is treated like .png: both reach the default and give nothing, so `-o
    // out.png` alone never starts a series.
    switch (fileFormatOf(path).value_or(FileFormat::Png)) {
    case FileFormat::Gif:
        return MovieFormat::Gif;
    case FileFormat::WebP:
        return MovieFormat::WebP;
    default:
        return std::nullopt;
    }
}
} // namespace

bool isExportCommand(int argc, char *argv[])
{
    // Only the first argument counts, and it must match exactly: an option placed before "export"
    // means this is not an export.
    return argc > 1 && std::strcmp(argv[1], "export") == 0;
}

// Moves the kept arguments forward within the same array, with the program's name staying first.
// `quivrel export -platform xcb --frame 3` goes from 6 arguments to 4.
void dropPlatformArguments(int &argc, char *argv[])
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        // Qt reads "-platform" and "--platform", followed by the name.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            // Skips the platform's name as well. If the option comes last, with no name, the index
            // just passes the end and the loop stops.
            ++i;
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    // Keeps the rule of C and C++ that the argument array ends with a null pointer at argv[argc].
    argv[argc] = nullptr;
}

// All options are checked before anything is drawn or written, and the first bad one ends the
// command. After that, exactly one of three branches runs: diagram, movie or picture. The later
// code relies on the earlier checks, for instance when it dereferences `step` or uses the
// example's number as an index.
int runExport(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Writes a picture of one frame of an example, a movie of its frames, as the window "
                  "shows them, or one of its diagrams over a period, without opening a window."));
    const QCommandLineOption example(QStringLiteral("example"), Texts::tr("The example, 1 to 4."),
                                     QStringLiteral("N"));
    const QCommandLineOption frame(QStringLiteral("frame"), Texts::tr("A picture of the frame K, 0 to 32767."),
                                   QStringLiteral("K"));
    const QCommandLineOption frames(QStringLiteral("frames"),
                                    Texts::tr("A movie of the frames A to B, both included (0 to 32767)."),
                                    QStringLiteral("A:B"));
    const QCommandLineOption period(QStringLiteral("period"),
                                    Texts::tr("A movie of one period of the example, to loop."));
    const QCommandLineOption spaceTime(QStringLiteral("spacetime"),
                                       Texts::tr("The space-time diagram of one period, with the contact set "
                                                 "(.png, .svg or .csv)."));
    const QCommandLineOption probe(QStringLiteral("probe"),
                                   Texts::tr("The chart recorder of the point X0, -0.5 to 0.5, over one period "
                                             "(.png, .svg or .csv)."),
                                   QStringLiteral("X0"));
    const QCommandLineOption energy(QStringLiteral("energy"),
                                    Texts::tr("The energy over one period (.png, .svg or .csv)."));
    // The default lets value() be parsed without asking whether the option was given, while
    // isSet() stays false for it. The checks below use that to refuse only a --speed or --scale
    // that the user typed.
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   Texts::tr("The movie's speed as in the window: 1, 1/2, 1/4 or 1/10 (also "
                                             "0.5, 0.25, 0.1; default 1). A slowed movie has 2, 4 or 10 "
                                             "times the frames, 50 a second."),
                                   QStringLiteral("F"), QStringLiteral("1"));
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   Texts::tr("Times the window's size, above 0 and up to 8 (default 1)."),
                                   QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption overlay(QStringLiteral("overlay"),
                                     Texts::tr("Draw the scale of X and U and the time over the picture, or over "
                                               "each frame of the movie, as T shows them in the window."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    Texts::tr("A picture: png or svg. A movie: gif, webp, or png for a series "
                                              "of PNG files in the folder -o names (default: from the file's "
                                              "extension)."),
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    Texts::tr("The file to write, or the folder of a PNG series."),
                                    Texts::tr("FILE"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   Texts::tr("Replace the file (or the PNG series) if it exists."));
    const QCommandLineOption obstacle(QStringLiteral("obstacle"),
                                      Texts::tr("A picture, a movie or a diagram with the obstacle at VALUE in place of the "
                                                "example's own: the height H of example 1 or the depth H of example "
                                                "2 from 0.05 to 0.95, the amplitude L of example 3 with 0.01 <= |L| "
                                                "<= 0.166."),
                                      QStringLiteral("VALUE"));
    const QCommandLineOption freeString(QStringLiteral("free-string"),
                                        Texts::tr("Draw the free string under the string: the same initial "
                                                  "position moving without any obstacle."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Texts::tr("Shows this help."));
    parser.addOptions({example, frame, frames, period, spaceTime, probe, energy, speed, scale, overlay, format, output,
                       force, obstacle, freeString, help});
    parser.addPositionalArgument(QStringLiteral("export"), Texts::tr("The command."));

    if (!parser.parse(arguments))
        return fail(badInput, parseError(parser));
    // Comes before the checks for required options, so that `quivrel export --help` works alone.
    // An unknown option next to it is still an error, as parsing has failed by then.
    if (parser.isSet(help)) {
        // Qt puts the options before positional arguments in its usage line, but "export" must
        // come first to be recognised, so the two are swapped.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("[options] export"),
                                                        QStringLiteral("export [options]"))),
                   stdout);
        return 0;
    }
    // The word "export" is itself the one positional argument expected. The first surplus one is
    // therefore at index 1, and value() gives an empty text if there is none.
    if (parser.positionalArguments().size() != 1)
        return fail(badInput, Texts::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().value(1)));

    bool ok = false;
    const int exampleNumber = parser.value(example).toInt(&ok);
    // toInt() clears `ok` for an empty text or one such as "2x". The number counts from 1 here,
    // and 1 is subtracted wherever it becomes an index.
    if (!parser.isSet(example) || !ok || exampleNumber < 1 || exampleNumber > exampleCount)
        return fail(badInput, Texts::tr("--example takes 1, 2, 3 or 4"));
    int chosenWhat = 0;
    for (const QCommandLineOption *what : {&frame, &frames, &period, &spaceTime, &probe, &energy})
        chosenWhat += int(parser.isSet(*what));
    // Exactly one choice is what lets the code below take Energy when neither of the other
    // diagrams is set, and a picture when there is neither diagram nor movie.
    if (chosenWhat != 1)
        return fail(badInput, Texts::tr("give one of --frame, --frames, --period, --spacetime, --probe and "
                                        "--energy"));
    const bool movie = parser.isSet(frames) || parser.isSet(period);
    // Stays empty without --obstacle, which leaves the example's own obstacle in place.
    std::optional<double> obstacleValue;
    if (parser.isSet(obstacle)) {
        const ExampleDescription &own = exampleTable()[std::size_t(exampleNumber - 1)];
        const ObstacleRange &range = own.parameterRange;
        // A range whose largest value lies below its smallest marks an example whose obstacle
        // cannot be changed.
        if (range.largest < range.smallest)
            return fail(badInput, Texts::tr("--obstacle is not for example %1: its obstacle is fixed").arg(exampleNumber));
        const double value = parser.value(obstacle).toDouble(&ok);
        if (!ok || !range.holds(value))
            return fail(badInput, range.eitherSign ? Texts::tr("--obstacle takes the amplitude L with 0.01 <= |L| <= 0.166")
                                                   : Texts::tr("--obstacle takes the value H from 0.05 to 0.95"));
        obstacleValue = value;
    }
    const bool diagram = parser.isSet(spaceTime) || parser.isSet(probe) || parser.isSet(energy);
    // Parsed in every case, but the result matters only for a picture: without --frame the text is
    // empty, `ok` is false and the number is 0.
    const int frameNumber = parser.value(frame).toInt(&ok);
    if (!movie && !diagram && (!ok || frameNumber < 0 || frameNumber > lastFrame))
        return fail(badInput, Texts::tr("--frame takes a frame from 0 to 32767"));
    if (diagram) {
        for (const QCommandLineOption *other : {&scale, &speed, &overlay, &format, &freeString}) {
            if (parser.isSet(*other))
                return fail(badInput, Texts::tr("--%1 is for pictures and movies, not for a diagram")
                                          .arg(other->names().first()));
        }
    }
    const double scaleValue = parser.value(scale).toDouble(&ok);
    if (!ok || !(scaleValue > 0.0) || scaleValue > 8.0)
        return fail(badInput, Texts::tr("--scale takes a number above 0 and up to 8"));
    // A scale above 0 can still be so small that no whole pixel is left.
    if (!diagram && pictureSize(scaleValue).isEmpty())
        return fail(badInput, Texts::tr("--scale %1 makes a picture of less than one pixel").arg(parser.value(scale)));
    const std::optional<int> step = speedStepNamed(parser.value(speed));
    if (!step)
        return fail(badInput, Texts::tr("--speed takes 1, 1/2, 1/4 or 1/10 (or 0.5, 0.25, 0.1)"));
    if (parser.isSet(speed) && !movie)
        return fail(badInput, Texts::tr("--speed is for a movie (--frames or --period)"));
    int first = 0;
    int last = 0;
    if (parser.isSet(frames)) {
        // At most five digits keep each number within an int, up to 99999, and no sign can get
        // through. The upper bound is checked after the conversion.
        static const QRegularExpression range(QStringLiteral("^([0-9]{1,5}):([0-9]{1,5})$"));
        const QRegularExpressionMatch match = range.match(parser.value(frames));
        first = match.captured(1).toInt();
        last = match.captured(2).toInt();
        // hasMatch() is needed here because a failed match leaves both numbers at 0, which would
        // pass as the range 0:0. A range such as 7:7 is accepted and holds one frame.
        if (!match.hasMatch() || last > lastFrame || first > last)
            return fail(badInput, Texts::tr("--frames takes A:B, frames from 0 to 32767 with A not after B"));
    }
    const QString path = parser.value(output);
    if (path.isEmpty())
        return fail(badInput, Texts::tr("-o FILE says where to write"));

    if (diagram) {
        const double X0 = parser.value(probe).toDouble(&ok);
        if (parser.isSet(probe) && (!ok || !std::isfinite(X0) || !isProbeAbscissa(X0)))
            return fail(badInput, Texts::tr("--probe takes a point X0 from -0.5 to 0.5"));
        const Diagram which = parser.isSet(spaceTime) ? Diagram::SpaceTime
                              : parser.isSet(probe)   ? Diagram::Probe
                                                      : Diagram::Energy;
        return writeDiagram(which, exampleWithObstacle(exampleNumber - 1, obstacleValue), X0, path, parser.isSet(force));
    }

    if (movie) {
        const std::optional<MovieFormat> movieFormat = movieFormatOf(path, parser.value(format));
        // Two different mistakes: a format that was named but is unknown, and a path whose ending
        // does not tell one. The first must be tested first, as both leave `movieFormat` empty.
        if (!movieFormat && parser.isSet(format))
            return fail(badInput,
                        Texts::tr("unknown movie format \"%1\": gif, webp or png").arg(parser.value(format)));
        if (!movieFormat)
            return fail(badInput, Texts::tr("cannot tell the format of %1: end it in .gif or .webp, or give "
                                            "--format (png for a series of PNG files in a folder)")
                                      .arg(path));
        const int index = exampleNumber - 1;
        MovieFrames movieFrames = parser.isSet(period) ? periodMovie(index, *step, scaleValue, obstacleValue)
                                                       : rangeMovie(index, first, last, *step, scaleValue, obstacleValue);
        movieFrames.scaleOverlay = parser.isSet(overlay);
        movieFrames.freeString = parser.isSet(freeString);
        return writeMovie({movieFrames, *movieFormat}, path, parser.isSet(force));
    }

    std::optional<PictureFormat> chosen = pictureFormatOf(path);
    if (parser.isSet(format)) {
        // pictureFormatOf() works on a file name, so the given format is made into one: "svg"
        // becomes "picture.svg". It replaces what the path says, so `-o out.png --format svg`
        // writes SVG.
        chosen = pictureFormatOf(QStringLiteral("picture.") + parser.value(format));
        if (!chosen)
            return fail(badInput, Texts::tr("unknown format \"%1\": png or svg").arg(parser.value(format)));
    } else if (!chosen) {
        return fail(badInput, Texts::tr("cannot tell the format of %1: end it in .png or .svg, or give --format")
                                  .arg(path));
    }

    // The request counts time in subframes, hence the multiplication of the frame's number.
    const PictureRequest request{exampleNumber - 1, frameNumber * subframesPerFrame, scaleValue, parser.isSet(overlay),
                                 obstacleValue, parser.isSet(freeString)};
    // The whole picture is built in memory first, and the file is touched only once the contents
    // are complete.
    const QByteArray contents =
        *chosen == PictureFormat::Png ? encodePng(renderPicture(request)) : pictureSvg(request);
    QString error;
    if (writeFile(path, contents, parser.isSet(force), &error) != WriteResult::Written)
        return fail(writeFailed, error);
    return 0;
}

} // namespace quivrel
