// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window, its menu and its dialogs as a teacher drives them from the keyboard, on a real X
// display with a window manager that places and frames the windows (Xvfb with openbox, 1280 x
// 1024): full screen and zoom, Export movie… and its progress dialog, the items that cannot act,
// the speed, and Continue after stepping. The keys are typed with xdotool through the X server
// into whichever window has the focus.
//
// The test starts the display and the window manager, then runs itself again on that display as
// the child that holds the window, with a home folder of its own for the movies.
#include "display_fixture.h"
#include "drawing/object_names.h"
#include "drawing/scale_overlay.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"
#include "windows/movie_dialog.h"
#include "windows/movie_progress.h"
#include "windows/qt_user_dialogs.h"
#include "windows/surface_menu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quivrel;

namespace {
const char childVariable[] = "QUIVREL_WINDOW_KEYS_CHILD";

// The real Save and Export dialogs; the explanation and the question answered from a script, so
// that a set-up needs no keys.
class Dialogs : public QtUserDialogs {
public:
    bool answer = false;
    void inform(QWidget *, const QString &, const QString &) override {}
    bool ask(QWidget *, const QString &, const QString &) override { return answer; }
};
} // namespace

class TestWindowKeys;
using Step = std::function<void(TestWindowKeys &)>;
Q_DECLARE_METATYPE(Step)

class TestWindowKeys : public QObject {
    Q_OBJECT
public:
    // Types `keys` (xdotool's names) 300 ms apart and waits until they are typed and taken: a
    // dialog that one key opens takes the next ones in its own event loop.
    void type(const QStringList &keys);
    // The window's action of that text, in its menu or its Zoom submenu.
    QAction *action(const QString &text) const;
    // Sets example `index` up and answers its question.
    void setUp(int index, bool yes);
    // Moves the window's frame to `place` and waits until the window manager has it there.
    void moveTo(QPoint place);
    QPushButton *button(const char *name) const { return main->findChild<QPushButton *>(QLatin1String(name)); }

    Dialogs *dialogs = nullptr;
    MainWindow *main = nullptr;
    QStringList focused;             // the buttons that had the focus while keys were typed
    bool movieSeen = false;
    bool movieFocusShown = false;    // Export movie showed its focus as it opened
    QDir home = QDir::home();

private slots:
    void init();
    void cleanup();
    void keys_data();
    void keys();

private:
    QTimer m_watch; // notes the focus while keys are typed
};

void TestWindowKeys::init()
{
    home.removeRecursively();
    QVERIFY(home.mkpath(QStringLiteral(".")));
    dialogs = new Dialogs;
    main = new MainWindow(*dialogs);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    focused.clear();
    movieSeen = false;
    movieFocusShown = false;
    connect(&m_watch, &QTimer::timeout, this, [this] {
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (button && !focused.contains(button->text().remove(QLatin1Char('&'))))
            focused << button->text().remove(QLatin1Char('&'));
        // Before the first Tab: the focus frame shown from the start.
        if (auto *movie = qobject_cast<MovieDialog *>(QApplication::activeWindow()); movie && !movieSeen) {
            QTimer::singleShot(100, movie, [this, movie] { movieFocusShown = movie->testAttribute(Qt::WA_KeyboardFocusChange); });
            movieSeen = true;
        }
    });
    m_watch.start(10);
}

void TestWindowKeys::cleanup()
{
    m_watch.stop();
    m_watch.disconnect(this);
    delete main;
    delete dialogs;
}

void TestWindowKeys::type(const QStringList &keys)
{
    if (keys.isEmpty())
        return;
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                                         QStringLiteral("300")} + keys);
    QVERIFY(xdotool.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 30000);
    QCOMPARE(xdotool.exitCode(), 0);
    QTest::qWait(300);
}

QAction *TestWindowKeys::action(const QString &text) const
{
    for (QAction *each : main->findChildren<QAction *>()) {
        if (each->text() == text)
            return each;
    }
    return nullptr;
}

void TestWindowKeys::setUp(int index, bool yes)
{
    dialogs->answer = yes;
    main->setUpExample(index);
    QCOMPARE(main->motion().isAnimating(), yes);
}

void TestWindowKeys::moveTo(QPoint place)
{
    main->move(place);
    QTRY_COMPARE(main->frameGeometry().topLeft(), place);
}

