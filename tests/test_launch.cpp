// The real program on a real X display: its main window appears with its title.
#include "xvfb_display.h"

#include <QElapsedTimer>
#include <QTest>

class TestLaunch : public QObject {
    Q_OBJECT
private slots:
    void mainWindowAppears();
};

void TestLaunch::mainWindowAppears()
{
    XvfbDisplay x;
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    QProcess program;
    QElapsedTimer clock;
    clock.start();
    // Waits for the main window with its title and for the title screen in front of it.
    QVERIFY(x.startProgram(program, QStringLiteral(QUIVREL_EXECUTABLE)));
    qInfo("main window and title screen visible %lld ms after start", qint64(clock.elapsed()));
    QCOMPARE(x.windows(QStringLiteral("^Vibrating strings with dedivivov$")).size(), 1);
    QCOMPARE(x.windows(QStringLiteral("^About Quivrel$")).size(), 1);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(3000);
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "test_launch.moc"
