// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include "windows/about_window.h"
#include "windows/readme_window.h"

#include <functional>

namespace quivrel {

class MainWindow;
class UserDialogs;

// How the three windows follow one another: the title screen at start, the About button and the
// read-me window after it, and Quit with its last ten seconds of read-me.
class StartupQuit : public QObject {
    Q_OBJECT
public:
    // endProgram ends the process at once; tests pass one that only records the call.
    StartupQuit(MainWindow &mainWindow, UserDialogs &boxes, std::function<void()> endProgram,
                QObject *parent = nullptr);
    ~StartupQuit() override;

    // The main window's load handler, then the main window shown.
    void start();

    // The windows as they are now, or null while not created.
    AboutWindow *about() const { return m_aboutWindow; }
    ReadmeWindow *readme() const { return m_readmeWindow; }

private:
    // The start-up timer's ten seconds are over: the title screen goes, the main window stays.
    void closeTitleScreen();
    // The About button: the title screen in front, with the focus on its Ok.
    void showAbout();
    // The title screen's Ok: during start-up back to the main window, afterwards on to the read-me.
    void closeAbout();
    // Quit, or the window system's close command: asks, and on Yes leaves only the read-me.
    void askToQuit();
    // The quit timer's ten seconds of read-me are over.
    void endQuitPhase();
    // The read-me's Ok: back to the main window, or the end if Quit was confirmed.
    void closeReadme();
    void showReadme();
    void hideAbout();
    void showMainWindow();
    AboutWindow &useAbout();
    ReadmeWindow &useReadme();

    MainWindow &m_mainWindow;
    UserDialogs &m_dialogs;
    std::function<void()> m_endProgram;
    QPointer<AboutWindow> m_aboutWindow;
    QPointer<ReadmeWindow> m_readmeWindow;
    bool m_quitting = false; // Quit confirmed: the program ends with the read-me
};

} // namespace quivrel