void TestWindowKeys::keys_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<Step>("check");

    // Full screen and zoom where the window manager frames the window.
    const Step backInPlace = [](TestWindowKeys &t) {
        QTRY_VERIFY(!t.main->isFullScreen());
        QTRY_COMPARE(t.main->frameGeometry().topLeft(), QPoint(300, 200));
        QVERIFY(t.main->geometry().top() > t.main->frameGeometry().top()); // its title bar on screen
        QCOMPARE(t.main->layoutZoom(), t.main->zoom());
    };
    QTest::addRow("F11 twice: back where it was")
        << Step([](TestWindowKeys &t) { t.moveTo({300, 200}); }) << QStringList{"F11", "F11"} << backInPlace;
    QTest::addRow("F11 twice at x1.5: back where it was")
        << Step([](TestWindowKeys &t) {
               t.main->setZoom(1.5);
               t.moveTo({300, 200});
           })
        << QStringList{"F11", "F11"} << backInPlace;
    QTest::addRow("Ctrl+Plus twice near the bottom right: the window stays on its screen")
        << Step([](TestWindowKeys &t) { t.moveTo({600, 500}); }) << QStringList{"ctrl+plus", "ctrl+plus"}
        << Step([](TestWindowKeys &t) {
               QCOMPARE(t.main->zoom(), 2.0);
               QTRY_VERIFY(t.main->screen()->availableGeometry().contains(t.main->frameGeometry()));
           });

    // Export movie… and its progress dialog.
    QTest::addRow("Enter in Export movie exports")
        << Step([](TestWindowKeys &t) { t.setUp(2, false); }) << QStringList{"ctrl+e", "Return"}
        << Step([](TestWindowKeys &t) {
               QTRY_VERIFY_WITH_TIMEOUT(t.home.exists(QStringLiteral("quivrel-example3-period.gif")), 20000);
               QTRY_VERIFY(!t.main->contextMenu().movieUnderWay());
               auto *notice = t.main->findChild<QLabel *>(QLatin1String(names::notice));
               QVERIFY(notice && notice->isVisible());
               QCOMPARE(notice->text(), QStringLiteral("Saved to ") + t.home.filePath("quivrel-example3-period.gif"));
           });
    QTest::addRow("Tab in Export movie reaches every button, the focus shown at once")
        << Step([](TestWindowKeys &t) { t.setUp(2, false); })
        << QStringList{"ctrl+e", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Escape"}
        << Step([](TestWindowKeys &t) {
               for (const char *caption : {"Browse…", "Export", "Cancel"})
                   QVERIFY2(t.focused.contains(QString::fromUtf8(caption)), qPrintable(t.focused.join(", ")));
               QVERIFY(t.movieFocusShown);
               QVERIFY(t.home.isEmpty()); // Escape exported nothing
           });
    // A PNG series at x4, which takes long: the keys act on the window meanwhile.
    const Step exportGoesOn = [](TestWindowKeys &t) {
        MovieProgress *movie = t.main->contextMenu().movieUnderWay();
        QVERIFY(movie);
        QVERIFY(!t.main->motion().isAnimating()); // stopped by the key
        QVERIFY(t.main->contextMenu().scaleOverlay() && t.main->contextMenu().scaleOverlay()->isVisible());
        QCOMPARE(QApplication::activeWindow(), t.main);
        QVERIFY(!t.action(QStringLiteral("Export &movie\u2026"))->isEnabled());
        // Escape inside the progress dialog cancels it, and leaves nothing.
        QProgressDialog *progress = movie->dialog();
        QVERIFY(progress && progress->isVisible());
        progress->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), progress);
        t.type({"Escape"});
        QTRY_VERIFY(!t.main->contextMenu().movieUnderWay());
        QCOMPARE(t.home.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QVERIFY(t.action(QStringLiteral("Export &movie\u2026"))->isEnabled());
    };
    const QStringList slowMovie{"ctrl+e", "alt+c", "End", "alt+o", "End", "Return"};
    QTest::addRow("Escape while a movie is exported stops the motion, the export goes on")
        << Step([](TestWindowKeys &t) { t.setUp(1, true); }) << slowMovie + QStringList{"Escape", "t"} << exportGoesOn;
    QTest::addRow("Stop while a movie is exported stops the motion, the export goes on")
        << Step([](TestWindowKeys &t) { t.setUp(1, true); }) << slowMovie + QStringList{"alt+s", "t"} << exportGoesOn;

    // Items that cannot act are disabled.
    QTest::addRow("at frame 0, nothing back")
        << Step([](TestWindowKeys &t) { t.setUp(2, false); }) << QStringList{"Prior"}
        << Step([](TestWindowKeys &t) {
               QCOMPARE(int(t.main->frameCounter()), 0);
               QVERIFY(!t.action(QStringLiteral("&Previous frame"))->isEnabled());
               QVERIFY(!t.action(QStringLiteral("Ten frames &back"))->isEnabled());
               QVERIFY(t.action(QStringLiteral("&Next frame"))->isEnabled());
           });
    QTest::addRow("at x1, nothing smaller")
        << Step([](TestWindowKeys &) {}) << QStringList{}
        << Step([](TestWindowKeys &t) {
               QVERIFY(!t.action(QStringLiteral("Zoom &out"))->isEnabled());
               QVERIFY(!t.action(QStringLiteral("&Actual size"))->isEnabled());
               QVERIFY(t.action(QStringLiteral("Zoom &in"))->isEnabled());
           });
    QTest::addRow("at the largest zoom that fits, nothing larger")
        << Step([](TestWindowKeys &) {}) << QStringList{"ctrl+plus", "ctrl+plus", "ctrl+plus"}
        << Step([](TestWindowKeys &t) {
               QCOMPARE(t.main->zoom(), 2.0); // x2.5 would not fit 1280 x 1024
               QVERIFY(!t.action(QStringLiteral("Zoom &in"))->isEnabled());
               QVERIFY(t.action(QStringLiteral("Zoom &out"))->isEnabled());
           });

    // The speed, and Continue after stepping.
    QTest::addRow("a slowed motion says so")
        << Step([](TestWindowKeys &t) { t.setUp(2, true); }) << QStringList{"4"}
        << Step([](TestWindowKeys &t) {
               auto *speed = t.main->findChild<QLabel *>(QLatin1String(names::speedLabel));
               QVERIFY(speed && speed->isVisible());
               QCOMPARE(speed->text(), QStringLiteral("Speed \u00d71/4"));
           });
    QTest::addRow("at x1 again, nothing said")
        << Step([](TestWindowKeys &t) { t.setUp(2, true); }) << QStringList{"4", "1"}
        << Step([](TestWindowKeys &t) {
               QVERIFY(!t.main->findChild<QLabel *>(QLatin1String(names::speedLabel))->isVisible());
           });
    QTest::addRow("after No, Continue runs on from a stepped frame")
        << Step([](TestWindowKeys &t) { t.setUp(2, false); }) << QStringList{"Right", "alt+c"}
        << Step([](TestWindowKeys &t) {
               QVERIFY(t.main->motion().isAnimating());
               QTRY_VERIFY(t.main->frameCounter() > 11); // on from frame 11
               QVERIFY(t.main->frameCounter() < 100);
           });
    QTest::addRow("after No and no step, Continue stays off")
        << Step([](TestWindowKeys &t) { t.setUp(2, false); }) << QStringList{"alt+c"}
        << Step([](TestWindowKeys &t) {
               QVERIFY(!t.button(names::continueButton)->isEnabled());
               QVERIFY(!t.main->motion().isAnimating());
           });
}

