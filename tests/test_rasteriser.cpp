// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rasteriser on small buffers, against pictures drawn by hand: '#' is a pixel the pen
// changed from white to black, '.' one left white.
#include "rasteriser.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>

using namespace quivrel;

// The test tables below hold modes and styles as column values, which needs both enums known to
// the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Rasteriser::Mode)
Q_DECLARE_METATYPE(Rasteriser::Style)

namespace {
constexpr std::uint32_t white = 0xffffffff;
// The tests draw with 0x000000 but look for this value, so a drawn pixel must also have its top
// byte set.
constexpr std::uint32_t black = 0xff000000;

// The rasteriser is given the address of this object's own pixels once, and later draws do not
// pass it again. The vector must therefore not be resized after construction.
struct Picture {
    Picture(int width, int height)
        : width(width), height(height), pixels(std::size_t(width * height), white)
    {
        rasteriser.setTarget(pixels.data(), width, height, width);
    }

    // Takes vertices directly in device pixels, so toDevice plays no part in the pictures.
    DeviceRect draw(const QList<QPoint> &vertices, std::uint32_t colour = 0x000000)
    {
        std::vector<DevicePoint> points;
        for (QPoint p : vertices)
            points.push_back({p.x(), p.y()});
        return rasteriser.drawPolyline(points.data(), int(points.size()), colour);
    }

    QStringList rows() const
    {
        QStringList lines;
        for (int y = 0; y < height; ++y) {
            QString line;
            for (int x = 0; x < width; ++x) {
                // Rows follow each other without padding: in a picture 4 wide, pixel (1, 2) is at
                // 2 * 4 + 1 = 9.
                const std::uint32_t pixel = pixels[std::size_t(y * width + x)];
                // A value that is neither white nor black becomes '?', which no expected picture
                // contains, so a wrong colour fails the comparison.
                line += pixel == white ? QLatin1Char('.') : pixel == black ? QLatin1Char('#') : QLatin1Char('?');
            }
            lines << line;
        }
        return lines;
    }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    Rasteriser rasteriser;
};
} // namespace

class TestRasteriser : public QObject {
    Q_OBJECT
private slots:
    void polylines_data();
    void polylines();
    void invertTwiceRestores_data();
    void invertTwiceRestores();
    void fillRectIsClipped();
    void farPointsAreBroughtNear();
};

void TestRasteriser::polylines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Rasteriser::Style>("style");
    QTest::addColumn<Rasteriser::Mode>("mode");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QStringList>("expected");
    const auto solid = Rasteriser::Style::Solid;
    const auto dotted = Rasteriser::Style::Dotted;
    const auto dashed = Rasteriser::Style::Dashed;
    const auto copy = Rasteriser::Mode::Copy;
    const auto invert = Rasteriser::Mode::Invert;

    QTest::addRow("segment without its end pixel") << 1 << solid << copy << QList<QPoint>{{0, 1}, {4, 1}}
                                                   << QStringList{"......", "####..", "......"};
    QTest::addRow("diagonal") << 1 << solid << invert << QList<QPoint>{{0, 0}, {3, 3}}
                              << QStringList{"#...", ".#..", "..#.", "...."};
    // x is y / 4, so rows 0 to 3 give 0, 0.25, 0.5 and 0.75; the tie in row 2 goes to column 1.
    QTest::addRow("steep line") << 1 << solid << copy << QList<QPoint>{{0, 0}, {1, 4}}
                                << QStringList{"#.", "#.", ".#", ".#", ".."};
    // The corner (3, 0) is left out as the end of the first segment and drawn as the start of the
    // second. Inverted by both, it would be white again.
    QTest::addRow("vertex covered once") << 1 << solid << invert << QList<QPoint>{{0, 0}, {3, 0}, {3, 3}}
                                         << QStringList{"####", "...#", "...#", "...."};
    QTest::addRow("a point twice is no segment") << 1 << solid << copy << QList<QPoint>{{1, 1}, {1, 1}, {3, 1}}
                                                  << QStringList{"....", ".##.", "...."};
    // The pattern is one on, two off, counted over both segments: pixels 0 and 3 fall on the
    // first, pixel 6 on (4, 2). Counting afresh at the corner would set (4, 0).
    QTest::addRow("dots run on along the polyline")
        << 1 << dotted << copy << QList<QPoint>{{0, 0}, {4, 0}, {4, 5}}
        << QStringList{"#..#.", ".....", "....#", ".....", ".....", "....."};
    // An even pen has no middle row: with width 2, a line at y = 2 covers rows 1 and 2.
    QTest::addRow("wide pen, across the main direction") << 2 << solid << copy << QList<QPoint>{{0, 2}, {3, 2}}
                                                         << QStringList{"....", "###.", "###.", "...."};
    QTest::addRow("wide pen, steep") << 3 << solid << copy << QList<QPoint>{{2, 0}, {2, 2}}
                                     << QStringList{".###.", ".###.", "....."};
    QTest::addRow("wide dots: one width on, two off")
        << 2 << dotted << copy << QList<QPoint>{{0, 1}, {9, 1}}
        << QStringList{"##....##..", "##....##..", ".........."};
    QTest::addRow("dashes: four on, two off") << 1 << dashed << copy << QList<QPoint>{{0, 0}, {13, 0}}
                                              << QStringList{"####..####..#."};
    QTest::addRow("wide dashes: four widths on, two off")
        << 2 << dashed << copy << QList<QPoint>{{0, 1}, {14, 1}}
        << QStringList{"########....##.", "########....##.", "..............."};
    // The first segment covers columns 1 to 4 of rows 2 to 4, the second columns 4 to 6 of rows 3
    // to 6. They share (4, 3) and (4, 4), which must still come out black.
    QTest::addRow("wide invert pen, joint inverted once")
        << 3 << solid << invert << QList<QPoint>{{1, 3}, {5, 3}, {5, 7}}
        << QStringList{"........", "........", ".####...", ".######.", ".######.", "....###.", "....###.",
                       "........"};
    // The pen covers rows -1 to 1 and columns -2 to 2; what remains inside is rows 0 and 1,
    // columns 0 to 2.
    QTest::addRow("clipped at the edges") << 3 << solid << copy << QList<QPoint>{{-2, 0}, {3, 0}}
                                          << QStringList{"###.", "###.", "...."};
}

