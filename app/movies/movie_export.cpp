// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/movie_export.h"

#include "drawing_surface.h"
#include "example_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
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

MovieFrames periodMovie(int example, int step, double scale, std::optional<double> obstacle)
{
    const int period = exampleWithObstacle(example, obstacle).periodFrames;
    return {example, 0, period * subframesPerFrame / step, step, scale, false, obstacle};
}

MovieFrames rangeMovie(int example, int first, int last, int step, double scale, std::optional<double> obstacle)
{
    return {example, Subframe(first) * subframesPerFrame, (last - first) * subframesPerFrame / step + 1, step, scale,
            false, obstacle};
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
    QString name = QStringLiteral("quivrel-example%1-%2").arg(frames.example + 1).arg(what);
    // A movie at another scale or speed than x1 says so, so that it is not taken for the x1 one.
    if (frames.scale != 1.0)
        name += QStringLiteral("-x%1").arg(frames.scale);
    if (frames.step != subframesPerFrame)
        name += QStringLiteral("-speed%1").arg(speedText(frames.step).replace(u'/', u'-'));
    return format == MovieFormat::PngSeries ? name : name + suffixOf(format);
}

// The colours a GIF is given. Those the rasteriser draws (its pens, the back, and each inverted by
// the motion pen) are always kept. So are all of the first frame's others while they fit; when
// they are more, the most frequent are kept and each of the others takes the nearest kept, within
// the smallest difference that makes them fit. Room is kept for colours that later frames bring.
class MovieExport::GifColours {
public:
    // The free string's pen is kept only in a movie that draws it.
    explicit GifColours(bool freeString)
    {
        const std::array<QRgb, 5> pens{DrawingSurface::backColour, DrawingSurface::motionColour,
                                       DrawingSurface::obstacleColour, DrawingSurface::initialColour,
                                       DrawingSurface::freeColour};
        for (std::size_t k = 0; k < pens.size() - (freeString ? 0 : 1); ++k) {
            const QRgb pen = pens[k];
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

// The encoder's thread: it limits a GIF's colours and encodes the frames in the order they are handed on, each from one of
// a few buffers that the drawing fills, and the drawing waits only while every buffer is full. No
// buffer is allocated after the first frame.
class MovieExport::Encoding {
public:
    using Clock = std::chrono::steady_clock;

    // Begins the movie of `settings` on the thread (a large WebP's encoder takes longer to set up
    // than a tick); `colours`, for a GIF, limits each frame's colours first, on the same thread.
    Encoding(MovieEncoder &encoder, const MovieSettings &settings, int frames, GifColours *colours)
        : m_encoder(encoder)
        , m_colours(colours)
        , m_thread([this, settings, frames] { run(settings, frames); })
    {
    }
    ~Encoding()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Encoding(const Encoding &) = delete;
    Encoding &operator=(const Encoding &) = delete;

    // Waits until `deadline` at most for a free buffer.
    bool waitForRoom(Clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_until(lock, deadline, [this] { return m_failed || !m_free.empty(); }) && !m_failed;
    }

    // What changed in the frame since the last one copied into a free buffer (waitForRoom() found
    // one) and handed on: the thread keeps the whole frame and lays each change over it, so that the
    // drawing's thread copies a few rows of a large movie's frame, not all of it.
    void hand(const QImage &frame, QRect changed)
    {
        std::size_t index = 0;
        {
            const std::lock_guard lock(m_mutex);
            index = m_free.back();
            m_free.pop_back();
        }
        QImage &buffer = m_buffers[index];
        if (buffer.size() != frame.size() || buffer.format() != frame.format())
            buffer = QImage(frame.size(), frame.format());
        changed = changed.intersected(frame.rect());
        copyArea(frame, buffer, changed);
        {
            const std::lock_guard lock(m_mutex);
            m_queue.emplace_back(index, changed);
        }
        m_changed.notify_all();
    }

    bool hasRoom() const
    {
        const std::lock_guard lock(m_mutex);
        return !m_free.empty();
    }

    // Waits until `deadline` at most for `count` frames to be encoded.
    void waitForEncoded(int count, Clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_until(lock, deadline, [this, count] { return m_failed || m_encoded >= count; });
    }

    // The movie put in place, on the thread, once every frame handed on is encoded.
    void startFinish()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finishing = true;
        }
        m_changed.notify_all();
    }

    // Whether the movie is in place, once it is finished (or it failed); nothing before.
    std::optional<bool> written(QString *error, Clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_until(lock, deadline, [this] { return m_failed || m_finished; }))
            return std::nullopt;
        if (error)
            *error = m_error;
        return m_finished && m_written;
    }

