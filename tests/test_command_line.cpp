// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program's command line, as a user types it in a terminal: the help and the version
// end at once with status 0; an unknown option or an argument says so and ends with status 2,
// before any window opens. The toolkit's own options still go to the toolkit.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void endsAtOnce_data();
    void endsAtOnce();
};

void TestCommandLine::endsAtOnce_data()
{
    const QString version = QStringLiteral("^Quivrel %1\\n$").arg(QRegularExpression::escape(QStringLiteral(QUIVREL_VERSION)));
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");   // a pattern for stdout
    QTest::addColumn<QString>("errorLine"); // a whole line stderr must hold, or empty for no message
    QTest::addColumn<bool>("display");      // false: no display of any kind in the environment
    QTest::addRow("--version") << QStringList{"--version"} << 0 << version << QString() << true;
    QTest::addRow("-v after the toolkit's -platform")
        << QStringList{"-platform", "offscreen", "-v"} << 0 << version << QString() << true;
    QTest::addRow("--help") << QStringList{"--help"} << 0
                            << "(?s)^Usage: \\S*quivrel \\[options\\]\\n.*--help-all.*-v, --version" << QString() << true;
    QTest::addRow("unknown option") << QStringList{"--colour", "red"} << 2 << "^$"
                                    << "quivrel: Unknown option 'colour'. Try \"quivrel --help\"." << true;
    QTest::addRow("unknown single-dash option") << QStringList{"-fullscreen"} << 2 << "^$"
                                                << "quivrel: Unknown option 'fullscreen'. Try \"quivrel --help\"." << true;
    QTest::addRow("argument") << QStringList{"notes.txt"} << 2 << "^$"
                              << "quivrel: unexpected argument \"notes.txt\": the program takes no file or name. "
                                 "Try \"quivrel --help\"." << true;
    // They print and end without a window, so they need no display.
    QTest::addRow("--help without a display") << QStringList{"--help"} << 0 << "(?s)^Usage: \\S*quivrel \\[options\\]\\n"
                                              << QString() << false;
    QTest::addRow("-version without a display") << QStringList{"-version"} << 0 << version << QString() << false;
    // A mistake is named before the missing display is.
    QTest::addRow("unknown option without a display") << QStringList{"--bogus"} << 2 << "^$"
                                                      << "quivrel: Unknown option 'bogus'. Try \"quivrel --help\"."
                                                      << false;
    QTest::addRow("argument without a display") << QStringList{"foo"} << 2 << "^$"
                                                << "quivrel: unexpected argument \"foo\": the program takes no file "
                                                   "or name. Try \"quivrel --help\"." << false;
    QTest::addRow("no argument and no display")
        << QStringList() << 1 << "^$"
        << "quivrel: no display found: run it on a graphical desktop, or with QT_QPA_PLATFORM=offscreen to try it "
           "without one" << false;
    QTest::addRow("export: the free string on a diagram, without a display")
        << QStringList{"export", "--example", "4", "--probe", "0", "--free-string", "-o", "probe.csv"} << 2 << "^$"
        << "quivrel export: --free-string is for pictures and movies, not for a diagram" << false;
    QTest::addRow("--help names what export makes")
        << QStringList{"--help"} << 0 << "quivrel export --help: pictures, movies and diagrams, made without a window"
        << QString() << true;
}

void TestCommandLine::endsAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errorLine);
    QFETCH(bool, display);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (display) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(variable));
    }
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIVREL_EXECUTABLE), arguments);
    // Left alone, the program waits on its title screen: ending by itself means no window stayed.
    const bool ended = program.waitForFinished(10000);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program went on to its windows");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitCode() == status, qPrintable(error));
    QVERIFY2(QRegularExpression(output).match(out).hasMatch(), qPrintable(out));
    const QStringList errorLines = error.split(QLatin1Char('\n'));
    if (errorLine.isEmpty())
        QVERIFY2(!error.contains(QLatin1String("quivrel:")), qPrintable(error));
    else
        QVERIFY2(errorLines.contains(errorLine), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
