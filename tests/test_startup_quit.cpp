// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The succession of the three windows: the title screen, About and read-me, Quit. The 10-second
// timers are run at a millisecond so no test waits for them; ending the program is recorded.
#include "windows/about_window.h"
#include "windows/main_window.h"
#include "drawing/object_names.h"
#include "windows/readme_window.h"
#include "scripted_dialogs.h"
#include "windows/startup_quit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quivrel;

// Tests are written as short scripts of event words. run() plays them on the real windows, and
// phase() reads the windows and timers back into a single state name, so a transition is a row of
// text. The remaining tests cover what a phase name cannot express: focus, window order, layout
// and text. Each row gets new windows and a new StartupQuit, made in init().
class TestStartupQuit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void transitions_data();
    void transitions();
    void endingFromTheReadmeShowsTheMainWindowFirst();
    void quitDuringStartupStillEnds();
    void quitNoLeavesAMotionRunning();
    void readmeClosedByTheWindowSystemIsMadeAnew();
    void aboutPressedWhileShownOnlyBringsItToTheFront();
    void aboutOkByKeyboard_data();
    void aboutOkByKeyboard();
    void confirmedQuitStandsAgainstAboutOk_data();
    void confirmedQuitStandsAgainstAboutOk();
    void readmeBehindTheMainWindowComesForward();
    void aboutWindow();
    void aboutWindowLayout_data();
    void aboutWindowLayout();
    void readmeWindowLayout();
    void readmeText();

private:
    QString phase() const;
    void run(const QString &events);
    // Static because it needs nothing but the timer; it serves both the start-up timer and the
    // quit timer.
    static void fire(QTimer *timer);

    ScriptedDialogs *boxes = nullptr;
    MainWindow *main = nullptr;
    StartupQuit *sequence = nullptr;
    // Counts calls of the end callback rather than noting that one came, so a program ended twice
    // would show up as 2.
    int endings = 0;
    // Recorded inside the callback, at the moment of ending. It has a meaning only once endings is
    // above 0, because init() does not reset it.
    bool mainVisibleAtEnd = false;
};

// The callback given to StartupQuit stands where the program would end, so the test process
// carries on and can look at the windows afterwards. endings is reset because one test object
// serves all rows.
void TestStartupQuit::init()
{
    boxes = new ScriptedDialogs;
    main = new MainWindow(*boxes);
    endings = 0;
    sequence = new StartupQuit(*main, *boxes, [this] {
        ++endings;
        mainVisibleAtEnd = main->isVisible();
    });
}

// Reverse order of creation: the sequence works on the window and the boxes, and the window works
// on the boxes.
void TestStartupQuit::cleanup()
{
    delete sequence;
    delete main;
    delete boxes;
}

// Runs a 10-second timer now, through its own connection.
void TestStartupQuit::fire(QTimer *timer)
{
    // A failed check leaves this helper but not the test that called it; the failure is still
    // recorded against the row.
    QVERIFY(timer->isActive());
    // Changing the interval of an active timer restarts it with the new one, so it fires about a
    // millisecond from now and its normal slot runs.
    timer->setInterval(1);
    // Runs the event loop until the timer has stopped, which relies on the timer not repeating
    // after it fires.
    QTRY_VERIFY(!timer->isActive());
    // Puts the normal delay back, so that a later start of the same timer does not fire at once in
    // the middle of a test.
    timer->setInterval(10000);
}