    int encoded() const
    {
        const std::lock_guard lock(m_mutex);
        return m_encoded;
    }

    // The encoder's failure, if it failed.
    bool failed(QString *error) const
    {
        const std::lock_guard lock(m_mutex);
        if (m_failed && error)
            *error = m_error;
        return m_failed;
    }

private:
    void run(const MovieSettings &settings, int frames)
    {
        // The buffers made and touched here, not by the first frames on the drawing's thread: some
        // 48 MB of them, 3 at least, and no more than the movie has frames.
        const qint64 frameBytes = qint64(settings.size.width()) * settings.size.height() * 4;
        const qint64 fit = std::clamp<qint64>((48 << 20) / std::max<qint64>(frameBytes, 1), 3, 16);
        const std::size_t count = std::size_t(std::clamp<qint64>(frames, 1, fit));
        std::vector<QImage> buffers(count);
        for (QImage &buffer : buffers) {
            buffer = QImage(settings.size, QImage::Format_RGB32);
            buffer.fill(0);
        }
        QString error;
        const bool begun = m_encoder.begin(settings, &error);
        std::unique_lock lock(m_mutex);
        m_buffers = std::move(buffers);
        for (std::size_t index = 0; index < count; ++index)
            m_free.push_back(index);
        m_changed.notify_all();
        if (!begun) {
            m_failed = true;
            m_error = error;
            m_changed.notify_all();
            return;
        }
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || m_finishing || !m_queue.empty(); });
            if (m_stopping)
                return;
            if (m_queue.empty()) { // finishing, every frame encoded
                lock.unlock();
                QString error;
                const bool written = m_encoder.finish(&error);
                lock.lock();
                m_written = written;
                m_error = error;
                m_finished = true;
                m_changed.notify_all();
                return;
            }
            const auto [index, changed] = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            if (m_frame.size() != m_buffers[index].size() || m_frame.format() != m_buffers[index].format()) {
                m_frame = QImage(m_buffers[index].size(), m_buffers[index].format());
                m_frame.fill(0);
            }
            copyArea(m_buffers[index], m_frame, changed);
            lock.lock();
            m_free.push_back(index);
            m_changed.notify_all();
            lock.unlock();
            QString error;
            const bool encoded = m_encoder.addFrame(m_colours ? m_colours->limit(m_frame, changed) : m_frame, changed, &error);
            lock.lock();
            if (encoded) {
                ++m_encoded;
            } else {
                m_failed = true;
                m_error = error;
            }
            m_changed.notify_all();
            if (!encoded)
                return;
        }
    }

    // The rows of `area` from one frame to another of the same size and format.
    static void copyArea(const QImage &from, QImage &to, QRect area)
    {
        if (area.isEmpty())
            return;
        const std::size_t bytes = std::size_t(area.width()) * 4;
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(to.scanLine(y) + std::ptrdiff_t(area.left()) * 4, from.constScanLine(y) + std::ptrdiff_t(area.left()) * 4, bytes);
    }

    MovieEncoder &m_encoder;
    GifColours *m_colours;
    QImage m_frame; // the frame as the encoder sees it, every change laid over the last
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<QImage> m_buffers;
    std::vector<std::size_t> m_free; // none until the thread has made them
    std::deque<std::pair<std::size_t, QRect>> m_queue;
    int m_encoded = 0;
    bool m_stopping = false;
    bool m_finishing = false; // asked to put the movie in place after the last frame
    bool m_finished = false;
    bool m_written = false;
    bool m_failed = false;
    QString m_error;
    std::thread m_thread; // last: it starts once the rest is in place
};

