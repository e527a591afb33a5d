// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/movie_encoder.h"

#include "pictures/frame_picture.h"
#include "pictures/output_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gif_lib.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace quivrel {

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::MovieEncoder)
};

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The colours of frames, in the order first met: 256 at most, as in a GIF or an indexed PNG.
class Palette {
public:
    static constexpr int room = 256;

    int size() const { return m_count; }
    std::uint32_t colour(int index) const { return m_colours[std::size_t(index)]; } // 0xRRGGBB
    void clear() { m_count = 0; }

    // Writes the palette index of each pixel of `area` in `frame` (Format_RGB32), row after row
    // `stride` bytes apart, adding the colours first met; false when they are more than `room`.
    bool index(const QImage &frame, QRect area, std::uint8_t *indices, std::ptrdiff_t stride)
    {
        std::uint32_t lastColour = 0;
        int lastIndex = -1;
        for (int y = area.top(); y <= area.bottom(); ++y, indices += stride) {
            const auto *line = reinterpret_cast<const std::uint32_t *>(frame.constScanLine(y));
            std::uint8_t *index = indices;
            for (int x = area.left(); x <= area.right(); ++x) {
                const std::uint32_t colour = line[x] & 0xffffff;
                if (colour != lastColour || lastIndex < 0) {
                    lastColour = colour;
                    lastIndex = indexOf(colour);
                    if (lastIndex < 0)
                        return false;
                }
                *index++ = std::uint8_t(lastIndex);
            }
        }
        return true;
    }

private:
    // The index of `colour`, added when first met; -1 when the palette is full.
    int indexOf(std::uint32_t colour)
    {
        const auto end = m_colours.begin() + m_count;
        const auto known = std::find(m_colours.begin(), end, colour);
        if (known != end)
            return int(known - m_colours.begin());
        if (m_count == room)
            return -1;
        m_colours[std::size_t(m_count)] = colour;
        return m_count++;
    }

    std::array<std::uint32_t, room> m_colours{};
    int m_count = 0;
};

// The movie goes to a temporary file beside its path and takes the path's place when complete.
class SingleFileMovie : public MovieEncoder {
protected:
    OutputFile &file() { return *m_output; }
    QString cannotWrite() const { return Texts::tr("Cannot write %1: %2").arg(settings().path, m_output->reason()); }

    // The format's own steps on the open file.
    virtual bool startFile(QString *error) = 0;
    virtual bool completeFile(QString *error) = 0;
    virtual void discardFile() = 0;

private:
    bool start(QString *error) override
    {
        m_output = std::make_unique<OutputFile>(settings().path, settings().force);
        QString refused;
        switch (m_output->open(&refused)) {
        case WriteResult::Written:
            return startFile(error);
        case WriteResult::Exists:
        case WriteResult::BadInput:
            return fail(error, refused);
        case WriteResult::Failed:
            break;
        }
        return fail(error, m_output->reason().isEmpty() ? refused : cannotWrite());
    }

    bool complete(QString *error) override
    {
        if (!completeFile(error))
            return false;
        QString placed;
        switch (m_output->publish(&placed)) {
        case WriteResult::Written:
            return true;
        case WriteResult::Failed:
        case WriteResult::Exists:
        case WriteResult::BadInput:
            break;
        }
        return fail(error, m_output->reason().isEmpty() ? placed : cannotWrite());
    }

    void discard() override
    {
        discardFile();
        m_output.reset(); // an unpublished file removes its temporary file
    }

    std::unique_ptr<OutputFile> m_output;
};

// An animated GIF: one global palette of the colours met, each frame after the first as the
// rectangle that changed, drawn over the one before.
class GifMovie final : public SingleFileMovie {
    // The logical screen descriptor's length after the 6-byte signature; the global colour
    // table follows it.
    static constexpr qint64 colourTableOffset = 6 + 7;

    struct GifCloser {
        void operator()(GifFileType *gif) const
        {
            int status = 0;
            EGifCloseFile(gif, &status);
        }
    };

    static int writeToFile(GifFileType *gif, const GifByteType *bytes, int length)
    {
        return static_cast<OutputFile *>(gif->UserData)->write(reinterpret_cast<const char *>(bytes), length) ? length
                                                                                                              : 0;
    }

