// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/user_dialogs.h"

#include <QJsonObject>

// Answers every question the same way, and keeps what the last boxes said, as JSON: the page's
// texts and the page's tests read the windows' boxes through it.
class KeptBoxes : public quivrel::UserDialogs {
public:
    explicit KeptBoxes(bool yes)
        : yes(yes)
    {
    }
    void inform(QWidget *, const QString &title, const QString &text) override
    {
        informed = QJsonObject{{"title", title}, {"text", text}};
    }
    bool ask(QWidget *, const QString &title, const QString &question) override
    {
        asked = QJsonObject{{"title", title}, {"text", question}};
        return yes;
    }

    bool yes;
    QJsonObject informed;
    QJsonObject asked;
};