MovieExport::MovieExport() = default;
MovieExport::~MovieExport() = default;

bool MovieExport::begin(const MovieFrames &frames, MovieFormat format, const QString &path, bool force,
                        QString *error)
{
    cancel();
    m_frames = frames;
    m_drawn = 0;
    m_doneAtEnd = 0;
    m_sequence = std::make_unique<FrameSequence>(frames.example, frames.scale, frames.scaleOverlay, frames.obstacle,
                                                 frames.freeString);
    m_encoder = makeMovieEncoder(format);
    m_gifColours = format == MovieFormat::Gif ? std::make_unique<GifColours>(frames.freeString) : nullptr;
    m_clock.start();
    m_encoding = std::make_unique<Encoding>(
        *m_encoder, MovieSettings{.path = path, .size = m_sequence->size(), .force = force}, frames.count,
        m_gifColours.get());
    // A failure to begin is told by the first addFrames() or finish().
    Q_UNUSED(error)
    return true;
}

bool MovieExport::addFrames(std::chrono::milliseconds budget, QString *error)
{
    if (!m_encoding)
        return false;
    const Encoding::Clock::time_point deadline = Encoding::Clock::now() + budget;
    // A large first frame is composed over several slices.
    const bool firstComposed = m_drawn > 0 || m_sequence->composeFirst(m_frames.subframeAt(0), deadline);
    while (firstComposed && m_drawn < m_frames.count && m_encoding->waitForRoom(deadline)) {
        const Encoding::Clock::time_point frameStart = Encoding::Clock::now();
        QRect changed;
        const QImage &drawn = m_sequence->frameAt(m_frames.subframeAt(m_drawn), &changed);
        m_encoding->hand(drawn, changed);
        ++m_drawn;
        // No frame begun that would end beyond the budget, as far as the last one tells.
        const Encoding::Clock::time_point now = Encoding::Clock::now();
        if (now + (now - frameStart) > deadline)
            break;
    }
    // Every frame drawn: a caller that loops until they are encoded waits rather than spins.
    if (m_drawn == m_frames.count)
        m_encoding->waitForEncoded(m_drawn, deadline);
    if (m_encoding->failed(error)) {
        endEncoding();
        return false;
    }
    return true;
}

void MovieExport::endEncoding()
{
    m_doneAtEnd = framesDone();
    m_encoding.reset();
    m_sequence.reset();
}

bool MovieExport::readyForFrame() const
{
    return m_encoding && m_drawn < m_frames.count && m_encoding->hasRoom();
}

int MovieExport::framesDone() const
{
    return m_encoding ? m_encoding->encoded() : m_doneAtEnd;
}

bool MovieExport::finish(QString *error)
{
    startFinish();
    return *finished(error, std::chrono::hours(24 * 365));
}

void MovieExport::startFinish()
{
    if (m_encoding)
        m_encoding->startFinish();
}

std::optional<bool> MovieExport::finished(QString *error, std::chrono::milliseconds wait)
{
    if (!m_encoding)
        return false;
    const std::optional<bool> written = m_encoding->written(error, Encoding::Clock::now() + wait);
    if (written)
        endEncoding();
    return written;
}

void MovieExport::cancel()
{
    endEncoding(); // after the frame being encoded, if any
    if (m_encoder)
        m_encoder->cancel();
}

int MovieExport::secondsLeft() const
{
    const int done = framesDone();
    if (done == 0)
        return -1;
    const double perFrame = double(m_clock.elapsed()) / 1000.0 / done;
    return int(std::ceil(perFrame * (m_frames.count - done)));
}

QString movieProgressText(const MovieExport &movie)
{
    // The frame count chooses the plural form ("1 of 1 frame").
    const QString done = MovieExport::tr("%1 of %n frames", nullptr, movie.frameCount()).arg(movie.framesDone());
    const int left = movie.secondsLeft();
    return left < 0 ? done : done + MovieExport::tr(", about %1 s left").arg(left);
}

} // namespace quivrel
