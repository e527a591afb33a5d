// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The laws of motion, the profile function and the example descriptions, without any window.
#include "constants.h"
#include "example1.h"
#include "example2.h"
#include "example3.h"
#include "example4.h"
#include "example_table.h"
#include "periodic_profile.h"

#include <QTest>

#include <climits>
#include <cmath>

using namespace quivrel;

namespace {
constexpr int initialPosition = INT_MIN; // in place of a frame number: the dotted curve

// number counts from 1 and the table from 0, so example 1 is entry 0. The range is not checked:
// callers must stay within 1 to exampleCount.
const ExampleDescription &example(int number)
{
    return exampleTable()[number - 1];
}

// Gives the ordinates of one string in drawing units, with y growing downwards. A displacement U
// lies at baseline - 150 * U: with the baseline 170 of example 1, U = 1 is drawn at y = 20.
ShapeY curve(int number, int frame)
{
    const ExampleDescription &e = example(number);
    ShapeY y{};
    // The marker must be caught before the cast below: cut to 16 bits, INT_MIN becomes 0 and would
    // silently give frame 0.
    if (frame == initialPosition)
        computeInitialPosition(e, e.parameter, y);
    else
        computeFrame(e, e.parameter, frameTime(e, std::int16_t(frame)), y);
    return y;
}

// U of the obstacle under point i, for the examples whose obstacle is a curve.
double obstacleU(int number, int i)
{
    // X runs from -0.5 at point 0 to 0.5 at point 100. The heights are those the string rests on;
    // the obstacle is drawn one unit lower. In example 2, -0.4 puts the string at 170 + 60 = 230
    // and the drawn line at 231.
    const float X = pointAbscissa(i);
    switch (number) {
    case 2:
        return -0.4;
    case 3:
        return example3Obstacle(X, -0.165);
    case 4:
        return -std::cos(3.0 * PI * X) / 3.0;
    default:
        return i == 50 ? 1.0 / 3.0 : -1e9; // only the midpoint meets the post
    }
}

// Which formula gives point i at time T; neighbours with different formulas meet at a switch.
int branch(int number, int i, float T)
{
    // The results are compared between neighbouring points of one example, so they have no meaning
    // across examples. Example 1 gives 0 at each point, and longRun() therefore finds no switch in
    // it.
    const float X = pointAbscissa(i);
    switch (number) {
    case 2:
        // At a sum of 0.6 or -0.6 both formulas of example 2 give the same value, which
        // example2BranchesAgree() checks.
        return std::fabs(example2G(X + T) + example2G(X - T)) < 0.6 ? 1 : 2;
    case 3:
        return example3Rebounds(X, T, -0.165) ? 1 : 2;
    case 4:
        return example4Zone(std::fabs(X), T);
    default:
        return 0;
    }
}

// Mean over the string of half the squared slope plus half the squared speed. The string has
// length 1 in X, so the mean is also the integral.
double energy(float T)
{
    // Midpoint rule over 1000 intervals; central differences in X and T.
    const double H = 0.4;
    // At T = 0 the earlier sample falls at T = -0.001, and the outermost midpoints, at -0.4995 and
    // 0.4995, reach half a thousandth past the ends. The law is therefore also evaluated slightly
    // outside the string and before the start.
    const float h = 1e-3f;
    double sum = 0.0;
    for (int k = 0; k < 1000; ++k) {
        const float X = float(-0.5 + (k + 0.5) / 1000.0);
        // The divisor is the distance between the two arguments as float stores them, not 2 * h.
        // Near T = 13.5 neighbouring floats are about 1e-6 apart, so the stored distance can
        // differ noticeably from 0.002.
        const double ux = (example2Law(X + h, T, H) - example2Law(X - h, T, H)) / (double(X + h) - double(X - h));
        const double ut = (example2Law(X, T + h, H) - example2Law(X, T - h, H)) / (double(T + h) - double(T - h));
        sum += (ux * ux + ut * ut) / 2.0;
    }
    return sum / 1000.0;
}
} // namespace

