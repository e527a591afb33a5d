// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface: pens, the exact erase, the retained picture and the repainted rectangle.
#include "drawing_surface.h"
#include "example_table.h"

#include <QLabel>
#include <QPaintEvent>
#include <QTest>

#include <cmath>
#include <limits>

using namespace quivrel;

namespace {
// Counts what the surface repaints.
class PaintSpy : public QObject {
public:
    // Union of the repainted regions since the last reset, in the widget's logical coordinates. A
    // test clears it by assigning an empty region.
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the surface, so watching does not stop it from painting.
        return false;
    }
};

// A sine about the baseline, where `turns` counts half waves per 100 points. The sine is
// subtracted because y grows downwards: wave(150, 80, 1) starts at 150 and peaks at 150 - 80 = 70
// for i = 50.
ShapeY wave(double baseline, double amplitude, double turns)
{
    ShapeY y{};
    for (int i = 0; i < pointCount; ++i)
        y[i] = baseline - amplitude * std::sin(turns * 3.14159265358979 * i / 100.0);
    return y;
}

// The mask drops the alpha byte, so callers pass plain 0xRRGGBB. An opaque white pixel reads
// 0xffffffff and would not equal 0xffffff without it.
int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == colour;
    return count;
}
} // namespace

// QtTest runs the private slots as tests, with init() and cleanup() around each data row, so no
// row sees the strokes of another.
class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void preparedSurfaceIsWhiteAtDeviceResolution();
    void copyPenIsExactAndDotted();
    void eraseRestoresEveryPixel_data();
    void eraseRestoresEveryPixel();
    void wildOrdinatesNeitherStallNorLeaveTraces();
    void crossingsShowInvertedColours();
    void polylineEndsInsideTheString();
    void frameRepaintsOnlyWhatItTouched();
    void drawingSurvivesHideAndShow();
    void timeLabel_data();
    void timeLabel();

private:
    // Owned by the test: made in init(), deleted in cleanup().
    DrawingSurface *surface = nullptr;
};

void TestSurface::init()
{
    surface = new DrawingSurface;
    // The size comes before prepareSurface(), as the tests expect a picture of 603 x 305 logical
    // pixels.
    surface->setGeometry(0, 42, 603, 305);
    surface->prepareSurface();
}

void TestSurface::cleanup()
{
    delete surface;
}

void TestSurface::preparedSurfaceIsWhiteAtDeviceResolution()
{
    const qreal ratio = surface->devicePixelRatioF();
    // In a run scaled by the environment, this makes sure that the scaling took effect; otherwise
    // the checks below would pass at ratio 1 and prove nothing about ratio 2.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(ratio, 2.0);
    const QImage &image = surface->image();
    // At ratio 2 the picture is 1206 x 610 device pixels.
    QCOMPARE(image.size(), QSize(qRound(603 * ratio), qRound(305 * ratio)));
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(countColour(image, 0xffffff), image.width() * image.height());
    QCOMPARE(surface->drawMode(), DrawingSurface::DrawMode::Copy);
}

void TestSurface::copyPenIsExactAndDotted()
{
    const UserPoint solid[] = {{0, 100}, {600, 100}};
    surface->drawPolyline(solid, 2, DrawingSurface::obstacleColour);
    surface->setInitialPen();
    const UserPoint dotted[] = {{0, 200}, {600, 200}};
    surface->drawPolyline(dotted, 2, DrawingSurface::initialColour);

    const QImage &image = surface->image();
    const qreal ratio = image.devicePixelRatio();
    // User ordinates span 300 units over the picture's height: at 305 rows, y = 100 falls on row
    // 102 (101.67 rounded) and y = 200 on row 203.
    const int solidRow = qRound(100 * image.height() / 300.0);
    const int dottedRow = qRound(200 * image.height() / 300.0);
    int red = 0, blue = 0, gaps = 0;
    // The lines end at x = 600 in a surface 603 wide, so the last 3 logical columns are left out.
    // At ratio 1 this reads columns 0 to 599, and all 600 must be red.
    for (int x = 0; x < image.width() - qRound(3 * ratio); ++x) {
        red += (image.pixel(x, solidRow) & 0xffffff) == 0xff0000;
        const QRgb dot = image.pixel(x, dottedRow) & 0xffffff;
        blue += dot == 0x000080;
        gaps += dot == 0xffffff;
        QVERIFY(dot == 0x000080 || dot == 0xffffff); // never blended: no antialiasing
    }
    QCOMPARE(red, image.width() - qRound(3 * ratio));
    // Each colour must fill over a quarter of the row, which neither a solid line nor a nearly
    // empty one does.
    QVERIFY(blue > image.width() / 4 && gaps > image.width() / 4);
}

void TestSurface::eraseRestoresEveryPixel_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("turns");
    QTest::addRow("gentle arch") << 80.0 << 1.0;
    QTest::addRow("steep zigzag") << 120.0 << 23.0;
    QTest::addRow("flat on the baseline") << 0.0 << 1.0;
    // About the baseline of 150 this swings between -250 and 550, well outside the 0 to 300 of the
    // surface.
    QTest::addRow("beyond the edges") << 400.0 << 3.0;
    QTest::addRow("far beyond the edges") << 1e12 << 5.0;
}

