// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/frame_picture.h"
#include "movies/movie_encoder.h"

#include "example_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace quivrel {

// The frames of a movie: `count` frames of an example from `start`, `step` apart (times in
// twentieths of a frame, as the window counts them), at `scale` times the window's size. A slowed
// movie has as many frames as the slowed window draws: 50 a second, a fraction of a frame apart.
struct MovieFrames {
    int example = 0;          // 0..3
    Subframe start = 0;
    int count = 1;
    int step = 20;            // 20, 10, 5 or 2: speed 1, 1/2, 1/4 or 1/10
    double scale = 1.0;
    bool scaleOverlay = false; // the scale and time drawn over each frame
    std::optional<double> obstacle; // the obstacle's value in force; the example's own if none
    bool freeString = false;  // the free string drawn under the string

    Subframe subframeAt(int index) const { return start + Subframe(index) * step; }
};

// One whole period, ready to loop: the frame after the last is frame 0 again.
MovieFrames periodMovie(int example, int step, double scale, std::optional<double> obstacle = std::nullopt);
// Frames `first` to `last`, both included.
MovieFrames rangeMovie(int example, int first, int last, int step, double scale,
                       std::optional<double> obstacle = std::nullopt);

// The steps of the speeds offered, and the speed named by "1", "1/2", "0.5", "1/4", "0.25",
// "1/10" or "0.1" (any other is none).
std::optional<int> speedStepNamed(QStringView text);
// "1/4" for the step 5.
QString speedText(int step);

// What the window's dialog asks for a movie.
struct MovieChoice {
    MovieFrames frames;
    MovieFormat format = MovieFormat::Gif;
    QString path;             // the file, or the folder of a PNG series
    bool replace = false;     // the user agreed to replace what is at the path
};

// "quivrel-example3-period.gif", "quivrel-example2-frames100-200.webp", "quivrel-example1-frames";
// at another scale or speed "quivrel-example3-period-x2-speed1-4.gif"
QString proposedMovieName(const MovieFrames &frames, bool wholePeriod, MovieFormat format);

// Draws a movie's frames, a slice at a time, and hands them to its encoder, which runs on a thread
// of its own: the window can export while it animates (one frame of a large WebP takes longer
// than a tick) and a terminal can show how far it has got. Nothing is at the path until finish()
// succeeds; cancel() (or the export's end before finish()) leaves nothing.
//
// Each frame is the picture of its time, pixel for pixel, in a WebP and a PNG series. A GIF holds
// 256 colours, and the labels' smoothed text alone has some 400 shades: there every colour of the
// curves and the most frequent shades stay exact, and the rarest shades of the text take the
// nearest colour kept.
class MovieExport {
    Q_DECLARE_TR_FUNCTIONS(quivrel::MovieExport)

public:
    MovieExport();
    ~MovieExport();

    // Begins the movie; the encoder begins on its thread, and its failure to begin (something is
    // at the path, unless `force`) is told by the first addFrames() or finish().
    bool begin(const MovieFrames &frames, MovieFormat format, const QString &path, bool force, QString *error);
    // Draws frames for the encoder for `budget` at most: it waits for room for the first while
    // the encoder holds as many as it can, stops when the encoder is full again, and once every
    // frame is drawn waits for the encoder to take them in. False when the encoder failed.
    bool addFrames(std::chrono::milliseconds budget, QString *error);
    // A frame is left to draw and the encoder has room for it: addFrames() would not wait.
    bool readyForFrame() const;
    // Puts the movie in place once every frame drawn is encoded, and waits for it.
    bool finish(QString *error);
    // The same on the encoder's thread, without waiting (putting a large movie in place takes
    // longer than a tick): finished() says, within `wait`, whether the movie is in place, or nothing
    // while it is still being put there. A cancel() meanwhile leaves the movie in place.
    void startFinish();
    std::optional<bool> finished(QString *error, std::chrono::milliseconds wait = {});
    void cancel();

    bool isUnderWay() const { return m_encoding != nullptr; }
    // The frames encoded so far.
    int framesDone() const;
    int frameCount() const { return m_frames.count; }
    bool allFramesDone() const { return framesDone() == m_frames.count; }
    // The time still needed at the pace so far, in whole seconds rounded up; -1 before a frame.
    int secondsLeft() const;

private:
    class GifColours;
    class Encoding;
    // Ends the encoder's thread (after the frame it encodes) and drops the drawing.
    void endEncoding();

    MovieFrames m_frames;
    std::unique_ptr<MovieEncoder> m_encoder;
    std::unique_ptr<GifColours> m_gifColours; // for a GIF only, used on the encoder's thread
    std::unique_ptr<FrameSequence> m_sequence;
    std::unique_ptr<Encoding> m_encoding; // after the encoder it drives: it ends first
    QElapsedTimer m_clock;
    int m_drawn = 0;
    int m_doneAtEnd = 0; // the frames encoded, once the encoder's thread has ended
};

// "120 of 400 frames, about 3 s left"
QString movieProgressText(const MovieExport &movie);

} // namespace quivrel
