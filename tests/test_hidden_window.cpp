// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A running motion in a real X window (a private Xvfb display with a window manager, started by
// the test itself) that the window system stops showing: minimised, unmapped, or left on another
// workspace. Meanwhile the time goes on and nothing is drawn; exposed again, the window shows the
// frame of the time reached, as if it had drawn all along.
#include "drawing/object_names.h"
#include "reference_picture.h"
#include "scripted_dialogs.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace quivrel;

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

class TestHiddenWindow : public QObject {
    Q_OBJECT
private slots:
    void unseenWindowDrawsNothingAndCatchesUp_data();
    void unseenWindowDrawsNothingAndCatchesUp();
};

void TestHiddenWindow::unseenWindowDrawsNothingAndCatchesUp_data()
{
    QTest::addColumn<QStringList>("hide");
    QTest::addColumn<QStringList>("show");
    QTest::addRow("minimised") << QStringList{"windowminimize", "%1"} << QStringList{"windowactivate", "%1"};
    QTest::addRow("unmapped") << QStringList{"windowunmap", "%1"} << QStringList{"windowmap", "%1"};
    QTest::addRow("on another workspace") << QStringList{"set_desktop", "1"} << QStringList{"set_desktop", "0"};
}

void TestHiddenWindow::unseenWindowDrawsNothingAndCatchesUp()
{
    QFETCH(QStringList, hide);
    QFETCH(QStringList, show);
    ScriptedDialogs boxes;
    boxes.answers = {true};
    MainWindow main(boxes);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QString id = QString::number(main.winId());
    hide.replaceInStrings(QStringLiteral("%1"), id);
    show.replaceInStrings(QStringLiteral("%1"), id);

    QTest::mouseClick(main.findChild<QPushButton *>(names::exampleButtons[2]), Qt::LeftButton);
    QTRY_VERIFY(main.frameCounter() > 5);
    QVERIFY(xdotool(hide));
    QTRY_VERIFY(!main.windowHandle()->isExposed());

    // Unseen: the time goes on, the picture, the time label and the followers stay as they were.
    const QImage before = main.surface().image().copy();
    const QString label = main.findChild<QLabel *>(names::timeLabel)->text();
    const int frameBefore = main.frameCounter();
    QSignalSpy shown(&main, &MainWindow::frameShown);
    PaintCounter counter;
    main.surface().installEventFilter(&counter);
    QTest::qWait(1000);
    QVERIFY2(main.frameCounter() >= frameBefore + 30, qPrintable(QString::number(main.frameCounter())));
    QCOMPARE(shown.count(), 0);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(main.findChild<QLabel *>(names::timeLabel)->text(), label);
    QVERIFY(main.surface().image() == before);

    // The time stops here, so that only the exposure can bring the picture to it.
    main.findChild<QTimer *>(names::animationTimers[2])->stop();
    const int frame = main.frameCounter();
    QVERIFY(xdotool(show));
    QTRY_VERIFY(main.windowHandle()->isExposed());
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(main.frameCounter(), frame);
    QCOMPARE(main.findChild<QLabel *>(names::timeLabel)->text(), QStringLiteral("T=%1").arg(frame));
    QCOMPARE(main.surface().image(), referenceFramePicture(2, frame));
}

// The display and its window manager come before the application, which connects to them.
int main(int argc, char *argv[])
{
    QProcess server;
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1024x768x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000))
        qFatal("Xvfb did not start");
    while (!server.canReadLine() && server.waitForReadyRead(10000)) {
    }
    const QByteArray number = server.readLine().trimmed();
    if (number.isEmpty())
        qFatal("Xvfb gave no display");
    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QProcess windowManager;
    windowManager.start(QStringLiteral("openbox"), {});
    if (!windowManager.waitForStarted(5000))
        qFatal("openbox did not start");
    // The window manager is up once it owns the screen's selection; xdotool can then ask it.
    for (int k = 0; k < 100 && !xdotool({QStringLiteral("get_num_desktops")}); ++k)
        QTest::qSleep(50);
    xdotool({QStringLiteral("set_num_desktops"), QStringLiteral("2")});
    int result = 0;
    {
        QApplication application(argc, argv);
        TestHiddenWindow test;
        result = QTest::qExec(&test, argc, argv);
    }
    windowManager.terminate();
    windowManager.waitForFinished(3000);
    server.terminate();
    server.waitForFinished(3000);
    return result;
}

#include "test_hidden_window.moc"
