// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The movie encoders: what they write reads back frame for frame, Debian's own tools see the
// frame count, delay and loop, and a movie that does not end well leaves nothing behind.
#include "movies/movie_encoder.h"
#include "synthetic_movie.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace quivrel;

// Qt Test passes column values through QVariant, so types used in addColumn() and QFETCH have to
// be known to the meta-type system. The macro has to stand outside any namespace, hence the full
// names.
Q_DECLARE_METATYPE(quivrel::MovieFormat)
Q_DECLARE_METATYPE(std::optional<quivrel::MovieFormat>)

namespace {
// The synthetic frames a movie is made of. Frame 4 comes twice: a frame like the one before is
// still a frame.
const QList<int> frameIndices{0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The two single-file formats get a file name, the PNG series the name of a folder. The switch has
// no default, so a compiler can warn when a new format is not handled here.
QString movieName(MovieFormat format)
{
    switch (format) {
    case MovieFormat::Gif:
        return QStringLiteral("movie.gif");
    case MovieFormat::WebP:
        return QStringLiteral("movie.webp");
    case MovieFormat::PngSeries:
        break;
    }
    return QStringLiteral("frames");
}

// Synthetic frame `index`, or for -1 a frame of more colours than a palette holds.
QImage testFrame(QSize size, int index)
{
    if (index >= 0)
        return syntheticMovieFrame(size, index);
    QImage frame(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            frame.setPixel(x, y, qRgb(x, y, 0));
    return frame;
}

// Encodes the test frames of `indices`; false with `error` at the first failure.
bool encodeMovie(MovieEncoder &encoder, const MovieSettings &settings, QString *error,
                 const QList<int> &indices = frameIndices, QImage::Format inputFormat = QImage::Format_RGB32)
{
    // The calls follow the encoder's order: begin() once, addFrame() for each frame, then
    // finish(). At a failure this returns at once without cancel(), so cleaning up is left to the
    // encoder.
    if (!encoder.begin(settings, error))
        return false;
    QImage previous;
    for (int index : indices) {
        const QImage frame = testFrame(settings.size, index);
        // The first frame has no predecessor and counts as changed all over. Later ones name the
        // rectangle that differs from the frame before. For the second 4 in frameIndices the two
        // are alike, and the frame is added all the same.
        const QRect changed = previous.isNull() ? frame.rect() : changedBetween(previous, frame);
        if (!encoder.addFrame(frame.convertToFormat(inputFormat), changed, error))
            return false;
        // The frame is kept as it was before the conversion to inputFormat, so the next comparison
        // is between two frames of the same format.
        previous = frame;
    }
    return encoder.finish(error);
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries have to be listed, since an unfinished series lies in a folder whose name
    // starts with a dot and would otherwise go unnoticed. The entries come sorted by name, so
    // expected lists have to be in that order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // waitForFinished() is also false when the program could not be started. The failure is
    // returned as text in place of the output, so the caller's search for an expected phrase fails
    // and prints the reason.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("%1 failed: %2 %3")
            .arg(program, tool.errorString(), QString::fromUtf8(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The first two are ends the caller chooses and leave no error. The other four make a call of the
// encoder fail, with a message.
enum class Ending { Cancelled, EncoderDestroyed, FolderMissing, WrongFrameSize, TooManyColours, PathTakenMeanwhile };
} // namespace

Q_DECLARE_METATYPE(Ending)

class TestMovieEncoder : public QObject {
    Q_OBJECT
private slots:
    void framesReadBack_data();
    void framesReadBack();
    void toolsSeeCountDelayAndLoop_data();
    void toolsSeeCountDelayAndLoop();
    void nothingLeftBehind_data();
    void nothingLeftBehind();
    void existingMovieKeptUnlessForced_data();
    void existingMovieKeptUnlessForced();
    void stagingGoneOnEveryEnd_data();
    void stagingGoneOnEveryEnd();
    void frameFileNames_data();
    void frameFileNames();
    void formatNames_data();
    void formatNames();
};

void TestMovieEncoder::framesReadBack_data()
{
    QTest::addColumn<MovieFormat>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("inputFormat");
    QTest::addColumn<QList<int>>("indices");
    const QSize small(120, 60);
    const auto rgb = QImage::Format_RGB32;
    for (MovieFormat format : {MovieFormat::Gif, MovieFormat::WebP, MovieFormat::PngSeries}) {
        // The bytes are kept in a variable because name points into them; a temporary would be
        // gone before the first addRow().
        const QByteArray utf8 = movieName(format).toUtf8();
        const char *name = utf8.constData();
        QTest::addRow("%s 120x60", name) << format << small << rgb << frameIndices;
        QTest::addRow("%s 601x303", name) << format << QSize(601, 303) << rgb << frameIndices;
        // The frames are opaque, so premultiplying leaves their colours as they are and the
        // pictures read back can be compared with the same originals.
        QTest::addRow("%s from premultiplied ARGB", name)
            << format << small << QImage::Format_ARGB32_Premultiplied << frameIndices;
        // Repeated frames must not be merged: these seven indices have to give seven frames,
        // though there are just four different pictures.
        QTest::addRow("%s, alike at start and end", name) << format << small << rgb << QList<int>{0, 0, 7, 8, 9, 9, 9};
        QTest::addRow("%s, all alike", name) << format << small << rgb << QList<int>{5, 5, 5};
        QTest::addRow("%s, one frame", name) << format << small << rgb << QList<int>{5};
        // A GIF refuses the frame that -1 stands for, so this row is for the other two formats;
        // the refusal has its own row in nothingLeftBehind().
        if (format != MovieFormat::Gif)
            QTest::addRow("%s, a frame of many colours", name) << format << small << rgb << QList<int>{0, -1, 1};
    }
}

void TestMovieEncoder::framesReadBack()
{
    QFETCH(MovieFormat, format);
    QFETCH(QSize, size);
    QFETCH(QImage::Format, inputFormat);
    QFETCH(QList<int>, indices);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(movieName(format));
    const auto encoder = makeMovieEncoder(format);
    QString error;
    QVERIFY2(encodeMovie(*encoder, {.path = path, .size = size}, &error, indices, inputFormat), qPrintable(error));
    // The count stays readable after the movie is finished. The next check shows that the movie is
    // all there is in the folder, with no working file beside it.
    QCOMPARE(encoder->frameCount(), indices.size());
    QCOMPARE(entriesOf(dir.path()), QStringList{movieName(format)});

    if (format == MovieFormat::PngSeries) {
        QStringList names;
        // The names carry the position in the series, not the index of the picture: position 5 is
        // frame-0005.png although it shows synthetic frame 4 again.
        for (int position = 0; position < indices.size(); ++position)
            names << QStringLiteral("frame-%1.png").arg(position, 4, 10, QLatin1Char('0'));
        QCOMPARE(entriesOf(path), names);
        for (int position = 0; position < indices.size(); ++position) {
            const QImage frame(QDir(path).filePath(names[position]));
            // Images of different formats are unequal even when they look alike, and the format a
            // file is read into is the reader's choice. Hence the conversion before the
            // comparison.
            QCOMPARE(frame.convertToFormat(QImage::Format_RGB32), testFrame(size, indices[position]));
        }
        return;
    }
    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.imageCount(), indices.size());
    // -1 is Qt's word for forever. A WebP of one frame is a still picture, as libwebpmux writes
    // it: no loop and no delay.
    const bool still = format == MovieFormat::WebP && indices.size() == 1;
    QCOMPARE(reader.loopCount(), still ? 0 : -1);
    for (int position = 0; position < indices.size(); ++position) {
        const QImage frame = reader.read();
        QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(frame.convertToFormat(QImage::Format_RGB32), testFrame(size, indices[position]));
        // The settings above name no delay, so this is the default one: 2 hundredths of a second,
        // which Qt reports as 20 milliseconds.
        QCOMPARE(reader.nextImageDelay(), still ? 0 : 20);
    }
}

void TestMovieEncoder::toolsSeeCountDelayAndLoop_data()
{
    QTest::addColumn<MovieFormat>("format");
    QTest::addColumn<int>("delayCentiseconds");
    QTest::addRow("gif, 2 hundredths") << MovieFormat::Gif << 2;
    // A delay other than the default shows that the setting reaches the file; with 2 alone, an
    // encoder that ignored it would pass.
    QTest::addRow("gif, 7 hundredths") << MovieFormat::Gif << 7;
    QTest::addRow("webp, 2 hundredths") << MovieFormat::WebP << 2;
    QTest::addRow("webp, 7 hundredths") << MovieFormat::WebP << 7;
}

void TestMovieEncoder::toolsSeeCountDelayAndLoop()
{
    QFETCH(MovieFormat, format);
    QFETCH(int, delayCentiseconds);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(movieName(format));
    const auto encoder = makeMovieEncoder(format);
    QString error;
    QVERIFY2(encodeMovie(*encoder, {.path = path, .size = QSize(120, 60), .delayCentiseconds = delayCentiseconds},
                         &error),
             qPrintable(error));
    const int frames = int(frameIndices.size());

    if (format == MovieFormat::Gif) {
        const QString info = toolOutput(QStringLiteral("gifsicle"), {QStringLiteral("--info"), path});
        // With the 14 frames of frameIndices the text sought is " 14 images". The space in front
        // keeps a number such as 114 from matching.
        QVERIFY2(info.contains(QStringLiteral(" %1 images\n").arg(frames)), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("loop forever")), qPrintable(info));
        // gifsicle writes seconds with two decimals, so 7 hundredths are sought as "delay 0.07s".
        const QString delay = QStringLiteral("delay %1s").arg(delayCentiseconds / 100.0, 0, 'f', 2);
        QCOMPARE(info.count(QStringLiteral("disposal asis ") + delay), frames);
        // The line before counts the frames with the right delay, this one all mentions of a
        // delay. Both being 14 means that no frame has a different one.
        QCOMPARE(info.count(QStringLiteral("delay")), frames);
        return;
    }
    const QString info = toolOutput(QStringLiteral("webpmux"), {QStringLiteral("-info"), path});
    QVERIFY2(info.contains(QStringLiteral("Loop Count : 0")), qPrintable(info)); // 0 is forever
    QVERIFY2(info.contains(QStringLiteral("Number of frames: %1\n").arg(frames)), qPrintable(info));
    // One line a frame: its number, then width, height, alpha, x and y offset, and duration.
    static const QRegularExpression frameLine(QStringLiteral("^ *\\d+: +\\d+ +\\d+ +\\w+ +\\d+ +\\d+ +(\\d+) "),
                                              QRegularExpression::MultilineOption);
    int lines = 0;
    for (const QRegularExpressionMatch &match : frameLine.globalMatch(info)) {
        // webpmux gives the duration in milliseconds, so 7 hundredths have to read 70.
        QCOMPARE(match.captured(1).toInt(), delayCentiseconds * 10);
        ++lines;
    }
    // If the expression matched no line, the loop would check nothing and pass. The count rules
    // that out and shows that repeated frames are kept too.
    QCOMPARE(lines, frames);
}

void TestMovieEncoder::nothingLeftBehind_data()
{
    QTest::addColumn<MovieFormat>("format");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("message"); // %1 is the movie's path
    for (MovieFormat format : {MovieFormat::Gif, MovieFormat::WebP, MovieFormat::PngSeries}) {
        const QString name = movieName(format);
        const bool series = format == MovieFormat::PngSeries;
        QTest::addRow("%s cancelled", qPrintable(name)) << format << Ending::Cancelled << QString();
        QTest::addRow("%s, encoder destroyed", qPrintable(name)) << format << Ending::EncoderDestroyed << QString();
        // The ending ": " marks a message that goes on with the system's own words; the test then
        // compares just the beginning and asks for something after it.
        QTest::addRow("%s, folder missing", qPrintable(name))
            << format << Ending::FolderMissing << QStringLiteral("Cannot write %1: ");
        // Frames are numbered from 0 in the messages. Three good ones, 0 to 2, come first, so the
        // bad one is Frame 3.
        QTest::addRow("%s, frame of the wrong size", qPrintable(name))
            << format << Ending::WrongFrameSize << QStringLiteral("Frame 3 is 60x30 pixels, not 120x60 like the movie");
        QTest::addRow("%s, path taken meanwhile", qPrintable(name))
            << format << Ending::PathTakenMeanwhile
            << (series ? QStringLiteral("%1 already holds frames")
                       : QStringLiteral("%1 already exists (--force replaces it)"));
    }
    QTest::addRow("gif, too many colours") << MovieFormat::Gif << Ending::TooManyColours
                                           << QStringLiteral("Frame 3 has more colours than the 256 of a GIF");
}

void TestMovieEncoder::nothingLeftBehind()
{
    QFETCH(MovieFormat, format);
    QFETCH(Ending, ending);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file where the movie's folder should be: as good as an unwritable folder, even for root.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    // The temporary QFile creates an empty file and closes it again at the end of the statement.
    QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
    const QString path = ending == Ending::FolderMissing ? QDir(blocker).filePath(movieName(format))
                                                         : dir.filePath(movieName(format));
    const bool series = format == MovieFormat::PngSeries;
    const QSize size(120, 60);
    auto encoder = makeMovieEncoder(format);
    QString error;
    const bool begun = encoder->begin({.path = path, .size = size}, &error);
    // A path that cannot be written has to be refused by begin(), before any frame is encoded. The
    // loop below is then skipped.
    QCOMPARE(begun, ending != Ending::FolderMissing);
    for (int index = 0; begun && index < 3; ++index)
        QVERIFY2(encoder->addFrame(syntheticMovieFrame(size, index), QRect(QPoint(0, 0), size), &error),
                 qPrintable(error));

    QStringList left{QStringLiteral("blocker")};
    // What another program puts at the path while the frames are encoded.
    const QString takenBy = series ? QDir(path).filePath(QStringLiteral("frame-0000.png")) : path;
    switch (ending) {
    case Ending::Cancelled:
        encoder->cancel();
        break;
    case Ending::EncoderDestroyed:
        // This runs the destructor in the middle of a movie and leaves the pointer null, which is
        // why the checks on the encoder below are made conditional.
        encoder.reset();
        break;
    case Ending::FolderMissing:
        break;
    case Ending::WrongFrameSize:
        QVERIFY(!encoder->addFrame(syntheticMovieFrame(size / 2, 3), QRect(0, 0, 60, 30), &error));
        break;
    case Ending::TooManyColours:
        QVERIFY(!encoder->addFrame(testFrame(size, -1), QRect(QPoint(0, 0), size), &error));
        break;
    case Ending::PathTakenMeanwhile: {
        // mkdir() fails for a folder that exists, so this also shows that an unfinished series
        // does not yet occupy its final path.
        QVERIFY(!series || QDir().mkdir(path));
        QFile file(takenBy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("taken");
        file.close();
        // The path was free when begin() looked, so the clash can come to light no earlier than
        // here. The foreign file has to stay, and its name joins the entries expected to be left.
        QVERIFY(!encoder->finish(&error));
        left << movieName(format);
        break;
    }
    }
    const QString expected = QString(message).replace(QStringLiteral("%1"), path);
    if (expected.endsWith(QStringLiteral(": "))) // then the system's reason
        QVERIFY2(error.startsWith(expected) && error.size() > expected.size(), qPrintable(error));
    else
        QCOMPARE(error, expected);
    if (encoder) {
        // After a failed addFrame() or finish() the movie has ended just as after cancel(); the
        // caller has nothing to call for the clean-up.
        QVERIFY(!encoder->isUnderWay());
        QString again;
        QVERIFY(!encoder->finish(&again)); // nothing to finish once the movie has ended
    }
    left.sort();
    QCOMPARE(entriesOf(dir.path()), left);
    if (ending == Ending::PathTakenMeanwhile) {
        if (series)
            QCOMPARE(entriesOf(path), QStringList{QStringLiteral("frame-0000.png")});
        QFile file(takenBy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The name alone would not tell the other program's file from one written over it, so the
        // contents are compared.
        QCOMPARE(file.readAll(), QByteArray("taken"));
    }
}

void TestMovieEncoder::existingMovieKeptUnlessForced_data()
{
    QTest::addColumn<MovieFormat>("format");
    QTest::addColumn<bool>("force");
    for (MovieFormat format : {MovieFormat::Gif, MovieFormat::WebP, MovieFormat::PngSeries}) {
        const QString name = movieName(format);
        QTest::addRow("%s kept", qPrintable(name)) << format << false;
        QTest::addRow("%s forced", qPrintable(name)) << format << true;
    }
}

void TestMovieEncoder::existingMovieKeptUnlessForced()
{
    QFETCH(MovieFormat, format);
    QFETCH(bool, force);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(movieName(format));
    // What is there before: a file, or a folder with a longer series and a file of the user's own.
    const QByteArray before("an earlier movie");
    const bool series = format == MovieFormat::PngSeries;
    // The new series has 14 frames, up to frame-0013.png. It would not write over frame-0099.png,
    // so that one goes away only if the earlier series is removed on purpose.
    const QStringList earlier{QStringLiteral("frame-0000.png"), QStringLiteral("frame-0099.png"),
                              QStringLiteral("notes.txt")};
    if (series)
        QVERIFY(QDir().mkdir(path));
    // For a single file the list has one entry, whose value is not used, so the body runs once and
    // writes to the path itself.
    for (const QString &name : series ? earlier : QStringList{QString()}) {
        QFile file(series ? QDir(path).filePath(name) : path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    const auto encoder = makeMovieEncoder(format);
    QString error;
    const bool made = encodeMovie(*encoder, {.path = path, .size = QSize(120, 60), .force = force}, &error);
    // The same call has to fail without force and succeed with it; in both cases one entry remains
    // in the folder, with no working file beside it.
    QCOMPARE(made, force);
    QCOMPARE(entriesOf(dir.path()), QStringList{movieName(format)});
    if (!force)
        QCOMPARE(error, QStringLiteral("%1 %2").arg(path, series ? QStringLiteral("already holds frames")
                                                                : QStringLiteral("already exists (--force replaces it)")));
    const auto contents = [](const QString &file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    if (!series) {
        QCOMPARE(contents(path) == before, !force);
        return;
    }
    if (!force) {
        QCOMPARE(entriesOf(path), earlier);
        QCOMPARE(contents(QDir(path).filePath(earlier[0])), before);
        return;
    }
    // The new series and the user's own file, and nothing of the earlier series.
    const QStringList now = entriesOf(path);
    // The 14 new frames and notes.txt make 15 entries. "notes.txt" sorts after the names that
    // begin with "frame-", so it has to be the last.
    QCOMPARE(now.size(), frameIndices.size() + 1);
    QVERIFY(!now.contains(QStringLiteral("frame-0099.png")));
    QCOMPARE(now.last(), QStringLiteral("notes.txt"));
    QCOMPARE(contents(QDir(path).filePath(QStringLiteral("notes.txt"))), before);
    // The earlier frame-0000.png held plain text and could not be read as a picture, so a match
    // here proves that it was replaced.
    QCOMPARE(QImage(QDir(path).filePath(now.first())).convertToFormat(QImage::Format_RGB32),
             syntheticMovieFrame(QSize(120, 60), frameIndices[0]));
}

void TestMovieEncoder::stagingGoneOnEveryEnd_data()
{
    QTest::addColumn<QString>("ending"); // as series_child takes it
    QTest::addColumn<int>("signal");     // the signal sent, or 0
    QTest::addRow("SIGTERM") << "signal" << SIGTERM;
    QTest::addRow("SIGINT") << "signal" << SIGINT;
    QTest::addRow("SIGHUP (a closed terminal)") << "signal" << SIGHUP;
    QTest::addRow("exit (a lost display)") << "exit" << 0;
    QTest::addRow("the program's own end") << "end" << 0;
}

// A series under way in a process that ends leaves none of its frames, however it ends (but
// SIGKILL: test_export_command shows the next series removing what that leaves).
void TestMovieEncoder::stagingGoneOnEveryEnd()
{
    QFETCH(QString, ending);
    QFETCH(int, signal);
    QTemporaryDir dir;
    QProcess child;
    child.start(QStringLiteral(SERIES_CHILD), {dir.filePath(QStringLiteral("frames")), ending});
    // The child reports once its series is under way. Without this wait a signal could reach it
    // before there is anything to clean up.
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readAllStandardOutput(), QByteArray("under way\n"));
    if (signal == 0) {
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Both ends without a signal, "exit" and "end", are expected to give exit code 1, so the
        // code tells a planned end from a crash but not one from the other.
        QCOMPARE(child.exitCode(), 1);
    } else {
        // The folder is looked at during the series just for the signals: such a child waits to be
        // ended, while one that ends by itself may already have cleaned up.
        const QStringList during = entriesOf(dir.path());
        QCOMPARE(during.size(), 1);
        QVERIFY2(during.first().startsWith(QStringLiteral(".frames.quivrel-unfinished-")), qPrintable(during.first()));
        // The frames carry plain numbers while the series is unfinished. The width of the final
        // names depends on the number of frames, as frameFileNames() shows.
        QCOMPARE(entriesOf(dir.filePath(during.first())), (QStringList{"0.png", "1.png"}));
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        QVERIFY(child.waitForFinished(10000));
        // Ended by the signal, as it would have been without the clean-up.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // For a process ended by a signal, QProcess on Unix gives the signal's number as the exit
        // code. A handler that cleaned up and then called exit() would fail both checks.
        QCOMPARE(child.exitCode(), signal);
    }
    QCOMPARE(entriesOf(dir.path()), QStringList());
}

void TestMovieEncoder::frameFileNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addRow("first of one") << 0 << 1 << QStringLiteral("frame-0000.png");
    QTest::addRow("last of 400") << 399 << 400 << QStringLiteral("frame-0399.png");
    QTest::addRow("last of 10000") << 9999 << 10000 << QStringLiteral("frame-9999.png");
    // The width follows the highest index, with at least four digits. 10000 frames end at 9999 and
    // keep four; one frame more ends at 10000, so all names get five, the first included, and
    // sorting by name keeps the frames in order.
    QTest::addRow("first of 10001") << 0 << 10001 << QStringLiteral("frame-00000.png");
    QTest::addRow("last of 10001") << 10000 << 10001 << QStringLiteral("frame-10000.png");
}

void TestMovieEncoder::frameFileNames()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, name);
    QCOMPARE(movieFrameFileName(index, count), name);
}

void TestMovieEncoder::formatNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<MovieFormat>>("format");
    QTest::addRow("gif") << QStringLiteral("gif") << std::optional(MovieFormat::Gif);
    QTest::addRow("WebP") << QStringLiteral("WebP") << std::optional(MovieFormat::WebP);
    QTest::addRow("png") << QStringLiteral("png") << std::optional(MovieFormat::PngSeries);
    // A name that is no format gives an empty optional, not some default format.
    QTest::addRow("jpeg") << QStringLiteral("jpeg") << std::optional<MovieFormat>();
}

void TestMovieEncoder::formatNames()
{
    QFETCH(QString, name);
    QFETCH(std::optional<MovieFormat>, format);
    QCOMPARE(movieFormatNamed(name), format);
}

// The encoders work on QImage, which needs no window system, so the test runs with a
// QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestMovieEncoder)
#include "test_movie_encoder.moc"
