// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each example from its button: captions, boxes, drawing, labels, the answer to the question,
// the first ticks, Stop and Continue, and the counter's overflow. One table serves all four.
#include "drawing_surface.h"
#include "example_table.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "reference_picture.h"
#include "scripted_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace quivrel;

namespace {
// The picture with only the obstacle, the initial position and frame `frame` drawn.
QImage reference(int index, std::int16_t frame)
{
    return referenceFramePicture(index, frame);
}

// The mask drops the alpha byte, so the set holds plain RRGGBB values that compare directly with
// constants such as 0x000080.
QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xffffff);
    return colours;
}

// Takes the greatest absolute gap between the two shapes at any one point, not a sum or a mean, so
// a jump at a single point is enough to fail the overflow test.
double largestDifference(const ShapeY &a, const ShapeY &b)
{
    double step = 0;
    for (int i = 0; i < pointCount; ++i)
        step = std::max(step, std::fabs(a[i] - b[i]));
    return step;
}
} // namespace

// QtTest runs init() and cleanup() around each data row, so every example starts with a fresh
// MainWindow. A test clicks an example button, ScriptedDialogs records the boxes and supplies the
// answer to the question, and stepMotion() then plays single ticks without waiting for the timer.
// The resulting surface is compared with a picture drawn independently by reference().
class TestSetUp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setUp_data();
    void setUp();
    void declined_data();
    void declined();
    void firstTickErasesTheSampleFrame_data();
    void firstTickErasesTheSampleFrame();
    void stopAndContinueGoOnFromTheNextFrame_data();
    void stopAndContinueGoOnFromTheNextFrame();
    void counterOverflowKeepsThePictureContinuous_data();
    void counterOverflowKeepsThePictureContinuous();
    void nextExampleStartsFromAClearSurface();

private:
    QLabel *label(const char *name) const { return main->findChild<QLabel *>(name); }
    void startExample(int index);
    ScriptedDialogs *boxes = nullptr;
    MainWindow *main = nullptr;
};

// The boxes come first because the window is built on them. cleanup() deletes in the opposite
// order, so the window never outlives the dialogs it calls.
void TestSetUp::init()
{
    boxes = new ScriptedDialogs;
    main = new MainWindow(*boxes);
}

void TestSetUp::cleanup()
{
    delete main;
    delete boxes;
}

// Queues a single Yes and clicks. click() runs the whole set-up before it returns, boxes included,
// so callers can check the result on the next line. It does nothing on a disabled button, so a
// running example has to be stopped before another is started.
void TestSetUp::startExample(int index)
{
    boxes->answers = {true};
    main->findChild<QPushButton *>(names::exampleButtons[index])->click();
}

namespace {
// Rows are named from 1 but carry a zero-based index: "example 1" holds 0, the value used for
// exampleTable(), exampleButtons and stepMotion().
void addExampleColumn()
{
    QTest::addColumn<int>("index");
    for (int k = 0; k < exampleCount; ++k)
        QTest::addRow("example %d", k + 1) << k;
}
} // namespace