// The order of the checks matters. Ended comes first, whatever the windows look like then, and
// Quitting comes before the test that requires a visible main window. A combination that fits no
// phase gives "unknown", so a half-finished transition fails its row instead of passing for a
// neighbouring phase.
QString TestStartupQuit::phase() const
{
    if (endings > 0)
        return QStringLiteral("Ended");
    // The pointers are tested first because either window may not exist yet, or, for the read-me,
    // no longer.
    const bool about = sequence->about() && sequence->about()->isVisible();
    const bool readme = sequence->readme() && sequence->readme()->isVisible();
    // The read-me is created disabled, so being visible is not enough: it counts as open for use
    // once it is enabled too.
    const bool readmeEnabled = readme && sequence->readme()->isEnabled();
    const bool startup = main->startupTimer()->isActive();
    const bool quitting = main->quitTimer()->isActive();
    // The About window is left out on purpose: when Quit is confirmed during start-up, the title
    // screen stays visible and the phase is still Quitting.
    if (!main->isVisible() && readmeEnabled && quitting)
        return QStringLiteral("Quitting");
    // From here on the main window is shown and enabled and no quit is pending, so the later
    // checks need not repeat it.
    if (!main->isVisible() || !main->isEnabled() || quitting)
        return QStringLiteral("unknown");
    if (startup && about && !readme)
        return QStringLiteral("Start-up");
    if (startup)
        return QStringLiteral("unknown");
    if (about && !readme)
        return QStringLiteral("About open");
    if (readmeEnabled && !about)
        return QStringLiteral("Read-me after About");
    if (!about && !readme)
        return QStringLiteral("Working");
    // Reached, for example, when the read-me is visible but disabled, or when it and About are
    // both open.
    return QStringLiteral("unknown");
}

// Events: start, Mindeb, minabout, about (the button), aboutOk, readmeOk, quitYes, quitNo,
// closeYes, closeNo (the window system's close command on the main window).
void TestStartupQuit::run(const QString &events)
{
    // Skipping empty parts lets an empty script run no event, which the "program start" row uses
    // for its `before`.
    for (const QString &event : events.split(' ', Qt::SkipEmptyParts)) {
        if (event == QLatin1String("start")) {
            sequence->start();
        } else if (event == QLatin1String("Mindeb")) {
            fire(main->startupTimer());
        } else if (event == QLatin1String("minabout")) {
            fire(main->quitTimer());
        } else if (event == QLatin1String("about")) {
            main->aboutButton()->click();
        } else if (event == QLatin1String("aboutOk")) {
            // The title screen and the About box are the same window. This one event therefore
            // leads to Working during start-up and to the read-me afterwards. The window must
            // already exist, so "start" has to come earlier in the script.
            sequence->about()->okButton()->click();
        } else if (event == QLatin1String("readmeOk")) {
            sequence->readme()->okButton()->click();
        } else if (event.startsWith(QLatin1String("quit"))) {
            // The answer is queued before the click, because the question is asked and answered
            // inside click(). quitYes queues true; any other word beginning with "quit" queues
            // false.
            boxes->answers = {event == QLatin1String("quitYes")};
            main->quitButton()->click();
        } else if (event.startsWith(QLatin1String("close"))) {
            boxes->answers = {event == QLatin1String("closeYes")};
            // A close event starts out accepted, so the check below proves that the window refused
            // it. That holds for Yes as well: the sequence hides the window itself instead of
            // letting it close.
            QCloseEvent close;
            QCoreApplication::sendEvent(main, &close);
            QVERIFY(!close.isAccepted()); // the window itself never goes
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown event ") + event));
        }
    }
}

