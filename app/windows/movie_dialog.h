// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movies/movie_export.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace quivrel {

// What "Export movie…" proposes: the example on the surface, the frame shown, the window's speed
// (its step) and zoom, and whether the scale and time are shown.
struct MovieProposal {
    int example = 0;
    int frame = 0;
    int step = 20;
    double zoom = 1.0;
    bool scaleOverlay = false;
    std::optional<double> obstacle = std::nullopt; // the value in force; the example's own if none
    bool freeString = false; // the free string shown
};

// What the dialog chose last, kept for the rest of the run (nothing is kept between runs).
struct MovieDialogMemory {
    bool chosen = false; // false until a movie has been exported
    double scale = 1.0;
    int step = 20;
    MovieFormat format = MovieFormat::Gif;
    QString folder;      // where the last file went; empty: the home folder
};

// The choices of a movie: one period or a range of frames, the scale, the speed, the format and
// where it goes. Accepting asks before replacing what is at the path.
class MovieDialog : public QDialog {
    Q_OBJECT
public:
    explicit MovieDialog(const MovieProposal &proposal, const MovieDialogMemory &memory = {},
                         QWidget *parent = nullptr);

    MovieChoice choice() const;
    // The choices made, for the next movie of the run.
    MovieDialogMemory memory() const;

    void accept() override;

private:
    void browse();
    // The path's ending follows the format, and the name the frames while the user has not named it.
    void proposePath();
    void updateSummary();
    MovieFormat format() const;
    bool wholePeriod() const;

    int m_example;
    std::optional<double> m_obstacle;
    bool m_freeString = false;
    QString m_folder;
    QRadioButton *m_period = nullptr;
    QRadioButton *m_range = nullptr;
    QSpinBox *m_first = nullptr;
    QSpinBox *m_last = nullptr;
    QComboBox *m_scale = nullptr;
    QComboBox *m_speed = nullptr;
    QComboBox *m_format = nullptr;
    QCheckBox *m_overlay = nullptr;
    QLineEdit *m_path = nullptr;
    QLabel *m_summary = nullptr;
    QString m_proposedPath; // the path proposed last: the user has not named one while it stands
    bool m_replace = false;
};

} // namespace quivrel
