// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/gif_movie.h"

#include "movies/indexed_palette.h"
#include "movies/single_file_movie.h"

#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace quivrel {

namespace {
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
        return MovieEncoder::tr("Cannot encode %1 as GIF: %2")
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
            return fail(error, MovieEncoder::tr("A GIF cannot be %1 pixels").arg(sizeText(size)));
        int status = 0;
        m_gif.reset(EGifOpen(&file(), writeToFile, &status));
        if (!m_gif)
            return fail(error, gifError(status));
        m_palette.clear();
        // The colours are known only at the end: the table is reserved whole now and filled in
        // then.
        ColorMapObject *reserved = GifMakeMapObject(IndexedPalette::room, nullptr);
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
            return fail(error, MovieEncoder::tr("Frame %1 has more colours than the 256 of a GIF").arg(frameCount()));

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
        QByteArray table(3 * IndexedPalette::room, '\0');
        for (int i = 0; i < m_palette.size(); ++i) {
            table[3 * i] = char(m_palette.colour(i) >> 16);
            table[3 * i + 1] = char(m_palette.colour(i) >> 8);
            table[3 * i + 2] = char(m_palette.colour(i));
        }
        return file().writeAt(colourTableOffset, table) || fail(error, cannotWrite());
    }

    void discardFile() override { m_gif.reset(); }

    std::unique_ptr<GifFileType, GifCloser> m_gif;
    IndexedPalette m_palette;
    std::vector<GifPixelType> m_indices;
};
} // namespace

std::unique_ptr<MovieEncoder> makeGifMovie()
{
    return std::make_unique<GifMovie>();
}

} // namespace quivrel
