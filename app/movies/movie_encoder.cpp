// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/movie_encoder.h"

#include "movies/gif_movie.h"
#include "movies/png_series.h"
#include "movies/webp_movie.h"

#include <QImage>

#include <algorithm>

namespace quivrel {

// Takes one movie from begin() to finish() or cancel(), checking arguments and call order before
// handing over to the format's start(), encode(), complete() and discard(). m_underWay holds the
// state: begin() sets it, end() clears it, and addFrame() and finish() refuse without it. A
// failure in one of the format's steps passes through end(false), so discard() has run before the
// caller sees false.
bool MovieEncoder::fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString MovieEncoder::sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

std::optional<MovieFormat> movieFormatNamed(QStringView name)
{
    if (name.compare(u"gif", Qt::CaseInsensitive) == 0)
        return MovieFormat::Gif;
    if (name.compare(u"webp", Qt::CaseInsensitive) == 0)
        return MovieFormat::WebP;
    if (name.compare(u"png", Qt::CaseInsensitive) == 0)
        return MovieFormat::PngSeries;
    return std::nullopt;
}

std::unique_ptr<MovieEncoder> makeMovieEncoder(MovieFormat format)
{
    switch (format) {
    case MovieFormat::Gif:
        return makeGifMovie();
    case MovieFormat::WebP:
        return makeWebPMovie();
    case MovieFormat::PngSeries:
        return makePngSeries();
    }
    return nullptr;
}

QString movieFrameFileName(int index, int count)
{
    // The last index, count - 1, sets the width: 10000 frames end at 9999 and keep four digits,
    // 10001 need five.
    const int digits = std::max(4, int(QString::number(std::max(0, count - 1)).size()));
    return QStringLiteral("frame-%1.png").arg(index, digits, 10, QLatin1Char('0'));
}

// No cancel() here: the derived part is already destroyed and discard() is pure virtual, so each
// format must clean up in its own destructor.
MovieEncoder::~MovieEncoder() = default;

bool MovieEncoder::begin(const MovieSettings &settings, QString *error)
{
    // Comes before the checks, so even a begin() refused for its settings drops the movie under
    // way.
    cancel();
    if (settings.path.isEmpty())
        return fail(error, MovieEncoder::tr("The movie has no path"));
    if (settings.size.width() < 1 || settings.size.height() < 1)
        return fail(error, MovieEncoder::tr("A movie cannot be %1 pixels").arg(sizeText(settings.size)));
    if (settings.delayCentiseconds < 1 || settings.delayCentiseconds > 0xffff)
        return fail(error, MovieEncoder::tr("A frame cannot show for %1 hundredths of a second")
                               .arg(settings.delayCentiseconds));
    m_settings = settings;
    m_frames = 0;
    m_underWay = true;
    if (!start(error))
        return end(false);
    return true;
}

bool MovieEncoder::addFrame(const QImage &frame, QRect changed, QString *error)
{
    if (!m_underWay)
        return fail(error, MovieEncoder::tr("No movie is under way"));
    if (frame.size() != m_settings.size) {
        fail(error, MovieEncoder::tr("Frame %1 is %2 pixels, not %3 like the movie")
                        .arg(m_frames)
                        .arg(sizeText(frame.size()), sizeText(m_settings.size)));
        return end(false);
    }
    const QImage pixels = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    // The first frame has nothing to build on, so `changed` is ignored; later the area may be
    // empty, when nothing changed.
    const QRect area = m_frames == 0 ? pixels.rect() : changed.intersected(pixels.rect());
    if (!encode(pixels, area, error))
        return end(false);
    ++m_frames;
    return true;
}

bool MovieEncoder::finish(QString *error)
{
    if (!m_underWay)
        return fail(error, MovieEncoder::tr("No movie is under way"));
    if (m_frames == 0) {
        fail(error, MovieEncoder::tr("A movie needs at least one frame"));
        return end(false);
    }
    // complete() runs before end() is entered, so the movie is in place before discard() clears
    // up.
    return end(complete(error));
}

void MovieEncoder::cancel()
{
    if (m_underWay)
        end(false);
}

bool MovieEncoder::end(bool completed)
{
    // After completion nothing of the movie is left at a temporary place; otherwise this drops it.
    discard();
    // m_frames is left alone, so frameCount() still answers after the end.
    m_underWay = false;
    return completed;
}

} // namespace quivrel