// Each row plays `before`, checks the phase `from`, plays one `event` and checks the phase `to`.
// The Quit No rows have the same phase on both sides, since a refusal must change nothing.
void TestStartupQuit::transitions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // These scripts build on one another: readmeAfter is "start Mindeb about aboutOk", which
    // passes through Start-up, Working and About open.
    const QString working = QStringLiteral("start Mindeb");
    const QString aboutOpen = working + QStringLiteral(" about");
    const QString readmeAfter = aboutOpen + QStringLiteral(" aboutOk");
    // An empty `from` skips the first check, as the windows are in no named phase before start().
    QTest::addRow("program start") << "" << "start" << "" << "Start-up";
    QTest::addRow("start-up, Mindeb") << "start" << "Mindeb" << "Start-up" << "Working";
    QTest::addRow("start-up, Ok") << "start" << "aboutOk" << "Start-up" << "Working";
    QTest::addRow("working, About") << working << "about" << "Working" << "About open";
    QTest::addRow("about open, Ok") << aboutOpen << "aboutOk" << "About open" << "Read-me after About";
    QTest::addRow("read-me after About, OK") << readmeAfter << "readmeOk" << "Read-me after About" << "Working";
    QTest::addRow("start-up, Quit Yes") << "start" << "quitYes" << "Start-up" << "Quitting";
    QTest::addRow("working, Quit Yes") << working << "quitYes" << "Working" << "Quitting";
    QTest::addRow("about open, Quit Yes") << aboutOpen << "quitYes" << "About open" << "Quitting";
    QTest::addRow("read-me after About, Quit Yes") << readmeAfter << "quitYes" << "Read-me after About" << "Quitting";
    QTest::addRow("start-up, Quit No") << "start" << "quitNo" << "Start-up" << "Start-up";
    QTest::addRow("working, Quit No") << working << "quitNo" << "Working" << "Working";
    QTest::addRow("about open, Quit No") << aboutOpen << "quitNo" << "About open" << "About open";
    QTest::addRow("read-me after About, Quit No") << readmeAfter << "quitNo" << "Read-me after About"
                                                  << "Read-me after About";
    // Two ways out of Quitting, the timer and the read-me's Ok, and both must end the program.
    QTest::addRow("quitting, minabout") << working + " quitYes" << "minabout" << "Quitting" << "Ended";
    QTest::addRow("quitting, read-me OK") << working + " quitYes" << "readmeOk" << "Quitting" << "Ended";
    // The window system's close command asks the same question as the Quit button and has the same
    // two outcomes.
    QTest::addRow("working, close answered Yes") << working << "closeYes" << "Working" << "Quitting";
    QTest::addRow("working, close answered No") << working << "closeNo" << "Working" << "Working";
}

void TestStartupQuit::transitions()
{
    QFETCH(QString, before);
    QFETCH(QString, event);
    QFETCH(QString, from);
    QFETCH(QString, to);
    run(before);
    if (!from.isEmpty())
        QCOMPARE(phase(), from);
    run(event);
    QCOMPARE(phase(), to);
    // Catches an end that comes too early as well as one that is signalled twice.
    QCOMPARE(endings, to == QLatin1String("Ended") ? 1 : 0);
}

// While quitting, the main window is hidden and the read-me is in front. By the time the callback
// runs, the main window must be visible again, which is why the flag is taken there and not after
// run() returns.
void TestStartupQuit::endingFromTheReadmeShowsTheMainWindowFirst()
{
    run("start Mindeb quitYes readmeOk");
    QCOMPARE(endings, 1);
    QVERIFY(mainVisibleAtEnd);
}

// Both 10-second timers are running at once here, and the start-up timer must neither cancel nor
// delay the quit.
void TestStartupQuit::quitDuringStartupStillEnds()
{
    run("start quitYes");
    QCOMPARE(phase(), QStringLiteral("Quitting"));
    QVERIFY(sequence->about()->isVisible()); // as before
    // After this the main window is visible with a quit pending, a mix that phase() calls
    // "unknown", so the windows and the timer are checked one by one.
    run("Mindeb");
    // The start-up timer shows the main window again and hides the title screen...
    QVERIFY(main->isVisible());
    QVERIFY(!sequence->about()->isVisible());
    QVERIFY(main->quitTimer()->isActive());
    // ...and the program still ends when the quit timer fires.
    run("minabout");
    QCOMPARE(endings, 1);
}

void TestStartupQuit::quitNoLeavesAMotionRunning()
{
    run("start Mindeb");
    // Answers the example's own question; run() queues a new answer for each Quit that follows.
    boxes->answers = {true};
    main->findChild<QPushButton *>(names::exampleButtons[1])->click();
    QVERIFY(main->findChild<QTimer *>(names::animationTimers[1])->isActive());
    run("quitNo");
    QVERIFY(main->findChild<QTimer *>(names::animationTimers[1])->isActive());
    QVERIFY(main->findChild<QPushButton *>(names::stopButton)->isEnabled());
    run("quitYes");
    QVERIFY(!main->isVisible());
    QVERIFY(main->findChild<QTimer *>(names::animationTimers[1])->isActive()); // on, unseen, until the end
}

