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
    program.setProcessEnvironment(x.environment());
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(QUIVREL_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!x.windows(QStringLiteral("^Vibrating strings with dedivivov$")).isEmpty(), 10000);
    qInfo("main window visible %lld ms after start", qint64(clock.elapsed()));
    QCOMPARE(x.windows(QStringLiteral("^About Quivrel$")).size(), 1); // the title screen in front
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(3000);
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "test_launch.moc"