// The values streamed into a row must follow the order and types of these columns, and setUp()
// fetches them by the same names.
void TestSetUp::setUp_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption1");
    QTest::addColumn<QString>("caption2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("obstacleLabel");

    // The first box repeats the right-hand caption. Its text is this opening, the kind of
    // obstacle, a blank line and then the caption, so ex1 to ex4 each serve two columns and a
    // change to one alters both expectations.
    const QString motion = QStringLiteral("Motion of a vibrating string, initially at rest,");
    const QString ex1 = QStringLiteral(
        "Extremities of the string, X=-.5 and X=.5, are fixed (U=0)\nInitial position of the obstacle is "
        "X=0,U=H=1/3\nInitial position of the string: U(X,0)=1-2*ABS(X+F(X))\nThe function F(X) is odd, periodic "
        "with period 1, with a derivative >= -1, and F(.5)=0");
    const QString ex2 = QStringLiteral(
        "Extremities of the string, X=-.5 and X=.5, are fixed (U=0)\nInitial position of the string: "
        "U(X,0)=1-2*ABS(X+F(X))\nmust be unimodal; that means that the function F(X) is increasing and "
        "that:\nF(Y+2)=F(Y)+2 , F(Y+1)=1-F(-Y) and F(-.5)=-.5 , F(.5)=.5 .");
    const QString ex3 = QStringLiteral(
        "Extremities of the string, X=-.5 et X=.5 are fixed (U=0)\nPosition of the obstacle: "
        "U=L*SIN(2*PI*X) , with ABS(6*L)<1\nInitial position of the string: U(X,0)=COS(PI*X)\nThe motion is "
        "periodic.\nU(X,T+2)=U(X,T) and U(X,2-T)=U(X,T)");
    const QString ex4 = QStringLiteral(
        "Extremities of the string, X=-.5 et X=.5 are fixed (U=0)\nDuring the motion the string wraps on the "
        "convex part of obstacle\nThe motion is periodic.\n");

    QTest::addRow("example 1") << 0 << "Fig.1: Point-mass obstacle\nString initially at rest\nAlmost-periodic motion"
                               << ex1 << motion + " against a point-mass obstacle.\n\n" + ex1 << "run the motion?"
                               << "T=70" << "obst1";
    QTest::addRow("example 2") << 1
                               << "Fig.2: Straight line obstacle\nString initially at rest\nAlmost-periodic motion"
                               << ex2 << motion + " against a straight line obstacle.\n\n" + ex2
                               << "run the motion?" << "T=55" << "obst3";
    // The question begins with a capital in examples 3 and 4 but not in 1 and 2, and the
    // comparison is case-sensitive. These two examples also share the label obst2.
    QTest::addRow("example 3") << 2
                               << "Fig.3 : Sine curve obstacle\nString initially at rest\nPeriodic motion, with period 2"
                               << ex3 << motion + " against a sine curve obstacle.\n\n" + ex3 << "Run the motion?"
                               << "T=10" << "obst2";
    QTest::addRow("example 4") << 3
                               << "Fig.4 : Obstacle: U=-(1/3)*COS(3*PI*X)\nInitial position: U(X,0)=COS(PI*X)\n"
                                  "The motion is periodic, with period 4/3"
                               << ex4 << motion + " against a sine curve obstacle.\n\n" + ex4 << "Run the motion?"
                               << "T=49" << "obst2";
}