void TestStartupQuit::readmeClosedByTheWindowSystemIsMadeAnew()
{
    run("start Mindeb about aboutOk");
    // A QPointer turns null when its window is destroyed, which lets the test watch the deletion
    // without touching a dead object.
    QPointer<ReadmeWindow> first = sequence->readme();
    // The text is copied now because the window it comes from is about to go.
    const QString text = first->text();
    QCloseEvent close;
    QCoreApplication::sendEvent(first, &close);
    QVERIFY(!first->isVisible());
    // The window is still there right after the close event, so its deletion comes later and the
    // event loop has to run first.
    QTRY_VERIFY(first.isNull()); // destroyed
    QCOMPARE(phase(), QStringLiteral("Working"));
    run("about aboutOk");
    // readme() must now return a new window rather than the destroyed one, with the same text as
    // before.
    QVERIFY(sequence->readme() && sequence->readme()->isVisible());
    QCOMPARE(sequence->readme()->text(), text);
}

// The pointer taken before the second press shows that the same window is reused.
void TestStartupQuit::aboutPressedWhileShownOnlyBringsItToTheFront()
{
    run("start Mindeb about");
    AboutWindow *about = sequence->about();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The main window is really brought to the front first; otherwise About would still be active
    // and the last checks would prove nothing.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    run("about");
    QCOMPARE(sequence->about(), about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    // Focus moves while events are processed, so it is polled rather than read once.
    QTRY_COMPARE(QApplication::focusWidget(), about->okButton());
    QCOMPARE(phase(), QStringLiteral("About open"));
}

void TestStartupQuit::aboutOkByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("space") << int(Qt::Key_Space);
    // Alt+O works through the mnemonic in the button's text, "&Ok"; O is the one key here sent
    // with a modifier.
    QTest::addRow("Alt+O") << int(Qt::Key_O);
}

void TestStartupQuit::aboutOkByKeyboard()
{
    QFETCH(int, key);
    // (Through Ok rather than the start-up timer: the offscreen platform does not hand the focus
    // back to a window that was disabled while hidden. The real-window test covers that path.)
    run("start aboutOk about");
    AboutWindow *about = sequence->about();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTRY_COMPARE(QApplication::focusWidget(), about->okButton());
    // The key goes to whichever widget has the focus, not straight to the button, so wrong focus
    // handling would fail here too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), key == Qt::Key_O ? Qt::AltModifier : Qt::NoModifier);
    QTRY_COMPARE(phase(), QStringLiteral("Read-me after About"));
    // The read-me window's Ok holds the focus: Enter presses it.
    QVERIFY(QTest::qWaitForWindowActive(sequence->readme()));
    QTRY_COMPARE(QApplication::focusWidget(), sequence->readme()->okButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(phase(), QStringLiteral("Working"));
}

void TestStartupQuit::confirmedQuitStandsAgainstAboutOk_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addRow("by the read-me's Ok") << "readmeOk";
    QTest::addRow("by its timer") << "minabout";
}

// Quit confirmed during the title screen, then the title screen's Ok pressed by key: the program
// still ends.
void TestStartupQuit::confirmedQuitStandsAgainstAboutOk()
{
    QFETCH(QString, ending);
    // Confirming Quit leaves the title screen visible with the read-me open as well, so both Ok
    // buttons can still be pressed.
    run("start quitYes");
    AboutWindow *about = sequence->about();
    // About has to be the active window and its button focused before Return is sent to it.
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    about->okButton()->setFocus();
    QTest::keyClick(about->okButton(), Qt::Key_Return);
    QTRY_VERIFY(!about->isVisible());
    // The Ok closed the title screen only: the quit timer is still running and the end has not
    // come yet.
    QVERIFY(main->quitTimer()->isActive());
    QCOMPARE(endings, 0);
    // The read-me's Ok is pressed by key as well, so its window is activated first. The other row
    // lets the quit timer fire through run("minabout").
    if (ending == QLatin1String("readmeOk")) {
        sequence->readme()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sequence->readme()));
        QTest::keyClick(sequence->readme()->okButton(), Qt::Key_Return);
        QTRY_COMPARE(endings, 1);
    } else {
        run(ending);
        QCOMPARE(endings, 1);
    }
}

