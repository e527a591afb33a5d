// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The motion panel's states and transitions, driven through the real buttons, keys and timers,
// with the set-up's question answered from a script.
#include "drawing_surface.h"
#include "example_table.h"
#include "window_fixture.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "reference_picture.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

using namespace quivrel;

namespace {
QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}
} // namespace

// A test scripts presses with run() and compares the one-line text of state(), so a failed
// comparison prints the whole panel at once. The window, main, and the scripted boxes come from
// WindowFixture. The rows rely on an idle panel at their start: "2n" could not press Example 2 if
// the motion of an earlier row still ran.
class TestMotionPanel : public WindowFixture {
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
    void setUpStateWhileAsking_data();
    void setUpStateWhileAsking();
    void declineKeepsTheTags();
    void latePressesCannotOverlapASetUp_data();
    void latePressesCannotOverlapASetUp();
    void focusAfterNoIsShown();

private:
    QString state() const;
    void run(const QString &steps);

};

// The panel as a user sees it: which buttons can be pressed, which timer runs, where the focus is.
QString TestMotionPanel::state() const
{
    QStringList examples;
    for (const char *name : names::exampleButtons)
        examples << onOff(main->findChild<QPushButton *>(name)->isEnabled());
    // Equal entries collapse, so four enabled buttons read "on". A mixture such as on, off, on, on
    // reads "on/off", which matches no expected text: the example buttons have to change together.
    examples.removeDuplicates();
    QStringList running;
    for (int k = 0; k < exampleCount; ++k) {
        // Running timers are numbered from 1 and all listed. Two motions at once would read "1,3"
        // and fail the comparison rather than hide behind the first one found.
        if (main->findChild<QTimer *>(names::animationTimers[k])->isActive())
            running << QString::number(k + 1);
    }
    QString text = QStringLiteral("examples=%1 stop=%2 continue=%3 timer=%4")
                       .arg(examples.join('/'))
                       .arg(onOff(main->findChild<QPushButton *>(names::stopButton)->isEnabled()))
                       .arg(onOff(main->findChild<QPushButton *>(names::continueButton)->isEnabled()))
                       .arg(running.isEmpty() ? QStringLiteral("none") : running.join(','));
    // There may be no focus widget at all. Focus elsewhere than on Stop or Continue is left out of
    // the text, so the idle text also says that neither of these two has it.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus->objectName() == QLatin1String(names::stopButton)
                  || focus->objectName() == QLatin1String(names::continueButton)))
        text += QStringLiteral(" focus=") + focus->objectName();
    return text;
}

// Steps: "2y" presses Example 2 and answers Yes, "2n" answers No; "stop", "continue" and "esc"
// press Stop, Continue and Escape; "tick" waits for the running timer's next frame.
void TestMotionPanel::run(const QString &steps)
{
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("stop")) {
            // A disabled button ignores the click and no failure is raised here. "1y stop 2n
            // continue" depends on that: Continue is off by then and the panel has to stay idle.
            QTest::mouseClick(main->findChild<QPushButton *>(names::stopButton), Qt::LeftButton);
        } else if (step == QLatin1String("continue")) {
            QTest::mouseClick(main->findChild<QPushButton *>(names::continueButton), Qt::LeftButton);
        } else if (step == QLatin1String("esc")) {
            // Escape goes to the widget with the focus, as a typed key would, and to the window
            // itself when nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_Escape);
        } else if (step == QLatin1String("tick")) {
            // The counter is read before the wait and compared for a difference, not for a larger
            // value, so a wrap-around of the 16-bit number still counts as a tick. On a timeout
            // the macro returns from run() alone, and the calling test goes on to its own
            // comparison.
            const std::int16_t before = main->frameCounter();
            QTRY_VERIFY_WITH_TIMEOUT(main->frameCounter() != before, 1000);
        } else {
            // The answer has to be in place before the click that raises the question. For "2n"
            // the second character gives the answer false, and the digit 2 gives index 1, the
            // second button.
            boxes->answers = {step.at(1) == QLatin1Char('y')};
            const char *name = names::exampleButtons[step.at(0).digitValue() - 1];
            QTest::mouseClick(main->findChild<QPushButton *>(name), Qt::LeftButton);
        }
    }
}

void TestMotionPanel::transitions_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    const QString idle = QStringLiteral("examples=on stop=off continue=off timer=none");
    // The name after "focus=" is the button's object name, so these texts also pin the names:
    // "continue" here, and "bPause" for Stop in the running text.
    const QString stopped = QStringLiteral("examples=on stop=off continue=on timer=none focus=continue");
    auto running = [](int n) {
        return QStringLiteral("examples=off stop=on continue=off timer=%1 focus=bPause").arg(n);
    };
    QTest::addRow("idle at start") << "" << idle;
    QTest::addRow("Escape while idle does nothing") << "esc" << idle;
    QTest::addRow("set-up answered No") << "2n" << idle;
    QTest::addRow("set-up answered Yes") << "3y" << running(3);
    QTest::addRow("ticks leave the panel alone") << "4y tick tick tick" << running(4);
    QTest::addRow("running, Stop") << "1y tick stop" << stopped;
    QTest::addRow("running, Escape") << "2y esc" << stopped;
    QTest::addRow("stopped, Continue") << "1y stop continue" << running(1);
    QTest::addRow("Stop, Continue, Stop, Continue") << "3y stop continue tick stop continue" << running(3);
    // Declining gives up the stopped motion as well: the panel goes to idle, not back to stopped,
    // and Continue is off.
    QTest::addRow("stopped, another example declined") << "1y stop 2n" << idle;
    QTest::addRow("stopped, another declined, Continue") << "1y stop 2n continue" << idle;
    // Continue takes up the motion accepted last. Timer 4 has to run here, not timer 1, which was
    // stopped first.
    QTest::addRow("stopped, another accepted, Stop, Continue") << "1y stop 4y stop continue" << running(4);
    QTest::addRow("declined, then accepted") << "3n 2y" << running(2);
}

