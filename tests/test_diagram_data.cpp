// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers behind the diagrams, against the laws themselves: where the string lies on the
// obstacle, and what one point does over a period.
#include "diagram_data.h"
#include "example_table.h"

#include <QPointF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace quivrel;

namespace {
constexpr double pi = std::numbers::pi;

const ExampleDescription &example(int number)
{
    return exampleTable()[std::size_t(number - 1)];
}

// The frames of one period in which example 1's string rests on the post, as the laws give them.
bool onThePost(int frame)
{
    return (frame >= 35 && frame <= 99) || (frame >= 164 && frame <= 234) || (frame >= 299 && frame <= 363);
}

// The columns of the space-time grid in one row where the law brings the string within the
// tolerance of the line U = -0.4, by sampling each column's cell (half a column either side) at
// 10000 abscissas. Only cells whose centre is within 0.01 of the line can reach it: the string's
// slope stays below 4.
std::set<int> columnsOnTheLine(int frame)
{
    const ExampleDescription &e = example(2);
    const float T = frameTime(e, std::int16_t(frame));
    const int columns = diagramColumns;
    const double halfCell = 0.5 / (columns - 1);
    std::set<int> found;
    for (int j = 1; j + 1 < columns; ++j) {
        const double X = gridAbscissa(j, columns);
        if (e.law(float(X), T, e.parameter) + 0.4 > 0.01)
            continue;
        for (int k = 0; k <= 10000; ++k) {
            const float x = float(X - halfCell + 2.0 * halfCell * k / 10000.0);
            if (e.law(x, T, e.parameter) + 0.4 <= contactTolerance) {
                found.insert(j);
                break;
            }
        }
    }
    return found;
}
} // namespace

class TestDiagramData : public QObject {
    Q_OBJECT
private slots:
    void example1ProbeOnThePost();
    void example1ContactSetIsThePost();
    void contactEndsAreKnownPoints_data();
    void contactEndsAreKnownPoints();
    void example2ContactWhereTheLawTouches_data();
    void example2ContactWhereTheLawTouches();
    void probeIsTheLaw_data();
    void probeIsTheLaw();
    void rowsAtAnotherValue_data();
    void rowsAtAnotherValue();
    void energyAtAnotherValue_data();
    void energyAtAnotherValue();
};

void TestDiagramData::example1ProbeOnThePost()
{
    const ExampleDescription &e = example(1);
    const ProbeSeries probe = probeSeries(e, 0.0, 1);
    QCOMPARE(probe.obstacle, 1.0 / 3.0);
    QCOMPARE(int(probe.U.size()), int(e.periodFrames));
    for (int frame = 0; frame < e.periodFrames; ++frame) {
        const double above = probe.U[frame] - 1.0 / 3.0;
        const QByteArray where = "frame " + QByteArray::number(frame) + ", U - 1/3 = " + QByteArray::number(above);
        if (onThePost(frame))
            QVERIFY2(std::fabs(above) <= 1e-6, where);
        else
            QVERIFY2(above > 1e-6, where);
    }
}

void TestDiagramData::example1ContactSetIsThePost()
{
    const SpaceTimeData data = spaceTimeData(example(1));
    QCOMPARE(data.rows, 400);
    QCOMPARE(data.X[300], 0.0f);
    for (int row = 0; row < data.rows; ++row) {
        for (int j = 0; j < data.columns; ++j) {
            const bool expected = j == 300 && onThePost(row);
            QVERIFY2(data.touches(row, j) == expected,
                     qPrintable(QStringLiteral("frame %1, column %2").arg(row).arg(j)));
        }
    }
}

