// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scripted_dialogs.h"
#include "windows/main_window.h"

#include <QObject>

#include <memory>

// The main window shown and active, its dialogs answered by a script: made anew before each test
// function and destroyed after it. A suite derives from it and uses `main` and `boxes`.
class WindowFixture : public QObject {
    Q_OBJECT
protected slots:
    void init();
    void cleanup();

protected:
    ScriptedDialogs *boxes = nullptr;
    quivrel::MainWindow *main = nullptr;

private:
    std::unique_ptr<ScriptedDialogs> m_boxes;
    std::unique_ptr<quivrel::MainWindow> m_main;
};