void TestMotionPanel::transitions()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    run(steps);
    QCOMPARE(state(), expected);
}

void TestMotionPanel::setUpStateWhileAsking_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("number");
    QTest::addRow("from idle") << "" << 1;
    QTest::addRow("after a stopped motion") << "2y stop" << 3;
    QTest::addRow("after a declined one") << "4n" << 4;
}

void TestMotionPanel::setUpStateWhileAsking()
{
    QFETCH(QString, before);
    QFETCH(int, number);
    run(before);
    QString asked;
    // The hook takes the panel's state while the question is still open; after run() it would be
    // too late. If the hook were not called, asked would stay empty and the comparison would fail.
    boxes->whileAsking = [&] { asked = state(); };
    run(QString::number(number) + QLatin1Char('y'));
    // This differs from a running panel in the timer alone: the buttons and the focus have already
    // changed while no motion runs yet.
    QCOMPARE(asked, QStringLiteral("examples=off stop=on continue=off timer=none focus=bPause"));
}

void TestMotionPanel::declineKeepsTheTags()
{
    run("2y stop");
    using enum TimerTag;
    // Index 1 is Example 2, the one just started. Stopping it does not take its tag away.
    const std::array<TimerTag, exampleCount> tagged{Other, StartedLast, Other, Other};
    QCOMPARE(main->motion().activeTag(), tagged);
    run("3n");
    QCOMPARE(main->motion().activeTag(), tagged);
    run("4y");
    QCOMPARE(main->motion().activeTag(), (std::array<TimerTag, exampleCount>{Other, Other, Other, StartedLast}));
}

void TestMotionPanel::latePressesCannotOverlapASetUp_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("example");
    QTest::addColumn<int>("explanations");
    // The last two columns are the example that must be running at the end and the number of boxes
    // shown that are not questions. Continue shows none, so the row with Alt+C expects 0.
    QTest::addRow("Alt+1 then Alt+3") << "" << "1 3" << 1 << 1;
    QTest::addRow("stopped, Alt+2 then Alt+C") << "1y stop" << "2 C" << 2 << 1;
    QTest::addRow("stopped, Alt+C then Alt+4") << "3y stop" << "C 4" << 3 << 0;
    QTest::addRow("Alt+4, Alt+S, Alt+2") << "" << "4 S 2" << 4 << 1;
}

// An access key presses its button about 100 ms after the key; the keys here are typed within
// a few milliseconds, and the boxes stay open long enough for every late press to arrive.
void TestMotionPanel::latePressesCannotOverlapASetUp()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(int, example);
    QFETCH(int, explanations);
    run(before);
    // The steps before may have shown boxes of their own, as "1y stop" does; they must not enter
    // the count below.
    boxes->shown.clear();
    boxes->answers = {true, true, true};
    boxes->openFor = 300;
    for (const QString &key : keys.split(' ')) {
        const QChar c = key.at(0);
        // A digit or a capital letter becomes its key code by its distance from 0 or A: "3" gives
        // Key_0 + 3, and "S" gives Key_A + 18. Small letters would give wrong codes.
        QTest::keyClick(main, c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key(Qt::Key_A + c.unicode() - 'A'),
                        Qt::AltModifier);
    }
    // The wait keeps the event loop turning; without it the delayed presses would not arrive
    // before the checks.
    QTest::qWait(700);
    boxes->openFor = 0;

    const auto shown = std::count_if(boxes->shown.begin(), boxes->shown.end(),
                                     [](const ScriptedDialogs::Box &box) { return !box.question; });
    QCOMPARE(int(shown), explanations);
    QCOMPARE(state(), QStringLiteral("examples=off stop=on continue=off timer=%1 focus=bPause").arg(example));
    QTest::qWait(100); // a few frames more
    const ExampleDescription &e = exampleTable()[example - 1];
    // The reference is drawn for the shape the window has now, so it does not matter how many
    // frames have passed. No events are handled between the two calls, so no timer can move the
    // motion on in between.
    QCOMPARE(main->surface().image(), referencePicture(e, main->shapeY()));
}

void TestMotionPanel::focusAfterNoIsShown()
{
    run("2n");
    // After No the focus is on the first example's button, although the second was pressed.
    QWidget *first = main->findChild<QPushButton *>(names::exampleButtons[0]);
    QCOMPARE(QApplication::focusWidget(), first);
    // The style draws a focus frame only after a focus move by the keyboard.
    QStyleOptionButton option;
    // initFrom() copies the widget's focus and its window's keyboard-focus flag into the option,
    // so the two conditions for the frame can be checked without comparing pixels.
    option.initFrom(first);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
}

QTEST_MAIN(TestMotionPanel)
#include "test_motion_panel.moc"