void TestDiagramData::contactEndsAreKnownPoints_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<QPointF>>("points"); // (X, t)
    // Example 1 lands on the post when 1 - 2 Y(t) = 1/3 (the free string at X = 0 before any
    // reflection comes back), leaves it when the kinks reflected at the ends meet there, t = 1,
    // and the motion is even about t = 2.
    double low = 0.0;
    double high = 0.5;
    for (int step = 0; step < 100; ++step) {
        const double t = (low + high) / 2.0;
        const double Y = t - std::sin(2.0 * pi * t) / (4.0 * pi) - std::sin(4.0 * pi * t) / (8.0 * pi);
        (1.0 - 2.0 * Y > 1.0 / 3.0 ? low : high) = t;
    }
    const double land = low;
    QTest::addRow("example 1") << 1
                               << QList<QPointF>{{0, land}, {0, 1}, {0, 2 - land}, {0, 2 + land}, {0, 3}, {0, 4 - land}};
    // Example 3 touches at the point where 2 L sin(pi X) = cos(pi t): it enters at X = -0.5 when
    // cos(pi t) = -2L = 0.33 and leaves at 0.5 when cos(pi t) = -0.33; the second half runs back.
    const double enter = std::acos(0.33) / pi; // 0.3930
    QTest::addRow("example 3") << 3
                               << QList<QPointF>{{-0.5, enter}, {0.5, 1 - enter}, {0.5, 1 + enter}, {-0.5, 2 - enter}};
    // Example 4 wraps from both ends inward while |X| >= (1 - T1)/2: from the ends at t = 0, to
    // X = +-1/6 at t = 2/3, back into the ends at 4/3, three times over the 400 frames.
    QList<QPointF> wrapped;
    for (int k = 0; k <= 6; ++k) {
        const double X = k % 2 == 0 ? 0.5 : 1.0 / 6.0;
        wrapped << QPointF(-X, k * 2.0 / 3.0) << QPointF(X, k * 2.0 / 3.0);
    }
    QTest::addRow("example 4") << 4 << wrapped;
}

void TestDiagramData::contactEndsAreKnownPoints()
{
    QFETCH(int, number);
    QFETCH(QList<QPointF>, points);
    const std::vector<SpaceTimePoint> ends = contactEnds(spaceTimeData(example(number)));
    QString found;
    for (const SpaceTimePoint &end : ends)
        found += QStringLiteral(" (%1, %2)").arg(end.X, 0, 'f', 10).arg(end.T, 0, 'f', 10);
    QVERIFY2(ends.size() == std::size_t(points.size()), qPrintable(found));
    for (const QPointF &point : points) {
        const bool there = std::any_of(ends.begin(), ends.end(), [&](const SpaceTimePoint &end) {
            return std::fabs(end.X - point.x()) <= 1e-9 && std::fabs(end.T - point.y()) <= 1e-9;
        });
        QVERIFY2(there, qPrintable(QStringLiteral("(%1, %2) not among%3").arg(point.x()).arg(point.y()).arg(found)));
    }
}

void TestDiagramData::example2ContactWhereTheLawTouches_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("columns"); // how many columns touch
    // The string touches the line at one point, a kink that rolls along it.
    for (int frame : {44, 55, 70, 77, 207, 331, 650})
        QTest::addRow("frame %d", frame) << frame << 1;
    for (int frame : {0, 43, 100, 600})
        QTest::addRow("frame %d, off the line", frame) << frame << 0;
}

void TestDiagramData::example2ContactWhereTheLawTouches()
{
    QFETCH(int, frame);
    QFETCH(int, columns);
    SpaceTimeData data = makeSpaceTimeGrid(example(2));
    fillSpaceTimeRows(data, frame, frame + 1);
    std::set<int> marked;
    for (int j = 0; j < data.columns; ++j) {
        if (data.touches(frame, j))
            marked.insert(j);
    }
    QCOMPARE(marked, columnsOnTheLine(frame));
    QCOMPARE(int(marked.size()), columns);
    if (frame == 70)
        QCOMPARE(*marked.begin(), 300); // X = 0, where the drawing reaches the line
}

void TestDiagramData::probeIsTheLaw_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("X0");
    QTest::addColumn<int>("samplesPerFrame");
    QTest::addColumn<bool>("hasObstacle");
    QTest::addRow("example 1 beside the post") << 1 << 0.1 << 1 << false;
    QTest::addRow("example 2, one of the 101 points") << 2 << -0.37 << 1 << true;
    QTest::addRow("example 3, between frames") << 3 << 0.2 << 10 << true;
    QTest::addRow("example 4, any X") << 4 << 0.4321 << 1 << true;
}

