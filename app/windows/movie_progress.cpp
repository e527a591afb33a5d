// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/movie_progress.h"

#include "dialogs/user_dialogs.h"
#include "drawing/object_names.h"

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>

namespace quivrel {

namespace {
// What a slice may take of the 20 ms between two ticks.
constexpr std::chrono::milliseconds sliceBudget(6);
constexpr int tellEvery = 1000; // ms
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
    // Started again at the end of each slice: a modal progress dialog delivers events while its
    // value is set, and no slice starts within another.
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
    // The label keeps its name, and a screen reader reads the frames done from its description when
    // asked: only the bar's value is announced, once a second.
    auto *label = new QLabel(m_dialog);
    label->setObjectName(QLatin1String(names::movieProgressLabel));
    label->setAccessibleName(tr("Progress"));
    m_dialog->setLabel(label);
    auto *bar = new QProgressBar(m_dialog);
    bar->setObjectName(QLatin1String(names::movieProgressBar));
    bar->setAccessibleName(tr("Frames exported"));
    //: The percentage shown in the bar; %p is the number.
    bar->setFormat(tr("%p%"));
    m_dialog->setBar(bar);
    m_dialog->setRange(0, m_export.frameCount());
    m_dialog->setLabelText(movieProgressText(m_export));
    m_dialog->setWindowTitle(title());
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
    connect(m_dialog, &QProgressDialog::canceled, this, &MovieProgress::cancel);
    m_told.invalidate();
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
    if (!m_export.addFrames(sliceBudget, &error)) {
        end(false, error);
        return;
    }
    if (m_export.allFramesDone()) {
        const bool written = m_export.finish(&error);
        end(written, error);
        return;
    }
    if (!m_told.isValid() || m_told.elapsed() >= tellEvery)
        tellProgress();
    if (m_export.isUnderWay()) // not cancelled meanwhile
        m_slices.start();
}

void MovieProgress::tellProgress()
{
    m_told.start();
    m_dialog->setLabelText(movieProgressText(m_export));
    m_dialog->setValue(m_export.framesDone());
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