void TestWindowKeys::keys()
{
    QFETCH(Step, before);
    QFETCH(QStringList, keys);
    QFETCH(Step, check);
    before(*this);
    if (QTest::currentTestFailed())
        return;
    type(keys);
    if (QTest::currentTestFailed())
        return;
    check(*this);
}

// The parent: the display, the window manager and the child on them.
class TestOnItsOwnDisplay : public QObject {
    Q_OBJECT
public:
    QStringList childArguments;

private slots:
    void onItsOwnDisplay()
    {
        DisplayFixture x(QSize(1280, 1024));
        x.startWindowManager();
        if (QTest::currentTestFailed())
            return;
        const QTemporaryDir home;
        QProcessEnvironment env = x.environment();
        env.insert(QLatin1String(childVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), home.path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), childArguments);
        QVERIFY(child.waitForStarted(5000));
        QVERIFY(child.waitForFinished(600000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(childVariable)) {
        QApplication application(argc, argv);
        TestWindowKeys test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication application(argc, argv);
    TestOnItsOwnDisplay test;
    // The arguments choose the child's rows: test_window_keys keys:"F11 twice: back where it was".
    test.childArguments = application.arguments().mid(1);
    return QTest::qExec(&test, 1, argv);
}

#include "test_window_keys.moc"