// The slots share no data members, so each test can run alone and in any order.
class TestLaws : public QObject {
    Q_OBJECT
private slots:
    void periodicProfileValues_data();
    void periodicProfileValues();
    void periodicProfileShape();

    void ordinates_data();
    void ordinates();
    void obstacles_data();
    void obstacles();
    void obstacleOutlines();

    void example1AtRest();
    void example1FirstFrameNearlyAtRest();
    void example1Contacts_data();
    void example1Contacts();
    void example2BranchesAgree();
    void example2Energy_data();
    void example2Energy();
    void example3SampleBranches();
    void example4Zones_data();
    void example4Zones();
    void example4SampleOnObstacle();

    void longRun_data();
    void longRun();
    void overflow_data();
    void overflow();
};

void TestLaws::periodicProfileValues_data()
{
    QTest::addColumn<float>("Z");
    QTest::addColumn<float>("expected");
    QTest::addRow("P(0)") << 0.0f << 0.25f;
    QTest::addRow("P(1)") << 1.0f << 0.25f;
    QTest::addRow("P(3)") << 3.0f << 0.25f;
    QTest::addRow("P(0.5)") << 0.5f << 0.0f;
    QTest::addRow("P(1.5)") << 1.5f << 0.0f;
    QTest::addRow("P(-0.5)") << -0.5f << 0.0f;
    QTest::addRow("P(0.25)") << 0.25f << 0.0625f;
    QTest::addRow("P(0.75)") << 0.75f << 0.0625f;
    QTest::addRow("P(-1.25)") << -1.25f << 0.0625f;
    QTest::addRow("P(0.3)") << 0.3f << 0.0399999954f;
    QTest::addRow("P(-0.3)") << -0.3f << 0.0399999954f;
    QTest::addRow("P(2.6)") << 2.6f << 0.0099999812f;
    QTest::addRow("P(0.1)") << 0.1f << 0.1599999964f;
}

// QCOMPARE allows floats a relative difference, so the rows that expect 0 accept nothing but an
// exact zero.
void TestLaws::periodicProfileValues()
{
    QFETCH(float, Z);
    QFETCH(float, expected);
    QCOMPARE(periodicProfile(Z), expected);
}

void TestLaws::periodicProfileShape()
{
    for (int k = -500; k <= 500; ++k) {
        const float Z = k / 100.0f + 0.003f;
        const float value = periodicProfile(Z);
        QVERIFY2(value >= 0.0f && value <= 0.25f, qPrintable(QString::number(Z)));
        QCOMPARE(periodicProfile(-Z), value);                        // even
        QVERIFY(std::fabs(periodicProfile(Z + 1.0f) - value) < 1e-6f); // period 1
        QVERIFY(std::fabs(periodicProfile(1.0f - Z) - value) < 1e-6f);
    }
}

