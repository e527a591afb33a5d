// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The free string switched as a user switches it, by G in the window or its entry in the
// drawing's menu: the drawing is the picture of the frame shown with it, or without it the very
// picture of a window it was never switched on in; it stays through set-ups, the pictures and
// movies made from the window carry it, and the drawing's description says it.
#include "drawing/object_names.h"
#include "drawing_surface.h"
#include "pictures/frame_picture.h"
#include "window_fixture.h"
#include "windows/motion_control.h"
#include "windows/surface_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>

using namespace quivrel;

namespace {
QImage shownOn(MainWindow *window)
{
    return window->surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class TestFreeStringWindow : public WindowFixture {
    Q_OBJECT
private slots:
    void keyG_data();
    void keyG();
    void keptThroughSetUps();
    void picturesAndMoviesTakeIt();
    void svgDrawsItUnderTheString_data();
    void svgDrawsItUnderTheString();
    void told();

private:
    void setUp(int index, bool run);
    QAction *freeAction() const;
};

void TestFreeStringWindow::setUp(int index, bool run)
{
    boxes->answers = {run};
    main->findChild<QPushButton *>(names::exampleButtons[index])->click();
}

QAction *TestFreeStringWindow::freeAction() const
{
    for (QAction *action : main->contextMenu().menu()->actions())
        if (action->text() == QStringLiteral("F&ree string"))
            return action;
    return nullptr;
}

void TestFreeStringWindow::keyG_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<bool>("run"); // the set-up's question answered Yes
    QTest::addColumn<QString>("actions"); // G, tick:N, step:N, stop, hidden:N (ticks unseen), shown
    QTest::addRow("2 at the set-up") << 1 << false << "G";
    QTest::addRow("2 running") << 1 << true << "tick:30 G tick:40";
    QTest::addRow("1 running, G twice") << 0 << true << "tick:12 G tick:25 G tick:9";
    QTest::addRow("3 stepped") << 2 << false << "step:4 G step:-2 step:10";
    QTest::addRow("4 stepped, G twice") << 3 << false << "step:7 G step:3 G step:1";
    QTest::addRow("2 stopped, G twice") << 1 << true << "tick:30 stop G G";
    QTest::addRow("2 hidden") << 1 << true << "tick:5 hidden:20 G shown tick:3";
    QTest::addRow("2 hidden, G twice") << 1 << true << "tick:5 G hidden:20 G shown tick:3";
}

// The drawing after each action is the picture of the frame shown, with the free string while it
// is on; off again, it is the drawing of a window it was never on in, driven alike.
void TestFreeStringWindow::keyG()
{
    QFETCH(int, example);
    QFETCH(bool, run);
    QFETCH(QString, actions);
    UserDialogs &dialogs = *boxes;
    MainWindow never(dialogs);
    never.show();
    QVERIFY(QTest::qWaitForWindowExposed(&never));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    boxes->answers = {run, run};
    main->findChild<QPushButton *>(names::exampleButtons[example])->click();
    never.findChild<QPushButton *>(names::exampleButtons[example])->click();
    QVERIFY(freeAction());
    QVERIFY(!freeAction()->isChecked());
    bool on = false;
    bool behind = false;
    for (const QString &action : actions.split(QLatin1Char(' '))) {
        const QString name = action.section(QLatin1Char(':'), 0, 0);
        const int count = action.section(QLatin1Char(':'), 1).toInt();
        if (name == QLatin1String("G")) {
            QTest::keyClick(main, Qt::Key_G);
            on = !on;
            QCOMPARE(main->freeString(), on);
            QCOMPARE(freeAction()->isChecked(), on);
            // The legend names the teal curve while it is drawn.
            for (const char *legend : {names::freeStroke, names::freeLegend})
                QCOMPARE(main->surface().findChild<QWidget *>(QLatin1String(legend))->isVisible(), on);
        }
        for (MainWindow *window : {main, &never}) {
            if (name == QLatin1String("tick") || name == QLatin1String("hidden")) {
                // Unseen, the window only counts the ticks (as under another window).
                for (int k = 0; k < count; ++k)
                    name == QLatin1String("tick") ? window->stepMotion(example) : window->surface().advance();
            } else if (name == QLatin1String("stop")) {
                window->findChild<QPushButton *>(names::stopButton)->click();
            } else if (name == QLatin1String("step")) {
                window->stepFrames(count);
            } else if (name == QLatin1String("shown")) {
                window->surface().catchUp();
            }
        }
        // Unseen, the frame drawn is behind the time until the window is seen again.
        behind = (behind || name == QLatin1String("hidden")) && name != QLatin1String("shown");
        if (behind)
            continue;
        QCOMPARE(main->subframeShown(), never.subframeShown());
        const QImage shown = shownOn(main);
        QCOMPARE(shown, renderPicture({example, main->subframeShown(), 1.0, false, {}, on}));
        if (on)
            QVERIFY(shown != shownOn(&never));
        else
            QCOMPARE(shown, shownOn(&never));
    }
}

// Switched on, it stays for the next example's set-up and for the same one's again.
void TestFreeStringWindow::keptThroughSetUps()
{
    setUp(1, false);
    QTest::keyClick(main, Qt::Key_G);
    setUp(2, false);
    QVERIFY(main->freeString());
    QCOMPARE(shownOn(main), renderPicture({2, main->subframeShown(), 1.0, false, {}, true}));
    freeAction()->trigger(); // from the menu
    QVERIFY(!main->freeString());
    QCOMPARE(shownOn(main), renderPicture({2, main->subframeShown(), 1.0, false, {}, false}));
}

// Copy picture and Export movie from the window: the picture and the movie with the free string.
void TestFreeStringWindow::picturesAndMoviesTakeIt()
{
    setUp(1, false);
    QTest::keyClick(main, Qt::Key_BracketRight);
    QTest::keyClick(main, Qt::Key_G);
    QTest::keyClick(main, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied, renderPicture({1, main->subframeShown(), 1.0, false, 0.41, true}));
    QVERIFY(copied != renderPicture({1, main->subframeShown(), 1.0, false, 0.41, false}));
    boxes->movieAnswered = false;
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(boxes->movieProposals.size(), 1);
    QVERIFY(boxes->movieProposals.last().freeString);
}

void TestFreeStringWindow::svgDrawsItUnderTheString_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<double>("value"); // NaN: the example's own
    QTest::addColumn<int>("frame");
    QTest::addRow("example 2 at H = 0.3, frame 450") << 1 << 0.3 << 450;
    QTest::addRow("example 1 at frame 77") << 0 << qQNaN() << 77;
    QTest::addRow("example 4 at frame 250") << 3 << qQNaN() << 250;
}

