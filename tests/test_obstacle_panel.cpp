// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The obstacle's value in force, changed as a user changes it: the [ and ] keys in the window, a
// value typed in the panel's number box, its button back to the example's value, and the example's
// button again. The drawing is then the picture of the same frame at that value, and the panel
// tells the time the motion takes to return to its start.
#include "drawing/object_names.h"
#include "drawing_surface.h"
#include "languages/languages.h"
#include "pictures/frame_picture.h"
#include "window_fixture.h"
#include "windows/movie_dialog.h"
#include "windows/obstacle_panel.h"
#include "windows/surface_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace quivrel;

class TestObstaclePanel : public WindowFixture {
    Q_OBJECT
private slots:
    void valueInForce_data();
    void valueInForce();
    void onlyWithAnObstacle();
    void picturesAndMoviesTakeIt();

private:
    void setUp(int index, bool run);
    QAction *panelAction() const;
    ObstaclePanel *openPanel();
};

void TestObstaclePanel::setUp(int index, bool run)
{
    boxes->answers = {run};
    main->findChild<QPushButton *>(names::exampleButtons[index])->click();
}

QAction *TestObstaclePanel::panelAction() const
{
    for (QAction *action : main->contextMenu().menu()->actions())
        if (action->text() == QStringLiteral("&Obstacle\u2026"))
            return action;
    return nullptr;
}

ObstaclePanel *TestObstaclePanel::openPanel()
{
    panelAction()->trigger();
    return main->findChild<ObstaclePanel *>();
}

void TestObstaclePanel::valueInForce_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<bool>("run");
    QTest::addColumn<QString>("actions"); // [, ], "type:TEXT", back, again (the example's button)
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("returnText");
    QTest::addColumn<bool>("scale"); // the scale and time shown over the drawing
    QTest::addColumn<QString>("described"); // what the drawing's description says of the obstacle
    QTest::addColumn<QString>("explained"); // what the plain caption says of it, if anything

    QTest::addRow("2 ]") << 1 << false << "]" << 0.41
        << "returns to its start after t = 282 (28200 frames)" << false << "U = −0.41" << "";
    QTest::addRow("2 [ [ running") << 1 << true << "[ [" << 0.38
        << "returns to its start after t = 138 (13800 frames)" << false << "U = −0.38" << "";
    QTest::addRow("2 typed 0.3") << 1 << false << "type:0.3" << 0.3
        << "returns to its start after t = 26 (2600 frames)" << false << "U = −0.3;" << "";
    QTest::addRow("2 typed 0.123456") << 1 << true << "type:0.123456" << 0.123456
                                      << "does not return within t = 300: almost periodic" << false << "U = −0.123456;" << "";
    QTest::addRow("2 typed out of range") << 1 << false << "type:0.99" << 0.4
                                          << "returns to its start after t = 14 (1400 frames)" << false << "U = −0.4;" << "";
    QTest::addRow("2 ] back") << 1 << false << "] back" << 0.4
        << "returns to its start after t = 14 (1400 frames)" << false << "U = −0.4;" << "";
    QTest::addRow("2 ] again") << 1 << false << "] again" << 0.4
        << "returns to its start after t = 14 (1400 frames)" << false << "U = −0.4;" << "";
    QTest::addRow("1 ]") << 0 << false << "]" << 0.34
        << "returns to its start after t = 133 (13300 frames)" << false << "at first at U = 0.34;" << "U=H=0.34\n";
    QTest::addRow("1 [") << 0 << true << "[" << 0.33
        << "returns to its start after t = 267 (26700 frames)" << false << "at first at U = 0.33;" << "U=H=0.33\n";
    QTest::addRow("1 ] [ keeps 1/3") << 0 << false << "] [" << 1.0 / 3
        << "returns to its start after t = 4 (400 frames)" << false << "at first at U = 1/3;" << "U=H=1/3\n";
    QTest::addRow("1 typed 0.1") << 0 << false << "type:0.1" << 0.1
        << "returns to its start after t = 29 (2900 frames)" << false << "at first at U = 0.1;" << "U=H=0.1\n";
    QTest::addRow("3 ]") << 2 << false << "]" << -0.16
        << "returns to its start after t = 2 (40 frames)" << false << "U = −0.16 sin(2πX);" << "";
    QTest::addRow("3 typed 0.1") << 2 << false << "type:0.1" << 0.1
        << "returns to its start after t = 2 (40 frames)" << false << "U = 0.1 sin(2πX);" << "";
    QTest::addRow("2 ] with the scale") << 1 << false << "]" << 0.41
                                        << "returns to its start after t = 282 (28200 frames)" << true << "U = −0.41;" << "";
    QTest::addRow("3 [ at the end") << 2 << false << "[" << -0.165
        << "returns to its start after t = 2 (40 frames)" << false << "U = −0.165 sin(2πX);" << "";
}