void TestLaws::ordinates_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("i");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("tolerance");

    auto rows = [](int number, int frame, const char *name, std::initializer_list<std::pair<int, double>> points,
                   double tolerance) {
        for (const auto &[i, y] : points)
            QTest::addRow("ex%d %s i=%d", number, name, i) << number << frame << i << y << tolerance;
    };
    // Takes the ordinates of points 0, 10, 20 and so on; leaving one out would shift the rest onto
    // the wrong points. The values have two decimals, so 0.006 covers their rounding and a little
    // arithmetic error.
    auto decile = [&](int number, int frame, const char *name, std::initializer_list<double> ys) {
        int i = 0;
        for (double y : ys) {
            QTest::addRow("ex%d %s i=%d", number, name, i) << number << frame << i << y << 0.006;
            i += 10;
        }
    };

    rows(1, initialPosition, "initial",
         {{50, 20.0}, {0, 170.0}, {100, 170.0}, {40, 24.615}, {60, 24.615}, {25, 71.127}, {75, 71.127}}, 0.001);
    rows(1, 70, "frame 70",
         {{50, 120.0}, {49, 124.684}, {51, 124.684}, {40, 163.438}, {60, 163.438}, {25, 200.937}, {75, 200.937},
          {10, 206.458}, {90, 206.458}},
         0.001);
    decile(2, initialPosition, "initial",
           {170, 110.49, 53.87, 37.26, 80.82, 115.49, 140.82, 157.26, 166.13, 169.51, 170});
    rows(2, initialPosition, "initial peak", {{26, 22.39}}, 0.006);
    decile(2, 55, "frame 55", {170, 185.3, 198.7, 219.56, 214.15, 185, 155.85, 129.56, 108.7, 135.38, 170});
    rows(2, 55, "frame 55 lowest", {{34, 229.56}}, 0.006);
    decile(2, 70, "frame 70", {170, 157.34, 167.5, 184.59, 206.13, 230, 206.13, 184.59, 167.5, 156.53, 170});
    decile(2, 100, "frame 100", {170, 169.51, 166.13, 157.26, 140.82, 140, 140, 140, 140, 140, 170});
    decile(2, 200, "frame 200", {170, 200, 200, 200, 200, 200, 199.18, 182.74, 173.87, 170.49, 170});
    rows(3, initialPosition, "initial", {{0, 220.0}, {50, 70.0}, {100, 220.0}}, 1e-9);
    rows(4, initialPosition, "initial", {{0, 220.0}, {50, 70.0}, {100, 220.0}}, 1e-9);
    rows(4, 49, "frame 49", {{50, 220.0}}, 1e-9);
}

void TestLaws::ordinates()
{
    QFETCH(int, number);
    QFETCH(int, frame);
    QFETCH(int, i);
    QFETCH(double, y);
    QFETCH(double, tolerance);
    const double actual = curve(number, frame)[i];
    QVERIFY2(std::fabs(actual - y) <= tolerance, qPrintable(QStringLiteral("y = %1").arg(actual, 0, 'f', 6)));
}

// vertex counts entries of the outline, not points of the string. In example 3 the outline begins
// with the left end at (0, 220), so point 25 is vertex 26; in example 4 point 0 is left out and
// both numbers agree.
void TestLaws::obstacles_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("vertex");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("tolerance");
    const double exact = 1e-9;
    QTest::addRow("ex1 top of the post") << 1 << 0 << 300.0 << 120.0 << exact;
    QTest::addRow("ex1 foot of the post") << 1 << 1 << 300.0 << 250.0 << exact;
    QTest::addRow("ex2 left end") << 2 << 0 << 0.0 << 231.0 << exact;
    QTest::addRow("ex2 right end") << 2 << 1 << 600.0 << 231.0 << exact;
    QTest::addRow("ex3 start") << 3 << 0 << 0.0 << 220.0 << exact;
    QTest::addRow("ex3 point 0") << 3 << 1 << 0.0 << 221.0 << 1e-6;
    QTest::addRow("ex3 highest, X=-0.25") << 3 << 26 << 150.0 << 196.25 << 1e-6;
    QTest::addRow("ex3 lowest, X=0.25") << 3 << 76 << 450.0 << 245.75 << 1e-6;
    QTest::addRow("ex3 point 100") << 3 << 101 << 600.0 << 221.0 << 1e-6;
    QTest::addRow("ex4 start") << 4 << 0 << 0.0 << 220.0 << exact;
    QTest::addRow("ex4 point 1") << 4 << 1 << 6.0 << 216.3 << 0.05;
    // Here X = -0.33 and -cos(3 * PI * X) / 3 is about 0.3332, so y = 220 - 49.97 + 1 = 171.03.
    QTest::addRow("ex4 hump i=17") << 4 << 17 << 102.0 << 171.03 << 0.01;
    QTest::addRow("ex4 hump i=83") << 4 << 83 << 498.0 << 171.03 << 0.01;
    QTest::addRow("ex4 centre") << 4 << 50 << 300.0 << 271.0 << 1e-6;
    QTest::addRow("ex4 point 100") << 4 << 100 << 600.0 << 221.0 << 1e-6;
}

