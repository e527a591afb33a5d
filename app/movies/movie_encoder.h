// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QImage;

namespace quivrel {

enum class MovieFormat { Gif, WebP, PngSeries };

// The format named by "gif", "webp" or "png" (a numbered PNG series), in any case.
std::optional<MovieFormat> movieFormatNamed(QStringView name);

struct MovieSettings {
    QString path;              // the movie's file, or the folder of a PNG series
    QSize size;                // every frame's, in pixels
    int delayCentiseconds = 2; // how long each frame shows; the movie loops forever
    bool force = false;        // replace what is already at `path`
};

// Makes one movie from frames in sequence: begin(), addFrame() for each frame, then finish() or
// cancel(). Nothing appears at the movie's path before finish() succeeds; a cancel, a failure or
// the encoder's end before finish() leaves neither the movie nor a temporary. Each failure returns
// false with one line for the user in `error`, and ends the movie under way.
class MovieEncoder {
    Q_DECLARE_TR_FUNCTIONS(quivrel::MovieEncoder)

public:
    virtual ~MovieEncoder();
    MovieEncoder(const MovieEncoder &) = delete;
    MovieEncoder &operator=(const MovieEncoder &) = delete;

    // Starts a movie, dropping one still under way. Fails when something is at the path, unless
    // forced, so that a long encoding is not spent on a movie that cannot be kept.
    bool begin(const MovieSettings &settings, QString *error);
    // The next frame, of the movie's size (any format; Format_RGB32 is taken as it is). `changed`
    // holds every pixel that differs from the previous frame; the first frame is taken whole.
    bool addFrame(const QImage &frame, QRect changed, QString *error);
    // Puts the movie in place at its path.
    bool finish(QString *error);
    void cancel();

    bool isUnderWay() const { return m_underWay; }
    int frameCount() const { return m_frames; }

protected:
    MovieEncoder() = default;

    // False, with `message` in `error` (where given).
    static bool fail(QString *error, const QString &message);
    // "600x300"
    static QString sizeText(QSize size);

    const MovieSettings &settings() const { return m_settings; }

    // The format's own steps, each between begin() and the end of the movie. `frame` is in
    // Format_RGB32 and `changed` lies within it. discard() drops whatever start() and the others
    // made, also after a failed start().
    virtual bool start(QString *error) = 0;
    virtual bool encode(const QImage &frame, QRect changed, QString *error) = 0;
    virtual bool complete(QString *error) = 0;
    virtual void discard() = 0;

private:
    // Drops or releases what the movie held; returns `completed`.
    bool end(bool completed);

    MovieSettings m_settings;
    int m_frames = 0;
    bool m_underWay = false;
};

std::unique_ptr<MovieEncoder> makeMovieEncoder(MovieFormat format);

// The name of frame `index` in a PNG series of `count` frames: frame-0000.png, with more digits
// when the series needs them.
QString movieFrameFileName(int index, int count);

} // namespace quivrel