void TestObstaclePanel::valueInForce()
{
    QFETCH(int, example);
    QFETCH(bool, run);
    QFETCH(QString, actions);
    QFETCH(double, value);
    QFETCH(QString, returnText);
    QFETCH(bool, scale);
    QFETCH(QString, described);
    QFETCH(QString, explained);

    setUp(example, run);
    // A frame other than the set-up's: three ticks of the running motion, or three steps.
    for (int k = 0; k < 3; ++k)
        run ? main->stepMotion(example) : main->stepFrames(1);
    if (scale)
        QTest::keyClick(main, Qt::Key_T);
    ObstaclePanel *panel = openPanel();
    QVERIFY(panel);
    for (const QString &action : actions.split(' ')) {
        if (action == QLatin1String("["))
            QTest::keyClick(main, Qt::Key_BracketLeft);
        else if (action == QLatin1String("]"))
            QTest::keyClick(main, Qt::Key_BracketRight);
        else if (action == QLatin1String("back"))
            panel->findChild<QPushButton *>(QStringLiteral("obstacleBack"))->click();
        else if (action == QLatin1String("again"))
            setUp(example, run);
        else {
            auto *number = panel->findChild<QLineEdit *>(QStringLiteral("obstacleNumber"));
            number->selectAll();
            QTest::keyClicks(number, action.mid(5));
            QTest::keyClick(number, Qt::Key_Return);
        }
    }
    QCOMPARE(main->obstacle(), value);
    QCOMPARE(main->obstacleInForce().has_value(), value != exampleTable()[std::size_t(example)].parameter);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("obstacleReturn"))->text(), returnText);
    // The texts that state the value state the one in force; the others, and all of them at the
    // example's own value, are the example's own.
    const QString description = main->surface().accessibleDescription();
    QVERIFY2(description.contains(described), qPrintable(description));
    const auto *caption = main->findChild<QLabel *>(QLatin1String(names::captionRight));
    const QString own = exampleText(exampleTable()[std::size_t(example)].caption2);
    if (explained.isEmpty())
        QCOMPARE(caption->text(), own);
    else
        QVERIFY2(caption->text().contains(explained), qPrintable(caption->text()));
    QCOMPARE(caption->accessibleName(), caption->text());
    if (!main->obstacleInForce())
        QCOMPARE(caption->text(), own);

    const QImage shown = main->surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, renderPicture({example, main->subframeShown(), 1.0, scale, main->obstacleInForce()}));
    // Away from the example's own value the drawing is another one.
    if (main->obstacleInForce())
        QVERIFY(shown != renderPicture({example, main->subframeShown(), 1.0, scale, {}}));
}

// Example 4 has no obstacle to change, and before a set-up there is none.
void TestObstaclePanel::onlyWithAnObstacle()
{
    QVERIFY(!panelAction()->isEnabled());
    setUp(3, false);
    QVERIFY(!panelAction()->isEnabled());
    const double own = main->obstacle();
    QTest::keyClick(main, Qt::Key_BracketRight);
    QCOMPARE(main->obstacle(), own);
    setUp(0, false);
    QVERIFY(panelAction()->isEnabled());
}

// Copy picture and Export movie from the window: the picture and the movie at the value in force.
void TestObstaclePanel::picturesAndMoviesTakeIt()
{
    setUp(1, false);
    QTest::keyClick(main, Qt::Key_BracketRight);
    QTest::keyClick(main, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             renderPicture({1, main->subframeShown(), 1.0, false, 0.41}));
    boxes->movieAnswered = false;
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(boxes->movieProposals.size(), 1);
    QCOMPARE(boxes->movieProposals.last().obstacle, std::optional(0.41));
}

QTEST_MAIN(TestObstaclePanel)
#include "test_obstacle_panel.moc"
