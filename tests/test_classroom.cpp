// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classroom controls of the drawing surface's menu: stepping by hand, slow motion and the
// scale, driven through real key events on the real window.
#include "drawing_surface.h"
#include "example_table.h"
#include "window_fixture.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "reference_picture.h"
#include "drawing/scale_overlay.h"
#include "windows/surface_menu.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quivrel;

class TestClassroom : public WindowFixture {
    Q_OBJECT
private slots:
    void stepping_data();
    void stepping();
    void arrowsMoveTheFocusWhenNoStepIsPossible_data();
    void arrowsMoveTheFocusWhenNoStepIsPossible();
    void slowMotionMeetsEveryWholeFrame_data();
    void slowMotionMeetsEveryWholeFrame();
    void menuByKeyboard_data();
    void menuByKeyboard();
    void everyItemNamedWithItsShortcut();
    void scaleLiesAboveThePicture();

private:
    void setUp(int index, bool answer);
    void press(const QString &keys);
    QPushButton *button(const char *name) const { return main->findChild<QPushButton *>(name); }
};

void TestClassroom::setUp(int index, bool answer)
{
    boxes->answers = {answer};
    button(names::exampleButtons[index])->click();
}

// Keys typed on the focused control: Right, Left, PgDn, PgUp, Esc (Stop), "tick" (the running
// timer's tick), each separated by a space.
void TestClassroom::press(const QString &keys)
{
    for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
        if (key == QLatin1String("Right"))
            QTest::keyClick(target, Qt::Key_Right);
        else if (key == QLatin1String("Left"))
            QTest::keyClick(target, Qt::Key_Left);
        else if (key == QLatin1String("PgDn"))
            QTest::keyClick(target, Qt::Key_PageDown);
        else if (key == QLatin1String("PgUp"))
            QTest::keyClick(target, Qt::Key_PageUp);
        else if (key == QLatin1String("Esc"))
            QTest::keyClick(target, Qt::Key_Escape);
        else if (key == QLatin1String("tick"))
            main->stepMotion(main->currentExample());
        else
            QFAIL(qPrintable(QStringLiteral("unknown key ") + key));
    }
}

void TestClassroom::stepping_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("startFrame"); // -2: as the set-up left it
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("frame");
    QTest::addRow("after No, forward") << 0 << false << -2 << "Right Right Right" << 73;
    QTest::addRow("after No, back") << 1 << false << -2 << "Left Left" << 53;
    QTest::addRow("after No, ten and ten") << 2 << false << -2 << "PgDn PgDn PgUp" << 20;
    QTest::addRow("back stops at 0") << 2 << false << -2 << "PgUp Left Left" << 0;
    QTest::addRow("stopped, both ways") << 3 << true << -2 << "tick tick tick tick tick Esc Left Right Right" << 5;
    QTest::addRow("stopped before any tick") << 3 << true << -2 << "Esc Right" << 0;
    // A tick past 32767 steps back by whole periods; a step does the same, and back from there is
    // the frame before it.
    QTest::addRow("across the wrap") << 2 << false << 32766 << "Right Right" << 32768 % 40;
    QTest::addRow("back across the wrap") << 1 << false << 32767 << "Right Left" << 32768 % 1400 - 1;
    QTest::addRow("ten across the wrap") << 0 << false << 32760 << "PgDn" << 32770 - 32768 / 400 * 400;
}

void TestClassroom::stepping()
{
    QFETCH(int, example);
    QFETCH(bool, answer);
    QFETCH(int, startFrame);
    QFETCH(QString, keys);
    QFETCH(int, frame);
    setUp(example, answer);
    if (startFrame != -2) {
        // Start from a late frame as a long-running motion would have reached it.
        main->setFrameCounter(std::int16_t(startFrame - 1));
        main->stepFrames(1);
        QCOMPARE(int(main->frameCounter()), startFrame);
    }
    press(keys);
    QCOMPARE(int(main->frameCounter()), frame);
    QCOMPARE(main->findChild<QLabel *>(names::timeLabel)->text(), QStringLiteral("T=%1").arg(frame));
    QCOMPARE(main->surface().image(), referenceFramePicture(example, frame));
    // Continue goes on from the frame shown.
    if (button(names::continueButton)->isEnabled()) {
        button(names::continueButton)->click();
        press("tick");
        QCOMPARE(int(main->frameCounter()), frame + 1);
        QCOMPARE(main->surface().image(), referenceFramePicture(example, frame + 1));
    }
}

void TestClassroom::arrowsMoveTheFocusWhenNoStepIsPossible_data()
{
    QTest::addColumn<QString>("state");
    QTest::addRow("nothing set up yet") << "idle";
    QTest::addRow("a motion running") << "running";
}

