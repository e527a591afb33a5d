// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/user_dialogs.h"

namespace quivrel {

// The real dialogs.
class QtUserDialogs : public UserDialogs {
public:
    void inform(QWidget *parent, const QString &title, const QString &text) override;
    bool ask(QWidget *parent, const QString &title, const QString &question) override;
    QString askPicturePath(QWidget *parent, const QString &proposedName, double zoom, double *scale,
                           bool *overlay) override;
    bool askMovie(QWidget *parent, const MovieProposal &proposal, MovieChoice *choice) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
};

} // namespace quivrel
