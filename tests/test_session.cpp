// The real program on a real X display, from start to end: the title screen, Quit, and the window
// system's close command.
#include "window_close.h"
#include "xvfb_display.h"

#include <QElapsedTimer>
#include <QTest>

namespace {
const QString mainTitle = QStringLiteral("^Vibrating strings with dedivivov$");
const QString aboutTitle = QStringLiteral("^About Quivrel$");
const QString readmeTitle = QStringLiteral("^Lisez moi$");
const QString boxTitle = QStringLiteral("^Quivrel$");
// Centres of the buttons on the screen.
const QStringList quitButton{"mousemove", "589", "62", "click", "1"};
const QStringList aboutButton{"mousemove", "584", "462", "click", "1"};
} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleScreenGoesAfterTenSeconds();
    void quitYesEndsTheProgram();
    void closingTheMainWindowAsksAsQuitDoes();

private:
    void answerBox(const char *key);
    XvfbDisplay *x = nullptr;
    QProcess *program = nullptr;
};

void TestSession::init()
{
    x = new XvfbDisplay;
    QVERIFY2(x->isRunning(), "Xvfb did not start");
    program = new QProcess;
    QVERIFY(x->startProgram(*program, QStringLiteral(QUIVREL_EXECUTABLE)));
}

void TestSession::cleanup()
{
    program->kill();
    program->waitForFinished(3000);
    delete program;
    delete x;
}

// Answers the program's question box with a key, once it is on the screen.
void TestSession::answerBox(const char *key)
{
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(boxTitle).isEmpty(), 5000);
    QVERIFY(x->focus(x->windows(boxTitle).first()));
    QVERIFY(x->xdotool({"key", key}));
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(boxTitle).isEmpty(), 5000);
}

void TestSession::titleScreenGoesAfterTenSeconds()
{
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(8000);
    QCOMPARE(x->windows(aboutTitle).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(aboutTitle).isEmpty(), 5000);
    QVERIFY(clock.elapsed() >= 9000);
    QCOMPARE(x->windows(mainTitle).size(), 1);
    QVERIFY(x->windows(readmeTitle).isEmpty());
    QCOMPARE(program->state(), QProcess::Running);

    // The About button brings it back with the keyboard on Ok: Enter leads to the read-me window.
    QVERIFY(x->xdotool(aboutButton));
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(aboutTitle).isEmpty(), 5000);
    QTest::qWait(300);
    QVERIFY(x->xdotool({"key", "Return"}));
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(readmeTitle).isEmpty(), 5000);
    QVERIFY(x->windows(aboutTitle).isEmpty());
}

void TestSession::quitYesEndsTheProgram()
{
    QVERIFY(x->xdotool(quitButton));
    answerBox("Return"); // Yes is the default button
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(mainTitle).isEmpty(), 3000);
    QCOMPARE(x->windows(readmeTitle).size(), 1);
    QVERIFY(program->waitForFinished(13000));
    qInfo("ended %lld ms after Yes", qint64(clock.elapsed()));
    QVERIFY(clock.elapsed() >= 9000);
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QVERIFY(x->windows(QStringLiteral(".")).isEmpty()); // no window left behind
}

void TestSession::closingTheMainWindowAsksAsQuitDoes()
{
    const unsigned long mainWindow = x->windows(mainTitle).first().toULong();
    QVERIFY(requestWindowClose(x->display(), mainWindow));
    answerBox("Escape"); // No
    QTest::qWait(300);
    QCOMPARE(x->windows(mainTitle).size(), 1);
    QCOMPARE(program->state(), QProcess::Running);

    QVERIFY(requestWindowClose(x->display(), mainWindow));
    answerBox("Return");
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(mainTitle).isEmpty(), 3000);
    // The read-me window closes on its own OK at once.
    const QString readme = x->windows(readmeTitle).value(0);
    QVERIFY(!readme.isEmpty());
    QVERIFY(x->focus(readme));
    QVERIFY(x->xdotool({"key", "Return"}));
    QVERIFY(program->waitForFinished(3000));
    QCOMPARE(program->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
