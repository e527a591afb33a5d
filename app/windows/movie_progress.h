// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movies/movie_export.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <functional>

namespace quivrel {

class MainWindow;
class UserDialogs;

// A movie made while the window goes on: a slice of frames at each turn of the event loop, short
// enough that no tick of the animation waits long, encoded on a thread of its own, and a progress dialog with the frames done and
// the time left. Cancel drops the movie and leaves nothing at its path; a failure is told in a
// warning box.
class MovieProgress : public QObject {
    Q_OBJECT
public:
    MovieProgress(MainWindow &window, UserDialogs &boxes);
    ~MovieProgress() override;

    // Shows the dialog and begins the movie at the next turn of the event loop (just after the next
    // tick while the motion runs); a failure to begin is told in a warning box.
    bool start(const MovieChoice &choice);
    QProgressDialog *dialog() const { return m_dialog; }
    // Drops the movie, as the dialog's Cancel does, until it is being put in place.
    void cancel();

signals:
    // The movie is complete at its path (written), or nothing is there.
    void finished(bool written);

private:
    void nextSlice();
    void scheduleSlice();
    // Runs `step` at the next turn of the event loop: while the motion runs, just after its next
    // tick (the set-up of a large movie, or its first frame, takes about a tick's time).
    void afterNextTick(std::function<void()> step);
    void runStepAfterTick();
    // The frames done and the time left, shown (and told to a screen reader) at most once a second.
    void tellProgress();
    void end(bool written, const QString &error = QString());

    MainWindow &m_window;
    UserDialogs &m_dialogs;
    MovieExport m_export;
    QPointer<QProgressDialog> m_dialog;
    QTimer m_slices;
    std::function<void()> m_afterTick;
    bool m_ended = false;
    bool m_finishing = false; // every frame encoded, the movie being put in place
    QElapsedTimer m_told;
};

} // namespace quivrel
