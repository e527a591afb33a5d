// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program in a real window, driven as a user drives it: clicks and keys through xdotool,
// the screen read back as images. A stopped picture must not change over a second; a running one
// must.
#include "display_fixture.h"

#include <QTest>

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
    QImage mainWindow() const { return x->screenshot().copy(DisplayFixture::mainWindowOnScreen); }
    void expectFrozen();
    void expectRunning();

    DisplayFixture *x = nullptr;
};

void TestAcceptance::init()
{
    x = new DisplayFixture;
    x->startProgram();
    if (QTest::currentTestFailed())
        return;
    x->closeTitleScreen();
}

void TestAcceptance::cleanup()
{
    delete x;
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
    const QImage idle = mainWindow();
    QVERIFY(x->click(DisplayFixture::exampleButton(number)));
    x->answer(QStringLiteral("^Obstacle %1$").arg(number), "Return");
    x->answer(DisplayFixture::boxTitle, "Return"); // Yes
    QVERIFY(mainWindow() != idle);
    expectRunning();

    // Escape stops it, with the keyboard in the main window.
    QVERIFY(x->focus(x->windows(DisplayFixture::mainTitle).first()));
    QVERIFY(x->xdotool({"key", "Escape"}));
    expectFrozen();
    QVERIFY(x->click(DisplayFixture::continueButton));
    expectRunning();
    QVERIFY(x->click(DisplayFixture::stopButton));
    expectFrozen();
    // Space presses Continue, which holds the focus after Stop.
    QVERIFY(x->xdotool({"key", "space"}));
    expectRunning();
}

void TestAcceptance::aboutLeadsToTheReadme()
{
    QVERIFY(x->click(DisplayFixture::aboutButton));
    x->answer(DisplayFixture::aboutTitle, "Return");
    QCOMPARE(x->windows(DisplayFixture::readmeTitle).size(), 1);
    x->answer(DisplayFixture::readmeTitle, "Return");
    QCOMPARE(x->windows(DisplayFixture::mainTitle).size(), 1);
    QCOMPARE(x->program().state(), QProcess::Running);
}

void TestAcceptance::quitEndsTheProgram()
{
    QVERIFY(x->click(DisplayFixture::quitButton));
    x->answer(DisplayFixture::boxTitle, "Return");
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(DisplayFixture::mainTitle).isEmpty(), 3000);
    x->answer(DisplayFixture::readmeTitle, "Return"); // ends at once instead of after ten seconds
    QVERIFY(x->program().waitForFinished(3000));
    QCOMPARE(x->program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestAcceptance)
#include "test_acceptance.moc"
