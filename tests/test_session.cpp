// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a real X display, from start to end: the title screen, Quit, and the window
// system's close command.
#include "display_fixture.h"
#include "window_close.h"

#include <QElapsedTimer>
#include <QTest>

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleScreenGoesAfterTenSeconds();
    void quitYesEndsTheProgram();
    void closingTheMainWindowAsksAsQuitDoes();

private:
    DisplayFixture *x = nullptr;
};

void TestSession::init()
{
    x = new DisplayFixture;
    x->startProgram();
}

void TestSession::cleanup()
{
    delete x;
}

void TestSession::titleScreenGoesAfterTenSeconds()
{
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(8000);
    QCOMPARE(x->windows(DisplayFixture::aboutTitle).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(DisplayFixture::aboutTitle).isEmpty(), 5000);
    QVERIFY(clock.elapsed() >= 9000);
    QCOMPARE(x->windows(DisplayFixture::mainTitle).size(), 1);
    QVERIFY(x->windows(DisplayFixture::readmeTitle).isEmpty());
    QCOMPARE(x->program().state(), QProcess::Running);

    // The About button brings it back with the keyboard on Ok: Enter leads to the read-me window.
    QVERIFY(x->click(DisplayFixture::aboutButton));
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(DisplayFixture::aboutTitle).isEmpty(), 5000);
    QTest::qWait(300);
    QVERIFY(x->xdotool({"key", "Return"}));
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(DisplayFixture::readmeTitle).isEmpty(), 5000);
    QVERIFY(x->windows(DisplayFixture::aboutTitle).isEmpty());
}

void TestSession::quitYesEndsTheProgram()
{
    QVERIFY(x->click(DisplayFixture::quitButton));
    x->answer(DisplayFixture::boxTitle, "Return"); // Yes is the default button
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(DisplayFixture::mainTitle).isEmpty(), 3000);
    QCOMPARE(x->windows(DisplayFixture::readmeTitle).size(), 1);
    QVERIFY(x->program().waitForFinished(13000));
    qInfo("ended %lld ms after Yes", qint64(clock.elapsed()));
    QVERIFY(clock.elapsed() >= 9000);
    QCOMPARE(x->program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x->program().exitCode(), 0);
    QVERIFY(x->windows(QStringLiteral(".")).isEmpty()); // no window left behind
}

void TestSession::closingTheMainWindowAsksAsQuitDoes()
{
    const unsigned long mainWindow = x->windows(DisplayFixture::mainTitle).first().toULong();
    QVERIFY(requestWindowClose(x->display(), mainWindow));
    x->answer(DisplayFixture::boxTitle, "Escape"); // No
    QTest::qWait(300);
    QCOMPARE(x->windows(DisplayFixture::mainTitle).size(), 1);
    QCOMPARE(x->program().state(), QProcess::Running);

    QVERIFY(requestWindowClose(x->display(), mainWindow));
    x->answer(DisplayFixture::boxTitle, "Return");
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(DisplayFixture::mainTitle).isEmpty(), 3000);
    // The read-me window closes on its own OK at once.
    const QString readme = x->windows(DisplayFixture::readmeTitle).value(0);
    QVERIFY(!readme.isEmpty());
    QVERIFY(x->focus(readme));
    QVERIFY(x->xdotool({"key", "Return"}));
    QVERIFY(x->program().waitForFinished(3000));
    QCOMPARE(x->program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