    QString gifError(int code) const
    {
        if (code == E_GIF_ERR_WRITE_FAILED || code == E_GIF_ERR_DISK_IS_FULL)
            return cannotWrite();
        return Texts::tr("Cannot encode %1 as GIF: %2")
            .arg(settings().path, QString::fromUtf8(GifErrorString(code)));
    }
    bool gifFailed(int status, QString *error)
    {
        return status != GIF_OK && !fail(error, gifError(m_gif->Error));
    }

    bool startFile(QString *error) override
    {
        const QSize size = settings().size;
        if (size.width() > 0xffff || size.height() > 0xffff)
            return fail(error, Texts::tr("A GIF cannot be %1 pixels").arg(sizeText(size)));
        int status = 0;
        m_gif.reset(EGifOpen(&file(), writeToFile, &status));
        if (!m_gif)
            return fail(error, gifError(status));
        m_palette.clear();
        // The colours are known only at the end: the table is reserved whole now and filled in
        // then.
        ColorMapObject *reserved = GifMakeMapObject(Palette::room, nullptr);
        EGifSetGifVersion(m_gif.get(), true);
        const int screen = EGifPutScreenDesc(m_gif.get(), size.width(), size.height(), 8, 0, reserved);
        GifFreeMapObject(reserved);
        if (gifFailed(screen, error))
            return false;
        // The application extension that makes the movie loop forever.
        static const GifByteType loopForever[] = {1, 0, 0};
        return !gifFailed(EGifPutExtensionLeader(m_gif.get(), APPLICATION_EXT_FUNC_CODE), error)
            && !gifFailed(EGifPutExtensionBlock(m_gif.get(), 11, "NETSCAPE2.0"), error)
            && !gifFailed(EGifPutExtensionBlock(m_gif.get(), 3, loopForever), error)
            && !gifFailed(EGifPutExtensionTrailer(m_gif.get()), error);
    }

    bool encode(const QImage &frame, QRect changed, QString *error) override
    {
        // A frame like the one before is still a frame of its own, of one pixel.
        const QRect area = changed.isEmpty() ? QRect(0, 0, 1, 1) : changed;
        m_indices.resize(std::size_t(area.width()) * std::size_t(area.height()));
        if (!m_palette.index(frame, area, m_indices.data(), area.width()))
            return fail(error, Texts::tr("Frame %1 has more colours than the 256 of a GIF").arg(frameCount()));

        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = settings().delayCentiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType controlBytes[4];
        EGifGCBToExtension(&control, controlBytes);
        if (gifFailed(EGifPutExtension(m_gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, controlBytes), error))
            return false;
        // The codes of a frame's pixels need only as many bits as the colours met so far, not
        // the 8 of the whole table; GIF sets that width for each frame, and giflib takes it from
        // the global table's depth.
        m_gif->SColorMap->BitsPerPixel = std::max(2, int(std::bit_width(unsigned(m_palette.size() - 1))));
        return !gifFailed(EGifPutImageDesc(m_gif.get(), area.left(), area.top(), area.width(), area.height(), false,
                                           nullptr),
                          error)
            && !gifFailed(EGifPutLine(m_gif.get(), m_indices.data(), int(m_indices.size())), error);
    }

    bool completeFile(QString *error) override
    {
        int status = 0;
        const int closed = EGifCloseFile(m_gif.release(), &status);
        if (closed != GIF_OK)
            return fail(error, gifError(status));
        QByteArray table(3 * Palette::room, '\0');
        for (int i = 0; i < m_palette.size(); ++i) {
            table[3 * i] = char(m_palette.colour(i) >> 16);
            table[3 * i + 1] = char(m_palette.colour(i) >> 8);
            table[3 * i + 2] = char(m_palette.colour(i));
        }
        return file().writeAt(colourTableOffset, table) || fail(error, cannotWrite());
    }

    void discardFile() override { m_gif.reset(); }

    std::unique_ptr<GifFileType, GifCloser> m_gif;
    Palette m_palette;
    std::vector<GifPixelType> m_indices;
};

// An animated WebP, lossless: libwebp's animation encoder finds what changed between frames.
class WebPMovie final : public SingleFileMovie {
    struct EncoderDeleter {
        void operator()(WebPAnimEncoder *encoder) const { WebPAnimEncoderDelete(encoder); }
    };
    struct MuxDeleter {
        void operator()(WebPMux *mux) const { WebPMuxDelete(mux); }
    };
    using Mux = std::unique_ptr<WebPMux, MuxDeleter>;

