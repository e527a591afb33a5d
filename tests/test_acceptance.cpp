// The real program in a real window, driven as a user drives it: clicks and keys through xdotool,
// the screen read back as images. A stopped picture must not change over a second; a running one
// must.
#include "xvfb_display.h"

#include <QTest>

namespace {
const QString mainTitle = QStringLiteral("^Vibrating strings with dedivivov$");
const QString aboutTitle = QStringLiteral("^About Quivrel$");
const QString readmeTitle = QStringLiteral("^Lisez moi$");
const QString boxTitle = QStringLiteral("^Quivrel$");
const QRect mainWindowOnScreen(24, 42, 602, 433);

// Centres of the controls on the screen: the main window's client area starts at (24, 42).
QStringList clickAt(int x, int y)
{
    return {"mousemove", QString::number(x), QString::number(y), "click", "1"};
}
const QStringList stopButton = clickAt(24 + 384 + 32, 42 + 8 + 12);
const QStringList continueButton = clickAt(24 + 456 + 28, 42 + 8 + 12);
const QStringList quitButton = clickAt(24 + 537 + 28, 42 + 8 + 12);
const QStringList aboutButton = clickAt(24 + 520 + 40, 42 + 408 + 12);
const QStringList aboutOk = clickAt(133 + 152 + 44, 137 + 280 + 16);
} // namespace

class TestAcceptance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exampleRunsStopsAndContinues_data();
    void exampleRunsStopsAndContinues();
    void aboutLeadsToTheReadme();
    void quitEndsTheProgram();

private:
    QImage mainWindow() const { return x->screenshot().copy(mainWindowOnScreen); }
    void answer(const QString &title, const char *key);
    void expectFrozen();
    void expectRunning();

    XvfbDisplay *x = nullptr;
    QProcess *program = nullptr;
};

void TestAcceptance::init()
{
    x = new XvfbDisplay;
    QVERIFY2(x->isRunning(), "Xvfb did not start");
    program = new QProcess;
    QVERIFY(x->startProgram(*program, QStringLiteral(QUIVREL_EXECUTABLE)));
    QTest::qWait(300);
    QVERIFY(x->xdotool(aboutOk)); // the title screen's Ok
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(aboutTitle).isEmpty(), 5000);
}

void TestAcceptance::cleanup()
{
    program->kill();
    program->waitForFinished(3000);
    delete program;
    delete x;
}

void TestAcceptance::answer(const QString &title, const char *key)
{
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(title).isEmpty(), 5000);
    QVERIFY(x->focus(x->windows(title).first()));
    QVERIFY(x->xdotool({"key", key}));
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(title).isEmpty(), 5000);
}

void TestAcceptance::expectFrozen()
{
    QTest::qWait(100); // the last repaint reaches the screen
    const QImage before = mainWindow();
    QTest::qWait(1000);
    QCOMPARE(mainWindow(), before);
}

void TestAcceptance::expectRunning()
{
    const QImage before = mainWindow();
    QTest::qWait(200);
    QVERIFY(mainWindow() != before);
}

void TestAcceptance::exampleRunsStopsAndContinues_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("example %d", n) << n;
}

void TestAcceptance::exampleRunsStopsAndContinues()
{
    QFETCH(int, number);
    const int left = number == 1 ? 8 : 80 + 72 * (number - 2);
    const QImage idle = mainWindow();
    QVERIFY(x->xdotool(clickAt(24 + left + 32, 42 + 8 + 12)));
    answer(QStringLiteral("^Obstacle %1$").arg(number), "Return");
    answer(boxTitle, "Return"); // Yes
    QVERIFY(mainWindow() != idle);
    expectRunning();

    // Escape stops it, with the keyboard in the main window.
    QVERIFY(x->focus(x->windows(mainTitle).first()));
    QVERIFY(x->xdotool({"key", "Escape"}));
    expectFrozen();
    QVERIFY(x->xdotool(continueButton));
    expectRunning();
    QVERIFY(x->xdotool(stopButton));
    expectFrozen();
    // Space presses Continue, which holds the focus after Stop.
    QVERIFY(x->xdotool({"key", "space"}));
    expectRunning();
}

void TestAcceptance::aboutLeadsToTheReadme()
{
    QVERIFY(x->xdotool(aboutButton));
    answer(aboutTitle, "Return");
    QCOMPARE(x->windows(readmeTitle).size(), 1);
    answer(readmeTitle, "Return");
    QCOMPARE(x->windows(mainTitle).size(), 1);
    QCOMPARE(program->state(), QProcess::Running);
}

void TestAcceptance::quitEndsTheProgram()
{
    QVERIFY(x->xdotool(quitButton));
    answer(boxTitle, "Return");
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(mainTitle).isEmpty(), 3000);
    answer(readmeTitle, "Return"); // ends at once instead of after ten seconds
    QVERIFY(program->waitForFinished(3000));
    QCOMPARE(program->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestAcceptance)
#include "test_acceptance.moc"