// The read-me left open behind the main window: About's Ok brings it to the front with its Ok
// focused, so Enter reaches it.
void TestStartupQuit::readmeBehindTheMainWindowComesForward()
{
    run("start Mindeb about aboutOk");
    // Kept for comparison later: About's Ok must bring this window forward rather than create a
    // second one.
    ReadmeWindow *readme = sequence->readme();
    QVERIFY(QTest::qWaitForWindowActive(readme));
    // Activating the main window leaves the read-me open but behind it, the starting point of this
    // case.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    run("about");
    QVERIFY(QTest::qWaitForWindowActive(sequence->about()));
    QTest::keyClick(sequence->about()->okButton(), Qt::Key_Return);
    QCOMPARE(sequence->readme(), readme);
    QVERIFY(QTest::qWaitForWindowActive(readme));
    QTRY_COMPARE(QApplication::focusWidget(), readme->okButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(phase(), QStringLiteral("Working"));
}

// The window is built alone, without StartupQuit, so these are the values it sets for itself.
void TestStartupQuit::aboutWindow()
{
    AboutWindow about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quivrel"));
    QCOMPARE(about.geometry(), QRect(133, 137, 385, 319));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!about.windowIcon().isNull());
    QVERIFY(about.okButton()->isDefault());
}

// Positions and sizes are written in twips, 15 to a pixel, and the lambda converts them.
// Etiquette1 at 1440, 240 with size 3135 by 975 becomes QRect(96, 16, 209, 65). The values in the
// table divide by 15 without remainder, so no pixel is lost to rounding; keep to multiples of 15
// when adding a row.
void TestStartupQuit::aboutWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pointSize");
    auto twips = [](int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); };
    QTest::addRow("Etiquette1") << "Etiquette1" << twips(1440, 240, 3135, 975) << "Vibrating strings with dedivivov" << 18.0;
    QTest::addRow("Etiquette2") << "Etiquette2" << twips(1320, 1560, 3255, 495)
                                << "Presentation of Softwares for Movies of Vibrating Strings with Dedivivov" << 8.25;
    QTest::addRow("Etiquette3") << "Etiquette3" << twips(1200, 2040, 3255, 375) << "By " << 12.0;
    QTest::addRow("Etiquette7") << "Etiquette7" << twips(960, 2400, 3735, 855) << "" << 8.25;
    QTest::addRow("Etiquette4") << "Etiquette4" << twips(840, 3240, 3975, 255) << "Email:  " << 8.25;
    QTest::addRow("Etiquette5") << "Etiquette5" << twips(840, 3600, 4095, 255) << "Graphic interface:" << 8.25;
    QTest::addRow("Etiquette6") << "Etiquette6" << twips(840, 3840, 4095, 255) << "" << 8.25;
    // A point size of 0 means that the row makes no claim about the font, and the font checks are
    // skipped.
    QTest::addRow("Dessin1") << "Dessin1" << twips(360, 600, 480, 480) << "" << 0.0;
    QTest::addRow("Forme1") << "Forme1" << twips(1335, 120, 3375, 1230) << "" << 0.0;
    QTest::addRow("Forme2") << "Forme2" << twips(1365, 390, 3255, 975) << "" << 0.0;
    QTest::addRow("Commande1") << "Commande1" << twips(2280, 4200, 1335, 495) << "&Ok" << 8.25;
}

void TestStartupQuit::aboutWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(double, pointSize);
    AboutWindow about;
    // The widget is found by object name, so renaming one in the window breaks its row here. Its
    // geometry is relative to its parent.
    auto *widget = about.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // The checks follow the widget's real type: a label with text, a label with a picture, or a
    // button. A widget of another type has just its geometry and, where given, its font compared.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->pixmap().isNull()) {
            // The expected text is only the beginning of the label, so what follows it may change
            // without touching this table.
            QVERIFY(label->text().startsWith(text));
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(label->wordWrap());
        } else {
            // 32 pixels are the 480 twips given for Dessin1, so the picture fills its label
            // without scaling.
            QCOMPARE(label->pixmap().size(), QSize(32, 32));
        }
        // Labels must not take the focus, which leaves it to the Ok button for the keyboard.
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    if (pointSize > 0) {
        QCOMPARE(widget->font().pointSizeF(), pointSize);
        QVERIFY(widget->font().bold());
    }
}

