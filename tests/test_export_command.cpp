// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `quivrel export`: the real program run as a script would, its status, its one line on stderr
// and the file it leaves (or does not).
#include "diagrams/diagram_compute.h"
#include "diagrams/diagram_files.h"
#include "diagrams/diagrams_window.h"
#include "example_table.h"
#include "pictures/frame_picture.h"
#include "movies/movie_export.h"
#include "full_disk.h"
#include "movie_frames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

using namespace quivrel;

// Runs the built quivrel program with `export` command lines, then checks its exit code, its
// stderr and what is left in the folder, and compares several of the files with what the drawing
// code linked into this test makes of the same request. Qt Test runs a slot once for each row of
// the slot with the same name and _data added, or once if there is none. In the tables that write
// OUT, the test puts the real path in its place, in a folder or on a disk made for that row, so
// rows share no files. Apart from the terminal test, which goes through script(1), the slots start
// the program with startExport(), either through run(), which waits for the end, or with a
// QProcess of their own when they must act while it runs or change its environment.
class TestExportCommand : public QObject {
    Q_OBJECT
private slots:
    void commandLines_data();
    void commandLines();
    void existingFileKeptWithoutForce();
    void movieCommandLines_data();
    void movieCommandLines();
    void toolsSeeCountDelayAndLoop_data();
    void toolsSeeCountDelayAndLoop();
    void existingMovieKeptWithoutForce_data();
    void existingMovieKeptWithoutForce();
    void interruptedMovieLeavesNothing_data();
    void interruptedMovieLeavesNothing();
    void killedSeriesRemovedByTheNext();
    void fullDisk_data();
    void fullDisk();
    void onlyRegularFiles_data();
    void onlyRegularFiles();
    void racingExportsReplaceNothing();
    void platformIgnored_data();
    void platformIgnored();
    void progressBarOnATerminalOnly();
    void diagramCommandLines_data();
    void diagramCommandLines();
};

namespace {
// How one finished export ended, as run() gives it back.
struct Run {
    // The exit code. The tables expect 0 for a written file, 2 for a command line that is refused
    // and 1 for an output that could not be made. It is -1 when run() got no normal end, which
    // matches no expected status, so such a run fails its test.
    int status;
    // All that came on stderr, decoded in the local 8-bit encoding, or run()'s own note when the
    // status is -1.
    QString error;
};

// Starts `quivrel export` and returns at once; the caller waits. The QProcess must outlive the
// run, since its destructor kills a program that is still running. The environment is taken by
// value, so removing variables here leaves the caller's copy as it was.
void startExport(QProcess &program, const QStringList &arguments,
                 QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    env.remove(QStringLiteral("DISPLAY")); // it needs none
    // A platform set for the test's own process, such as offscreen, would otherwise be inherited
    // and hide whether export picks one by itself.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    // QUIVREL_EXECUTABLE has to be defined by the build as a string literal, because
    // QStringLiteral takes nothing else.
    program.start(QStringLiteral(QUIVREL_EXECUTABLE), QStringList{QStringLiteral("export")} + arguments);
}

// Starts an export and blocks until it ends, for 30 seconds at most. For a test that needs its own
// environment or a signal in mid-run, use startExport() instead.
Run run(const QStringList &arguments)
{
    QProcess program;
    startExport(program, arguments);
    // waitForFinished() gives false for a program that did not start as well as for one that ran
    // too long, and a crash shows in exitStatus(). exitCode() means something only after a normal
    // exit, so the three cases are turned into -1 here.
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("did not end normally")};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}

