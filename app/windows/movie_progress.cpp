// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/movie_progress.h"

#include "dialogs/user_dialogs.h"
#include "drawing/object_names.h"
#include "drawing/zoom_style.h"

#include <QProgressDialog>

namespace quivrel {

namespace {
// What a slice may take of the 20 ms between two ticks: the frames drawn, copied for the encoder's
// thread, which encodes them meanwhile.
constexpr std::chrono::milliseconds sliceBudget(6);
QString title()
{
    return MovieProgress::tr("Export movie");
}
} // namespace

MovieProgress::MovieProgress(QWidget &window, UserDialogs &boxes)
    : QObject(&window)
    , m_window(window)
    , m_dialogs(boxes)
{
    // Started again at the end of each slice, so that no slice starts within another.
    m_slices.setSingleShot(true);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &MovieProgress::nextSlice);
}

MovieProgress::~MovieProgress()
{
    delete m_dialog;
}

bool MovieProgress::start(const MovieChoice &choice)
{
    QString error;
    if (!m_export.begin(choice.frames, choice.format, choice.path, choice.replace, &error)) {
        end(false, error);
        return false;
    }
    m_dialog = new QProgressDialog(movieProgressText(m_export), tr("Cancel"), 0, m_export.frameCount(), &m_window);
    m_dialog->setObjectName(QLatin1String(names::movieProgress));
    m_dialog->setAccessibleName(title());
    m_dialog->setWindowTitle(title());
    // Beside the window, which keeps the keyboard: Escape, Stop and T act on the motion, and only
    // Escape inside the dialog, or its Cancel, drops the movie.
    m_dialog->setWindowModality(Qt::NonModal);
    m_dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    applyZoom(m_dialog, zoomOf(&m_window));
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
    connect(m_dialog, &QProgressDialog::canceled, this, &MovieProgress::cancel);
    connect(m_dialog, &QDialog::rejected, this, &MovieProgress::cancel);
    m_slices.start();
    return true;
}

void MovieProgress::cancel()
{
    m_export.cancel();
    end(false);
}

void MovieProgress::nextSlice()
{
    if (!m_export.isUnderWay())
        return;
    if (m_dialog->wasCanceled()) {
        cancel();
        return;
    }
    QString error;
    // While the encoder's thread is busy with the frames it has, nothing is drawn and nothing waits:
    // a look at its progress, and another a few milliseconds later.
    const bool drawing = m_export.readyForFrame();
    if (!m_export.addFrames(drawing ? sliceBudget : std::chrono::milliseconds(0), &error)) {
        end(false, error);
        return;
    }
    if (m_export.allFramesDone()) {
        const bool written = m_export.finish(&error);
        end(written, error);
        return;
    }
    if (m_dialog->value() != m_export.framesDone()) {
        m_dialog->setLabelText(movieProgressText(m_export));
        m_dialog->setValue(m_export.framesDone());
    }
    if (m_export.isUnderWay()) // not cancelled meanwhile
        m_slices.start(m_export.readyForFrame() ? 0 : 4);
}

void MovieProgress::end(bool written, const QString &error)
{
    m_slices.stop();
    if (m_dialog) {
        m_dialog->disconnect(this);
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    if (!error.isEmpty())
        m_dialogs.warn(&m_window, title(), error);
    emit finished(written);
}

} // namespace quivrel