    int timestamp(int frame) const { return frame * delayMilliseconds(); }
    int delayMilliseconds() const { return settings().delayCentiseconds * 10; }

    QString cannotEncode(const QString &reason) const
    {
        return Texts::tr("Cannot encode %1 as WebP: %2").arg(settings().path, reason);
    }

    bool startFile(QString *error) override
    {
        const QSize size = settings().size;
        if (size.width() > WEBP_MAX_DIMENSION || size.height() > WEBP_MAX_DIMENSION)
            return fail(error, Texts::tr("A WebP cannot be %1 pixels").arg(sizeText(size)));
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&m_config)
            || !WebPConfigLosslessPreset(&m_config, losslessLevel))
            return fail(error, cannotEncode(Texts::tr("this libwebp does not match its headers")));
        options.anim_params.loop_count = 0; // forever
        m_animation = options.anim_params;
        m_encoder.reset(WebPAnimEncoderNew(size.width(), size.height(), &options));
        return m_encoder || fail(error, cannotEncode(Texts::tr("out of memory")));
    }

    bool encode(const QImage &frame, QRect, QString *error) override
    {
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            return fail(error, cannotEncode(Texts::tr("this libwebp does not match its headers")));
        picture.use_argb = 1;
        picture.width = frame.width();
        picture.height = frame.height();
        // Format_RGB32's pixels are libwebp's ARGB words. The encoder only reads them: it
        // converts a frame in place only when given YUV.
        picture.argb = reinterpret_cast<std::uint32_t *>(const_cast<uchar *>(frame.constBits()));
        picture.argb_stride = int(frame.bytesPerLine() / 4);
        return WebPAnimEncoderAdd(m_encoder.get(), &picture, timestamp(frameCount()), &m_config)
            || fail(error, cannotEncode(QString::fromUtf8(WebPAnimEncoderGetError(m_encoder.get()))));
    }

    bool completeFile(QString *error) override
    {
        WebPData movie;
        WebPDataInit(&movie);
        if (!WebPAnimEncoderAdd(m_encoder.get(), nullptr, timestamp(frameCount()), nullptr)
            || !WebPAnimEncoderAssemble(m_encoder.get(), &movie))
            return fail(error, cannotEncode(QString::fromUtf8(WebPAnimEncoderGetError(m_encoder.get()))));
        const bool restored = restoreRepeatedFrames(&movie, error);
        const bool written =
            restored && file().write(reinterpret_cast<const char *>(movie.bytes), qint64(movie.size));
        WebPDataClear(&movie);
        return written || (restored && fail(error, cannotWrite()));
    }

    // libwebp's animation encoder shows a frame like the one before by showing the one before
    // longer, and a movie of one picture as a still picture. The movie keeps one frame for each
    // frame given: a frame shown n times as long is followed by n - 1 frames that change
    // nothing, transparent and blended over it, the last of them disposed of as it was.
    bool restoreRepeatedFrames(WebPData *movie, QString *error) const
    {
        const Mux assembled(WebPMuxCreate(movie, 0));
        int stored = 0;
        if (!assembled || WebPMuxNumChunks(assembled.get(), WEBP_CHUNK_ANMF, &stored) != WEBP_MUX_OK)
            return fail(error, cannotEncode(Texts::tr("the animation encoder's movie does not read back")));
        if (stored == frameCount())
            return true;

        const Mux restored(WebPMuxNew());
        bool ok = restored != nullptr;
        for (int index = 1; ok && index <= std::max(stored, 1); ++index) {
            WebPMuxFrameInfo frame;
            ok = WebPMuxGetFrame(assembled.get(), std::uint32_t(index), &frame) == WEBP_MUX_OK;
            if (!ok)
                break;
            if (frame.id != WEBP_CHUNK_ANMF) {
                frame.id = WEBP_CHUNK_ANMF;
                frame.x_offset = frame.y_offset = 0;
                frame.duration = frameCount() * delayMilliseconds();
                frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
                frame.blend_method = WEBP_MUX_NO_BLEND;
            }
            const int shows = std::max(1, (frame.duration + delayMilliseconds() / 2) / delayMilliseconds());
            const WebPMuxAnimDispose dispose = frame.dispose_method;
            frame.duration = delayMilliseconds();
            if (shows > 1)
                frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
            ok = WebPMuxPushFrame(restored.get(), &frame, 1) == WEBP_MUX_OK;
            if (ok && shows > 1)
                ok = pushUnchangedFrames(restored.get(), frame, shows - 1, dispose);
            WebPDataClear(&frame.bitstream);
        }
        const QSize size = settings().size;
        WebPData replacement;
        WebPDataInit(&replacement);
        ok = ok && WebPMuxSetCanvasSize(restored.get(), size.width(), size.height()) == WEBP_MUX_OK
             && WebPMuxSetAnimationParams(restored.get(), &m_animation) == WEBP_MUX_OK
             && WebPMuxAssemble(restored.get(), &replacement) == WEBP_MUX_OK;
        if (!ok)
            return fail(error, cannotEncode(Texts::tr("cannot keep a frame for each frame given")));
        WebPDataClear(movie);
        *movie = replacement;
        return true;
    }

    // `count` frames over `shown` that leave the picture as it is.
    bool pushUnchangedFrames(WebPMux *mux, const WebPMuxFrameInfo &shown, int count,
                             WebPMuxAnimDispose lastDispose) const
    {
        int width = 0;
        int height = 0;
        if (!WebPGetInfo(shown.bitstream.bytes, shown.bitstream.size, &width, &height))
            return false;
        WebPPicture clear;
        WebPConfig lossless;
        WebPMemoryWriter encoded;
        WebPMemoryWriterInit(&encoded);
        bool ok = WebPPictureInit(&clear) && WebPConfigInit(&lossless);
        clear.use_argb = 1;
        clear.width = width;
        clear.height = height;
        clear.writer = WebPMemoryWrite;
        clear.custom_ptr = &encoded;
        lossless.lossless = 1;
        ok = ok && WebPPictureAlloc(&clear);
        if (ok) {
            for (int y = 0; y < height; ++y)
                std::fill_n(clear.argb + std::ptrdiff_t(y) * clear.argb_stride, width, 0u);
            ok = WebPEncode(&lossless, &clear);
        }
        WebPPictureFree(&clear);
        for (int index = 1; ok && index <= count; ++index) {
            WebPMuxFrameInfo unchanged = shown;
            unchanged.bitstream = {encoded.mem, encoded.size};
            unchanged.dispose_method = index == count ? lastDispose : WEBP_MUX_DISPOSE_NONE;
            unchanged.blend_method = WEBP_MUX_BLEND;
            ok = WebPMuxPushFrame(mux, &unchanged, 1) == WEBP_MUX_OK;
        }
        WebPMemoryWriterClear(&encoded);
        return ok;
    }

    void discardFile() override { m_encoder.reset(); }

    // libwebp's trade of effort against size for lossless pictures, 0 to 9.
    static constexpr int losslessLevel = 1;
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> m_encoder;
    WebPConfig m_config{};
    WebPMuxAnimParams m_animation{};
};