// The names in a folder, sorted by name, as QDir does by default. Hidden brings in dot files, such
// as the folder of an unfinished series, and System brings in pipes, sockets, devices and links
// that lead nowhere. Without these two flags, leftovers of those kinds would not be seen by the
// checks that a folder is empty or unchanged.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// Rows for single pictures. commandLines() reads the example from arguments[1] and the frame from
// arguments[3], so a row that writes a PNG has to begin with --example N --frame F.
void TestExportCommand::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT stands for the output file in a new folder
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    // The start of the expected line, not necessarily all of it: where the program goes on to name
    // a path in the temporary folder, the row stops before that path. Left empty for status 0,
    // where stderr must be empty too.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QSize>("size"); // of the PNG written, or 0 x 0 for an SVG
    QTest::addRow("PNG") << QStringList{"--example", "2", "--frame", "700", "-o", "OUT"} << "a.png" << 0 << ""
                         << QSize(603, 305);
    // At scale 1 the picture is 603 x 305. Times 2.5 that is 1507.5 x 762.5, and both sides go up
    // to the next whole pixel: 1508 x 763.
    QTest::addRow("PNG at x2.5") << QStringList{"--example", "3", "--frame", "12", "--scale", "2.5", "-o", "OUT"}
                                 << "a.png" << 0 << "" << QSize(1508, 763);
    QTest::addRow("SVG") << QStringList{"--example", "4", "--frame", "0", "-o", "OUT"} << "a.svg" << 0 << "" << QSize();
    QTest::addRow("PNG with the scale and time")
        << QStringList{"--example", "3", "--frame", "12", "--scale", "2.5", "--overlay", "-o", "OUT"} << "a.png" << 0
        << "" << QSize(1508, 763);
    // The name "picture" has no ending, so --format alone decides what is written.
    QTest::addRow("format given") << QStringList{"--example", "1", "--frame", "5", "--format", "svg", "-o", "OUT"}
                                  << "picture" << 0 << "" << QSize();
    // Shared by the rows on either side of the range: 32768 is one past the last frame and -1 one
    // before the first.
    const QString frames = QStringLiteral("quivrel export: --frame takes a frame from 0 to 32767\n");
    QTest::addRow("unknown example") << QStringList{"--example", "5", "--frame", "0", "-o", "OUT"} << "a.png" << 2
                                     << "quivrel export: --example takes 1, 2, 3 or 4\n" << QSize();
    QTest::addRow("frame past 32767") << QStringList{"--example", "1", "--frame", "32768", "-o", "OUT"} << "a.png"
                                      << 2 << frames << QSize();
    QTest::addRow("negative frame") << QStringList{"--example", "1", "--frame", "-1", "-o", "OUT"} << "a.png" << 2
                                    << frames << QSize();
    QTest::addRow("nothing asked for") << QStringList{"--example", "1", "-o", "OUT"} << "a.png" << 2
                                       << "quivrel export: give one of --frame, --frames, --period, --spacetime, "
                                          "--probe and --energy\n"
                                       << QSize();
    // 603 x 305 times 0.001 is about 0.6 x 0.3, under one pixel on both sides. The message repeats
    // the scale as it was typed, which the next row shows with 1e-9.
    QTest::addRow("PNG of less than a pixel")
        << QStringList{"--example", "1", "--frame", "0", "--scale", "0.001", "-o", "OUT"} << "a.png" << 2
        << "quivrel export: --scale 0.001 makes a picture of less than one pixel\n" << QSize();
    QTest::addRow("SVG of less than a pixel")
        << QStringList{"--example", "1", "--frame", "0", "--scale", "1e-9", "-o", "OUT"} << "a.svg" << 2
        << "quivrel export: --scale 1e-9 makes a picture of less than one pixel\n" << QSize();
    QTest::addRow("scale 0") << QStringList{"--example", "1", "--frame", "0", "--scale", "0", "-o", "OUT"} << "a.png"
                             << 2 << "quivrel export: --scale takes a number above 0 and up to 8\n" << QSize();
    QTest::addRow("scale 9") << QStringList{"--example", "1", "--frame", "0", "--scale", "9", "-o", "OUT"} << "a.png"
                             << 2 << "quivrel export: --scale takes a number above 0 and up to 8\n" << QSize();
    QTest::addRow("unknown format") << QStringList{"--example", "1", "--frame", "0", "--format", "bmp", "-o", "OUT"}
                                    << "a.png" << 2 << "quivrel export: unknown format \"bmp\": png or svg\n" << QSize();
    // The line goes on with the path, which differs from run to run, so only its fixed beginning
    // is given.
    QTest::addRow("format unknown from the name") << QStringList{"--example", "1", "--frame", "0", "-o", "OUT"}
                                                  << "a.bmp" << 2 << "quivrel export: cannot tell the format of"
                                                  << QSize();
    QTest::addRow("unknown option") << QStringList{"--example", "1", "--frame", "0", "--colour", "red", "-o", "OUT"}
                                    << "a.png" << 2 << "quivrel export: Unknown option 'colour'.\n" << QSize();
    QTest::addRow("no output") << QStringList{"--example", "1", "--frame", "0"} << "" << 2
                               << "quivrel export: -o FILE says where to write\n" << QSize();
    // The folder "missing" is not made by the test. The command line itself is in order, so the
    // status is 1 and not 2, and the export must not make the folder: the test finds nothing left
    // behind.
    QTest::addRow("folder missing") << QStringList{"--example", "1", "--frame", "0", "-o", "OUT"} << "missing/a.png"
                                    << 1 << "quivrel export: cannot write" << QSize();
    QTest::addRow("PNG at another obstacle")
        << QStringList{"--example", "2", "--frame", "700", "--obstacle", "0.3", "-o", "OUT"} << "a.png" << 0 << ""
        << QSize(603, 305);
    // The rows that use this try 0.96, just above the range, -0.4, below it, and "0,3", where a
    // decimal comma makes the text no number at all.
    const QString heights = QStringLiteral("quivrel export: --obstacle takes the value H from 0.05 to 0.95\n");
    QTest::addRow("obstacle too high") << QStringList{"--example", "1", "--frame", "0", "--obstacle", "0.96", "-o", "OUT"}
                                       << "a.png" << 2 << heights << QSize();
    QTest::addRow("obstacle below") << QStringList{"--example", "2", "--frame", "0", "--obstacle", "-0.4", "-o", "OUT"}
                                    << "a.png" << 2 << heights << QSize();
    QTest::addRow("obstacle not a number")
        << QStringList{"--example", "2", "--frame", "0", "--obstacle", "0,3", "-o", "OUT"} << "a.png" << 2 << heights
        << QSize();
    // Example 3 takes an amplitude of either sign, so its range has a hole around zero: 0 lies
    // between the limits -0.166 and 0.166 and is still refused, because |L| must be at least 0.01.
    QTest::addRow("obstacle L = 0") << QStringList{"--example", "3", "--frame", "0", "--obstacle", "0", "-o", "OUT"}
                                    << "a.png" << 2
                                    << "quivrel export: --obstacle takes the amplitude L with 0.01 <= |L| <= 0.166\n"
                                    << QSize();
    QTest::addRow("obstacle of example 4")
        << QStringList{"--example", "4", "--frame", "0", "--obstacle", "0.1", "-o", "OUT"} << "a.png" << 2
        << "quivrel export: --obstacle is not for example 4: its obstacle is fixed\n" << QSize();
    QTest::addRow("PNG with the free string")
        << QStringList{"--example", "2", "--frame", "700", "--obstacle", "0.3", "--free-string", "-o", "OUT"} << "a.png"
        << 0 << "" << QSize(603, 305);
    QTest::addRow("SVG with the free string")
        << QStringList{"--example", "3", "--frame", "12", "--free-string", "-o", "OUT"} << "a.svg" << 0 << "" << QSize();
    QTest::addRow("free string of a diagram")
        << QStringList{"--example", "2", "--spacetime", "--free-string", "-o", "OUT"} << "a.png" << 2
        << "quivrel export: --free-string is for pictures and movies, not for a diagram\n" << QSize();
}