void TestLaws::obstacles()
{
    QFETCH(int, number);
    QFETCH(int, vertex);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, tolerance);
    const std::vector<UserPoint> points = example(number).obstacle(example(number).parameter);
    QVERIFY(vertex < int(points.size()));
    QCOMPARE(points[vertex].x, x);
    QVERIFY2(std::fabs(points[vertex].y - y) <= tolerance, qPrintable(QString::number(points[vertex].y, 'f', 6)));
}

void TestLaws::obstacleOutlines()
{
    // A post and a line of two vertices each; the curves from the left end through the points
    // (point 0 left out in example 4).
    for (int number = 1; number <= exampleCount; ++number) {
        const std::vector<UserPoint> points = example(number).obstacle(example(number).parameter);
        QCOMPARE(int(points.size()), number <= 2 ? 2 : 102 - (number == 4));
    }
    // The extremes of the sine curve are where the table says.
    const std::vector<UserPoint> sine = example(3).obstacle(example(3).parameter);
    // Lowest and highest are meant as seen on the drawing: y grows downwards, so the lowest vertex
    // has the largest y.
    double lowest = 0, highest = 1e9;
    for (const UserPoint &p : sine) {
        lowest = std::max(lowest, p.y);
        highest = std::min(highest, p.y);
    }
    QVERIFY(std::fabs(highest - 196.25) < 1e-6 && std::fabs(lowest - 245.75) < 1e-6);
}

void TestLaws::example1AtRest()
{
    for (int i = 0; i < pointCount; ++i) {
        const float X = pointAbscissa(i);
        QVERIFY(std::fabs(example1Law(X, 0.0f, 1.0 / 3.0) - (1.0 - 2.0 * std::fabs(xPlusF(X)))) < 1e-6);
    }
}

// Frame 0 stands at the time timeOffset / timeDivisor, so it need not match the initial shape
// exactly. A difference of 0.001 in U is allowed, which is 0.15 drawing units.
void TestLaws::example1FirstFrameNearlyAtRest()
{
    const ShapeY first = curve(1, 0);
    const ShapeY rest = curve(1, initialPosition);
    for (int i = 0; i < pointCount; ++i)
        QVERIFY(std::fabs(first[i] - rest[i]) < 0.001 * 150.0);
}

// The frames bracket each change: the midpoint meets the post between 34 and 35 and leaves it
// between 99 and 100, then again between 163 and 164 and between 234 and 235.
void TestLaws::example1Contacts_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("resting");
    for (int frame : {34, 100, 163, 235})
        QTest::addRow("frame %d off the post", frame) << frame << false;
    for (int frame : {35, 36, 70, 99, 164, 200, 234})
        QTest::addRow("frame %d on the post", frame) << frame << true;
}

void TestLaws::example1Contacts()
{
    QFETCH(int, frame);
    QFETCH(bool, resting);
    const double y = curve(1, frame)[50];
    // The comparison works both ways: a resting midpoint must be within 1e-4 of 120, and a free
    // one must be at least that far away.
    QVERIFY2(resting == (std::fabs(y - 120.0) < 1e-4), qPrintable(QString::number(y, 'f', 7)));
    QVERIFY(y <= 120.0 + 1e-4);
}

// The second argument is chosen so that the sum lies on the threshold. Agreement there, for first
// arguments from -10 to 10, means that the string does not jump where branch() changes between 1
// and 2.
void TestLaws::example2BranchesAgree()
{
    for (int k = -1000; k <= 1000; ++k) {
        const double a = k / 100.0;
        for (double sum : {0.6, -0.6})
            QVERIFY(std::fabs(example2Middle(a, sum - a, 0.4) - example2End(a, sum - a, 0.4)) < 1e-6);
    }
}

void TestLaws::example2Energy_data()
{
    QTest::addColumn<float>("T");
    for (float T : {0.0f, 0.3f, 0.55f, 0.7f, 1.0f, 2.0f, 3.3f, 7.77f, 13.5f})
        QTest::addRow("T=%g", double(T)) << T;
}