// Numbered PNG files in a folder. They are written into a temporary folder beside it and moved
// in at the end, when their number is known.
class PngSeries final : public MovieEncoder {
    QString folder() const { return QDir::cleanPath(QDir(settings().path).absolutePath()); }

    // The files of a series already in the folder.
    static QStringList seriesIn(const QString &folder)
    {
        static const QRegularExpression frameName(QStringLiteral("^frame-[0-9]+\\.png$"));
        return QDir(folder).entryList(QDir::Files).filter(frameName);
    }

    QString cannotWrite(const QString &reason) const
    {
        return Texts::tr("Cannot write %1: %2").arg(settings().path, reason);
    }

    bool start(QString *error) override
    {
        const QString path = folder();
        if (folderRefusalOf(path, error))
            return false;
        if (!settings().force && !seriesIn(path).isEmpty())
            return fail(error, Texts::tr("%1 already holds frames").arg(settings().path));
        QString reason;
        return m_staging.create(path, &reason) || fail(error, cannotWrite(reason));
    }

    bool encode(const QImage &frame, QRect, QString *error) override
    {
        // A frame of few colours is written with a palette: a third of the pixel bytes to
        // compress, so faster and smaller. One of more colours is written as it is.
        if (m_indexed.size() != frame.size())
            m_indexed = QImage(frame.size(), QImage::Format_Indexed8);
        m_palette.clear();
        const bool few = m_palette.index(frame, frame.rect(), m_indexed.bits(), m_indexed.bytesPerLine());
        if (few) {
            m_colourTable.resize(m_palette.size());
            for (int i = 0; i < m_palette.size(); ++i)
                m_colourTable[i] = 0xff000000 | m_palette.colour(i);
            m_indexed.setColorTable(m_colourTable);
        }
        QString reason;
        return m_staging.writeFile(frameCount(), encodePng(few ? m_indexed : frame), &reason)
            || fail(error, cannotWrite(reason));
    }

