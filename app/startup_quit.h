#pragma once

#include <QObject>
#include <QPointer>

#include "about_window.h"
#include "readme_window.h"

#include <functional>

namespace quivrel {

class MainWindow;
class MessageBoxes;

// How the three windows follow one another: the title screen at start, the About button and the
// read-me window after it, and Quit with its last ten seconds of read-me.
class StartupQuit : public QObject {
    Q_OBJECT
public:
    // endProgram ends the process at once; tests pass one that only records the call.
    StartupQuit(MainWindow &mainWindow, MessageBoxes &boxes, std::function<void()> endProgram,
                QObject *parent = nullptr);
    ~StartupQuit() override;

    // The main window's load handler, then the main window shown.
    void start();

    // The windows as they are now, or null while not created.
    AboutWindow *about() const { return aboutWindow; }
    ReadmeWindow *readme() const { return readmeWindow; }

    void startupTimerTick();
    void aboutOk();
    void aboutButton();
    void quit();
    void quitTimerTick();
    void readmeOk();
    void showMainWindow();

private:
    AboutWindow &useAbout();
    ReadmeWindow &useReadme();
    void showReadme();
    void hideAbout();

    MainWindow &mainWindow;
    MessageBoxes &boxes;
    std::function<void()> endProgram;
    QPointer<AboutWindow> aboutWindow;
    QPointer<ReadmeWindow> readmeWindow;
    bool quitting = false; // Quit confirmed: the program ends with the read-me
};

} // namespace quivrel