void TestStartupQuit::readmeWindowLayout()
{
    ReadmeWindow readme;
    QCOMPARE(readme.windowTitle(), QStringLiteral("Lisez moi"));
    QCOMPARE(readme.geometry(), QRect(78, 29, 504, 425));
    // phase() and the Quitting and read-me phases depend on this: the window becomes usable only
    // when something enables it.
    QVERIFY(!readme.isEnabled()); // created disabled
    const Qt::WindowFlags flags = readme.windowFlags();
    // With none of these buttons on the frame, the Ok button is the window's own way out.
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                       | Qt::WindowCloseButtonHint)));
    QCOMPARE(readme.palette().color(QPalette::Window), QColor(255, 255, 224));
    QVERIFY(!readme.windowIcon().isNull());

    auto *lisez = readme.findChild<QPlainTextEdit *>(names::readmeText);
    QCOMPARE(lisez->geometry(), QRect(1, 2, 502, 394));
    QVERIFY(!lisez->isEnabled() && lisez->isReadOnly());
    QCOMPARE(lisez->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(lisez->frameShape(), QFrame::NoFrame);
    QCOMPARE(lisez->font().pointSizeF(), 9.75);
    QVERIFY(!lisez->font().bold());
    // The text box is disabled, so it paints with the Disabled colours. Without setting them the
    // text would appear greyed instead of black on the pale background.
    QCOMPARE(lisez->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    QCOMPARE(lisez->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 224));
    // Shown with one line per line break, none doubled.
    QCOMPARE(lisez->document()->blockCount(), readme.text().count(QStringLiteral("\r\n")) + 1);

    QCOMPARE(readme.okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(readme.okButton()->geometry(), QRect(208, 399, 97, 25));
    QVERIFY(readme.okButton()->isDefault());
}

// The text uses \r\n throughout. The pattern finds a \r without a following \n or a \n without a
// preceding \r; with neither present, the split below yields the true lines.
void TestStartupQuit::readmeText()
{
    const QString text = ReadmeWindow::composeText();
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The checks below address lines by number, so a paragraph added or removed shifts them and
    // fails here first.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[0], QStringLiteral(
        "Presentation of four softwares computing motions of strings vibrating against fixed dedivivov. The motions "
        "are two-dimentional; the equations of motions are linear during the free oscillations phases and non-linear "
        "during the contacts."));
    QVERIFY(lines[2].endsWith(QLatin1String("corresponding to:")));
    QVERIFY(lines[2].contains(QLatin1String("C++")));
    // The four items on consecutive lines, a blank line before and after them and between all the
    // other paragraphs.
    QCOMPARE(lines.mid(4, 4), QStringList({
        " 1. Vibrating string, point-mass  obstacle: example 1,",
        " 2. Vibrating string, rectilinear obstacle: example 2,",
        " 3. Vibrating string, curvilinear obstacle, rebound: example 3,",
        " 4. Vibrating string, curvilinear obstacle, wrapping: example 4.",
    }));
    for (int blank : {1, 3, 8, 10, 12, 14})
        QVERIFY2(lines[blank].isEmpty(), qPrintable(QString::number(blank)));
    QCOMPARE(lines[9], QStringLiteral("Source files of the program are in \"sources.zip\"."));
    QVERIFY(lines[11].startsWith(QLatin1String("Key words: vibrating strings. dedivivov. vibrations with dedivivov. "
                                               "unilateral constraints. mathematics in industry.")));
    QVERIFY(lines[11].endsWith(QLatin1Char('.')));
    QVERIFY(lines[15].contains(QLatin1String("@example.org")));
}

QTEST_MAIN(TestStartupQuit)
#include "test_startup_quit.moc"
