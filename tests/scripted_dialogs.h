// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/user_dialogs.h"
#include "windows/movie_dialog.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

// Message boxes that answer from a script and remember what they were asked.
class ScriptedDialogs : public quivrel::UserDialogs {
public:
    struct Box {
        bool question; // Yes/No with a question mark, or OK only without an icon
        QString title;
        QString text;
    };

    QList<Box> shown;
    QList<bool> answers;                // taken in order; No when the script has run out
    std::function<void()> whileAsking;  // runs while a question is open, before it is answered
    int openFor = 0;                    // ms each box stays open, delivering events as a modal box does
    QString picturePath;                // the answer of the picture dialog: a path, or empty to cancel
    double pictureScale = 1.0;          // and the scale chosen in it
    bool pictureOverlay = false;        // and whether the scale and time go in it
    QList<bool> overlayProposals;       // what the picture dialog proposed for the scale and time
    QStringList warnings;
    bool movieAnswered = false;         // the answer of the movie dialog: the choice, or cancelled
    quivrel::MovieChoice movie;
    QList<quivrel::MovieProposal> movieProposals;

    void inform(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({false, title, text});
        stayOpen();
    }

    bool ask(QWidget *, const QString &title, const QString &question) override
    {
        shown.append({true, title, question});
        if (whileAsking)
            whileAsking();
        stayOpen();
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QString askPicturePath(QWidget *, const QString &proposedName, double, double *scale, bool *overlay) override
    {
        shown.append({false, QStringLiteral("Save picture"), proposedName});
        overlayProposals << *overlay;
        *scale = pictureScale;
        *overlay = pictureOverlay;
        return picturePath;
    }

    bool askMovie(QWidget *, const quivrel::MovieProposal &proposal, quivrel::MovieChoice *choice) override
    {
        movieProposals << proposal;
        *choice = movie;
        return movieAnswered;
    }

    void warn(QWidget *, const QString &, const QString &text) override { warnings << text; }

private:
    void stayOpen() const
    {
        if (openFor > 0)
            QTest::qWait(openFor);
    }
};
