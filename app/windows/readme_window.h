// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/fixed_dialog.h"

#include <QString>

namespace quivrel {

// The presentation text: the four examples, the sources, key words and contacts.
class ReadmeWindow : public FixedDialog {
    Q_OBJECT
public:
    explicit ReadmeWindow(QWidget *parent = nullptr);

    // The text as composed, with carriage-return/line-feed line breaks.
    static QString composeText();
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace quivrel
