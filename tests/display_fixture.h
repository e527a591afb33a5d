// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The real program on a private X display, for the tests that drive it as a user does: Xvfb on a
// free display number, the program started on it, its windows found by title, keys and clicks
// typed with xdotool and the screen read back. The program and the display go with the object.
class DisplayFixture {
public:
    // The titles of the program's windows, as patterns for windows().
    inline static const QString mainTitle = QStringLiteral("^Vibrating strings with dedivivov$");
    inline static const QString aboutTitle = QStringLiteral("^About Quivrel$");
    inline static const QString readmeTitle = QStringLiteral("^Lisez moi$");
    inline static const QString boxTitle = QStringLiteral("^Quivrel$");

    // Where things are on the screen: the main window's client area starts at (24, 42), the
    // title screen's at (133, 137). The points are the centres of the controls.
    inline static const QRect mainWindowOnScreen{24, 42, 602, 433};
    static QPoint exampleButton(int number);
    inline static const QPoint stopButton{24 + 384 + 32, 42 + 8 + 12};
    inline static const QPoint continueButton{24 + 456 + 28, 42 + 8 + 12};
    inline static const QPoint quitButton{24 + 537 + 28, 42 + 8 + 12};
    inline static const QPoint aboutButton{24 + 520 + 40, 42 + 408 + 12};
    inline static const QPoint aboutOk{133 + 152 + 44, 137 + 280 + 16};

    // Starts the display, with a screen of `screen` pixels.
    explicit DisplayFixture(QSize screen = QSize(1024, 768));
    ~DisplayFixture(); // ends the program, the window manager, then the display

    // Starts openbox on the display, where a test needs a window manager (placement, frames, full
    // screen), and waits until it manages windows. Fails the test when it did not come up.
    void startWindowManager();

    // A variable of the program's environment, for the programs started after this call.
    void setProgramVariable(const QString &name, const QString &value) { m_programVariables.insert(name, value); }
    // Starts the program and waits for its main window and for the title screen in front of it.
    // Fails the test when the display or the program did not come up.
    void startProgram();
    // Presses the title screen's Ok and waits for it to go.
    void closeTitleScreen() const;
    QProcess &program() { return m_program; }
    // The display's name, such as ":3".
    QString display() const { return m_name; }

    // Ids of the visible windows whose title matches the pattern.
    QStringList windows(const QString &titlePattern) const;
    // Types keys or clicks with xdotool, e.g. {"key", "Return"}.
    bool xdotool(const QStringList &arguments) const;
    bool click(QPoint where) const;
    // Gives the keyboard to a window, as a window manager would on a click.
    bool focus(const QString &window) const;
    // Waits for the window with that title, answers it with a key and waits for it to go.
    void answer(const QString &titlePattern, const char *key) const;
    // What the screen shows now.
    QImage screenshot() const;
    // The environment of a program shown on this display.
    QProcessEnvironment environment() const;

private:
    // Runs a command on this display and returns what it printed; empty when it failed.
    QString run(const QString &program, const QStringList &arguments) const;

    QProcess m_server;
    QProcess m_windowManager;
    QString m_name;
    QProcess m_program;
    QProcessEnvironment m_programVariables;
};