// Runs one row, then checks in turn the status, stderr, the folder and the file. A refused row
// stops after the folder; a PNG is compared pixel by pixel with renderPicture(), and an SVG is
// searched for the elements it must hold.
void TestExportCommand::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QSize, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(output);
    // Replaces the letters OUT wherever they occur in an argument, so no other argument of a row
    // may contain them. The row without -o has nothing to replace.
    arguments.replaceInStrings(QStringLiteral("OUT"), path);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    // Success must be silent. A refusal must be exactly one line, so the newlines are counted as
    // well as the beginning compared.
    if (status == 0)
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    else
        QVERIFY2(result.error.startsWith(message) && result.error.count(QLatin1Char('\n')) == 1, qPrintable(result.error));
    const QStringList left = QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    if (status != 0) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' '))); // nothing, not even a partial file
        return;
    }
    QCOMPARE(left, QStringList{output});
    const bool freeString = arguments.contains(QStringLiteral("--free-string"));
    // A default QSize is -1 by -1 and so not valid, which is what sends the SVG rows to the else
    // branch. QSize(0, 0) would count as valid and send a row to the PNG checks.
    if (size.isValid()) {
        const QImage written(path);
        QCOMPARE(written.size(), size);
        // The picture the window shows of that frame (the window's own equality is tested apart).
        const int example = arguments[1].toInt() - 1;
        const int frame = arguments[3].toInt();
        // The scale is not read from the row: 2.5 stands for any --scale, since the PNG rows that
        // succeed use that one or none. A new successful PNG row with another scale needs this
        // line changed.
        const double scale = arguments.contains(QStringLiteral("--scale")) ? 2.5 : 1.0;
        const bool overlay = arguments.contains(QStringLiteral("--overlay"));
        // The option may stand anywhere after the frame, so it is looked up by name. Without it
        // the optional stays empty, which is not the same as a height of 0.
        const qsizetype given = arguments.indexOf(QStringLiteral("--obstacle"));
        const std::optional<double> obstacle =
            given < 0 ? std::nullopt : std::optional<double>(arguments[given + 1].toDouble());
        // QImage's comparison also takes the pixel format into account, and a PNG may load in
        // another format than the drawn picture has, so the loaded one is converted first.
        // renderPicture() takes the time in subframes, hence the multiplication.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
                 renderPicture({example, frame * subframesPerFrame, scale, overlay, obstacle, freeString}));
    } else {
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray contents = svg.readAll();
        QVERIFY(contents.contains("<polyline"));
        // The colour #00a0a0 is the mark of the free string: it must be there with --free-string
        // and must be absent without it, so both directions are checked.
        QCOMPARE(contents.contains("stroke=\"#00a0a0\""), freeString);
    }
}

// Runs the same command twice on a path that is taken: first without --force, when the old bytes
// must survive, then with it, when a full picture must take their place.
void TestExportCommand::existingFileKeptWithoutForce()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.png"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closing flushes the three bytes to the file before the program looks at it, and lets the
    // same QFile be opened again for reading further down.
    old.close();
    const QStringList arguments{"--example", "1", "--frame", "0", "-o", path};
    const Run refused = run(arguments);
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.error, QStringLiteral("quivrel export: %1 already exists (--force replaces it)\n").arg(path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();
    QCOMPARE(run(arguments + QStringList{"--force"}).status, 0);
    QCOMPARE(QImage(path).size(), QSize(603, 305));
}

// Rows for movies. The last five columns say which times the frames must show, so that the test
// can draw them itself without reading --frames, --period or --speed.
void TestExportCommand::movieCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT stands for the output in a new folder
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("example");
    QTest::addColumn<int>("start"); // the first frame's time, in twentieths of a frame
    // A range counts both ends: 30:45 is 45 - 30 + 1 = 16 frames. A period leaves out its end,
    // where the first picture comes round again: example 3 has 40 frames, not 41.
    QTest::addColumn<int>("count");
    // Twentieths of a frame from one picture to the next: 20 at full speed, 10 at 1/2, 5 at 1/4
    // and 2 at 1/10. These are whole numbers, so no time has to be rounded.
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("scale");
    QTest::addRow("period, GIF") << QStringList{"--example", "3", "--period", "-o", "OUT"} << "a.gif" << 0 << ""
                                 << 2 << 0 << 40 << 20 << 1.0;
    QTest::addRow("range, WebP") << QStringList{"--example", "1", "--frames", "30:45", "-o", "OUT"} << "a.webp" << 0
                                 << "" << 0 << 600 << 16 << 20 << 1.0;
    // The slash at the end of the output shows that the result is a folder. The test takes it off
    // before it compares the name with what the folder lists. The first time is 395 * 20 = 7900.
    QTest::addRow("PNG series") << QStringList{"--example", "4", "--frames", "395:404", "--format", "png", "-o", "OUT"}
                                << "frames/" << 0 << "" << 3 << 7900 << 10 << 20 << 1.0;
    // Its folder of unfinished frames has a name of its own, never longer than a name may be.
    QTest::addRow("PNG series of a 250-character name")
        << QStringList{"--example", "4", "--frames", "0:2", "--format", "png", "-o", "OUT"}
        << QString(250, QLatin1Char('n')) + QLatin1Char('/') << 0 << "" << 3 << 0 << 3 << 20 << 1.0;
    // From frame 700 to 702 there are 2 * 20 = 40 twentieths. In steps of 5 that makes 8 steps and
    // so 9 pictures, the first at 700 * 20 = 14000.
    QTest::addRow("slowed to 1/4, x2") << QStringList{"--example", "2", "--frames", "700:702", "--speed", "1/4",
                                                      "--scale", "2", "-o", "OUT"}
                                       << "a.gif" << 0 << "" << 1 << 14000 << 9 << 5 << 2.0;
    QTest::addRow("with the scale and time, WebP") << QStringList{"--example", "4", "--frames", "60:75", "--overlay",
                                                                  "-o", "OUT"}
                                                   << "a.webp" << 0 << "" << 3 << 1200 << 16 << 20 << 1.0;
    // The period is 40 * 20 = 800 twentieths, and steps of 10 give 80 pictures. No one is added,
    // unlike for a range, because time 800 would repeat time 0.
    QTest::addRow("period slowed to 0.5, WebP") << QStringList{"--example", "3", "--period", "--speed", "0.5", "-o",
                                                               "OUT"}
                                                << "a.webp" << 0 << "" << 2 << 0 << 80 << 10 << 1.0;
    // A range of one frame has no way to go, so slowing it down adds nothing: one picture at 7 *
    // 20 = 140, whatever the step.
    QTest::addRow("one frame, slowed to 1/10") << QStringList{"--example", "1", "--frames", "7:7", "--speed", "1/10",
                                                              "-o", "OUT"}
                                               << "a.gif" << 0 << "" << 0 << 140 << 1 << 2 << 1.0;
    QTest::addRow("with the free string, GIF") << QStringList{"--example", "2", "--frames", "700:720", "--free-string",
                                                              "-o", "OUT"}
                                               << "a.gif" << 0 << "" << 1 << 14000 << 21 << 20 << 1.0;
    QTest::addRow("with the free string slowed, WebP")
        << QStringList{"--example", "1", "--frames", "30:32", "--speed", "1/4", "--free-string", "-o", "OUT"}
        << "a.webp" << 0 << "" << 0 << 600 << 9 << 5 << 1.0;
    const QString range = QStringLiteral("quivrel export: --frames takes A:B, frames from 0 to 32767 with A not "
                                         "after B\n");
    const QString speed = QStringLiteral("quivrel export: --speed takes 1, 1/2, 1/4 or 1/10 (or 0.5, 0.25, 0.1)\n");
    // Adds a row that must fail. The zeros and the scale fill the remaining columns, which the
    // test does not use once the status is not 0.
    auto refused = [](const char *name, const QStringList &arguments, const QString &output, int status,
                      const QString &message) {
        // addRow() takes a printf format, so the name is passed as an argument to "%s" and a
        // percent sign in it would be harmless.
        QTest::addRow("%s", name) << arguments << output << status << message << 0 << 0 << 0 << 0 << 1.0;
    };
    refused("range backwards", {"--example", "1", "--frames", "9:5", "-o", "OUT"}, "a.gif", 2, range);
    refused("range past 32767", {"--example", "1", "--frames", "0:32768", "-o", "OUT"}, "a.gif", 2, range);
    refused("range of no numbers", {"--example", "1", "--frames", "a:b", "-o", "OUT"}, "a.gif", 2, range);
    refused("range without its end", {"--example", "1", "--frames", "4", "-o", "OUT"}, "a.gif", 2, range);
    refused("speed 1/3", {"--example", "1", "--period", "--speed", "1/3", "-o", "OUT"}, "a.gif", 2, speed);
    refused("speed 2", {"--example", "1", "--period", "--speed", "2", "-o", "OUT"}, "a.gif", 2, speed);
    refused("speed of a picture", {"--example", "1", "--frame", "3", "--speed", "1/2", "-o", "OUT"}, "a.png", 2,
            "quivrel export: --speed is for a movie (--frames or --period)\n");
    refused("a frame and a period", {"--example", "1", "--frame", "3", "--period", "-o", "OUT"}, "a.gif", 2,
            "quivrel export: give one of --frame, --frames, --period, --spacetime, --probe and --energy\n");
    refused("movie of less than a pixel", {"--example", "1", "--period", "--scale", "0.001", "-o", "OUT"}, "a.gif",
            2, "quivrel export: --scale 0.001 makes a picture of less than one pixel\n");
    refused("unknown movie format", {"--example", "1", "--period", "--format", "mp4", "-o", "OUT"}, "a.mp4", 2,
            "quivrel export: unknown movie format \"mp4\": gif, webp or png\n");
    // A name ending in .png is not enough to ask for a series, which is a folder of files; that
    // takes --format png.
    refused("PNG series not asked for", {"--example", "1", "--period", "-o", "OUT"}, "a.png", 2,
            "quivrel export: cannot tell the format of");
    refused("folder missing", {"--example", "3", "--period", "-o", "OUT"}, "missing/a.gif", 1,
            "quivrel export: Cannot write");
    // OUT becomes the path of a.gif, which the test makes as an ordinary file, so the series is
    // asked for at a.gif/frame, inside something that is not a folder.
    refused("series in a file's place", {"--example", "3", "--period", "--format", "png", "-o", "OUT/frame"},
            "a.gif", 1, "quivrel export: ");
}

