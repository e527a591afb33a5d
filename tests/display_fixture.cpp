// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_fixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

// Runs a private X server and drives programs on it through short-lived command line tools. The
// constructor starts the server and learns its display name; environment() hands that name to each
// later process, so nothing else works without it. A test may then call startWindowManager, calls
// startProgram, and uses closeTitleScreen before it works with the main window. A failed server
// start is only noted as an empty name here, and reported when one of the two start methods checks
// it.
DisplayFixture::DisplayFixture(QSize screen)
{
    // Xvfb picks a free number itself and writes it to the descriptor given (here stdout).
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000))
        return;
    // Waits for a whole line, since the number may arrive in pieces. The loop also ends when the
    // server exits or stays silent for 10 seconds, and then the name stays empty.
    while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) {
    }
    const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
    if (!number.isEmpty())
        m_name = QLatin1Char(':') + number;
}

DisplayFixture::~DisplayFixture()
{
    // Clients go before the server, so that they do not lose their display while still running.
    // Each wait is limited, so a process that hangs cannot block the test run.
    m_program.kill();
    m_program.waitForFinished(3000);
    m_windowManager.terminate();
    m_windowManager.waitForFinished(3000);
    m_server.terminate();
    m_server.waitForFinished(3000);
}

void DisplayFixture::startWindowManager()
{
    // QVERIFY2 returns from this method only; the calling test goes on unless it checks for the
    // failure itself.
    QVERIFY2(!m_name.isEmpty() && m_server.state() == QProcess::Running, "Xvfb did not start");
    m_windowManager.setProcessEnvironment(environment());
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(m_windowManager.waitForStarted(5000), "openbox did not start (package openbox)");
    // A window manager that manages windows names itself on the root window.
    QTRY_VERIFY_WITH_TIMEOUT(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id")),
        10000);
}

QPoint DisplayFixture::exampleButton(int number)
{
    // Left edges inside the window are 8, 80, 152 and 224 for numbers 1 to 4. Button 3 is thus
    // clicked at x = 24 + 152 + 32 = 208.
    const int left = number == 1 ? 8 : 80 + 72 * (number - 2);
    return {24 + left + 32, 42 + 8 + 12};
}

void DisplayFixture::startProgram()
{
    QVERIFY2(!m_name.isEmpty() && m_server.state() == QProcess::Running, "Xvfb did not start");
    QProcessEnvironment env = environment();
    // Inserted last, so a variable set by the test wins over the same name from environment().
    env.insert(m_programVariables);
    m_program.setProcessEnvironment(env);
    m_program.start(QStringLiteral(QUIVREL_EXECUTABLE), QStringList());
    QVERIFY(m_program.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    // Polls until both windows are visible. Each query starts a process of its own, so the 15
    // seconds are checked only between rounds.
    while (clock.elapsed() < 15000) {
        if (!windows(mainTitle).isEmpty() && !windows(aboutTitle).isEmpty())
            return;
        QThread::msleep(50);
    }
    QFAIL("the main window and the title screen did not appear");
}

void DisplayFixture::closeTitleScreen() const
{
    // Both windows being visible does not yet mean that the button takes clicks.
    QTest::qWait(300);
    QVERIFY(click(aboutOk));
    QTRY_VERIFY_WITH_TIMEOUT(windows(aboutTitle).isEmpty(), 5000);
}

QStringList DisplayFixture::windows(const QString &titlePattern) const
{
    // No match and a failed search both give an empty list: run returns an empty string then, and
    // skipping empty parts keeps it from becoming one empty id.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern})
        .split('\n', Qt::SkipEmptyParts);
}

bool DisplayFixture::xdotool(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("xdotool"), arguments);
    // waitForFinished is also false when the tool could not be started, so the exit code is read
    // only after a real end.
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

bool DisplayFixture::click(QPoint where) const
{
    return xdotool({QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

bool DisplayFixture::focus(const QString &window) const
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void DisplayFixture::answer(const QString &titlePattern, const char *key) const
{
    QTRY_VERIFY_WITH_TIMEOUT(!windows(titlePattern).isEmpty(), 5000);
    // The key goes to whichever window has the focus, so focus must succeed before it is sent.
    QVERIFY(focus(windows(titlePattern).first()));
    QVERIFY(xdotool({QStringLiteral("key"), QLatin1String(key)}));
    QTRY_VERIFY_WITH_TIMEOUT(windows(titlePattern).isEmpty(), 5000);
}

QImage DisplayFixture::screenshot() const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    // A timeout gives a null image; so does output that is not a readable PNG.
    if (!process.waitForFinished(10000))
        return QImage();
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

QProcessEnvironment DisplayFixture::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_name);
    // Makes Qt programs use X11, so that they open on this display even when the tests run in a
    // Wayland session.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

QString DisplayFixture::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    // Callers cannot tell a failure from a command that printed nothing; both are an empty string.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}
