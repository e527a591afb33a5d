// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

namespace quivrel {

// A window's own size, taken again when a state the window system imposed (maximised, full
// screen) ends. On X at once. On Wayland only once the compositor has configured the new state:
// the resize Qt makes after its configure. A size committed before it would not match the state
// the compositor still holds, and it ends the program for that with a protocol error.
class OwnSizeKeeper {
public:
    // At every change of the window's state.
    void stateChanged(QWidget *window, QSize ownSize);
    // At every resize of the window.
    void resized(QWidget *window, QSize ownSize);
    // The state has ended and the compositor has not configured the window since: its size is
    // not the window's to change yet.
    bool awaitsCompositor() const { return m_awaited; }

private:
    bool m_awaited = false;
};

} // namespace quivrel
