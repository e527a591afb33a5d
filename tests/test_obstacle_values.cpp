// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The laws for other obstacles than the captions' own: over the range the example table gives,
// each law still describes a string held at its ends, never through the obstacle, starting from
// the captioned position, with constant energy; outside it the value is refused.
#include "diagram_data.h"
#include "example_table.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace quivrel;

namespace {
// The number counts from 1, as the captions do, so number 3 reads entry 2 of the table. The entry
// is copied, so a changed parameter does not reach the shared table. The value is not checked
// here: a caller that needs it within the range asks parameterRange itself, as lawHolds does.
ExampleDescription exampleWith(int number, double value)
{
    ExampleDescription example = exampleTable()[std::size_t(number - 1)];
    example.parameter = value;
    return example;
}
} // namespace

// Qt Test runs each slot ending in _data first and then the slot of the same name once for each
// row, so the column names and types given there must match the QFETCH lines of the test.
class TestObstacleValues : public QObject {
    Q_OBJECT

private slots:
    void lawHolds_data();
    void lawHolds();
    void outsideRefused_data();
    void outsideRefused();
    void returnTime_data();
    void returnTime();
    void freeStringIsDAlembert_data();
    void freeStringIsDAlembert();
};

void TestObstacleValues::lawHolds_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    for (double H : {0.05, 0.1, 0.6, 0.95})
        QTest::addRow("example 1, H = %g", H) << 1 << H;
    for (double H : {0.05, 0.2, 0.3, 0.95})
        QTest::addRow("example 2, H = %g", H) << 2 << H;
    // Both signs are tried because this range has a gap around zero: 0.01 and -0.01 are accepted
    // here, while outsideRefused has 0 and 0.009 refused.
    for (double L : {0.01, -0.01, 0.1, 0.166, -0.166})
        QTest::addRow("example 3, L = %g", L) << 3 << L;
}

// On a grid of 0.0025 in X and in t over four time units, in double precision.
void TestObstacleValues::lawHolds()
{
    QFETCH(int, number);
    QFETCH(double, value);
    // A reference to the table's own entry, which keeps the captioned parameter. The start of the
    // changed copy is measured against it.
    const ExampleDescription &own = exampleTable()[std::size_t(number - 1)];
    // Everything below holds only for accepted values, so a row outside the range fails here and
    // not with a misleading distance later.
    QVERIFY(own.parameterRange.holds(value));
    const ExampleDescription example = exampleWith(number, value);

    // With 400 steps X runs from -0.5 to 0.5 with both ends included, and k up to 1600 takes T
    // from 0 to 4.
    constexpr int steps = 400;
    // The largest depth below the obstacle, as a negative number. It starts at 0 and only falls,
    // so a string that stays above or just touches leaves it at 0.
    double deepest = 0.0;
    double endsMoved = 0.0;
    double startMoved = 0.0;
    for (int k = 0; k <= 4 * steps; ++k) {
        const double T = double(k) / steps;
        endsMoved = std::max({endsMoved, std::fabs(example.exact(-0.5, T, value).U),
                              std::fabs(example.exact(0.5, T, value).U)});
        for (int i = 0; i <= steps; ++i) {
            const double X = -0.5 + double(i) / steps;
            const double U = example.exact(X, T, value).U;
            const double obstacle = example.exactObstacle(X, value).U;
            // A height of NaN leaves nothing to compare at that X, so the point is passed over.
            if (!std::isnan(obstacle))
                deepest = std::min(deepest, U - obstacle);
            // At T = 0 the position must not depend on the obstacle's value, so the captioned
            // example, taken with its own parameter, is the reference.
            if (k == 0)
                startMoved = std::max(startMoved, std::fabs(U - own.exact(X, 0.0, own.parameter).U));
        }
    }
    QVERIFY2(endsMoved < 1e-12, qPrintable(QString::number(endsMoved)));
    QVERIFY2(deepest >= -1e-12, qPrintable(QString::number(deepest)));
    QVERIFY2(startMoved < 1e-12, qPrintable(QString::number(startMoved)));

    const double initial = energyAt(example, 0.0);
    double drift = 0.0;
    // The samples run from 0.1037 to 4.0037, so none falls on a round tenth. The drift is allowed
    // 1e-5, far more than the 1e-12 for positions.
    for (int k = 1; k <= 40; ++k)
        drift = std::max(drift, std::fabs(energyAt(example, 0.1 * k + 0.0037) - initial));
    QVERIFY2(drift < 1e-5, qPrintable(QString::number(drift)));
}

void TestObstacleValues::outsideRefused_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    // Several rows lie just past a value that lawHolds accepts: 0.04 against 0.05, 0.951 against
    // 0.95, -0.167 against -0.166. A limit moved a little either way thus fails one test or the
    // other.
    QTest::addRow("example 1, H = 0.04") << 1 << 0.04;
    QTest::addRow("example 1, H = 0.96") << 1 << 0.96;
    QTest::addRow("example 1, H = -0.3") << 1 << -0.3;
    QTest::addRow("example 2, H = 0.951") << 2 << 0.951;
    QTest::addRow("example 2, H = -0.4") << 2 << -0.4;
    QTest::addRow("example 3, L = 0") << 3 << 0.0;
    QTest::addRow("example 3, L = 0.009") << 3 << 0.009;
    QTest::addRow("example 3, L = -0.167") << 3 << -0.167;
    QTest::addRow("example 4, 0") << 4 << 0.0;
    // Comparisons with NaN are false, so a range check written as "not below and not above" would
    // let it through.
    QTest::addRow("example 1, NaN") << 1 << std::nan("");
}