// Each row's movie, and its frame k equal to the picture of its k-th time: the same pixels in a
// WebP and a PNG series, the same but for a few shades of the text in a GIF.
void TestExportCommand::movieCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, example);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, step);
    QFETCH(double, scale);
    QTemporaryDir folder;
    const QString path = folder.filePath(output);
    arguments.replaceInStrings(QStringLiteral("OUT"), path);
    // Found by the row's name, so renaming that row in the table means changing it here too. The
    // temporary QFile is destroyed at the end of the statement, which closes the file and leaves
    // it empty.
    if (QTest::currentDataTag() == QLatin1String("series in a file's place"))
        QVERIFY(QFile(path).open(QIODevice::WriteOnly)); // a file where the folder should be
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    if (status != 0) {
        QVERIFY2(result.error.startsWith(message) && result.error.count(QLatin1Char('\n')) == 1,
                 qPrintable(result.error));
        QVERIFY2(entriesOf(folder.path()).size() <= 1, qPrintable(entriesOf(folder.path()).join(' ')));
        // After a refusal the folder holds just what the test put there: the file of the "series
        // in a file's place" row, and nothing for the others. The file "missing/a.gif" does not
        // exist, so that row expects an empty list.
        QCOMPARE(entriesOf(folder.path()), QFileInfo::exists(path) ? QStringList{output} : QStringList());
        return;
    }
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error)); // no progress bar off a terminal
    // One entry and no more, so neither a temporary file nor an unfinished folder has stayed
    // beside the movie.
    QCOMPARE(entriesOf(folder.path()), QStringList{QString(output).remove(QLatin1Char('/'))});
    const MovieFrames movie{example, start, count, step, scale, arguments.contains(QStringLiteral("--overlay")), {},
                            arguments.contains(QStringLiteral("--free-string"))};
    // The last argument is true for a GIF, whose palette of at most 256 colours cannot hold every
    // shade; the other formats are compared exactly. The result is empty when all is well, and
    // otherwise says what differs.
    const QString difference = differenceFromPictures(movieFrames(path), movie, output.endsWith(QLatin1String(".gif")));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestExportCommand::toolsSeeCountDelayAndLoop_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("count");
    QTest::addRow("GIF, example 4's period") << "a.gif" << QStringList{"--example", "4", "--period"} << 400;
    // Frames 0 to 3 at 1/10 speed: 3 * 10 = 30 steps and so 31 pictures. Slowing adds pictures and
    // leaves the time each one is shown the same.
    QTest::addRow("WebP, example 3 slowed to 1/10") << "a.webp"
                                                    << QStringList{"--example", "3", "--frames", "0:3", "--speed",
                                                                   "1/10"}
                                                    << 31;
}

