// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/user_dialogs.h"
#include "windows/movie_dialog.h"

#include <QString>

namespace quivrel {

// The Save picture dialog's own texts, in the language chosen: its title, the scale's label (with
// its access key), its accessible name, "As shown (×%1)" for the zoom shown, and the choice of the
// scale and time (with its access key).
struct PictureDialogTexts {
    QString title, scaleLabel, scaleName, asShown, overlay;
};
PictureDialogTexts pictureDialogTexts();

// The real dialogs. The Save dialogs remember their folder and choices for the run, not beyond.
class QtUserDialogs : public UserDialogs {
public:
    void inform(QWidget *parent, const QString &title, const QString &text) override;
    bool ask(QWidget *parent, const QString &title, const QString &question) override;
    QString askPicturePath(QWidget *parent, const QString &proposedName, double zoom, double *scale,
                           bool *overlay) override;
    bool askMovie(QWidget *parent, const MovieProposal &proposal, MovieChoice *choice) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;

private:
    MovieDialogMemory m_movie;      // its folder is the picture's too: the last one saved into
    double m_pictureScale = 0.0;    // the scale of the last PNG; 0: the zoom shown
    bool m_pictureSvg = false;      // the last picture was an SVG drawing
};

} // namespace quivrel
