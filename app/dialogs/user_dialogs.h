// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace quivrel {

struct MovieChoice;
struct MovieProposal;

// Everything the program asks the user in a modal dialog: its message boxes, the Save picture
// and the Export movie dialogs. Tests put their own answers in place of the real ones.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // An explanation with only an OK button and no icon.
    virtual void inform(QWidget *parent, const QString &title, const QString &text) = 0;
    // A question with a question-mark icon and the buttons Yes and No; true when the answer is Yes.
    virtual bool ask(QWidget *parent, const QString &title, const QString &question) = 0;
    // Where to save a picture: a path ending in .png or .svg, for a PNG its scale (the zoom shown
    // first), and whether the scale and time go in it (`overlay` proposes, then takes the choice);
    // empty when cancelled. Asks before a file is replaced.
    virtual QString askPicturePath(QWidget *parent, const QString &proposedName, double zoom, double *scale,
                                   bool *overlay)
    {
        Q_UNUSED(parent) Q_UNUSED(proposedName) Q_UNUSED(zoom) Q_UNUSED(scale) Q_UNUSED(overlay)
        return QString();
    }
    // What movie to make and where (the dialog of "Export movie…"); false when cancelled. Asks
    // before what is at the path is replaced.
    virtual bool askMovie(QWidget *parent, const MovieProposal &proposal, MovieChoice *choice)
    {
        Q_UNUSED(parent) Q_UNUSED(proposal) Q_UNUSED(choice)
        return false;
    }
    // A failure the user should know of, with a warning icon.
    virtual void warn(QWidget *parent, const QString &title, const QString &text) { inform(parent, title, text); }
};

} // namespace quivrel