// Debian's own tools read the movies as a browser would: the frame count, 2 hundredths of a
// second a frame, and a loop forever.
void TestExportCommand::toolsSeeCountDelayAndLoop()
{
    QFETCH(QString, output);
    QFETCH(QStringList, arguments);
    QFETCH(int, count);
    QTemporaryDir folder;
    const QString path = folder.filePath(output);
    QCOMPARE(run(arguments + QStringList{"-o", path}).status, 0);
    QProcess tool;
    const bool gif = output.endsWith(QLatin1String(".gif"));
    tool.start(gif ? QStringLiteral("gifsicle") : QStringLiteral("webpmux"),
               {gif ? QStringLiteral("--info") : QStringLiteral("-info"), path});
    // False also when the tool is not installed, so gifsicle and webpmux are needed for this test
    // to pass.
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QString info = QString::fromUtf8(tool.readAllStandardOutput());
    if (gif) {
        QVERIFY2(info.contains(QStringLiteral(" %1 images\n").arg(count)), qPrintable(info.left(300)));
        QVERIFY(info.contains(QStringLiteral("loop forever")));
        // Two counts together: as many delays of 0.02 s as frames, and as many delays of any
        // length. If one frame had another delay, the first count would fall short.
        QCOMPARE(info.count(QStringLiteral("delay 0.02s")), count);
        QCOMPARE(info.count(QStringLiteral("delay")), count);
        return;
    }
    QVERIFY2(info.contains(QStringLiteral("Loop Count : 0")), qPrintable(info.left(300))); // 0 is forever
    QVERIFY(info.contains(QStringLiteral("Number of frames: %1\n").arg(count)));
    // Matches a row of webpmux's table: number, width, height, alpha, the two offsets and then the
    // duration, which is captured. MultilineOption lets ^ match at the start of each line and not
    // just at the start of the text.
    static const QRegularExpression frameLine(QStringLiteral("^ *\\d+: +\\d+ +\\d+ +\\w+ +\\d+ +\\d+ +(\\d+) "),
                                              QRegularExpression::MultilineOption);
    int lines = 0;
    for (const QRegularExpressionMatch &match : frameLine.globalMatch(info)) {
        // webpmux gives milliseconds, so 20 here is the same delay as gifsicle's 0.02 s.
        QCOMPARE(match.captured(1).toInt(), 20);
        ++lines;
    }
    // Without this count the loop above would pass when the pattern matched no line at all.
    QCOMPARE(lines, count);
}

void TestExportCommand::existingMovieKeptWithoutForce_data()
{
    QTest::addColumn<QString>("output"); // a file, or a folder of a series
    QTest::addColumn<QString>("message");
    QTest::addRow("GIF") << "a.gif" << "quivrel export: %1 already exists (--force replaces it)\n";
    QTest::addRow("PNG series") << "frames" << "quivrel export: %1 already holds frames\n";
}

// The counterpart of existingFileKeptWithoutForce() for movies. For a series, what stands in the
// way is a folder that already holds a frame, not the folder itself.
void TestExportCommand::existingMovieKeptWithoutForce()
{
    QFETCH(QString, output);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(output);
    // A name without a dot is a series. A new row for a file therefore needs an ending, and one
    // for a series must have none.
    const bool series = !output.contains(QLatin1Char('.'));
    // For a series the old file bears the name of the first frame, so the forced run has to
    // replace it and not merely write beside it.
    const QString old = series ? QDir(path).filePath(QStringLiteral("frame-0000.png")) : path;
    // The folder has to exist before the old frame can be written into it; for a GIF the check
    // passes without making anything.
    QVERIFY(!series || QDir().mkdir(path));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    QStringList arguments{"--example", "3", "--frames", "0:4", "-o", path};
    if (series)
        arguments << "--format" << "png";
    const Run refused = run(arguments);
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.error, QString(message).arg(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    file.close();
    QCOMPARE(entriesOf(folder.path()), QStringList{output});
    QCOMPARE(run(arguments + QStringList{"--force"}).status, 0);
    // The range 0:4 gives 5 frames. For the series this also shows that the old frame was not kept
    // as a sixth, and the movie must be readable, which the three bytes "old" are not.
    QCOMPARE(movieFrames(path).size(), 5);
}

// A PNG series far longer than it can make before a signal. It is made in a folder beside its
// own, where the first frames show that it is under way.
void startLongSeries(QProcess &program, const QString &path)
{
    startExport(program, {"--example", "2", "--period", "--speed", "1/10", "--scale", "4", "--format", "png", "-o",
                          path});
}

// True once the folder holds one entry and that entry has something in it. The size is tested
// first, because first() must not be called on an empty list, as it is before the program has made
// its folder.
bool seriesUnderWay(const QString &folder)
{
    const QStringList entries = entriesOf(folder);
    return entries.size() == 1 && !entriesOf(QDir(folder).filePath(entries.first())).isEmpty();
}

void TestExportCommand::interruptedMovieLeavesNothing_data()
{
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << SIGTERM;
    QTest::addRow("SIGINT (Ctrl+C)") << SIGINT;
    QTest::addRow("SIGHUP (a closed terminal)") << SIGHUP;
}

// Ctrl+C (or a kill, or a closed terminal) in the middle of a movie leaves nothing, not even the
// temporary file.
void TestExportCommand::interruptedMovieLeavesNothing()
{
    QFETCH(int, signal);
    QTemporaryDir folder;
    QProcess program;
    startLongSeries(program, folder.filePath(QStringLiteral("frames")));
    // Tries again and again for up to 30 seconds. A signal sent straight after the start could
    // arrive before there was anything to remove, and the test would then prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(seriesUnderWay(folder.path()), 30000);
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(30000));
    // A program that dies of a signal counts as CrashExit in QProcess. NormalExit with code 1
    // therefore shows that it caught the signal and ended by itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("quivrel export: interrupted: nothing written\n"));
    QCOMPARE(entriesOf(folder.path()), QStringList());
}

// What a series killed outright leaves says what it is, and the next series made for the same
// folder removes it.
void TestExportCommand::killedSeriesRemovedByTheNext()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("frames"));
    QProcess program;
    startLongSeries(program, path);
    QTRY_VERIFY_WITH_TIMEOUT(seriesUnderWay(folder.path()), 30000);
    // On Unix this is SIGKILL, which a program cannot catch, so it has no chance to remove its
    // folder as it does after SIGTERM.
    program.kill();
    QVERIFY(program.waitForFinished(30000));
    const QStringList left = entriesOf(folder.path());
    QCOMPARE(left.size(), 1);
    // The leading dot hides the folder, and the name after it tells which series it belongs to. A
    // name of 250 characters would make this pattern at least 1 + 250 + 20 = 271 long, past the
    // 255 that Linux file systems commonly allow, which is why movieCommandLines() has a row of
    // that length.
    QVERIFY2(left.first().startsWith(QStringLiteral(".frames.quivrel-unfinished-")), qPrintable(left.first()));
    // No --force is needed, since the killed run never got as far as making "frames" itself.
    const Run next = run({"--example", "1", "--frames", "0:1", "--format", "png", "-o", path});
    QCOMPARE(next.status, 0);
    QCOMPARE(entriesOf(folder.path()), QStringList{"frames"});
    QCOMPARE(entriesOf(path), (QStringList{"frame-0000.png", "frame-0001.png"}));
}