void TestDiagramData::probeIsTheLaw()
{
    QFETCH(int, number);
    QFETCH(double, X0);
    QFETCH(int, samplesPerFrame);
    QFETCH(bool, hasObstacle);
    const ExampleDescription &e = example(number);
    const ProbeSeries probe = probeSeries(e, X0, samplesPerFrame);
    QCOMPARE(int(probe.U.size()), e.periodFrames * samplesPerFrame);
    QCOMPARE(!std::isnan(probe.obstacle), hasObstacle);
    for (std::size_t k = 0; k < probe.U.size(); ++k) {
        const double frame = double(k) / samplesPerFrame;
        const float T = float((frame + e.timeOffset) / e.timeDivisor);
        QCOMPARE(probe.T[k], T);
        QCOMPARE(probe.U[k], e.law(float(X0), T, e.parameter));
        if (k % std::size_t(samplesPerFrame) == 0)
            QCOMPARE(probe.T[k], frameTime(e, std::int16_t(frame)));
        if (hasObstacle)
            QVERIFY(probe.U[k] >= probe.obstacle - contactTolerance);
    }
}

// The space-time grid of the obstacle in force: a row a frame over its return time, or over the
// span that stands for it, and past the cap a row every few frames, evenly across the period's end.
void TestDiagramData::rowsAtAnotherValue_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("frameStep");
    QTest::addRow("example 2, H = 0.3: t = 26") << 2 << 0.3 << 2600 << 1;
    QTest::addRow("example 2, H = 0.73: the span t = 4") << 2 << 0.73 << 400 << 1;
    QTest::addRow("example 1, H = 0.1: t = 29") << 1 << 0.1 << 2900 << 1;
    QTest::addRow("example 2, H = 0.37: t = 274, capped, the step dividing it") << 2 << 0.37 << 3425 << 8;
    QTest::addRow("example 2, H = 0.49: t = 298, capped") << 2 << 0.49 << 3725 << 8;
    QTest::addRow("example 3, L = 0.1") << 3 << 0.1 << 40 << 1;
}

void TestDiagramData::rowsAtAnotherValue()
{
    QFETCH(int, number);
    QFETCH(double, value);
    QFETCH(int, rows);
    QFETCH(int, frameStep);
    const ExampleDescription e = exampleWithObstacle(number - 1, value);
    const SpaceTimeData data = makeSpaceTimeGrid(e, 11);
    QCOMPARE(data.rows, rows);
    QCOMPARE(data.frameStep, frameStep);
    QVERIFY(data.rows <= spaceTimeRowCap);
    QCOMPARE(data.rows * data.frameStep, int(e.periodFrames));
    SpaceTimeData filled = data;
    for (int row : {0, 1, rows / 2, rows - 1}) {
        QCOMPARE(data.T[std::size_t(row)], frameTime(e, data.frameOfRow(row)));
        QCOMPARE(data.rowOfFrame(data.frameOfRow(row)), row);
        fillSpaceTimeRows(filled, row, row + 1);
        for (int j = 0; j < data.columns; ++j)
            QCOMPARE(filled.at(row, j), e.law(data.X[std::size_t(j)], data.T[std::size_t(row)], value));
    }
}

// The exact energy (2.5, 3 and pi^2/4 whatever the obstacle) within the error the diagrams state.
void TestDiagramData::energyAtAnotherValue_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("exact");
    for (double H : {0.05, 0.6, 0.95})
        QTest::addRow("example 1, H = %g", H) << 1 << H << 2.5;
    for (double H : {0.05, 0.3, 0.73})
        QTest::addRow("example 2, H = %g", H) << 2 << H << 3.0;
    for (double L : {0.01, 0.1, -0.166})
        QTest::addRow("example 3, L = %g", L) << 3 << L << pi * pi / 4.0;
}

void TestDiagramData::energyAtAnotherValue()
{
    QFETCH(int, number);
    QFETCH(double, value);
    QFETCH(double, exact);
    const ExampleDescription e = exampleWithObstacle(number - 1, value);
    const int frames = e.periodFrames;
    for (int k = 0; k < 60; ++k) {
        const double T = exactTimeOfFrame(e, double(k) * frames / 60.0 + 0.37);
        double error = 0.0;
        const double E = energyAt(e, T, &error);
        QVERIFY2(std::fabs(E - exact) <= error, qPrintable(QStringLiteral("t = %1: E = %2, error %3").arg(T).arg(E, 0, 'g', 17).arg(error)));
        QVERIFY2(error < 1e-9, qPrintable(QString::number(error)));
    }
}

QTEST_APPLESS_MAIN(TestDiagramData)
#include "test_diagram_data.moc"