// Neither the motion nor the rebounds may lose energy, so each T must give the same 3.0. The
// margin of 1% leaves room for kinks, where a central difference straddles two slopes.
void TestLaws::example2Energy()
{
    QFETCH(float, T);
    const double e = energy(T);
    QVERIFY2(std::fabs(e - 3.0) < 0.03, qPrintable(QString::number(e)));
}

void TestLaws::example3SampleBranches()
{
    const float T = frameTime(example(3), 10);
    QCOMPARE(T, 0.55f);
    for (int i = 0; i < pointCount; ++i)
        QCOMPARE(example3Rebounds(pointAbscissa(i), T, -0.165), i >= 1 && i <= 65);
}

// The rows for the centre bracket its entry into zone 3, between T = 0.49 and T = 0.5, and find it
// back in zone 1 at T = 0.9.
void TestLaws::example4Zones_data()
{
    QTest::addColumn<float>("X");
    QTest::addColumn<float>("T");
    QTest::addColumn<int>("zone");
    QTest::addRow("centre at T=0.49") << 0.0f << 0.49f << 1;
    QTest::addRow("centre at T=0.5") << 0.0f << 0.5f << 3;
    QTest::addRow("centre, frame 65") << 0.0f << 0.66f << 3;
    QTest::addRow("centre, frame 66") << 0.0f << 0.67f << 3;
    QTest::addRow("centre, T=0.9, on the way back") << 0.0f << 0.9f << 1;
    QTest::addRow("centre, T=1.34") << 0.0f << 1.34f << 1;
    QTest::addRow("end at T=0.01") << 0.5f << 0.01f << 4;
    QTest::addRow("X=0.3 at T=0.1") << 0.3f << 0.1f << 1;
    QTest::addRow("X=0.3 at T=0.25") << 0.3f << 0.25f << 2;
    QTest::addRow("X=0.45 at T=0.2") << 0.45f << 0.2f << 4;
    QTest::addRow("X=0.1 at T=0.55") << 0.1f << 0.55f << 2;
}

void TestLaws::example4Zones()
{
    QFETCH(float, X);
    QFETCH(float, T);
    QFETCH(int, zone);
    QCOMPARE(example4Zone(X, T), zone);
}

// Frame 49 is T = 0.5, when the outer quarters of the string lie on the obstacle. The loop starts
// at 1 because entry 0 of the outline is the left end on the baseline, not point 0.
void TestLaws::example4SampleOnObstacle()
{
    const ShapeY y = curve(4, 49);
    const std::vector<UserPoint> obstacle = example(4).obstacle(0.0);
    for (int i = 1; i < pointCount; ++i) {
        const bool wrapped = i <= 25 || i >= 75;
        QCOMPARE(example4Zone(std::fabs(pointAbscissa(i)), 0.5f), wrapped ? 4 : (i == 50 ? 3 : 2));
        if (wrapped)
            QVERIFY(std::fabs(y[i] - (obstacle[i].y - 1.0)) < 1e-9); // one unit above the drawn curve
    }
}

// 3000 frames span more than two rounds of the longest cycle, the 1400 frames of example 2. A
// slope of 4.0 allows neighbouring points to differ by 150 * 0.01 * 4 = 6 units.
void TestLaws::longRun_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("slope"); // the largest |dU/dX| the curve can have
    QTest::addRow("example 1") << 1 << 3000 << 4.0;
    QTest::addRow("example 2") << 2 << 3000 << 4.0;
    QTest::addRow("example 3") << 3 << 3000 << 6.0;
    QTest::addRow("example 4") << 4 << 3000 << 4.0;
}