// Rows for pictures, diagrams and movies in their several formats. Rows marked as replacing pass
// --force, as the export would otherwise stop at the old file before it came to write.
void TestExportCommand::fullDisk_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT stands for the output on the full disk
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("replacing");        // a file "old" there, replaced with --force
    const QStringList frame{"--example", "2", "--frame", "700", "-o", "OUT"};
    const QStringList period{"--example", "3", "--period", "-o", "OUT"};
    QTest::addRow("PNG") << frame << "a.png" << false;
    QTest::addRow("PNG over an old file") << frame + QStringList{"--force"} << "a.png" << true;
    QTest::addRow("SVG") << frame << "a.svg" << false;
    QTest::addRow("SVG over an old file") << frame + QStringList{"--force"} << "a.svg" << true;
    QTest::addRow("space-time SVG") << QStringList{"--example", "1", "--spacetime", "-o", "OUT"} << "a.svg" << false;
    QTest::addRow("space-time CSV") << QStringList{"--example", "3", "--spacetime", "-o", "OUT"} << "a.csv" << false;
    QTest::addRow("GIF") << period << "a.gif" << false;
    QTest::addRow("WebP over an old file") << period + QStringList{"--force"} << "a.webp" << true;
    QTest::addRow("PNG series") << period + QStringList{"--format", "png"} << "frames" << false;
}

// A disk with 4 KB left: each file is refused with status 1 and one line that says the disk is
// full, and leaves nothing, not even its temporary file; a file it was to replace stays as it was.
void TestExportCommand::fullDisk()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(bool, replacing);
    FullDisk disk;
    // The disk has to be set up first; if that did not work, the row fails here with the reason
    // and not later with a misleading one.
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    const QString path = disk.filePath(output);
    // The QFile lives in this block alone, so the old file is closed and written out before the
    // program starts.
    if (replacing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    arguments.replaceInStrings(QStringLiteral("OUT"), path);
    QProcess program;
    // Started directly and not through run(), because the program needs the environment that the
    // disk supplies.
    startExport(program, arguments, disk.environment());
    QVERIFY(program.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The end of the line is the system's own text for ENOSPC, so the true cause has to reach the
    // user and not just the fact that writing failed.
    QVERIFY2(error.startsWith(QStringLiteral("quivrel export: ")) && error.endsWith(QStringLiteral(": No space left on device\n"))
                 && error.count(QLatin1Char('\n')) == 1,
             qPrintable(error));
    QCOMPARE(disk.entries(), replacing ? QStringList{output} : QStringList());
    // The old file must still hold its bytes, which it would not if the export emptied it before
    // finding that the new one does not fit.
    if (replacing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
}

void TestExportCommand::onlyRegularFiles_data()
{
    QTest::addColumn<QString>("path"); // in a new folder, or absolute
    QTest::addColumn<QString>("made"); // what the test puts there first
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("message"); // after "quivrel export: PATH"
    const QString device = QStringLiteral(" is not a regular file\n");
    const QString link = QStringLiteral(" is a symbolic link: name the file itself\n");
    // The system's devices only without --force, which could never replace them; with it, a
    // device of the test's own, where it may make one.
    QTest::addRow("/dev/full") << "/dev/full" << "" << false << device;
    QTest::addRow("/dev/null") << "/dev/null" << "" << false << device;
    // Each kind of obstacle is tried twice with the same message expected, since --force may
    // replace a regular file but not these.
    for (bool force : {false, true}) {
        const char *forced = force ? ", --force" : "";
        QTest::addRow("device made here%s", forced) << "a.png" << "device" << force << device;
        QTest::addRow("named pipe%s", forced) << "a.png" << "fifo" << force << device;
        QTest::addRow("socket%s", forced) << "a.png" << "socket" << force << device;
        QTest::addRow("dangling link%s", forced) << "a.png" << "dangling" << force << link;
        QTest::addRow("link loop%s", forced) << "a.png" << "loop" << force << link;
        QTest::addRow("link to a file%s", forced) << "a.png" << "link" << force << link;
    }
}

// Only a regular file is written or replaced, with --force or not: a device, a named pipe or a
// socket stays what it was; a symbolic link is refused, and nothing is written where it points.
void TestExportCommand::onlyRegularFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, made);
    QFETCH(bool, force);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // QDir::filePath() gives back an absolute path unchanged, so /dev/full and /dev/null stay
    // themselves while "a.png" lands in the new folder.
    const QString target = QDir(folder.path()).filePath(path);
    // The system calls below take bytes and not a QString; encodeName() gives the same bytes that
    // Qt uses for this file name.
    const QByteArray encoded = QFile::encodeName(target);
    const QString pointed = folder.filePath(QStringLiteral("elsewhere/b.png")); // a folder that is not there
    // Opening a named pipe for writing blocks until someone reads it, and nobody does here. An
    // export that tried would hang until run() gave up with status -1.
    if (made == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(encoded.constData(), 0644), 0);
    // A second /dev/full (character device 1, 7), in the test's folder.
    if (made == QLatin1String("device") && ::mknod(encoded.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        QSKIP("no device can be made here (not root)");
    // Binding creates the socket's entry in the folder, and closing the descriptor does not remove
    // it, so it is still there when the export runs.
    if (made == QLatin1String("socket")) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts out as all zeros and at most size - 1 bytes are copied, so a
        // terminating zero is left. The path has to fit in sun_path, which is much shorter than
        // paths may be in general.
        std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(socket);
    }
    if (made == QLatin1String("dangling"))
        QVERIFY(QFile::link(pointed, target));
    // A link to itself: following it ends in an error, not in a file, so the program has to
    // recognise the link without following it.
    if (made == QLatin1String("loop"))
        QVERIFY(QFile::link(target, target));
    if (made == QLatin1String("link")) {
        QFile file(folder.filePath(QStringLiteral("b.png")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
        QVERIFY(QFile::link(file.fileName(), target));
    }
    struct stat before {};
    // lstat() looks at the link itself where stat() would follow it, and would fail on the
    // dangling link and the loop. It also makes sure that the obstacle was really made.
    QCOMPARE(::lstat(encoded.constData(), &before), 0);
    const QStringList entries = entriesOf(folder.path());
    // --format png is given because /dev/full and /dev/null have no ending; without it the export
    // would be refused for its format and not for the kind of file.
    QStringList arguments{"--example", "1", "--frame", "3", "--format", "png", "-o", target};
    if (force)
        arguments << "--force";
    const Run result = run(arguments);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.error, QStringLiteral("quivrel export: ") + target + message);
    struct stat after {};
    QCOMPARE(::lstat(encoded.constData(), &after), 0);
    // The mode holds the kind of file, and the inode tells a file left alone from one removed and
    // made again with the same kind and name.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(entriesOf(folder.path()), entries);
    // The export must neither follow the dangling link nor make the folder it points into.
    QVERIFY(!QFileInfo::exists(pointed));
    QFile file(folder.filePath(QStringLiteral("b.png")));
    // b.png exists for the "link" rows alone. For the others the first condition is true and the
    // file is not opened.
    QVERIFY(made != QLatin1String("link") || (file.open(QIODevice::ReadOnly) && file.readAll() == "old"));
}

// Eight exports to one new name at once, without --force: one writes it, the seven others are
// refused as if it had been there before them, and no temporary file stays.
void TestExportCommand::racingExportsReplaceNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.png"));
    // A QProcess cannot be copied, so the array builds its eight in place and they are used by
    // reference.
    std::array<QProcess, 8> programs;
    // All eight are started before any is waited for, so that they overlap. Each draws another
    // frame, 0 to 7, and the frame tells afterwards whose picture the file should hold.
    for (std::size_t k = 0; k < programs.size(); ++k)
        startExport(programs[k], {"--example", "1", "--frame", QString::number(k), "-o", path});
    int written = 0;
    int frame = -1;
    for (std::size_t k = 0; k < programs.size(); ++k) {
        QVERIFY(programs[k].waitForFinished(30000));
        const QString error = QString::fromLocal8Bit(programs[k].readAllStandardError());
        if (programs[k].exitCode() == 0) {
            ++written;
            frame = int(k);
            continue;
        }
        // Losing the race must look like any other existing file: status 1 and the usual message.
        // A program that checks for the file first and then simply renames over it could replace
        // the winner's.
        QCOMPARE(programs[k].exitCode(), 1);
        QCOMPARE(error, QStringLiteral("quivrel export: %1 already exists (--force replaces it)\n").arg(path));
    }
    // Checked before the picture, since frame is still -1 when no export succeeded.
    QCOMPARE(written, 1);
    QCOMPARE(entriesOf(folder.path()), QStringList{"a.png"});
    // The file must be the whole picture of the one export that reported success, not that of a
    // loser that wrote later.
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), renderPicture({0, frame * subframesPerFrame, 1.0, false, {}}));
}

