// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a real X display: its main window appears with its title, and the process
// ends when its window is gone. Without a display it says so in one line.
#include "display_fixture.h"

#include <QElapsedTimer>
#include <QTest>

class TestLaunch : public QObject {
    Q_OBJECT
private slots:
    void mainWindowAppears();
    void endsWhenAnotherClientDestroysItsWindow();
    void startWithoutAUsablePlatform_data();
    void startWithoutAUsablePlatform();
};

void TestLaunch::mainWindowAppears()
{
    DisplayFixture x;
    QElapsedTimer clock;
    clock.start();
    // Waits for the main window with its title and for the title screen in front of it.
    x.startProgram();
    if (QTest::currentTestFailed())
        return;
    qInfo("main window and title screen visible %lld ms after start", qint64(clock.elapsed()));
    QCOMPARE(x.windows(DisplayFixture::mainTitle).size(), 1);
    QCOMPARE(x.windows(DisplayFixture::aboutTitle).size(), 1);
    QCOMPARE(x.program().state(), QProcess::Running);
}

void TestLaunch::endsWhenAnotherClientDestroysItsWindow()
{
    DisplayFixture x;
    x.startProgram();
    if (QTest::currentTestFailed())
        return;
    QProcess &program = x.program();
    const QStringList main = x.windows(DisplayFixture::mainTitle);
    QCOMPARE(main.size(), 1);
    // As `xdotool windowclose` does: the window destroyed under the program's feet.
    QVERIFY(x.xdotool({QStringLiteral("windowclose"), main.first()}));
    const bool ended = program.waitForFinished(5000);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the process lingers without its window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    QVERIFY2(program.readAllStandardError().contains("quivrel: the main window was destroyed by another program"),
             "no line says why it ended");
}

void TestLaunch::startWithoutAUsablePlatform_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addRow("no display") << QStringList() << 1
                                << "quivrel: no display found: run it on a graphical desktop, or with "
                                   "QT_QPA_PLATFORM=offscreen to try it without one\n";
    QTest::addRow("unknown platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("nonexistent")} << 2
                                      << "quivrel: unknown platform \"nonexistent\"; the platforms available are: ";
}

// One clear line and a plain exit status: no abort, no core dump.
void TestLaunch::startWithoutAUsablePlatform()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIVREL_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    if (status == 2)
        QVERIFY2(error.contains(QLatin1String("offscreen")) && error.contains(QLatin1String("xcb")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "test_launch.moc"
