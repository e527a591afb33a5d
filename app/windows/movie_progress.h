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

namespace quivrel {

class UserDialogs;

// A movie made while the window goes on: a slice of frames at each turn of the event loop, short
// enough that no tick of the animation waits long, and a progress dialog with the frames done and
// the time left. Cancel drops the movie and leaves nothing at its path; a failure is told in a
// warning box.
class MovieProgress : public QObject {
    Q_OBJECT
public:
    MovieProgress(QWidget &window, UserDialogs &boxes);
    ~MovieProgress() override;

    // Begins the movie; false (and a warning) when it cannot begin.
    bool start(const MovieChoice &choice);
    QProgressDialog *dialog() const { return m_dialog; }
    // Drops the movie, as the dialog's Cancel does.
    void cancel();

signals:
    // The movie is complete at its path (written), or nothing is there.
    void finished(bool written);

private:
    void nextSlice();
    // The frames done and the time left, shown (and told to a screen reader) at most once a second.
    void tellProgress();
    void end(bool written, const QString &error = QString());

    QWidget &m_window;
    UserDialogs &m_dialogs;
    MovieExport m_export;
    QPointer<QProgressDialog> m_dialog;
    QTimer m_slices;
    QElapsedTimer m_told;
};

} // namespace quivrel