void TestObstacleValues::outsideRefused()
{
    QFETCH(int, number);
    QFETCH(double, value);
    QVERIFY(!exampleTable()[std::size_t(number - 1)].parameterRange.holds(value));
}

void TestObstacleValues::returnTime_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("frames"); // -1: not within t = 300
    QTest::addRow("example 1, own H") << 1 << 1.0 / 3.0 << 400;
    QTest::addRow("example 1, H = 0.6") << 1 << 0.6 << 600;
    QTest::addRow("example 1, H = 0.1") << 1 << 0.1 << 2900;
    // A row of -1 says only that no return was found within the time searched. It is expected for
    // two irrational values and also for the plain decimal 0.73.
    QTest::addRow("example 1, H = 1/sqrt(2)") << 1 << std::sqrt(0.5) << -1;
    QTest::addRow("example 2, own H") << 2 << 0.4 << 1400;
    QTest::addRow("example 2, H = 0.2") << 2 << 0.2 << 600;
    QTest::addRow("example 2, H = 0.3") << 2 << 0.3 << 2600;
    QTest::addRow("example 2, H = 0.5") << 2 << 0.5 << 600;
    QTest::addRow("example 2, H = 0.6") << 2 << 0.6 << 800;
    QTest::addRow("example 2, H = 0.9") << 2 << 0.9 << 3800;
    // A small change of H can move the return far: 1400 frames at 0.4 become 27400 at 0.37.
    QTest::addRow("example 2, H = 0.37") << 2 << 0.37 << 27400;
    QTest::addRow("example 2, H = 0.73") << 2 << 0.73 << -1;
    QTest::addRow("example 2, H = sqrt(2) - 1") << 2 << std::sqrt(2.0) - 1.0 << -1;
    QTest::addRow("example 3, L = 0.1") << 3 << 0.1 << 40;
    QTest::addRow("example 4") << 4 << 0.0 << 400;
}

void TestObstacleValues::returnTime()
{
    QFETCH(int, number);
    QFETCH(double, value);
    QFETCH(int, frames);
    // An empty result becomes -1, which no real count of frames can equal.
    QCOMPARE(returnFrames(exampleWith(number, value)).value_or(-1), frames);
}

void TestObstacleValues::freeStringIsDAlembert_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    QTest::addRow("example 1, own H") << 1 << 1.0 / 3.0;
    QTest::addRow("example 2, H = 0.3") << 2 << 0.3;
    QTest::addRow("example 3, own L") << 3 << -0.165;
    QTest::addRow("example 3, L = 0.1") << 3 << 0.1;
}

// Without an obstacle the value does not matter. Example 3's cos(pi X) stands still as
// cos(pi X) cos(pi t); the others are half-sums of their initial position while no
// wave has reached an end, are -U(-X, 0) at t = 1 and U(X, 0) again at t = 2, and stay 0 at the ends.
void TestObstacleValues::freeStringIsDAlembert()
{
    QFETCH(int, number);
    QFETCH(double, value);
    const ExampleDescription example = exampleWith(number, value);
    const auto initial = [&](double X) { return example.exact(X, 0.0, value).U; };
    const double pi = std::acos(-1.0);
    for (double X : {-0.37, -0.1, 0.0, 0.23, 0.45}) {
        // The time decides which formula is checked. At X = -0.1, T = 0.3 the sum 0.4 is within
        // 0.5 and the half-sum applies; at X = -0.37 the sum is 0.67 and only example 3 is
        // compared.
        for (double T : {0.05, 0.3, 0.77, 1.0, 1.6, 2.0, 13.3}) {
            const double U = freeString(example, X, T);
            if (number == 3) {
                QVERIFY2(std::fabs(U - std::cos(pi * X) * std::cos(pi * T)) < 1e-12, qPrintable(QString::number(U)));
            } else if (T == 1.0) {
                QVERIFY(std::fabs(U + initial(-X)) < 1e-12);
            } else if (T == 2.0) {
                QVERIFY(std::fabs(U - initial(X)) < 1e-12);
            } else if (std::fabs(X) + T <= 0.5) {
                // The condition keeps both X + T and X - T on the string, where the initial
                // position is defined.
                QVERIFY(std::fabs(U - 0.5 * (initial(X + T) + initial(X - T))) < 1e-12);
            }
        }
        // The ends are read at times from 0.589 (X = -0.37) to 0.835 (X = 0.45), after waves from
        // the middle have reached them.
        QVERIFY(std::fabs(freeString(example, -0.5, 0.3 * X + 0.7)) < 1e-12);
        QVERIFY(std::fabs(freeString(example, 0.5, 0.3 * X + 0.7)) < 1e-12);
    }
}

// No application object is made, so code called from these tests must not need one. The moc file
// is included below because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestObstacleValues)
#include "test_obstacle_values.moc"
