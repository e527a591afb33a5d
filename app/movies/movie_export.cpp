// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/movie_export.h"

#include "drawing_surface.h"
#include "example_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace quivrel {

namespace {
struct SpeedName {
    int step;
    double value;
    const char *fraction;
};
constexpr std::array<SpeedName, 4> speedNames{{{20, 1.0, "1"}, {10, 0.5, "1/2"}, {5, 0.25, "1/4"}, {2, 0.1, "1/10"}}};

// The number written as a fraction "a/b" or a decimal; nothing when it is neither.
std::optional<double> numberOf(QStringView text)
{
    bool ok = false;
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        const double value = text.toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }
    const double numerator = text.left(slash).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const double denominator = text.mid(slash + 1).toDouble(&ok);
    if (!ok || denominator == 0.0)
        return std::nullopt;
    return numerator / denominator;
}

QString suffixOf(MovieFormat format)
{
    switch (format) {
    case MovieFormat::Gif:
        return QStringLiteral(".gif");
    case MovieFormat::WebP:
        return QStringLiteral(".webp");
    case MovieFormat::PngSeries:
        break;
    }
    return QString(); // a folder
}
} // namespace

MovieFrames periodMovie(int example, int step, double scale)
{
    const int period = exampleTable()[std::size_t(example)].periodFrames;
    return {example, 0, period * subframesPerFrame / step, step, scale};
}

MovieFrames rangeMovie(int example, int first, int last, int step, double scale)
{
    return {example, Subframe(first) * subframesPerFrame, (last - first) * subframesPerFrame / step + 1, step, scale};
}

std::optional<int> speedStepNamed(QStringView text)
{
    const std::optional<double> value = numberOf(text.trimmed());
    if (!value)
        return std::nullopt;
    for (const SpeedName &speed : speedNames) {
        if (std::abs(*value - speed.value) < 1e-9)
            return speed.step;
    }
    return std::nullopt;
}

QString speedText(int step)
{
    for (const SpeedName &speed : speedNames) {
        if (speed.step == step)
            return QLatin1String(speed.fraction);
    }
    return QStringLiteral("%1/%2").arg(step).arg(subframesPerFrame);
}

QString proposedMovieName(const MovieFrames &frames, bool wholePeriod, MovieFormat format)
{
    const QString what = wholePeriod ? QStringLiteral("period")
                                     : QStringLiteral("frames%1-%2")
                                           .arg(frameAt(frames.start))
                                           .arg(frameAt(frames.subframeAt(frames.count - 1)));
    const QString name = QStringLiteral("quivrel-example%1-%2").arg(frames.example + 1).arg(what);
    return format == MovieFormat::PngSeries ? name : name + suffixOf(format);
}

// The colours a GIF is given. Those the rasteriser draws (its pens, the back, and each inverted by
// the motion pen) are always kept. So are all of the first frame's others while they fit; when
// they are more, the most frequent are kept and each of the others takes the nearest kept, within
// the smallest difference that makes them fit. Room is kept for colours that later frames bring.
class MovieExport::GifColours {
public:
    GifColours()
    {
        for (QRgb pen : {DrawingSurface::backColour, DrawingSurface::motionColour, DrawingSurface::obstacleColour,
                         DrawingSurface::initialColour}) {
            for (QRgb colour : {pen & 0xffffff, ~pen & 0xffffff}) {
                if (std::find(m_kept.begin(), m_kept.end(), colour) == m_kept.end())
                    m_kept.push_back(colour);
            }
        }
        m_pinned = m_kept.size();
    }

    // `frame` in the colours kept, within `area`; the result stays valid until the next call.
    const QImage &limit(const QImage &frame, QRect area)
    {
        if (m_limited.isNull()) {
            keepFirstFrame(frame);
            m_limited = QImage(frame.size(), QImage::Format_RGB32);
            area = frame.rect();
        }
        std::uint32_t lastColour = 0;
        std::uint32_t lastKept = keptColour(0);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto *from = reinterpret_cast<const std::uint32_t *>(frame.constScanLine(y));
            auto *to = reinterpret_cast<std::uint32_t *>(m_limited.scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const std::uint32_t colour = from[x] & 0xffffff;
                if (colour != lastColour) {
                    lastColour = colour;
                    lastKept = keptColour(colour);
                }
                to[x] = 0xff000000 | lastKept;
            }
        }
        return m_limited;
    }