void TestSurface::eraseRestoresEveryPixel()
{
    QFETCH(double, amplitude);
    QFETCH(double, turns);
    // A red obstacle and a dotted curve for the frame to cross.
    const UserPoint obstacle[] = {{0, 150}, {300, 120}, {600, 160}};
    surface->drawPolyline(obstacle, 3, DrawingSurface::obstacleColour);
    surface->setInitialPen();
    const ShapeY initial = wave(150, 60, 2);
    surface->plotFrame(initial, 150, DrawingSurface::initialColour);
    surface->setMotionPen();
    // Taken after the obstacle and the initial curve, so the erase must bring back their pixels
    // too, not just white.
    const QImage before = surface->image().copy();

    const ShapeY frame = wave(150, amplitude, turns);
    surface->plotFrame(frame, 150, DrawingSurface::motionColour);
    // The row of zero amplitude is held only to the exact erase below.
    if (amplitude > 0)
        QVERIFY(surface->image() != before);
    // The erase is given the same shape and baseline as the plot.
    surface->eraseFrame(frame, 150);
    QCOMPARE(surface->image(), before);
}

void TestSurface::wildOrdinatesNeitherStallNorLeaveTraces()
{
    surface->setMotionPen();
    const QImage before = surface->image().copy();
    ShapeY wild{};
    wild.fill(170.0);
    wild[30] = std::nan("");
    // Points 60 and 61 are neighbours, so one segment runs between two opposite extremes. The
    // other points, apart from the NaN, lie on the baseline.
    wild[60] = 1e300;
    wild[61] = -std::numeric_limits<double>::infinity();
    surface->plotFrame(wild, 170, DrawingSurface::motionColour);
    surface->eraseFrame(wild, 170);
    QCOMPARE(surface->image(), before);
}

void TestSurface::crossingsShowInvertedColours()
{
    const UserPoint obstacle[] = {{300, 0}, {300, 300}};
    surface->drawPolyline(obstacle, 2, DrawingSurface::obstacleColour);
    surface->setMotionPen();
    ShapeY flat{};
    flat.fill(150.0);
    surface->plotFrame(flat, 150, DrawingSurface::motionColour);
    // Where the black frame crosses the red post, the pixel is the complement of red.
    const QImage &image = surface->image();
    // One-pixel lines cross in a single pixel at ratio 1 and in a 2 x 2 block at ratio 2. Red
    // 0xff0000 inverted is 0x00ffff.
    QCOMPARE(countColour(image, 0x00ffff), surface->devicePixelRatioF() > 1 ? 4 : 1);
    surface->eraseFrame(flat, 150);
    // This reads the reference taken before the erase, so it relies on image() referring to the
    // live picture, not to a copy.
    QCOMPARE(countColour(image, 0x00ffff), 0);
}

void TestSurface::polylineEndsInsideTheString()
{
    // The left end (0, baseline) coincides with point 0, the right end is at x = 600: nothing is
    // drawn left of the string's first pixel.
    surface->setMotionPen();
    const ShapeY frame = wave(170, 100, 1);
    surface->plotFrame(frame, 170, DrawingSurface::motionColour);
    const QImage &image = surface->image();
    // Row 173 at a height of 305, since 170 * 305 / 300 = 172.83.
    const int baselineRow = qRound(170 * image.height() / 300.0);
    QCOMPARE(image.pixel(0, baselineRow) & 0xffffff, 0x000000u);
    int inkAboveBaseline = 0;
    // Stops two rows short of the baseline row, leaving room for the curve's own start in column
    // 0.
    for (int y = 0; y < baselineRow - 2; ++y)
        inkAboveBaseline += (image.pixel(0, y) & 0xffffff) != 0xffffff;
    QCOMPARE(inkAboveBaseline, 0);
}

void TestSurface::frameRepaintsOnlyWhatItTouched()
{
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    PaintSpy spy;
    surface->installEventFilter(&spy);
    QCoreApplication::processEvents();
    // Forgets the paints caused by showing the window, which would make the bounds below cover far
    // more than the frame.
    spy.painted = QRegion();

    surface->setMotionPen();
    ShapeY flat{};
    flat.fill(200.0);
    surface->plotFrame(flat, 200, DrawingSurface::motionColour);
    // Paint events arrive through the event loop, so the check retries instead of looking once.
    QTRY_VERIFY(!spy.painted.isEmpty());
    const QRect bounds = spy.painted.boundingRect();
    // A flat frame at y = 200 (row 203) repaints a thin strip, not the whole surface.
    QVERIFY2(bounds.height() <= 6, qPrintable(QStringLiteral("%1 rows").arg(bounds.height())));
    QVERIFY(bounds.contains(QPoint(300, qRound(200 * 305 / 300.0))));
}

void TestSurface::drawingSurvivesHideAndShow()
{
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    const UserPoint obstacle[] = {{0, 20}, {600, 280}};
    surface->drawPolyline(obstacle, 2, DrawingSurface::obstacleColour);
    // Grabs the widget as it paints itself, so the comparison covers the repainting and not just
    // the retained picture.
    const QImage before = surface->grab().toImage();
    surface->hide();
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    QCOMPARE(surface->grab().toImage(), before);
}

void TestSurface::timeLabel_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("text");
    QTest::addRow("sample frame") << 70 << "T=70";
    QTest::addRow("frame 0") << 0 << "T=0";
    QTest::addRow("before the first tick") << -1 << "T=-1";
    QTest::addRow("last number") << 32767 << "T=32767";
}

void TestSurface::timeLabel()
{
    QFETCH(int, frame);
    QFETCH(QString, text);
    QLabel temps;
    // The column is an int, narrowed here to 16 bits; the rows stay in range, up to the largest
    // value, 32767.
    showTime(&temps, std::int16_t(frame));
    QCOMPARE(temps.text(), text);
}

QTEST_MAIN(TestSurface)
#include "test_surface.moc"