void TestSetUp::setUp()
{
    QFETCH(int, index);
    QFETCH(QString, caption1);
    QFETCH(QString, caption2);
    QFETCH(QString, message);
    QFETCH(QString, question);
    QFETCH(QString, time);
    QFETCH(QString, obstacleLabel);

    QImage asked;
    // The hook runs while the question is open, the one moment when the set-up picture is complete
    // and no tick has touched it. copy() takes the pixels away from the live surface, which
    // changes later.
    boxes->whileAsking = [&] { asked = main->surface().image().copy(); };
    startExample(index);

    QCOMPARE(label(names::captionLeft)->text(), caption1);
    QCOMPARE(label(names::captionRight)->text(), caption2);
    // Two boxes in a fixed order: the message, which is not a question, then the question that
    // takes the scripted answer.
    QCOMPARE(boxes->shown.size(), 2);
    QCOMPARE(boxes->shown[0].question, false);
    QCOMPARE(boxes->shown[0].title, QStringLiteral("Obstacle %1").arg(index + 1));
    QCOMPARE(boxes->shown[0].text, message);
    QCOMPARE(boxes->shown[1].question, true);
    QCOMPARE(boxes->shown[1].title, QStringLiteral("Quivrel"));
    QCOMPARE(boxes->shown[1].text, question);
    QCOMPARE(label(names::timeLabel)->text(), time);
    // Checks both ways: the expected label is shown and the others are hidden. isHidden() reports
    // the label's own state, whereas isVisible() would also depend on the window being on screen.
    for (const char *name : names::obstacleLabels)
        QCOMPARE(!label(name)->isHidden(), obstacleLabel == QLatin1String(name));

    // When the question is asked the surface shows the obstacle in red, the dotted initial position
    // in dark blue and the sample frame inverted, and nothing else.
    const ExampleDescription &e = exampleTable()[index];
    QCOMPARE(asked, reference(index, e.sampleFrame));
    // Equality alone would also hold for two pictures lacking the same part. Requiring the colours
    // proves that background, obstacle, initial position and sample frame are present; black is
    // the white background inverted.
    const QSet<QRgb> colours = coloursOf(asked);
    for (QRgb colour : {0xffffffu, 0xff0000u, 0x000080u, 0x000000u})
        QVERIFY2(colours.contains(colour), qPrintable(QString::number(colour, 16)));

    // Yes starts the example's own timer, from frame -1, tagged for Continue.
    QCOMPARE(int(main->frameCounter()), -1);
    // One tag per example: the started one is StartedLast and the rest are Other.
    std::array<TimerTag, exampleCount> tags{};
    tags.fill(TimerTag::Other);
    tags[index] = TimerTag::StartedLast;
    QCOMPARE(main->motion().activeTag(), tags);
    for (int k = 0; k < exampleCount; ++k)
        QCOMPARE(main->findChild<QTimer *>(names::animationTimers[k])->isActive(), k == index);
}

void TestSetUp::declined_data()
{
    addExampleColumn();
}

// Answering No leaves the set-up as it stood at the question: same picture, and the time label
// still on the sample frame. Stop and Continue stay disabled because no motion exists to act on.
void TestSetUp::declined()
{
    QFETCH(int, index);
    QImage asked;
    boxes->whileAsking = [&] { asked = main->surface().image().copy(); };
    boxes->answers = {false};
    main->findChild<QPushButton *>(names::exampleButtons[index])->click();
    QCOMPARE(main->surface().image(), asked);
    QCOMPARE(label(names::timeLabel)->text(), QStringLiteral("T=%1").arg(exampleTable()[index].sampleFrame));
    QVERIFY(main->findChild<QPushButton *>(names::exampleButtons[0])->isEnabled());
    QVERIFY(!main->findChild<QPushButton *>(names::continueButton)->isEnabled());
    QVERIFY(!main->findChild<QPushButton *>(names::stopButton)->isEnabled());
    for (const char *name : names::animationTimers)
        QVERIFY(!main->findChild<QTimer *>(name)->isActive());
}

void TestSetUp::firstTickErasesTheSampleFrame_data()
{
    addExampleColumn();
}

// The counter goes from -1 to 0 on this tick. A pixel left over from the sample frame would make
// the picture differ from the reference. No event loop runs between the click and the comparison,
// so the example's own timer cannot add a tick.
void TestSetUp::firstTickErasesTheSampleFrame()
{
    QFETCH(int, index);
    startExample(index);
    main->stepMotion(index);
    QCOMPARE(label(names::timeLabel)->text(), QStringLiteral("T=0"));
    QCOMPARE(main->surface().image(), reference(index, 0));
}

void TestSetUp::stopAndContinueGoOnFromTheNextFrame_data()
{
    addExampleColumn();
}