// Two real platforms that would need a display, and a name that does not exist. Both spellings,
// with one dash and with two, are covered.
void TestExportCommand::platformIgnored_data()
{
    QTest::addColumn<QStringList>("platform");
    QTest::addRow("-platform xcb") << QStringList{"-platform", "xcb"};
    QTest::addRow("-platform wayland") << QStringList{"-platform", "wayland"};
    QTest::addRow("--platform of no such name") << QStringList{"--platform", "bogus"};
}

// An export draws offscreen whatever platform is named, with no display to be found.
void TestExportCommand::platformIgnored()
{
    QFETCH(QStringList, platform);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.png"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // startExport() removes DISPLAY and QT_QPA_PLATFORM from its copy. These two go as well, since
    // a Wayland client finds its compositor's socket through them.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    startExport(program, QStringList{"--example", "1", "--frame", "3", "-o", path} + platform, env);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Compared before the exit code, so that a failure shows the program's own message. An empty
    // result equals QString() in Qt, null or not.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QImage(path).size(), QSize(603, 305));
}

// On a terminal stderr shows how far the movie has got, and nothing of it stays; the runs above,
// through pipes, show that off a terminal it says nothing.
void TestExportCommand::progressBarOnATerminalOnly()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.gif"));
    QProcess terminal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Done again here because the process started is script, not quivrel, so startExport() cannot
    // be used; the export inherits this environment from script.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    terminal.setProcessEnvironment(env);
    // script(1) runs the command on a terminal of its own and copies what it shows to stdout.
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("-qefc"),
                    QStringLiteral("%1 export --example 3 --period -o %2")
                        .arg(QStringLiteral(QUIVREL_EXECUTABLE), path),
                    QStringLiteral("/dev/null")});
    QVERIFY(terminal.waitForFinished(30000));
    QCOMPARE(terminal.exitCode(), 0);
    const QString shown = QString::fromLocal8Bit(terminal.readAllStandardOutput());
    // Example 3's period has 40 frames. The full bar must have been shown once, though it is wiped
    // afterwards: the captured output keeps what the screen does not.
    QVERIFY2(shown.contains(QStringLiteral("quivrel export: [##############################] 40 of 40 frames")),
             qPrintable(shown));
    // Carriage return and then the escape sequence that erases to the end of the line. As the very
    // last output, it leaves the cursor at the start of an empty line.
    QVERIFY2(shown.endsWith(QStringLiteral("\r\033[K")), qPrintable(shown)); // taken away at the end
    QCOMPARE(movieFrames(path).size(), 40);
}