void TestClassroom::arrowsMoveTheFocusWhenNoStepIsPossible()
{
    QFETCH(QString, state);
    if (state == QLatin1String("running"))
        setUp(0, true);
    else
        button(names::exampleButtons[1])->setFocus();
    QWidget *before = QApplication::focusWidget();
    QVERIFY(before);
    const std::int16_t frame = main->frameCounter();
    QTest::keyClick(before, Qt::Key_Right);
    QVERIFY(QApplication::focusWidget() != before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(main->frameCounter(), frame);
}

void TestClassroom::slowMotionMeetsEveryWholeFrame_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ticksAFrame");
    QTest::addRow("x1/2") << int(MainWindow::Speed::Half) << 2;
    QTest::addRow("x1/4") << int(MainWindow::Speed::Quarter) << 4;
    QTest::addRow("x1/10") << int(MainWindow::Speed::Tenth) << 10;
}

// Example 3 moves fastest. After n whole frames' worth of ticks the picture is frame -1 + n of the
// motion at full speed, the slower frames between erased exactly.
void TestClassroom::slowMotionMeetsEveryWholeFrame()
{
    QFETCH(int, speed);
    QFETCH(int, ticksAFrame);
    main->setSpeed(MainWindow::Speed(speed));
    setUp(2, true);
    for (int n = 1; n <= 12; ++n) {
        for (int k = 0; k < ticksAFrame; ++k)
            press("tick");
        QCOMPARE(int(main->frameCounter()), n - 1);
        QCOMPARE(main->surface().image(), referenceFramePicture(2, n - 1));
    }
    // Between two whole frames the time label keeps the frame before.
    press("tick");
    QCOMPARE(main->findChild<QLabel *>(names::timeLabel)->text(), QStringLiteral("T=11"));
    QVERIFY(main->surface().image() != referenceFramePicture(2, 11));
}

void TestClassroom::menuByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::addRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// Whatever button has the focus, the key opens the menu; its first item steps a frame.
void TestClassroom::menuByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    setUp(0, false);
    QMenu *menu = main->contextMenu().menu();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(int(main->frameCounter()), 71);
}

void TestClassroom::everyItemNamedWithItsShortcut()
{
    QMenu *menu = main->contextMenu().menu();
    main->contextMenu().popUp();
    QTRY_VERIFY(menu->isVisible());
    QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(menuInterface);
    QCOMPARE(menuInterface->text(QAccessible::Name), QStringLiteral("Classroom controls"));
    int items = 0;
    for (int k = 0; k < menuInterface->childCount(); ++k) {
        QAccessibleInterface *item = menuInterface->child(k);
        if (item->role() == QAccessible::Separator)
            continue;
        ++items;
        QVERIFY2(!item->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(k)));
    }
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator() || action->menu())
            continue; // a submenu's own items are its commands
        QVERIFY2(!action->shortcut().isEmpty() && action->isShortcutVisibleInContextMenu(), qPrintable(action->text()));
        QVERIFY2(main->actions().contains(action), qPrintable(action->text())); // works with the menu closed
    }
    QCOMPARE(items, int(actions.size()) - int(std::count_if(actions.begin(), actions.end(),
                                                            [](QAction *a) { return a->isSeparator(); })));
    menu->close();

    // The speed and scale keys act with the menu closed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    QCOMPARE(main->speed(), MainWindow::Speed::Quarter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(main->speed(), MainWindow::Speed::Full);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    QVERIFY(main->contextMenu().scaleOverlay() && main->contextMenu().scaleOverlay()->isVisible());
}

// The scale is drawn over the picture on the screen; the retained picture stays as the laws say.
void TestClassroom::scaleLiesAboveThePicture()
{
    setUp(0, false);
    const QImage picture = main->surface().image().copy();
    const QImage before = main->surface().grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    ScaleOverlay *overlay = main->contextMenu().scaleOverlay();
    QVERIFY(overlay && overlay->isVisible());
    QCOMPARE(overlay->readout(), QStringLiteral("t = 0.71 \u00b7 frame 70 of 400"));
    QVERIFY(main->surface().grab().toImage() != before);
    QCOMPARE(main->surface().image(), picture);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(overlay->readout(), QStringLiteral("t = 0.72 \u00b7 frame 71 of 400"));
    QCOMPARE(main->surface().image(), referenceFramePicture(0, 71));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    QVERIFY(!overlay->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(main->surface().grab().toImage(), before);
}

QTEST_MAIN(TestClassroom)
#include "test_classroom.moc"