private:
    static constexpr std::size_t room = 256;
    static constexpr std::size_t laterColours = 16;

    // The largest difference of the two colours in one of red, green and blue.
    static int distance(std::uint32_t a, std::uint32_t b)
    {
        int largest = 0;
        for (int shift : {16, 8, 0})
            largest = std::max(largest, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
        return largest;
    }

    void keepFirstFrame(const QImage &frame)
    {
        std::unordered_map<std::uint32_t, int> counts;
        for (int y = 0; y < frame.height(); ++y) {
            const auto *line = reinterpret_cast<const std::uint32_t *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x)
                ++counts[line[x] & 0xffffff];
        }
        std::vector<std::pair<int, std::uint32_t>> byCount;
        for (const auto &[colour, count] : counts) {
            if (!isPinned(colour))
                byCount.emplace_back(count, colour);
        }
        // The most frequent first; alike counts in the order of the colours' values, so that a
        // movie is made alike every time.
        std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        // The smallest difference within which every colour has one kept, the frequent first.
        const std::vector<std::uint32_t> pinned = m_kept;
        for (int tolerance = 0; tolerance == 0 || m_kept.size() > room - laterColours; ++tolerance) {
            m_kept = pinned;
            for (const auto &[count, colour] : byCount) {
                if (distance(nearestKept(colour), colour) > tolerance)
                    m_kept.push_back(colour);
            }
        }
        for (const auto &[colour, count] : counts)
            m_mapped.emplace(colour, nearestKept(colour));
    }

    bool isPinned(std::uint32_t colour) const
    {
        return std::find(m_kept.begin(), m_kept.begin() + std::ptrdiff_t(m_pinned), colour)
               != m_kept.begin() + std::ptrdiff_t(m_pinned);
    }

    std::uint32_t keptColour(std::uint32_t colour)
    {
        const auto known = m_mapped.find(colour);
        if (known != m_mapped.end())
            return known->second;
        if (m_kept.size() < room)
            m_kept.push_back(colour);
        return m_mapped.emplace(colour, nearestKept(colour)).first->second;
    }

    std::uint32_t nearestKept(std::uint32_t colour) const
    {
        return *std::min_element(m_kept.begin(), m_kept.end(), [colour](std::uint32_t a, std::uint32_t b) {
            return distance(a, colour) < distance(b, colour);
        });
    }

    std::vector<std::uint32_t> m_kept;  // the pens' colours first
    std::size_t m_pinned = 0;
    std::unordered_map<std::uint32_t, std::uint32_t> m_mapped;
    QImage m_limited;
};

MovieExport::MovieExport() = default;
MovieExport::~MovieExport() = default;

bool MovieExport::begin(const MovieFrames &frames, MovieFormat format, const QString &path, bool force,
                        QString *error)
{
    cancel();
    m_frames = frames;
    m_done = 0;
    m_sequence = std::make_unique<FrameSequence>(frames.example, frames.scale, frames.scaleOverlay);
    m_encoder = makeMovieEncoder(format);
    m_gifColours = format == MovieFormat::Gif ? std::make_unique<GifColours>() : nullptr;
    m_clock.start();
    return m_encoder->begin({.path = path, .size = m_sequence->size(), .force = force}, error);
}

bool MovieExport::addFrames(std::chrono::milliseconds budget, QString *error)
{
    QElapsedTimer slice;
    slice.start();
    do {
        if (allFramesDone())
            return true;
        QRect changed;
        const QImage &drawn = m_sequence->frameAt(m_frames.subframeAt(m_done), &changed);
        const QImage &frame = m_gifColours ? m_gifColours->limit(drawn, changed) : drawn;
        if (!m_encoder->addFrame(frame, changed, error))
            return false;
        ++m_done;
    } while (slice.elapsed() < budget.count());
    return true;
}

bool MovieExport::finish(QString *error)
{
    const bool finished = m_encoder->finish(error);
    m_sequence.reset();
    return finished;
}

void MovieExport::cancel()
{
    if (m_encoder)
        m_encoder->cancel();
    m_sequence.reset();
}

int MovieExport::secondsLeft() const
{
    if (m_done == 0)
        return -1;
    const double perFrame = double(m_clock.elapsed()) / 1000.0 / m_done;
    return int(std::ceil(perFrame * (m_frames.count - m_done)));
}

QString movieProgressText(const MovieExport &movie)
{
    // The frame count chooses the plural form ("1 of 1 frame").
    const QString done = MovieExport::tr("%1 of %n frames", nullptr, movie.frameCount()).arg(movie.framesDone());
    const int left = movie.secondsLeft();
    return left < 0 ? done : done + MovieExport::tr(", about %1 s left").arg(left);
}

} // namespace quivrel