// Rows for diagrams. diagramCommandLines() reads the example from arguments[1] and the probe's
// point from arguments[3], so --probe has to come straight after the example. An output whose name
// begins with "old" is made by the test beforehand.
void TestExportCommand::diagramCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT stands for the output file in a new folder
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addRow("space-time, PNG") << QStringList{"--example", "2", "--spacetime", "-o", "OUT"} << "a.png" << 0
                                     << "";
    QTest::addRow("space-time, CSV") << QStringList{"--example", "1", "--spacetime", "-o", "OUT"} << "a.csv" << 0
                                     << "";
    QTest::addRow("probe, SVG") << QStringList{"--example", "4", "--probe", "-0.25", "-o", "OUT"} << "a.svg" << 0
                                << "";
    QTest::addRow("probe on the post, CSV") << QStringList{"--example", "1", "--probe", "0", "-o", "OUT"} << "a.csv"
                                            << 0 << "";
    QTest::addRow("energy, PNG") << QStringList{"--example", "3", "--energy", "-o", "OUT"} << "a.png" << 0 << "";
    QTest::addRow("energy, CSV") << QStringList{"--example", "3", "--energy", "-o", "OUT"} << "a.csv" << 0 << "";
    QTest::addRow("probe beyond the string") << QStringList{"--example", "1", "--probe", "0.6", "-o", "OUT"} << "a.csv"
                                             << 2 << "quivrel export: --probe takes a point X0 from -0.5 to 0.5\n";
    QTest::addRow("probe of no number") << QStringList{"--example", "1", "--probe", "middle", "-o", "OUT"} << "a.csv"
                                        << 2 << "quivrel export: --probe takes a point X0 from -0.5 to 0.5\n";
    QTest::addRow("unknown ending") << QStringList{"--example", "1", "--energy", "-o", "OUT"} << "a.txt" << 2
                                    << "quivrel export: cannot tell the format of";
    // The message is cut after --spacetime; the test compares only the beginning.
    QTest::addRow("two diagrams") << QStringList{"--example", "1", "--energy", "--spacetime", "-o", "OUT"} << "a.png"
                                  << 2 << "quivrel export: give one of --frame, --frames, --period, --spacetime,";
    QTest::addRow("a scale") << QStringList{"--example", "1", "--spacetime", "--scale", "2", "-o", "OUT"} << "a.png"
                             << 2 << "quivrel export: --scale is for pictures and movies, not for a diagram\n";
    QTest::addRow("the scale and time") << QStringList{"--example", "1", "--energy", "--overlay", "-o", "OUT"} << "a.png"
                                        << 2 << "quivrel export: --overlay is for pictures and movies, not for a diagram\n";
    QTest::addRow("folder missing") << QStringList{"--example", "3", "--energy", "-o", "OUT"} << "missing/a.csv" << 1
                                    << "quivrel export: cannot write";
    QTest::addRow("existing file") << QStringList{"--example", "3", "--spacetime", "-o", "OUT"} << "old.csv" << 1
                                   << "quivrel export: %1 already exists (--force replaces it)\n";
    QTest::addRow("existing file, forced") << QStringList{"--example", "3", "--spacetime", "--force", "-o", "OUT"}
                                           << "old.csv" << 0 << "";
    QTest::addRow("space-time at another obstacle, CSV")
        << QStringList{"--example", "2", "--spacetime", "--obstacle", "0.3", "-o", "OUT"} << "a.csv" << 0 << "";
    QTest::addRow("space-time at a late return, PNG")
        << QStringList{"--example", "2", "--spacetime", "--obstacle", "0.37", "-o", "OUT"} << "a.png" << 0 << "";
    QTest::addRow("probe at another obstacle, CSV")
        << QStringList{"--example", "1", "--probe", "0", "--obstacle", "0.6", "-o", "OUT"} << "a.csv" << 0 << "";
    QTest::addRow("energy at another obstacle, CSV")
        << QStringList{"--example", "3", "--energy", "--obstacle", "-0.1", "-o", "OUT"} << "a.csv" << 0 << "";
    QTest::addRow("energy without a return, SVG")
        << QStringList{"--example", "2", "--energy", "--obstacle", "0.73", "-o", "OUT"} << "a.svg" << 0 << "";
    QTest::addRow("diagram at an obstacle out of range")
        << QStringList{"--example", "2", "--energy", "--obstacle", "0.96", "-o", "OUT"} << "a.csv" << 2
        << "quivrel export: --obstacle takes the value H from 0.05 to 0.95\n";
    QTest::addRow("diagram of example 4 at an obstacle")
        << QStringList{"--example", "4", "--spacetime", "--obstacle", "0.1", "-o", "OUT"} << "a.csv" << 2
        << "quivrel export: --obstacle is not for example 4: its obstacle is fixed\n";
}

// Each pane from the command line is the file its Save button writes in the Diagrams window.
void TestExportCommand::diagramCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(output);
    // The name decides it, not a column: "old.csv" is there before the run, both for the row that
    // must be refused and for the one with --force.
    const bool existing = output.startsWith(QLatin1String("old"));
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    arguments.replaceInStrings(QStringLiteral("OUT"), path);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    QFile file(path);
    if (status != 0) {
        // A message with %1 gets the path filled in; one without it comes back from arg()
        // unchanged, so both kinds can share this line.
        QVERIFY2(result.error.startsWith(QString(message).arg(path)) && result.error.count(QLatin1Char('\n')) == 1,
                 qPrintable(result.error));
        QCOMPARE(entriesOf(folder.path()), existing ? QStringList{output} : QStringList());
        if (existing) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("old"));
        }
        return;
    }
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // Has to come before the window saves its own copy into the same folder, which would be a
    // second entry.
    QCOMPARE(entriesOf(folder.path()), QStringList{output});
    // The window counts examples from 0, the command line from 1.
    DiagramsWindow window(arguments[1].toInt() - 1);
    if (const qsizetype given = arguments.indexOf(QStringLiteral("--obstacle")); given >= 0)
        window.setExample(arguments[1].toInt() - 1, arguments[given + 1].toDouble());
    if (arguments.contains(QStringLiteral("--probe")))
        window.setProbe(arguments[3].toDouble());
    // The same ending as the exported file, so that the window writes the same format.
    const QString saved = folder.filePath(QStringLiteral("saved.") + QFileInfo(output).suffix());
    QString error;
    const bool spaceTime = arguments.contains(QStringLiteral("--spacetime"));
    const bool probe = arguments.contains(QStringLiteral("--probe"));
    // Energy is what remains when neither other option is given, as the rows that succeed each ask
    // for one diagram. The false matches an export without --force: "saved" is a new name here.
    const WriteResult written = spaceTime ? window.saveSpaceTime(saved, false, &error)
                                 : probe   ? window.saveProbe(saved, false, &error)
                                           : window.saveEnergy(saved, false, &error);
    QVERIFY2(written == WriteResult::Written, qPrintable(error));
    QFile reference(saved);
    QVERIFY(file.open(QIODevice::ReadOnly) && reference.open(QIODevice::ReadOnly));
    // Byte for byte, not picture by picture, so the files must agree in every format, including
    // the text of a CSV or SVG.
    QCOMPARE(file.readAll(), reference.readAll());
}

// Makes the application object and then runs the private slots. The .moc file has to be included
// below because a class with Q_OBJECT is declared in this .cpp file and not in a header.
QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
