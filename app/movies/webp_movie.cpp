// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/webp_movie.h"

#include "movies/single_file_movie.h"

#include <QImage>

#include <webp/decode.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace quivrel {

namespace {
// An animated WebP, lossless: libwebp's animation encoder finds what changed between frames.
class WebPMovie final : public SingleFileMovie {
    // libwebp's encoder is a C object, so the smart pointer has to free it with libwebp's own
    // function rather than with delete.
    struct EncoderDeleter {
        void operator()(WebPAnimEncoder *encoder) const { WebPAnimEncoderDelete(encoder); }
    };
    struct MuxDeleter {
        void operator()(WebPMux *mux) const { WebPMuxDelete(mux); }
    };
    using Mux = std::unique_ptr<WebPMux, MuxDeleter>;

    // The start of a frame in milliseconds, counted from 0: at a delay of 2 centiseconds, frame 3
    // starts at 60. Called with the number of all frames, it gives the end of the last one.
    int timestamp(int frame) const { return frame * delayMilliseconds(); }
    int delayMilliseconds() const { return settings().delayCentiseconds * 10; }

    QString cannotEncode(const QString &reason) const
    {
        return MovieEncoder::tr("Cannot encode %1 as WebP: %2").arg(settings().path, reason);
    }

    bool startFile(QString *error) override
    {
        const QSize size = settings().size;
        if (size.width() > WEBP_MAX_DIMENSION || size.height() > WEBP_MAX_DIMENSION)
            return fail(error, MovieEncoder::tr("A WebP cannot be %1 pixels").arg(sizeText(size)));
        WebPAnimEncoderOptions options;
        // Each of these calls gives 0 when the library's version does not fit the headers built
        // against, so nothing set by them may be used before this check.
        if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&m_config)
            || !WebPConfigLosslessPreset(&m_config, losslessLevel))
            return fail(error, cannotEncode(MovieEncoder::tr("this libwebp does not match its headers")));
        options.anim_params.loop_count = 0; // forever
        // Kept because restoreRepeatedFrames() may build the movie anew, and the new one needs the
        // same loop count and background.
        m_animation = options.anim_params;
        m_encoder.reset(WebPAnimEncoderNew(size.width(), size.height(), &options));
        return m_encoder || fail(error, cannotEncode(MovieEncoder::tr("out of memory")));
    }

    bool encode(const QImage &frame, QRect, QString *error) override
    {
        // The picture borrows the frame's pixels, so nothing is allocated for it and nothing is
        // freed here.
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            return fail(error, cannotEncode(MovieEncoder::tr("this libwebp does not match its headers")));
        picture.use_argb = 1;
        picture.width = frame.width();
        picture.height = frame.height();
        // Format_RGB32's pixels are libwebp's ARGB words. The encoder only reads them: it
        // converts a frame in place only when given YUV.
        picture.argb = reinterpret_cast<std::uint32_t *>(const_cast<uchar *>(frame.constBits()));
        // libwebp counts the stride in pixels, not bytes: a row of 2412 bytes is a stride of 603.
        picture.argb_stride = int(frame.bytesPerLine() / 4);
        // frameCount() is still the number of frames taken before this one, so the first frame
        // starts at 0.
        return WebPAnimEncoderAdd(m_encoder.get(), &picture, timestamp(frameCount()), &m_config)
            || fail(error, cannotEncode(QString::fromUtf8(WebPAnimEncoderGetError(m_encoder.get()))));
    }

    bool completeFile(QString *error) override
    {
        WebPData movie;
        WebPDataInit(&movie);
        // The null frame ends the movie and its timestamp ends the last frame: three frames of 20
        // ms end at 60. Without it libwebp would have to estimate how long the last frame lasts.
        if (!WebPAnimEncoderAdd(m_encoder.get(), nullptr, timestamp(frameCount()), nullptr)
            || !WebPAnimEncoderAssemble(m_encoder.get(), &movie))
            return fail(error, cannotEncode(QString::fromUtf8(WebPAnimEncoderGetError(m_encoder.get()))));
        // When this fails it has already set the error, so only a failed write adds its own below.
        // The movie's bytes are released either way.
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
        // The 0 means that the mux refers to the movie's bytes without copying them, so they have
        // to stay until the last frame has been read.
        const Mux assembled(WebPMuxCreate(movie, 0));
        int stored = 0;
        if (!assembled || WebPMuxNumChunks(assembled.get(), WEBP_CHUNK_ANMF, &stored) != WEBP_MUX_OK)
            return fail(error, cannotEncode(MovieEncoder::tr("the animation encoder's movie does not read back")));
        // As many stored frames as given ones means that none were merged. A still picture has no
        // animation chunk and counts as 0, so even a movie of one frame goes on to be rebuilt.
        if (stored == frameCount())
            return true;

        const Mux restored(WebPMuxNew());
        bool ok = restored != nullptr;
        // The mux counts frames from 1. A still picture stores no animation frame, yet can be read
        // as frame 1, hence the lower bound.
        for (int index = 1; ok && index <= std::max(stored, 1); ++index) {
            WebPMuxFrameInfo frame;
            ok = WebPMuxGetFrame(assembled.get(), std::uint32_t(index), &frame) == WEBP_MUX_OK;
            if (!ok)
                break;
            // A still picture becomes an animation frame at the canvas's corner that lasts the
            // whole movie. The steps below then split it like any other long frame.
            if (frame.id != WEBP_CHUNK_ANMF) {
                frame.id = WEBP_CHUNK_ANMF;
                frame.x_offset = frame.y_offset = 0;
                frame.duration = frameCount() * delayMilliseconds();
                frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
                frame.blend_method = WEBP_MUX_NO_BLEND;
            }
            // Rounded to the nearest number of delays: 60 ms at a delay of 20 is (60 + 10) / 20 =
            // 3 shows. A shorter duration still counts as one.
            const int shows = std::max(1, (frame.duration + delayMilliseconds() / 2) / delayMilliseconds());
            // The disposal moves to the last frame of the run. Were the picture cleared earlier,
            // the unchanged frames would have nothing left to show, and the next stored frame
            // relies on it happening before its own turn.
            const WebPMuxAnimDispose dispose = frame.dispose_method;
            frame.duration = delayMilliseconds();
            if (shows > 1)
                frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
            ok = WebPMuxPushFrame(restored.get(), &frame, 1) == WEBP_MUX_OK;
            if (ok && shows > 1)
                ok = pushUnchangedFrames(restored.get(), frame, shows - 1, dispose);
            // WebPMuxGetFrame() allocated these bytes. They can go now because the pushes, with 1
            // as their last argument, made copies, and pushUnchangedFrames() has read their size.
            WebPDataClear(&frame.bitstream);
        }
        const QSize size = settings().size;
        WebPData replacement;
        WebPDataInit(&replacement);
        // The canvas is set outright, since stored frames may cover only the part that changed.
        ok = ok && WebPMuxSetCanvasSize(restored.get(), size.width(), size.height()) == WEBP_MUX_OK
             && WebPMuxSetAnimationParams(restored.get(), &m_animation) == WEBP_MUX_OK
             && WebPMuxAssemble(restored.get(), &replacement) == WEBP_MUX_OK;
        if (!ok)
            return fail(error, cannotEncode(MovieEncoder::tr("cannot keep a frame for each frame given")));
        // The old bytes go only once the new movie is assembled in memory of its own. On the
        // failures above, `movie` still holds the old ones for the caller to clear.
        WebPDataClear(movie);
        *movie = replacement;
        return true;
    }

    // `count` frames over `shown` that leave the picture as it is.
    bool pushUnchangedFrames(WebPMux *mux, const WebPMuxFrameInfo &shown, int count,
                             WebPMuxAnimDispose lastDispose) const
    {
        // The unchanged frames take the size and offset of the shown one, because the last
        // disposal may clear the frame's rectangle and has to clear the same one.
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
            // Zero is a fully transparent pixel. Rows are filled one by one because the stride may
            // exceed the width.
            for (int y = 0; y < height; ++y)
                std::fill_n(clear.argb + std::ptrdiff_t(y) * clear.argb_stride, width, 0u);
            ok = WebPEncode(&lossless, &clear);
        }
        WebPPictureFree(&clear);
        // One encoded picture serves the whole run. For a frame shown 3 times, `count` is 2: the
        // first leaves the picture in place and the second takes over the disposal.
        for (int index = 1; ok && index <= count; ++index) {
            WebPMuxFrameInfo unchanged = shown;
            unchanged.bitstream = {encoded.mem, encoded.size};
            unchanged.dispose_method = index == count ? lastDispose : WEBP_MUX_DISPOSE_NONE;
            // Without blending, the transparent pixels would replace the picture instead of
            // letting it through.
            unchanged.blend_method = WEBP_MUX_BLEND;
            ok = WebPMuxPushFrame(mux, &unchanged, 1) == WEBP_MUX_OK;
        }
        WebPMemoryWriterClear(&encoded);
        return ok;
    }

    // Runs before the base class drops the output file. The encoder keeps its frames in memory, so
    // nothing has to be flushed.
    void discardFile() override { m_encoder.reset(); }

    // libwebp's trade of effort against size for lossless pictures, 0 to 9.
    static constexpr int losslessLevel = 1;
    // Null until startFile() has succeeded, and again after discardFile().
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> m_encoder;
    // Filled once in startFile() and used for each frame given.
    WebPConfig m_config{};
    WebPMuxAnimParams m_animation{};
};
} // namespace

std::unique_ptr<MovieEncoder> makeWebPMovie()
{
    return std::make_unique<WebPMovie>();
}

} // namespace quivrel
