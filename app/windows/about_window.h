// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/fixed_dialog.h"

namespace quivrel {

// The title screen at start, and the window of the About button: title, subtitle, credits, Ok.
class AboutWindow : public FixedDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

} // namespace quivrel
