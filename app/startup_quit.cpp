#include "startup_quit.h"

#include "about_window.h"
#include "main_window.h"
#include "message_boxes.h"
#include "readme_window.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace quivrel {

StartupQuit::StartupQuit(MainWindow &mainWindow, MessageBoxes &boxes, std::function<void()> endProgram,
                         QObject *parent)
    : QObject(parent)
    , mainWindow(mainWindow)
    , boxes(boxes)
    , endProgram(std::move(endProgram))
{
    connect(mainWindow.startupTimer(), &QTimer::timeout, this, &StartupQuit::startupTimerTick);
    connect(mainWindow.quitTimer(), &QTimer::timeout, this, &StartupQuit::quitTimerTick);
    connect(mainWindow.quitButton(), &QPushButton::clicked, this, &StartupQuit::quit);
    connect(mainWindow.aboutButton(), &QPushButton::clicked, this, &StartupQuit::aboutButton);
    connect(&mainWindow, &MainWindow::closeRequested, this, &StartupQuit::quit);
}

StartupQuit::~StartupQuit()
{
    delete aboutWindow;
    delete readmeWindow;
}

void StartupQuit::start()
{
    // The main window is mapped first: a dialog mapped before any other window of the program is
    // unmapped again by the platform when the main window appears.
    mainWindow.startupTimer()->start();
    mainWindow.show();
    AboutWindow &about = useAbout();
    about.setEnabled(true);
    about.setVisible(true);
}

void StartupQuit::startupTimerTick()
{
    mainWindow.startupTimer()->stop();
    mainWindow.setEnabled(true);
    mainWindow.setVisible(true);
    hideAbout();
    if (aboutWindow)
        aboutWindow->setEnabled(false);
}

void StartupQuit::aboutOk()
{
    hideAbout();
    // A confirmed Quit stands: only the read-me's Ok or its timer ends that phase.
    if (!quitting)
        mainWindow.quitTimer()->stop();
    if (mainWindow.startupTimer()->isActive()) {
        mainWindow.startupTimer()->stop();
        mainWindow.setVisible(true);
        return;
    }
    showReadme();
}

void StartupQuit::aboutButton()
{
    AboutWindow &about = useAbout();
    about.setEnabled(true);
    about.setVisible(true);
    about.takeFocus();
}

void StartupQuit::quit()
{
    if (!boxes.ask(&mainWindow, QStringLiteral("Quivrel"), QStringLiteral("We quit the program?")))
        return;
    quitting = true;
    showReadme();
    mainWindow.quitTimer()->start();
    mainWindow.hide();
}

void StartupQuit::quitTimerTick()
{
    mainWindow.quitTimer()->stop();
    endProgram();
}

void StartupQuit::readmeOk()
{
    ReadmeWindow &readme = useReadme();
    readme.hide();
    readme.setEnabled(false);
    showMainWindow();
    if (mainWindow.quitTimer()->isActive()) {
        mainWindow.quitTimer()->stop();
        endProgram();
    }
}

void StartupQuit::showReadme()
{
    ReadmeWindow &readme = useReadme();
    readme.setVisible(true);
    readme.setEnabled(true);
    // It may be open already, behind the main window: bring it where the keyboard reaches it.
    readme.raise();
    readme.activateWindow();
    readme.okButton()->setFocus();
}

void StartupQuit::showMainWindow()
{
    mainWindow.setEnabled(true);
    mainWindow.setVisible(true);
}

AboutWindow &StartupQuit::useAbout()
{
    if (!aboutWindow) {
        aboutWindow = new AboutWindow;
        // The window system keeps a transient window in front of its parent: the title screen
        // stays in front of the main window without fighting for the focus.
        aboutWindow->winId();
        mainWindow.winId();
        aboutWindow->windowHandle()->setTransientParent(mainWindow.windowHandle());
        connect(aboutWindow, &AboutWindow::okPressed, this, &StartupQuit::aboutOk);
        // Closed by the window system: gone, and made anew by the next use.
        connect(aboutWindow, &AboutWindow::closedByWindowSystem, aboutWindow, &QObject::deleteLater);
        // Its load handler: visible, with the focus.
        aboutWindow->setVisible(true);
        aboutWindow->takeFocus();
    }
    return *aboutWindow;
}

ReadmeWindow &StartupQuit::useReadme()
{
    if (!readmeWindow) {
        readmeWindow = new ReadmeWindow;
        connect(readmeWindow, &ReadmeWindow::okPressed, this, &StartupQuit::readmeOk);
        connect(readmeWindow, &ReadmeWindow::closedByWindowSystem, readmeWindow, [this] {
            readmeWindow->hide();
            readmeWindow->setEnabled(false);
            readmeWindow->deleteLater();
        });
    }
    return *readmeWindow;
}

void StartupQuit::hideAbout()
{
    // Hiding a window that is not there needs no window.
    if (aboutWindow)
        aboutWindow->hide();
}

} // namespace quivrel
