// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/user_dialogs.h"

// Boxes that show nothing and answer every question Yes: the benchmarks run with nobody there.
class AlwaysYes : public quivrel::UserDialogs {
public:
    void inform(QWidget *, const QString &, const QString &) override {}
    bool ask(QWidget *, const QString &, const QString &) override { return true; }
};
