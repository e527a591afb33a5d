// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/movie_progress.h"

#include "dialogs/user_dialogs.h"
#include "drawing/object_names.h"
#include "drawing/zoom_style.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

#include <utility>

namespace quivrel {

namespace {
// What a slice may take of the 20 ms between two ticks: the frames drawn, copied for the encoder's
// thread, which encodes them meanwhile.
constexpr std::chrono::milliseconds sliceBudget(6);
constexpr int tellEvery = 1000; // ms
QString title()
{
    return MovieProgress::tr("Export movie");
}
} // namespace

MovieProgress::MovieProgress(MainWindow &window, UserDialogs &boxes)
    : QObject(&window)
    , m_window(window)
    , m_dialogs(boxes)
{
    // Started again at the end of each slice, so that no slice starts within another.
    m_slices.setSingleShot(true);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &MovieProgress::nextSlice);
    // A step waiting for a tick runs just after it, or at once when the motion stops.
    connect(&m_window, &MainWindow::frameShown, this, [this] {
        if (m_afterTick)
            QTimer::singleShot(0, this, &MovieProgress::runStepAfterTick);
    });
    connect(&m_window.motion(), &MotionControl::stateChanged, this, [this] {
        if (m_afterTick && !m_window.motion().isAnimating())
            QTimer::singleShot(0, this, &MovieProgress::runStepAfterTick);
    });
}

MovieProgress::~MovieProgress()
{
    delete m_dialog;
}

bool MovieProgress::start(const MovieChoice &choice)
{
    m_dialog = new QProgressDialog(QString(), tr("Cancel"), 0, choice.frames.count, &m_window);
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
    m_dialog->setRange(0, choice.frames.count);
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
    m_told.invalidate();
    // Setting up the drawing and the encoder of a large movie takes about a tick's time: just after
    // a tick while the motion runs, so that no tick waits for it.
    afterNextTick([this, choice] {
        QString error;
        if (!m_export.begin(choice.frames, choice.format, choice.path, choice.replace, &error)) {
            end(false, error);
            return;
        }
        m_dialog->setLabelText(movieProgressText(m_export));
        scheduleSlice();
    });
    return true;
}

void MovieProgress::afterNextTick(std::function<void()> step)
{
    m_afterTick = std::move(step);
    if (!m_window.motion().isAnimating())
        QTimer::singleShot(0, this, &MovieProgress::runStepAfterTick);
}

void MovieProgress::runStepAfterTick()
{
    const std::function<void()> step = std::exchange(m_afterTick, nullptr);
    if (step && !m_ended)
        step();
}

// While the motion runs, a slice follows each tick, so that a slice longer than planned (the first
// frame of a large movie, drawn whole) delays no tick; otherwise one follows another, and while
// the encoder is full, a look at its progress every few milliseconds.
void MovieProgress::scheduleSlice()
{
    if (m_window.motion().isAnimating())
        afterNextTick([this] { nextSlice(); });
    else
        m_slices.start(m_export.readyForFrame() ? 0 : 4);
}

void MovieProgress::cancel()
{
    if (m_finishing)
        return;
    m_export.cancel();
    end(false);
}

void MovieProgress::nextSlice()
{
    if (!m_export.isUnderWay())
        return;
    QString error;
    if (m_finishing) {
        if (const std::optional<bool> written = m_export.finished(&error))
            end(*written, error);
        else
            scheduleSlice();
        return;
    }
    if (m_dialog->wasCanceled()) {
        cancel();
        return;
    }
    // While the encoder's thread is busy with the frames it has, nothing is drawn and nothing waits:
    // a look at its progress, and another a few milliseconds later.
    const bool drawing = m_export.readyForFrame();
    if (!m_export.addFrames(drawing ? sliceBudget : std::chrono::milliseconds(0), &error)) {
        end(false, error);
        return;
    }
    if (m_export.allFramesDone()) {
        // The movie is complete: it is being put in place, which a cancel no longer stops.
        m_finishing = true;
        if (auto *cancelButton = m_dialog->findChild<QPushButton *>())
            cancelButton->setEnabled(false);
        m_export.startFinish();
        scheduleSlice();
        return;
    }
    if (m_dialog->value() != m_export.framesDone() && (!m_told.isValid() || m_told.elapsed() >= tellEvery))
        tellProgress();
    if (m_export.isUnderWay()) // not cancelled meanwhile
        scheduleSlice();
}

void MovieProgress::tellProgress()
{
    m_told.start();
    m_dialog->setLabelText(movieProgressText(m_export));
    m_dialog->setValue(m_export.framesDone());
}

void MovieProgress::end(bool written, const QString &error)
{
    m_ended = true;
    m_afterTick = nullptr;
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
