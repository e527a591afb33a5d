// The motion panel's states and transitions, driven through the real buttons, keys and timers,
// with the set-up's question answered from a script.
#include "main_window.h"
#include "motion_control.h"
#include "scripted_boxes.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quivrel;

namespace {
const char *const timerNames[] = {"minuterie1", "Minuterie2", "Minuterie3", "Minuterie4"};

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}
} // namespace

class TestMotionPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void transitions_data();
    void transitions();
    void setUpStateWhileAsking_data();
    void setUpStateWhileAsking();
    void declineKeepsTheTags();

private:
    QString state() const;
    void run(const QString &steps);

    ScriptedBoxes *boxes = nullptr;
    MainWindow *main = nullptr;
};

void TestMotionPanel::init()
{
    boxes = new ScriptedBoxes;
    main = new MainWindow(*boxes);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

void TestMotionPanel::cleanup()
{
    delete main;
    delete boxes;
}

// The panel as a user sees it: which buttons can be pressed, which timer runs, where the focus is.
QString TestMotionPanel::state() const
{
    QStringList examples;
    for (const char *name : {"exo1", "exo2", "exo3", "exo4"})
        examples << onOff(main->findChild<QPushButton *>(name)->isEnabled());
    examples.removeDuplicates();
    QStringList running;
    for (int k = 0; k < 4; ++k) {
        if (main->findChild<QTimer *>(timerNames[k])->isActive())
            running << QString::number(k + 1);
    }
    QString text = QStringLiteral("examples=%1 stop=%2 continue=%3 timer=%4")
                       .arg(examples.join('/'))
                       .arg(onOff(main->findChild<QPushButton *>("bPause")->isEnabled()))
                       .arg(onOff(main->findChild<QPushButton *>("continue")->isEnabled()))
                       .arg(running.isEmpty() ? QStringLiteral("none") : running.join(','));
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus->objectName() == QLatin1String("bPause") || focus->objectName() == QLatin1String("continue")))
        text += QStringLiteral(" focus=") + focus->objectName();
    return text;
}

// Steps: "2y" presses Example 2 and answers Yes, "2n" answers No; "stop", "continue" and "esc"
// press Stop, Continue and Escape; "tick" waits for the running timer's next frame.
void TestMotionPanel::run(const QString &steps)
{
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("stop")) {
            QTest::mouseClick(main->findChild<QPushButton *>("bPause"), Qt::LeftButton);
        } else if (step == QLatin1String("continue")) {
            QTest::mouseClick(main->findChild<QPushButton *>("continue"), Qt::LeftButton);
        } else if (step == QLatin1String("esc")) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_Escape);
        } else if (step == QLatin1String("tick")) {
            const std::int16_t before = main->frameCounter();
            QTRY_VERIFY_WITH_TIMEOUT(main->frameCounter() != before, 1000);
        } else {
            boxes->answers = {step.at(1) == QLatin1Char('y')};
            const QString name = QStringLiteral("exo") + step.at(0);
            QTest::mouseClick(main->findChild<QPushButton *>(name), Qt::LeftButton);
        }
    }
}

void TestMotionPanel::transitions_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    const QString idle = QStringLiteral("examples=on stop=off continue=off timer=none");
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
    QTest::addRow("stopped, another example declined") << "1y stop 2n" << idle;
    QTest::addRow("stopped, another declined, Continue") << "1y stop 2n continue" << idle;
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
    boxes->whileAsking = [&] { asked = state(); };
    run(QString::number(number) + QLatin1Char('y'));
    QCOMPARE(asked, QStringLiteral("examples=off stop=on continue=off timer=none focus=bPause"));
}

void TestMotionPanel::declineKeepsTheTags()
{
    run("2y stop");
    const std::array<int, 4> tagged{0, 1, 0, 0};
    QCOMPARE(main->motion().activeTag(), tagged);
    run("3n");
    QCOMPARE(main->motion().activeTag(), tagged);
    run("4y");
    QCOMPARE(main->motion().activeTag(), (std::array<int, 4>{0, 0, 0, 1}));
}

QTEST_MAIN(TestMotionPanel)
#include "test_motion_panel.moc"