void TestRasteriser::polylines()
{
    QFETCH(int, width);
    QFETCH(Rasteriser::Style, style);
    QFETCH(Rasteriser::Mode, mode);
    QFETCH(QList<QPoint>, points);
    QFETCH(QStringList, expected);
    // The expected rows set the size of the picture; the width column is the pen's.
    Picture picture(int(expected.first().size()), int(expected.size()));
    picture.rasteriser.setScale(1.0, 1.0, width);
    picture.rasteriser.setPen(mode, style);
    const DeviceRect changed = picture.draw(points);
    QCOMPARE(picture.rows(), expected);
    // Every changed pixel lies in the rectangle returned.
    const QStringList rows = picture.rows();
    // The right and bottom edges are exclusive. The check goes one way only: the rectangle may be
    // larger than what was drawn.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (rows[y][x] == QLatin1Char('#'))
                QVERIFY(x >= changed.left && x < changed.right && y >= changed.top && y < changed.bottom);
}

void TestRasteriser::invertTwiceRestores_data()
{
    QTest::addColumn<int>("width");
    for (int width = 1; width <= 3; ++width)
        QTest::addRow("pen width %d", width) << width;
}

// A zigzag that crosses itself and leaves the picture: drawn twice with the invert pen, nothing
// is left of it.
void TestRasteriser::invertTwiceRestores()
{
    QFETCH(int, width);
    Picture picture(40, 30);
    picture.rasteriser.setScale(1.0, 1.0, width);
    picture.rasteriser.setPen(Rasteriser::Mode::Copy, Rasteriser::Style::Solid);
    picture.draw({{0, 15}, {40, 15}}, 0xff0000); // something under the line
    const std::vector<std::uint32_t> before = picture.pixels;
    // The x values -5 and 45 lie outside the 40 columns, so clipping has to cut both passes alike.
    const QList<QPoint> zigzag{{-5, 2}, {10, 25}, {12, 3}, {30, 28}, {20, 1}, {45, 20}, {3, 18}};
    picture.rasteriser.setPen(Rasteriser::Mode::Invert, Rasteriser::Style::Solid);
    picture.draw(zigzag);
    // Without this check, a pen that draws nothing would pass the comparison below.
    QVERIFY(picture.pixels != before);
    picture.draw(zigzag);
    QVERIFY(picture.pixels == before);
}

void TestRasteriser::fillRectIsClipped()
{
    Picture picture(4, 3);
    // The rectangle is left, top, right, bottom with exclusive ends: columns 2 to 8 and rows -1 to
    // 1 are cut to columns 2 to 3 and rows 0 to 1, and the cut rectangle is returned.
    const DeviceRect filled = picture.rasteriser.fillRect({2, -1, 9, 2}, 0x000000);
    QCOMPARE(picture.rows(), QStringList({"..##", "..##", "...."}));
    QCOMPARE(filled, (DeviceRect{2, 0, 4, 2}));
}

void TestRasteriser::farPointsAreBroughtNear()
{
    Picture picture(10, 5);
    picture.rasteriser.setScale(2.0, 3.0, 1);
    // 1.2 * 2 = 2.4 rounds to 2, and 1.5 * 3 = 4.5 rounds up to 5.
    QCOMPARE(picture.rasteriser.toDevice(1.2, 1.5), (DevicePoint{2, 5}));
    // Converting a double beyond the range of int is undefined, so the limit must apply before the
    // conversion. Both axes share the bound of 40 here, although the picture is 10 by 5.
    QCOMPARE(picture.rasteriser.toDevice(1e300, -1e300), (DevicePoint{40, -40}));
    // NaN compares false with every number, so it needs a defined result: the lower bound. The
    // other coordinate is unaffected.
    QCOMPARE(picture.rasteriser.toDevice(std::numeric_limits<double>::quiet_NaN(), 0.0), (DevicePoint{-40, 0}));
}

QTEST_APPLESS_MAIN(TestRasteriser)
#include "test_rasteriser.moc"