void TestSetUp::stopAndContinueGoOnFromTheNextFrame()
{
    QFETCH(int, index);
    startExample(index);
    // Starting from -1, 25 ticks end on frame 24.
    for (int n = 0; n < 25; ++n)
        main->stepMotion(index);
    main->findChild<QPushButton *>(names::stopButton)->click();
    QCOMPARE(label(names::timeLabel)->text(), QStringLiteral("T=24"));
    const QImage frozen = main->surface().image().copy();
    // qWait() runs the event loop, so a timer still active would get the chance to fire here.
    QTest::qWait(60); // no tick arrives while stopped
    QCOMPARE(main->surface().image(), frozen);
    QCOMPARE(int(main->frameCounter()), 24);

    main->findChild<QPushButton *>(names::continueButton)->click();
    QElapsedTimer clock;
    clock.start();
    // Real ticks now come from the timer that Continue restarted. The loop ends once the counter
    // leaves 24; if it never does, the 2000 ms limit ends it and the T=25 check fails.
    while (main->frameCounter() == 24 && clock.elapsed() < 2000)
        QTest::qWait(1);
    // The first tick after Continue shows and draws frame 25.
    main->findChild<QPushButton *>(names::stopButton)->click();
    QCOMPARE(label(names::timeLabel)->text(), QStringLiteral("T=25"));
    const ExampleDescription &e = exampleTable()[index];
    ShapeY expected{};
    computeFrame(e, e.parameter, frameTime(e, 25), expected);
    // Exact equality is right here, because both shapes come from the same calculation at the same
    // frame time.
    QCOMPARE(main->shapeY(), expected);
}

void TestSetUp::counterOverflowKeepsThePictureContinuous_data()
{
    addExampleColumn();
}

// The counter is placed just below the 16-bit limit and stepped across it. For n = 32768 it must
// restart at 32768 % periodFrames, not at a negative number. With a period of 80 frames that would
// be 48, and the last tick, n = 32772, would show T=52.
void TestSetUp::counterOverflowKeepsThePictureContinuous()
{
    QFETCH(int, index);
    const ExampleDescription &e = exampleTable()[index];
    startExample(index);
    main->findChild<QPushButton *>(names::stopButton)->click(); // ticks by hand from here
    main->setFrameCounter(32760);
    // Past 32767 every frame has the shape it would have had with an unbounded counter.
    for (int n = 32761; n <= 32767 + 5; ++n) {
        main->stepMotion(index);
        ShapeY unbounded{};
        // n is a plain int and the division is done in double, so this time does not wrap. After
        // the overflow the two times lie a whole number of periods apart, hence a tolerance of
        // 0.05 rather than equality.
        computeFrame(e, e.parameter, float(double(n + e.timeOffset) / e.timeDivisor), unbounded);
        const double step = largestDifference(unbounded, main->shapeY());
        QVERIFY2(step < 0.05, qPrintable(QStringLiteral("frame %1: %2 units off").arg(n).arg(step)));
    }
    const int stepped = 32768 % e.periodFrames;
    QCOMPARE(label(names::timeLabel)->text(), QStringLiteral("T=%1").arg(stepped + 4));
    // The picture is still exactly what the erase expects: obstacle, initial position, last frame.
    QCOMPARE(main->surface().image(), reference(index, std::int16_t(stepped + 4)));
}

// Goes through all 16 ordered pairs, an example followed by itself included, in one window, since
// a test without data gets a single init(). Seven ticks leave frame 6 on the surface, and none of
// it may remain when the next question is asked.
void TestSetUp::nextExampleStartsFromAClearSurface()
{
    for (int from = 0; from < exampleCount; ++from) {
        for (int to = 0; to < exampleCount; ++to) {
            startExample(from);
            for (int n = 0; n < 7; ++n)
                main->stepMotion(from);
            main->findChild<QPushButton *>(names::stopButton)->click();
            QImage asked;
            boxes->whileAsking = [&] { asked = main->surface().image().copy(); };
            startExample(to);
            // The lambda refers to this pass's asked, which is about to go out of scope. Left in
            // place, it would be called by the next startExample(from).
            boxes->whileAsking = nullptr;
            QCOMPARE(asked, reference(to, exampleTable()[to].sampleFrame));
            // The Yes has started example `to`; it is stopped so that the next pair begins with no
            // motion running.
            main->findChild<QPushButton *>(names::stopButton)->click();
        }
    }
}

// The Q_OBJECT class is defined in this .cpp, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestSetUp)
#include "test_setup.moc"
