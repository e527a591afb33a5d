// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/own_size_keeper.h"

#include "drawing/window_style.h"

#include <QWidget>

namespace quivrel {

void OwnSizeKeeper::stateChanged(QWidget *window, QSize ownSize)
{
    m_awaited = false;
    if (inImposedState(window))
        return;
    // The change may reach the window before the compositor's configure (a state the program
    // or Qt's title bar asked for); the resize that follows the configure comes in every case.
    if (compositorSizesWindows()) {
        m_awaited = true;
        return;
    }
    setOwnSize(window, ownSize);
}

void OwnSizeKeeper::resized(QWidget *window, QSize ownSize)
{
    if (!m_awaited || inImposedState(window))
        return;
    m_awaited = false;
    setOwnSize(window, ownSize);
}

} // namespace quivrel