// In an SVG the free string is a teal polyline through d'Alembert's heights, before the string's
// black one, which is drawn over it; without it there is no teal polyline.
void TestFreeStringWindow::svgDrawsItUnderTheString()
{
    QFETCH(int, example);
    QFETCH(double, value);
    QFETCH(int, frame);
    const std::optional<double> obstacle = std::isnan(value) ? std::nullopt : std::optional(value);
    const ExampleDescription shown = exampleWithObstacle(example, obstacle);
    const auto polylines = [&](bool free) {
        QXmlStreamReader svg(pictureSvg({example, frame * subframesPerFrame, 1.0, false, obstacle, free}));
        QList<std::pair<QString, QStringList>> found; // stroke, points
        while (svg.readNextStartElement() || !svg.atEnd()) {
            if (svg.isStartElement() && svg.name() == QLatin1String("polyline"))
                found.append({svg.attributes().value("stroke").toString(),
                              svg.attributes().value("points").toString().split(QLatin1Char(' '))});
            else if (svg.isStartElement() && svg.name() != QLatin1String("svg"))
                svg.skipCurrentElement();
        }
        return found;
    };
    const auto strokes = [](const QList<std::pair<QString, QStringList>> &found) {
        QStringList out;
        for (const auto &polyline : found)
            out << polyline.first;
        return out;
    };
    QCOMPARE(strokes(polylines(false)), (QStringList{"#ff0000", "#000080", "#000000"}));
    const QList<std::pair<QString, QStringList>> with = polylines(true);
    QCOMPARE(strokes(with), (QStringList{"#ff0000", "#000080", "#00a0a0", "#000000"}));
    const QStringList points = with[2].second;
    QCOMPARE(points.size(), pointCount + 1);
    const double T = frameTime(shown, frame);
    for (int i : {5, 30, 50, 72, 96}) {
        const double y = points[i + 1].section(QLatin1Char(','), 1).toDouble();
        QVERIFY2(std::fabs(y - screenY(shown.baseline, freeString(shown, pointAbscissa(i), T))) < 1e-9,
                 qPrintable(QStringLiteral("point %1").arg(i)));
    }
}

// Stopped, the drawing's description tells it at once; running, with the frame told once a second.
void TestFreeStringWindow::told()
{
    const QString with = QStringLiteral("; the free string drawn under it");
    setUp(1, false);
    const QString stopped = main->surface().accessibleDescription();
    QVERIFY(!stopped.endsWith(with));
    QTest::keyClick(main, Qt::Key_G);
    QCOMPARE(main->surface().accessibleDescription(), stopped + with);
    QTest::keyClick(main, Qt::Key_G);
    QCOMPARE(main->surface().accessibleDescription(), stopped);

    setUp(1, true);
    QVERIFY(main->motion().isAnimating());
    const QString running = main->surface().accessibleDescription();
    QTest::keyClick(main, Qt::Key_G);
    int ticks = 0;
    while (main->surface().accessibleDescription() == running && ticks < 200) {
        main->stepMotion(1);
        ++ticks;
    }
    QCOMPARE(main->surface().accessibleDescription(), running + with);
    QVERIFY2(ticks > 1 && ticks <= 50, qPrintable(QString::number(ticks)));
}

QTEST_MAIN(TestFreeStringWindow)
#include "test_free_string_window.moc"