    bool complete(QString *error) override
    {
        const QString path = folder();
        // Something may have come to the path while the frames were drawn.
        if (folderRefusalOf(path, error))
            return false;
        if (!settings().force && !seriesIn(path).isEmpty())
            return fail(error, Texts::tr("%1 already holds frames").arg(settings().path));
        const bool madeFolder = !QFileInfo::exists(path);
        if (madeFolder && !QDir().mkdir(path))
            return fail(error, Texts::tr("Cannot make the folder %1").arg(settings().path));
        const QStringList earlier = seriesIn(path);
        QStringList moved;
        for (int index = 0; index < frameCount(); ++index) {
            const QString name = movieFrameFileName(index, frameCount());
            // Replaces a frame file of the same name, which only a forced movie meets.
            if (placeFile(m_staging.filePath(index), QDir(path).filePath(name), settings().force, error)
                != WriteResult::Written) {
                for (const QString &done : moved)
                    QFile::remove(QDir(path).filePath(done));
                if (madeFolder)
                    QDir().rmdir(path);
                return false;
            }
            moved << name;
        }
        // A forced series replaces the whole series before it, not only its first frames.
        for (const QString &name : earlier) {
            if (!moved.contains(name))
                QFile::remove(QDir(path).filePath(name));
        }
        return true;
    }

    void discard() override { m_staging.remove(); }

    StagingFolder m_staging;
    Palette m_palette;
    QImage m_indexed;
    QList<QRgb> m_colourTable;
};

} // namespace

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
        return std::make_unique<GifMovie>();
    case MovieFormat::WebP:
        return std::make_unique<WebPMovie>();
    case MovieFormat::PngSeries:
        return std::make_unique<PngSeries>();
    }
    return nullptr;
}

QString movieFrameFileName(int index, int count)
{
    const int digits = std::max(4, int(QString::number(std::max(0, count - 1)).size()));
    return QStringLiteral("frame-%1.png").arg(index, digits, 10, QLatin1Char('0'));
}

MovieEncoder::~MovieEncoder() = default;

bool MovieEncoder::begin(const MovieSettings &settings, QString *error)
{
    cancel();
    if (settings.path.isEmpty())
        return fail(error, Texts::tr("The movie has no path"));
    if (settings.size.width() < 1 || settings.size.height() < 1)
        return fail(error, Texts::tr("A movie cannot be %1 pixels").arg(sizeText(settings.size)));
    if (settings.delayCentiseconds < 1 || settings.delayCentiseconds > 0xffff)
        return fail(error, Texts::tr("A frame cannot show for %1 hundredths of a second")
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
        return fail(error, Texts::tr("No movie is under way"));
    if (frame.size() != m_settings.size) {
        fail(error, Texts::tr("Frame %1 is %2 pixels, not %3 like the movie")
                        .arg(m_frames)
                        .arg(sizeText(frame.size()), sizeText(m_settings.size)));
        return end(false);
    }
    const QImage pixels = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    const QRect area = m_frames == 0 ? pixels.rect() : changed.intersected(pixels.rect());
    if (!encode(pixels, area, error))
        return end(false);
    ++m_frames;
    return true;
}

bool MovieEncoder::finish(QString *error)
{
    if (!m_underWay)
        return fail(error, Texts::tr("No movie is under way"));
    if (m_frames == 0) {
        fail(error, Texts::tr("A movie needs at least one frame"));
        return end(false);
    }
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
    m_underWay = false;
    return completed;
}

} // namespace quivrel