void TestLaws::longRun()
{
    QFETCH(int, number);
    QFETCH(int, frames);
    QFETCH(double, slope);
    const ExampleDescription &e = example(number);
    const int period = e.periodFrames;
    for (int n = 0; n < frames; ++n) {
        const ShapeY y = curve(number, n);
        const QByteArray where = QByteArray("frame ") + QByteArray::number(n);
        QVERIFY2(std::fabs(y[0] - e.baseline) < 1e-3 && std::fabs(y[100] - e.baseline) < 1e-3, where);
        for (int i = 0; i < pointCount; ++i) {
            // Never below the obstacle.
            QVERIFY2(e.baseline - y[i] >= 150.0 * obstacleU(number, i) - 1e-3, where + " i=" + QByteArray::number(i));
            if (i < 100)
                QVERIFY2(std::fabs(y[i + 1] - y[i]) <= 150.0 * 0.01 * slope, where);
        }
        // Where the formula changes between two points, the step between them is no larger than
        // the steps on either side allow: no jump.
        const float T = frameTime(e, std::int16_t(n));
        for (int i = 1; i + 2 < pointCount; ++i) {
            if (branch(number, i, T) == branch(number, i + 1, T))
                continue;
            const double step = std::fabs(y[i + 1] - y[i]);
            const double around = std::max(std::fabs(y[i] - y[i - 1]), std::fabs(y[i + 2] - y[i + 1]));
            // If the larger step beside the switch is 3 units, a step of up to 6.5 passes. The
            // added 0.5 matters where both sides are nearly flat.
            QVERIFY2(step <= 2.0 * around + 0.5, where + " switch at i=" + QByteArray::number(i));
        }
        if (number == 4) {
            for (int i = 0; i < pointCount; ++i)
                QCOMPARE(y[i], y[100 - i]);
        }
        // curve() cuts the frame number to 16 bits, so a later frame beyond that range would wrap
        // to a negative one.
        if (n + period < 32767) {
            const ShapeY later = curve(number, n + period);
            for (int i = 0; i < pointCount; ++i)
                QVERIFY2(std::fabs(later[i] - y[i]) < 0.01, where);
        }
        // Frames n and 38 - n mirror each other about frame 19: frame 10 must match frame 28.
        // Beyond 38 the partner would be negative.
        if (number == 3 && n <= 38) {
            const ShapeY mirrored = curve(3, 38 - n);
            for (int i = 0; i < pointCount; ++i)
                QVERIFY2(std::fabs(mirrored[i] - y[i]) < 1e-3, where);
        }
    }
}

// The remainders are 368, 568, 8 and 368, the places in each cycle where frame 32768 would fall.
void TestLaws::overflow_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("next");
    QTest::addRow("example 1") << 1 << 32768 % 400;
    QTest::addRow("example 2") << 2 << 32768 % 1400;
    QTest::addRow("example 3") << 3 << 32768 % 40;
    QTest::addRow("example 4") << 4 << 32768 % 400;
}

// Frame numbers are 16 bits wide. Counting goes up by one as far as 32767, then drops to the
// remainder rather than to 0, which would make the motion jump.
void TestLaws::overflow()
{
    QFETCH(int, number);
    QFETCH(int, next);
    const ExampleDescription &e = example(number);
    QCOMPARE(int(nextFrameNumber(e, 41)), 42);
    QCOMPARE(int(nextFrameNumber(e, 32766)), 32767);
    QCOMPARE(int(nextFrameNumber(e, 32767)), next);

    // The frame after 32767 has the shape that frame 32768 would have had.
    ShapeY stepped{}, unbounded{};
    computeFrame(e, e.parameter, frameTime(e, std::int16_t(next)), stepped);
    // 32768 does not fit std::int16_t, so the time is worked out here instead of by frameTime().
    // So large a T keeps fewer decimals as a float, hence the margin of 0.05 units.
    computeFrame(e, e.parameter, float(double(32768 + e.timeOffset) / e.timeDivisor), unbounded);
    for (int i = 0; i < pointCount; ++i)
        QVERIFY(std::fabs(stepped[i] - unbounded[i]) < 0.05);
}

// No application object is created, so these tests must not need a widget, a font or an event
// loop.
QTEST_APPLESS_MAIN(TestLaws)
#include "test_laws.moc"
