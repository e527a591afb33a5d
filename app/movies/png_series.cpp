// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movies/png_series.h"

#include "movies/indexed_palette.h"
#include "pictures/frame_picture.h"
#include "pictures/output_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

namespace quivrel {

namespace {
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
        return MovieEncoder::tr("Cannot write %1: %2").arg(settings().path, reason);
    }

    bool start(QString *error) override
    {
        const QString path = folder();
        if (folderRefusalOf(path, error))
            return false;
        if (!settings().force && !seriesIn(path).isEmpty())
            return fail(error, MovieEncoder::tr("%1 already holds frames").arg(settings().path));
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
            return fail(error, MovieEncoder::tr("%1 already holds frames").arg(settings().path));
        const bool madeFolder = !QFileInfo::exists(path);
        if (madeFolder && !QDir().mkdir(path))
            return fail(error, MovieEncoder::tr("Cannot make the folder %1").arg(settings().path));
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
    IndexedPalette m_palette;
    QImage m_indexed;
    QList<QRgb> m_colourTable;
};
} // namespace

std::unique_ptr<MovieEncoder> makePngSeries()
{
    return std::make_unique<PngSeries>();
}

} // namespace quivrel
