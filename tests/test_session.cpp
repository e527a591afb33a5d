// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a real X display, from start to end: the title screen, Quit, the window
// system's close command, and windows destroyed by another X client.
#include "display_fixture.h"
#include "window_close.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleScreenGoesAfterTenSeconds();
    void quitYesEndsTheProgram();
    void closingTheMainWindowAsksAsQuitDoes();
    void dialogDestroyedByAnotherClient_data();
    void dialogDestroyedByAnotherClient();
    void fileDialogKeepsNothing();

private:
    // Example 1 set up, its question answered No.
    void setUpExample() const;
    // Keys typed in the main window.
    void typeInMainWindow(const char *keys) const;
    // Quit, Yes, and the read-me's Ok: the program ends with status 0.
    void quitByKeys() const;

    DisplayFixture *x = nullptr;
    std::unique_ptr<QTemporaryDir> home; // the program's home and configuration folder
};

void TestSession::init()
{
    x = new DisplayFixture;
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    x->setProgramVariable(QStringLiteral("HOME"), home->path());
    x->setProgramVariable(QStringLiteral("XDG_CONFIG_HOME"), home->filePath(QStringLiteral(".config")));
    x->startProgram();
}

void TestSession::cleanup()
{
    delete x;
    home.reset();
}

void TestSession::setUpExample() const
{
    QVERIFY(x->click(DisplayFixture::exampleButton(1)));
    x->answer(QStringLiteral("^Obstacle 1$"), "Return");
    x->answer(DisplayFixture::boxTitle, "Escape");
}

void TestSession::typeInMainWindow(const char *keys) const
{
    QVERIFY(x->focus(x->windows(DisplayFixture::mainTitle).value(0)));
    QVERIFY(x->xdotool({"key", QLatin1String(keys)}));
}

void TestSession::quitByKeys() const
{
    typeInMainWindow("alt+q");
    x->answer(DisplayFixture::boxTitle, "Return");
    x->answer(DisplayFixture::readmeTitle, "Return");
    QVERIFY(x->program().waitForFinished(3000));
    QCOMPARE(x->program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x->program().exitCode(), 0);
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

void TestSession::dialogDestroyedByAnotherClient_data()
{
    QTest::addColumn<bool>("setUpFirst");
    QTest::addColumn<QString>("keys");      // that open the dialog in the main window; none: example 1's button
    QTest::addColumn<bool>("explained");    // the set-up's explanation answered before
    QTest::addColumn<QString>("dialog");    // its title
    QTest::addColumn<QString>("follows");   // the dialog that comes next, answered No
    QTest::addRow("the explanation of a set-up") << false << QString() << false << "^Obstacle 1$"
                                                 << DisplayFixture::boxTitle;
    QTest::addRow("the question of a set-up") << false << QString() << true << DisplayFixture::boxTitle << QString();
    QTest::addRow("the quit question") << true << "alt+q" << false << DisplayFixture::boxTitle << QString();
    QTest::addRow("Save picture") << true << "ctrl+s" << false << "^Save picture$" << QString();
    QTest::addRow("Export movie") << true << "ctrl+e" << false << "^Export movie$" << QString();
}

// The dialog ends as cancelled, and every way through the main window works again.
void TestSession::dialogDestroyedByAnotherClient()
{
    QFETCH(bool, setUpFirst);
    QFETCH(QString, keys);
    QFETCH(bool, explained);
    QFETCH(QString, dialog);
    QFETCH(QString, follows);
    x->closeTitleScreen();
    if (setUpFirst)
        setUpExample();
    if (keys.isEmpty())
        QVERIFY(x->click(DisplayFixture::exampleButton(1)));
    else
        typeInMainWindow(qPrintable(keys));
    if (explained)
        x->answer(QStringLiteral("^Obstacle 1$"), "Return");
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(dialog).isEmpty(), 5000);
    QTest::qWait(300);
    QVERIFY(destroyWindow(x->display(), x->windows(dialog).first().toULong()));
    if (!follows.isEmpty())
        x->answer(follows, "Escape");
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(dialog).isEmpty(), 5000);
    QTest::qWait(300);
    QCOMPARE(x->program().state(), QProcess::Running);

    // The window system's close command asks as Quit does.
    QVERIFY(requestWindowClose(x->display(), x->windows(DisplayFixture::mainTitle).value(0).toULong()));
    x->answer(DisplayFixture::boxTitle, "Escape");
    // The Diagrams window and the title screen open.
    typeInMainWindow("ctrl+d");
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(QStringLiteral("^Diagrams")).isEmpty(), 5000);
    QVERIFY(requestWindowClose(x->display(), x->windows(QStringLiteral("^Diagrams")).first().toULong()));
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(QStringLiteral("^Diagrams")).isEmpty(), 5000);
    QVERIFY(x->click(DisplayFixture::aboutButton));
    QTRY_VERIFY_WITH_TIMEOUT(!x->windows(DisplayFixture::aboutTitle).isEmpty(), 5000);
    QVERIFY(requestWindowClose(x->display(), x->windows(DisplayFixture::aboutTitle).first().toULong()));
    QTRY_VERIFY_WITH_TIMEOUT(x->windows(DisplayFixture::aboutTitle).isEmpty(), 5000);
    quitByKeys();
}

// Qt's file dialog, used and closed, leaves no file of its settings: nothing is kept from one
// run to the next.
void TestSession::fileDialogKeepsNothing()
{
    x->closeTitleScreen();
    setUpExample();
    typeInMainWindow("ctrl+s");
    x->answer(QStringLiteral("^Save picture$"), "Escape");
    quitByKeys();
    QStringList written;
    for (QDirIterator file(home->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        written << file.next();
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
