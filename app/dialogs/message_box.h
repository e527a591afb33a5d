// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace quivrel {

// Qt's message boxes as the program shows them everywhere (sized for the compositor on Wayland).
// An explanation: only an OK button, no icon.
void showExplanation(QWidget *parent, const QString &title, const QString &text);
// A failure the user should know of, with a warning icon.
void showWarning(QWidget *parent, const QString &title, const QString &text);
// Yes or No, the one the Enter key chooses given; true when the answer is Yes.
bool askYesOrNo(QWidget *parent, const QString &title, const QString &question, bool yesByDefault = true);

} // namespace quivrel
