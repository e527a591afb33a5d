// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/startup_quit.h"

#include "windows/about_window.h"
#include "windows/main_window.h"
#include "dialogs/user_dialogs.h"
#include "windows/readme_window.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace quivrel {

StartupQuit::StartupQuit(MainWindow &mainWindow, UserDialogs &boxes, std::function<void()> endProgram,
                         QObject *parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
    , m_dialogs(boxes)
    , m_endProgram(std::move(endProgram))
{
    connect(m_mainWindow.startupTimer(), &QTimer::timeout, this, &StartupQuit::closeTitleScreen);
    connect(m_mainWindow.quitTimer(), &QTimer::timeout, this, &StartupQuit::endQuitPhase);
    connect(m_mainWindow.quitButton(), &QPushButton::clicked, this, &StartupQuit::askToQuit);
    connect(m_mainWindow.aboutButton(), &QPushButton::clicked, this, &StartupQuit::showAbout);
    connect(&m_mainWindow, &MainWindow::closeRequested, this, &StartupQuit::askToQuit);
}

StartupQuit::~StartupQuit()
{
    delete m_aboutWindow;
    delete m_readmeWindow;
}

void StartupQuit::start()
{
    // The main window is mapped first: a dialog mapped before any other window of the program is
    // unmapped again by the platform when the main window appears.
    m_mainWindow.startupTimer()->start();
    m_mainWindow.show();
    AboutWindow &about = useAbout();
    about.setEnabled(true);
    about.setVisible(true);
}

void StartupQuit::closeTitleScreen()
{
    m_mainWindow.startupTimer()->stop();
    m_mainWindow.setEnabled(true);
    m_mainWindow.setVisible(true);
    hideAbout();
    if (m_aboutWindow)
        m_aboutWindow->setEnabled(false);
}

void StartupQuit::closeAbout()
{
    hideAbout();
    // A confirmed Quit stands: only the read-me's Ok or its timer ends that phase.
    if (!m_quitting)
        m_mainWindow.quitTimer()->stop();
    if (m_mainWindow.startupTimer()->isActive()) {
        m_mainWindow.startupTimer()->stop();
        m_mainWindow.setVisible(true);
        return;
    }
    showReadme();
}

void StartupQuit::showAbout()
{
    AboutWindow &about = useAbout();
    about.setEnabled(true);
    about.setVisible(true);
    about.takeFocus();
}

void StartupQuit::askToQuit()
{
    if (!m_dialogs.ask(&m_mainWindow, QStringLiteral("Quivrel"), tr("We quit the program?")))
        return;
    m_quitting = true;
    // The read-me looks as it always does; a screen reader tells what is different now.
    ReadmeWindow &readme = useReadme();
    const QString ending =
        tr("The program ends in %n seconds; Ok ends it now", nullptr, m_mainWindow.quitTimer()->interval() / 1000);
    readme.setAccessibleDescription(ending);
    readme.okButton()->setAccessibleDescription(ending);
    showReadme();
    m_mainWindow.quitTimer()->start();
    m_mainWindow.hide();
}

void StartupQuit::endQuitPhase()
{
    m_mainWindow.quitTimer()->stop();
    m_endProgram();
}

void StartupQuit::closeReadme()
{
    ReadmeWindow &readme = useReadme();
    readme.hide();
    readme.setEnabled(false);
    showMainWindow();
    if (m_mainWindow.quitTimer()->isActive()) {
        m_mainWindow.quitTimer()->stop();
        m_endProgram();
    }
}

void StartupQuit::showReadme()
{
    ReadmeWindow &readme = useReadme();
    readme.setVisible(true);
    readme.setEnabled(true);
    // It may be open already, behind the main window: bring it where the keyboard reaches it.
    readme.takeFocus();
}

void StartupQuit::showMainWindow()
{
    m_mainWindow.setEnabled(true);
    m_mainWindow.setVisible(true);
}

AboutWindow &StartupQuit::useAbout()
{
    if (!m_aboutWindow) {
        m_aboutWindow = new AboutWindow;
        // The window system keeps a transient window in front of its parent: the title screen
        // stays in front of the main window without fighting for the focus.
        m_aboutWindow->winId();
        m_mainWindow.winId();
        m_aboutWindow->windowHandle()->setTransientParent(m_mainWindow.windowHandle());
        connect(m_aboutWindow, &AboutWindow::okPressed, this, &StartupQuit::closeAbout);
        // Closed by the window system: gone, and made anew by the next use.
        connect(m_aboutWindow, &AboutWindow::closedByWindowSystem, m_aboutWindow, &QObject::deleteLater);
        // Its load handler: visible, with the focus.
        m_aboutWindow->setVisible(true);
        m_aboutWindow->takeFocus();
    }
    return *m_aboutWindow;
}

ReadmeWindow &StartupQuit::useReadme()
{
    if (!m_readmeWindow) {
        m_readmeWindow = new ReadmeWindow;
        connect(m_readmeWindow, &ReadmeWindow::okPressed, this, &StartupQuit::closeReadme);
        connect(m_readmeWindow, &ReadmeWindow::closedByWindowSystem, m_readmeWindow, [this] {
            m_readmeWindow->hide();
            m_readmeWindow->setEnabled(false);
            m_readmeWindow->deleteLater();
        });
    }
    return *m_readmeWindow;
}

void StartupQuit::hideAbout()
{
    // Hiding a window that is not there needs no window.
    if (m_aboutWindow)
        m_aboutWindow->hide();
}

} // namespace quivrel
