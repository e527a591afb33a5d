// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QTest>

void WindowFixture::init()
{
    m_boxes = std::make_unique<ScriptedDialogs>();
    m_main = std::make_unique<quivrel::MainWindow>(*m_boxes);
    boxes = m_boxes.get();
    main = m_main.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

void WindowFixture::cleanup()
{
    // The window before the dialogs it asks through.
    main = nullptr;
    m_main.reset();
    boxes = nullptr;
    m_boxes.reset();
}
