// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the frame shown: made without the window, they equal what the window shows, at any
// zoom; saved and copied through the surface's menu with real key events.
#include "drawing_surface.h"
#include "example_table.h"
#include "window_fixture.h"
#include "pictures/frame_picture.h"
#include "windows/motion_control.h"
#include "windows/movie_dialog.h"
#include "movie_frames.h"
#include "windows/movie_progress.h"
#include "drawing/object_names.h"
#include "drawing/scale_overlay.h"
#include "full_disk.h"
#include "windows/surface_menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <optional>

using namespace quivrel;

// The tests act on the fixture's window, main, and on boxes, which stands in for the user at the
// dialogs: a test puts its answers there first, sends the key or click, then reads back what was
// proposed or warned about.
class TestPictures : public WindowFixture {
    Q_OBJECT
private slots:
    void pictureEqualsTheWindow_data();
    void pictureEqualsTheWindow();
    void saveFromTheMenu_data();
    void saveFromTheMenu();
    void copyPicture();
    void svgHoldsTheLawsPoints_data();
    void svgHoldsTheLawsPoints();
    void returnsToItsStart_data();
    void returnsToItsStart();
    void scaleLabelsStandClear_data();
    void scaleLabelsStandClear();
    void noScaleBeforeASetUp();
    void svgCarriesTheScaleAndTime_data();
    void svgCarriesTheScaleAndTime();
    void exportMovieFromTheMenu_data();
    void exportMovieFromTheMenu();
    void windowGoesOnWhileAMovieIsMade();
    void movieDialogProposesAndChooses();
    void movieDialogRemembersTheLastMovie();
    void movieDialogAsksBeforeReplacing();

private:
    // Outside the private slots, so Qt Test does not run it as a test. The index counts from 0,
    // while the examples' names count from 1.
    void setUp(int index);

};

// Set up with the question answered No, then two frames on.
void TestPictures::setUp(int index)
{
    // The answer has to be in place before the click, which asks the question at once. No leaves
    // the motion standing, and the steps need that: windowGoesOnWhileAMovieIsMade shows that they
    // are not available while it runs.
    boxes->answers = {false};
    main->findChild<QPushButton *>(names::exampleButtons[index])->click();
    // For example 2 this ends at frame 57, the number saveFromTheMenu expects in the proposed file
    // name.
    main->stepFrames(2);
}

void TestPictures::pictureEqualsTheWindow_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("scale");
    for (int e = 0; e < exampleCount; ++e) {
        QTest::addRow("example %d at x1", e + 1) << e << 1.0 << false;
        QTest::addRow("example %d at x2.5", e + 1) << e << 2.5 << false;
    }
    // The example column is an index from 0, so these two rows show examples 2 and 3.
    QTest::addRow("with the scale, x1") << 1 << 1.0 << true;
    QTest::addRow("with the scale, x1.5") << 2 << 1.5 << true;
}

void TestPictures::pictureEqualsTheWindow()
{
    QFETCH(int, example);
    QFETCH(double, zoom);
    QFETCH(bool, scale);
    setUp(example);
    main->setZoom(zoom);
    // Confirms that the window took the zoom as asked; renderPicture below is given the row's
    // number, not the window's.
    QCOMPARE(main->zoom(), zoom);
    // The key goes to whichever widget has the focus, as a user's would, so the shortcut is tested
    // along with the drawing.
    if (scale)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    // Grabbing the widget takes its child widgets too, so the notes and the scale are part of the
    // comparison. Both images are brought to RGB32 because images of different formats could
    // differ in more than their colours.
    const QImage shown = main->surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The frame is given in subframes, as the window reports it, and the empty last member names
    // no obstacle value of its own.
    const QImage made = renderPicture({example, main->subframeShown(), zoom, scale, {}});
    QCOMPARE(made.size(), shown.size());
    QCOMPARE(made, shown);
}

void TestPictures::saveFromTheMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("fullDisk"); // the folder on a disk with 4 KB left
    QTest::addColumn<QString>("warning"); // empty when it is saved
    QTest::addColumn<bool>("overlay");    // the scale and time asked for in the dialog
    QTest::addRow("PNG as shown") << "a.png" << 1.0 << false << false << "" << false;
    QTest::addRow("PNG at x3") << "a.png" << 3.0 << false << false << "" << false;
    QTest::addRow("SVG") << "a.svg" << 1.0 << false << false << "" << false;
    QTest::addRow("PNG with the scale and time") << "a.png" << 2.0 << false << false << "" << true;
    QTest::addRow("SVG with the scale and time") << "a.svg" << 1.0 << false << false << "" << true;
    QTest::addRow("replacing a file, as the dialog agreed") << "a.png" << 2.0 << true << false << "" << false;
    QTest::addRow("unknown format") << "a.gif" << 1.0 << false << false
                                    << "A picture is saved as .png or .svg, not as a.gif" << false;
    QTest::addRow("folder missing") << "missing/a.png" << 1.0 << false << false << "cannot write" << false;
    // The two rows on a full disk differ in what must be left: nothing for the new PNG, the old
    // contents for the SVG that was to replace a file.
    QTest::addRow("PNG on a full disk") << "a.png" << 1.0 << false << true << "cannot write" << false;
    QTest::addRow("SVG replacing a file on a full disk") << "a.svg" << 1.0 << true << true << "cannot write" << false;
}

// Save picture… (Ctrl+S) writes the frame shown, or says why it could not; a file it could not
// write leaves nothing, and one it was to replace stays as it was.
void TestPictures::saveFromTheMenu()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    QFETCH(bool, existing);
    QFETCH(bool, fullDisk);
    QFETCH(QString, warning);
    QFETCH(bool, overlay);
    QTemporaryDir plainFolder;
    // Made only for the rows that need it, and kept to the end of the function because the entries
    // are read after the save.
    std::optional<FullDisk> disk;
    if (fullDisk) {
        disk.emplace();
        // If the small disk could not be set up, the row fails here with the reason instead of
        // with a puzzling save.
        QVERIFY2(disk->problem().isEmpty(), qPrintable(disk->problem()));
    }
    // Hidden entries are listed too, so a temporary file whose name starts with a dot would be
    // noticed.
    const auto entries = [&] {
        return disk ? disk->entries()
                    : QDir(plainFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    };
    const QString path = disk ? disk->filePath(name) : plainFolder.filePath(name);
    // The file object is destroyed at the end of this block, which closes it, so "old" is on the
    // disk before the save begins.
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    setUp(1);
    boxes->picturePath = path;
    boxes->pictureScale = scale;
    boxes->pictureOverlay = overlay;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The proposed name is made from the frame shown and does not depend on the path the row then
    // answers with. Index 1 appears in it as example2.
    QCOMPARE(boxes->shown.last().text, QStringLiteral("quivrel-example2-frame57.png"));
    QCOMPARE(boxes->overlayProposals, QList<bool>{false}); // as the window shows it
    if (!warning.isEmpty()) {
        QCOMPARE(boxes->warnings.size(), 1);
        QVERIFY2(boxes->warnings.first().startsWith(warning), qPrintable(boxes->warnings.first()));
        // On a full disk the warning must also end with the system's own reason, so an unrelated
        // failure to write does not pass.
        QVERIFY2(!fullDisk || boxes->warnings.first().endsWith(QStringLiteral(": No space left on device")),
                 qPrintable(boxes->warnings.first()));
        // After a failure the folder is as it was before: the old file alone, or nothing. For
        // missing/a.png this also means that the missing folder was not made.
        QCOMPARE(entries(), existing ? QStringList{name} : QStringList());
        QFile old(path);
        // The contents are read only where there was a file; otherwise the first half already
        // decides.
        QVERIFY(!existing || (old.open(QIODevice::ReadOnly) && old.readAll() == "old"));
        return;
    }
    QVERIFY(boxes->warnings.isEmpty());
    if (name.endsWith(QLatin1String(".png"))) {
        // The file is compared at the scale chosen in the dialog, which need not be the window's
        // zoom: the row at x3 is saved from a window that was never zoomed here.
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), renderPicture({1, main->subframeShown(), scale, overlay, {}}));
    } else {
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // An SVG is compared byte for byte. It is asked for at scale 1.0, the scale all the SVG
        // rows choose.
        QCOMPARE(svg.readAll(), pictureSvg({1, main->subframeShown(), 1.0, overlay, {}}));
    }
    QCOMPARE(entries(), QStringList{name}); // no temporary left
}

void TestPictures::copyPicture()
{
    setUp(3);
    // The clipboard is compared with the window itself and not with renderPicture, so what is
    // pasted is what was seen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             main->surface().grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestPictures::svgHoldsTheLawsPoints_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<int>("frame");
    // An empty value stands for the example's own obstacle; the later rows put another in its
    // place.
    QTest::addColumn<std::optional<double>>("value");
    QTest::addRow("example 1, frame 70") << 0 << 70 << std::optional<double>();
    QTest::addRow("example 3, frame 13") << 2 << 13 << std::optional<double>();
    QTest::addRow("example 4, frame 399") << 3 << 399 << std::optional<double>();
    QTest::addRow("example 1 at H = 0.6, frame 70") << 0 << 70 << std::optional<double>(0.6);
    QTest::addRow("example 2 at H = 0.3, frame 600") << 1 << 600 << std::optional<double>(0.3);
    QTest::addRow("example 3 at L = 0.1, frame 13") << 2 << 13 << std::optional<double>(0.1);
}

// The polylines of the obstacle, the initial position and the frame, in user units, are the laws'
// points to the last digits.
void TestPictures::svgHoldsTheLawsPoints()
{
    QFETCH(int, example);
    QFETCH(int, frame);
    QFETCH(std::optional<double>, value);
    const ExampleDescription e = exampleWithObstacle(example, value);
    // The row counts whole frames and the picture subframes, so the frame is multiplied. The same
    // optional value goes to the example above and to the picture, so both describe one obstacle.
    QXmlStreamReader svg(pictureSvg({example, frame * subframesPerFrame, 1.0, false, value}));
    // Kept in the order they are written, which the comparisons rely on: the obstacle first, then
    // the initial position, then the frame.
    QList<QList<QPointF>> polylines;
    QStringList texts;
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isStartElement() && svg.name() == QLatin1String("polyline")) {
            QList<QPointF> points;
            // The points attribute holds pairs parted by spaces, each "x,y", so "0,150 1,149"
            // would give two points.
            for (const QString &pair : svg.attributes().value(QLatin1String("points")).toString().split(' ')) {
                const QStringList xy = pair.split(',');
                points << QPointF(xy[0].toDouble(), xy[1].toDouble());
            }
            polylines << points;
        }
        // Reading the text moves the reader on to the closing tag, so it is done last in the pass.
        if (svg.isStartElement() && svg.name() == QLatin1String("text"))
            texts << svg.readElementText();
    }
    // The loop also ends at an XML error, so without this check a broken file would look like a
    // short one.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(polylines.size(), 3);

    const std::vector<UserPoint> obstacle = e.obstacle(e.parameter);
    // The lengths are compared first, since the loop below indexes the polyline by the obstacle's
    // count.
    QCOMPARE(polylines[0].size(), qsizetype(obstacle.size()));
    for (std::size_t k = 0; k < obstacle.size(); ++k)
        QVERIFY(std::abs(polylines[0][qsizetype(k)].x() - obstacle[k].x) + std::abs(polylines[0][qsizetype(k)].y() - obstacle[k].y) < 1e-9);
    ShapeY initial{}, shape{};
    computeInitialPosition(e, e.parameter, initial);
    computeFrame(e, e.parameter, frameTime(e, std::int16_t(frame)), shape);
    // Each line starts with the fixed end at (0, baseline), which the computed arrays do not hold.
    // It is therefore one point longer than they are, and value i belongs to point i + 1.
    for (const auto &[line, expected] : {std::pair{polylines[1], initial}, std::pair{polylines[2], shape}}) {
        QCOMPARE(line.size(), qsizetype(pointCount + 1));
        QCOMPARE(line[0], QPointF(0, e.baseline));
        for (int i = 0; i < pointCount; ++i) {
            QCOMPARE(line[i + 1].x(), screenX(i));
            QVERIFY2(std::abs(line[i + 1].y() - expected[std::size_t(i)]) < 1e-9, qPrintable(QString::number(i)));
        }
    }
    QVERIFY(texts.contains(QStringLiteral("Source files of this program are in \"SOURCES.ZIP\"")));
    QCOMPARE(texts.count(QStringLiteral("Obstacle")), 2); // the legend's and the example's own
}

void TestPictures::returnsToItsStart_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<double>("value");
    QTest::addRow("example 1 at H = 0.6") << 0 << 0.6;
    QTest::addRow("example 2 at H = 0.2") << 1 << 0.2;
    QTest::addRow("example 2 at H = 0.3") << 1 << 0.3;
    QTest::addRow("example 3 at L = 0.05") << 2 << 0.05;
}

// The frame at the return time is frame 0, pixel for pixel; the frame half-way is not.
void TestPictures::returnsToItsStart()
{
    QFETCH(int, example);
    QFETCH(double, value);
    const std::optional<int> frames = returnFrames(exampleWithObstacle(example, value));
    // An obstacle value without a return time would leave nothing to dereference below.
    QVERIFY(frames);
    const QImage start = renderPicture({example, 0, 1.0, false, value});
    QCOMPARE(renderPicture({example, *frames * subframesPerFrame, 1.0, false, value}), start);
    // Shows that the equality above is not met by any two frames. The division comes before the
    // multiplication, so the half is a whole frame: a return of 600 frames gives frame 300.
    QVERIFY(renderPicture({example, *frames / 2 * subframesPerFrame, 1.0, false, value}) != start);
}

void TestPictures::scaleLabelsStandClear_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<double>("zoom");
    for (int e = 0; e < exampleCount; ++e)
        QTest::addRow("example %d", e + 1) << e << 1.0;
    QTest::addRow("example 3 at x2") << 2 << 2.0;
}

// With T, every label of the scale lies on the surface, off its notes and off the set-up's
// obstacle and initial position; every tick is on the surface, and U has ticks below its zero.
void TestPictures::scaleLabelsStandClear()
{
    QFETCH(int, example);
    QFETCH(double, zoom);
    setUp(example);
    main->setZoom(zoom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    // The pointer is tested before its marks are read; the test also requires that the key has
    // really shown the overlay.
    auto *overlay = main->surface().findChild<ScaleOverlay *>();
    QVERIFY(overlay && overlay->isVisible());
    const ScaleOverlay::Marks &marks = overlay->marks();
    const QRectF surface(main->surface().rect());
    QList<QRectF> notes;
    // Only direct children are taken, since their geometry is in the surface's own coordinates, as
    // the labels' boxes are. Hidden notes take no room.
    for (QWidget *child : main->surface().findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != overlay && !child->isHidden())
            notes << QRectF(child->geometry());
    }
    const ExampleDescription &e = exampleTable()[example];
    // The laws give points in user units, 600 by 300 for the whole surface, while the marks are in
    // pixels. Each direction gets its own factor.
    const double sx = surface.width() / 600.0;
    const double sy = surface.height() / 300.0;
    QList<QPointF> curve;
    const std::vector<UserPoint> obstacle = e.obstacle(e.parameter);
    ShapeY initial{};
    computeInitialPosition(e, e.parameter, initial);
    // The string's left end is put in by hand, as initial holds only the points after it.
    QList<QPointF> initialPoints{{0.0, e.baseline}};
    for (int i = 0; i < pointCount; ++i)
        initialPoints << QPointF(screenX(i), initial[std::size_t(i)]);
    // An obstacle of a single point is added here with the initial position. One of several points
    // is left to the loop below, which also covers the edges between them.
    for (const QList<QPointF> &line :
         {QList<QPointF>(obstacle.size() == 1 ? QList<QPointF>{{obstacle[0].x, obstacle[0].y}} : QList<QPointF>()),
          initialPoints}) {
        for (const QPointF &point : line)
            curve << QPointF(point.x() * sx, point.y() * sy);
    }
    // Each edge is sampled at 101 places, both corners included, because a label could lie across
    // a long edge without holding either corner. Writing k + 1 < size keeps the loop from running
    // for an obstacle of one point or none.
    for (std::size_t k = 0; k + 1 < obstacle.size(); ++k) {
        for (int s = 0; s <= 100; ++s) {
            const double f = s / 100.0;
            curve << QPointF((obstacle[k].x + f * (obstacle[k + 1].x - obstacle[k].x)) * sx,
                             (obstacle[k].y + f * (obstacle[k + 1].y - obstacle[k].y)) * sy);
        }
    }
    QStringList texts;
    for (const ScaleOverlay::Label &label : marks.labels) {
        texts << label.text;
        // The whole box must fit on the surface, not just its corner or its middle.
        QVERIFY2(surface.contains(label.box), qPrintable(label.text));
        for (const QRectF &note : notes)
            QVERIFY2(!note.intersects(label.box), qPrintable(label.text));
        for (const QPointF &point : curve)
            QVERIFY2(!label.box.contains(point), qPrintable(label.text));
    }
    for (const char *text : {"X=-0.5", "X=0", "X=0.5", "U=0", "U=0.5", "U=1"})
        QVERIFY2(texts.contains(QLatin1String(text)), text);
    int belowZero = 0;
    for (const QLineF &tick : marks.ticks) {
        QVERIFY(surface.contains(tick.p1()) && surface.contains(tick.p2()));
        // The comparison counts as 0 or 1. A level tick belongs to U, and as y grows downwards, a
        // larger y than the baseline's lies below U = 0.
        belowZero += tick.dy() == 0 && tick.y1() > e.baseline * sy;
    }
    QVERIFY2(belowZero >= 5, qPrintable(QString::number(belowZero))); // U = -0.1 ... -0.5 at least
}

// Before any set-up the scale has nothing to measure: T draws nothing.
void TestPictures::noScaleBeforeASetUp()
{
    const QImage before = main->surface().grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    // The overlay must be visible for the next comparison to mean anything: an ignored key would
    // also leave the picture unchanged.
    QVERIFY(main->surface().findChild<ScaleOverlay *>()->isVisible());
    QCOMPARE(main->surface().grab().toImage(), before);
}

void TestPictures::svgCarriesTheScaleAndTime_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("scale");
    QTest::addRow("example 1, frame 70") << 0 << 70 << 1.0;
    QTest::addRow("example 3, frame 13, x2") << 2 << 13 << 2.0;
    QTest::addRow("example 4, frame 250, x1.5") << 3 << 250 << 1.5;
}

// The SVG's ticks, labels and readout lie where the PNG with the scale and time draws them: each
// tick on pixels of the overlay's colour, each text's white box over green pixels (the text's
// smoothed shades) that the picture without the overlay lacks.
void TestPictures::svgCarriesTheScaleAndTime()
{
    QFETCH(int, example);
    QFETCH(int, frame);
    QFETCH(double, scale);
    const PictureRequest request{example, frame * subframesPerFrame, scale, true, {}};
    const QImage png = renderPicture(request);
    // The same picture without the overlay. A pixel that is equal in both was not drawn by the
    // overlay and proves nothing about it.
    const QImage plain = renderPicture({example, frame * subframesPerFrame, scale, false, {}});
    // The colour in the form the SVG's attributes use, which tells the overlay's lines and texts
    // from the rest of the drawing.
    const QString green = ScaleOverlay::colour().name();
    const double unitX = png.width() / 600.0;
    const double unitY = png.height() / 300.0;
    // Looks at the square of pixels around a place, 3 by 3 for a reach of 1 and a single pixel for
    // 0. Without shade the pixel must have the overlay's exact colour; with it, green has to
    // exceed both red and blue by more than 20, which lets the smoothed edges of letters count.
    const auto greenNear = [&](QPointF at, int reach, bool shade) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint pixel(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
                // The bounds are tested first, since reading a pixel outside an image is not
                // valid.
                if (!png.rect().contains(pixel) || plain.pixel(pixel) == png.pixel(pixel))
                    continue;
                const QRgb colour = png.pixel(pixel);
                if (shade ? qGreen(colour) > qRed(colour) + 20 && qGreen(colour) > qBlue(colour) + 20
                          : colour == ScaleOverlay::colour().rgb())
                    return true;
            }
        }
        return false;
    };
    QXmlStreamReader svg(pictureSvg(request));
    int ticks = 0;
    QStringList texts;
    // Holds the last rect read. A text is matched with it, so the SVG must write each label's
    // white box before its text, with no other rect between them.
    QRectF box;
    while (!svg.atEnd()) {
        svg.readNext();
        if (!svg.isStartElement())
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        const auto at = [&a](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
        if (svg.name() == QLatin1String("rect"))
            box = QRectF(at("x") * unitX, at("y") * unitY, at("width") * unitX, at("height") * unitY);
        // Dashed lines of the same colour are not ticks and are neither counted nor checked.
        if (svg.name() == QLatin1String("line") && a.value(QLatin1String("stroke")) == green
            && !a.hasAttribute(QLatin1String("stroke-dasharray"))) {
            ++ticks;
            // The middle of the tick is tested, turned from user units into the PNG's pixels, with
            // a reach of one pixel for rounding.
            const QPointF middle((at("x1") + at("x2")) / 2 * unitX, (at("y1") + at("y2")) / 2 * unitY);
            QVERIFY2(greenNear(middle, 1, false), qPrintable(QStringLiteral("tick at %1, %2").arg(middle.x()).arg(middle.y())));
        }
        if (svg.name() == QLatin1String("text") && a.value(QLatin1String("fill")) == green) {
            const QRectF textBox = box;
            const QString text = svg.readElementText();
            texts << text;
            // The search keeps off the box's edges and stops at the first green pixel, so one
            // shaded pixel inside the box is enough.
            bool drawn = false;
            for (int y = int(textBox.top()) + 1; y < int(textBox.bottom()) && !drawn; ++y)
                for (int x = int(textBox.left()) + 1; x < int(textBox.right()) && !drawn; ++x)
                    drawn = greenNear(QPointF(x, y), 0, true);
            QVERIFY2(drawn, qPrintable(text));
        }
    }
    // Checked before the counts, because an XML error also ends the loop and would leave some
    // marks unread.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QVERIFY2(ticks >= 11 + 15, qPrintable(QString::number(ticks))); // X's and at least 15 of U's
    QVERIFY(texts.contains(timeReadout(exampleTable()[example], request.subframe)));
    for (const char *label : {"X=-0.5", "X=0", "X=0.5", "U=0", "U=0.5", "U=-0.5"})
        QVERIFY2(texts.contains(QLatin1String(label)), label);
}

// Lets the format be used as a column of test data. The macro has to stand outside any namespace,
// hence the full name.
Q_DECLARE_METATYPE(quivrel::MovieFormat)

void TestPictures::exportMovieFromTheMenu_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<bool>("period");     // or frames 100 to 120
    // The step is in subframes for each tick: 20 is full speed, 10 half and 2 a tenth.
    QTest::addColumn<int>("step");
    QTest::addColumn<MovieFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ending");  // answered, cancelled (the dialog) or stopped (the progress)
    QTest::addColumn<QString>("warning"); // empty when it is written
    QTest::addRow("period as GIF") << 2 << true << 20 << MovieFormat::Gif << "a.gif" << "answered" << "";
    QTest::addRow("range at 1/2 as WebP") << 0 << false << 10 << MovieFormat::WebP << "a.webp" << "answered" << "";
    QTest::addRow("period as PNG series") << 3 << true << 20 << MovieFormat::PngSeries << "frames" << "answered"
                                          << "";
    QTest::addRow("folder missing") << 2 << true << 20 << MovieFormat::Gif << "missing/a.gif" << "answered"
                                    << "Cannot write";
    QTest::addRow("dialog cancelled") << 2 << true << 20 << MovieFormat::Gif << "a.gif" << "cancelled" << "";
    // At a tenth of the speed the 1400 frames of example 2's period become 14000 pictures, which
    // leaves time to press Cancel.
    QTest::addRow("cancelled while it is made") << 1 << true << 2 << MovieFormat::WebP << "a.webp" << "stopped" << "";
}

// Export movie… (Ctrl+E) proposes the window's example, frame, speed and zoom; the movie it makes
// has the pictures of its frames; a movie cancelled or not written leaves nothing.
void TestPictures::exportMovieFromTheMenu()
{
    QFETCH(int, example);
    QFETCH(bool, period);
    QFETCH(int, step);
    QFETCH(MovieFormat, format);
    QFETCH(QString, name);
    QFETCH(QString, ending);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    setUp(example);
    // The step is cast straight to the window's speed, so the enumerators must have the steps as
    // their values; the proposal's step is checked against it below.
    main->setSpeed(MainWindow::Speed(step));
    const MovieFrames frames = period ? periodMovie(example, step, 1.0) : rangeMovie(example, 100, 120, step, 1.0);
    boxes->movieAnswered = ending != QLatin1String("cancelled");
    boxes->movie = {frames, format, folder.filePath(name), false};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    // The dialog is asked exactly once, and its proposal is checked whichever way the row ends.
    QCOMPARE(boxes->movieProposals.size(), 1);
    const MovieProposal proposal = boxes->movieProposals.first();
    QCOMPARE(proposal.example, example);
    QCOMPARE(proposal.frame, int(main->frameCounter()));
    QCOMPARE(proposal.step, step);
    QCOMPARE(proposal.zoom, 1.0);
    if (ending == QLatin1String("stopped")) {
        QProgressDialog *progress = main->findChild<QProgressDialog *>(QLatin1String(names::movieProgress));
        QVERIFY(progress);
        // Waits until some pictures are done, so that Cancel interrupts work under way and not a
        // movie still to begin.
        QTRY_VERIFY(progress->isVisible() && progress->value() > 0);
        QVERIFY(progress->labelText().contains(QStringLiteral(" s left")));
        auto *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    // Events are handled during the wait, and up to a minute is allowed in place of the usual five
    // seconds. When the dialog was cancelled there is no movie and the wait ends at once.
    QTRY_VERIFY_WITH_TIMEOUT(!main->contextMenu().movieUnderWay(), 60000);
    // The comparison turns the row's text into a count: one warning where one is expected,
    // otherwise none, also after a cancel.
    QCOMPARE(boxes->warnings.size(), int(!warning.isEmpty()));
    const QStringList left = QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    if (!warning.isEmpty() || ending != QLatin1String("answered")) {
        if (!warning.isEmpty())
            QVERIFY2(boxes->warnings.first().startsWith(warning), qPrintable(boxes->warnings.first()));
        // Hidden entries are included in the list, so an unfinished movie under a temporary name
        // would be found too.
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        return;
    }
    QCOMPARE(left, QStringList{name});
    // The written movie is read back and compared with the pictures of the frames asked for; an
    // empty text means that they agree.
    const QString difference =
        differenceFromPictures(movieFrames(folder.filePath(name)), frames, format == MovieFormat::Gif);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// While a movie is made the motion runs on, Stop and the steps act as ever, and the window's
// picture is its own frame's.
void TestPictures::windowGoesOnWhileAMovieIsMade()
{
    QTemporaryDir folder;
    // Yes starts the motion, unlike in setUp, so the window is moving when the movie begins.
    boxes->answers = {true};
    main->findChild<QPushButton *>(names::exampleButtons[0])->click();
    QVERIFY(!main->canStep()); // running
    // Example 2's period slowed to 1/10: far longer than the few ticks watched.
    boxes->movieAnswered = true;
    boxes->movie = {periodMovie(1, 2, 1.0), MovieFormat::WebP, folder.filePath(QStringLiteral("a.webp")), false};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(main->contextMenu().movieUnderWay());
    const int before = main->frameCounter();
    // The counter has to pass six frames while the movie is made; the check after it makes sure
    // that the movie had not simply ended first.
    QTRY_VERIFY(main->frameCounter() > before + 5);
    QVERIFY(main->contextMenu().movieUnderWay());
    main->motion().stop();
    QVERIFY(main->canStep());
    const int stopped = main->frameCounter();
    main->stepFrames(3);
    QCOMPARE(int(main->frameCounter()), stopped + 3);
    // The movie is of example 2 and the window shows example 1, so a picture that leaked from one
    // to the other would show up here.
    QCOMPARE(main->surface().grab().toImage().convertToFormat(QImage::Format_RGB32),
             renderPicture({0, main->subframeShown(), 1.0, false, {}}));
    QProgressDialog *progress = main->findChild<QProgressDialog *>(QLatin1String(names::movieProgress));
    // The movie must have advanced as well: neither the motion nor the steps may hold it up.
    QVERIFY(progress && progress->value() > 0);
    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    QTRY_VERIFY(!main->contextMenu().movieUnderWay());
    QVERIFY(main->canStep()); // the motion as it was
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

// The dialog proposes the window's choices and a name that carries the scale and speed, follows the format in the name's ending,
// and takes a range when its frames are chosen.
void TestPictures::movieDialogProposesAndChooses()
{
    // The proposal is for example 2 at frame 700, a quarter of the speed, x1.5, with the scale
    // shown.
    MovieDialog dialog({1, 700, 5, 1.5, true});
    // The null pointer passed first is never used; its type alone tells the template which kind of
    // widget to look for.
    auto child = [&dialog]<typename Widget>(Widget *, const char *name) {
        return dialog.findChild<Widget *>(QLatin1String(name));
    };
    auto *path = child((QLineEdit *)nullptr, names::moviePath);
    auto *format = child((QComboBox *)nullptr, names::movieFormat);
    QVERIFY(child((QRadioButton *)nullptr, names::moviePeriod)->isChecked());
    QCOMPARE(child((QComboBox *)nullptr, names::movieScale)->currentText(), QStringLiteral("As shown (\u00d71.5)"));
    QCOMPARE(child((QComboBox *)nullptr, names::movieSpeed)->currentText(), QStringLiteral("\u00d71/4"));
    QCOMPARE(path->text(), QDir::home().filePath(QStringLiteral("quivrel-example2-period-x1.5-speed1-4.gif")));
    // The period of 1400 frames at four pictures a frame gives 5600. The closing picture, equal to
    // the first, is not repeated.
    QCOMPARE(dialog.choice().frames.count, 1400 * 4);
    format->setCurrentIndex(1);
    QCOMPARE(path->text(), QDir::home().filePath(QStringLiteral("quivrel-example2-period-x1.5-speed1-4.webp")));
    // Changing a frame number is enough to switch from the period to the range. The first frame
    // stays at the proposed 700.
    child((QSpinBox *)nullptr, names::movieLastFrame)->setValue(720);
    QVERIFY(child((QRadioButton *)nullptr, names::movieRange)->isChecked());
    QCOMPARE(path->text(), QDir::home().filePath(QStringLiteral("quivrel-example2-frames700-720-x1.5-speed1-4.webp")));
    // A path typed by the user is kept from here on; a change of format only alters its ending.
    path->setText(QStringLiteral("/tmp/lecture.webp"));
    format->setCurrentIndex(2);
    QCOMPARE(path->text(), QStringLiteral("/tmp/lecture")); // a folder
    const MovieChoice choice = dialog.choice();
    QCOMPARE(choice.format, MovieFormat::PngSeries);
    QCOMPARE(choice.path, QStringLiteral("/tmp/lecture"));
    QCOMPARE(choice.frames.start, 700 * subframesPerFrame);
    // From 700 to 720 there are 20 frames at four pictures each, and one more because a range
    // includes its last frame: 81.
    QCOMPARE(choice.frames.count, 20 * 4 + 1);
    QCOMPARE(choice.frames.step, 5);
    QCOMPARE(choice.frames.scale, 1.5);
    auto *overlay = child((QCheckBox *)nullptr, names::movieOverlay);
    QVERIFY(choice.frames.scaleOverlay && overlay->isChecked()); // as the window shows it
    overlay->click();
    QVERIFY(!dialog.choice().frames.scaleOverlay);
}

// A file already at the path is replaced only when the user says Yes; Enter keeps it.
// The next movie of the run starts where the last one went, with its scale, speed and format,
// whatever the window shows now.
void TestPictures::movieDialogRemembersTheLastMovie()
{
    const QTemporaryDir lesson;
    MovieDialog first({2, 0, 20, 1.0});
    first.findChild<QComboBox *>(QLatin1String(names::movieScale))->setCurrentIndex(1); // x2
    first.findChild<QComboBox *>(QLatin1String(names::movieSpeed))->setCurrentIndex(2); // x1/4
    first.findChild<QComboBox *>(QLatin1String(names::movieFormat))->setCurrentIndex(1); // WebP
    first.findChild<QLineEdit *>(QLatin1String(names::moviePath))->setText(lesson.filePath("waves.webp"));
    // Read from the dialog's fields as they stand; the dialog has been neither shown nor accepted.
    const MovieDialogMemory memory = first.memory();

    // The new proposal has another example, x1 and full speed. The scale, speed and format come
    // from the memory all the same, while the example is the new one.
    MovieDialog next({0, 0, 20, 1.0}, memory);
    QCOMPARE(next.findChild<QComboBox *>(QLatin1String(names::movieScale))->currentText(), QStringLiteral("\u00d72"));
    QCOMPARE(next.findChild<QComboBox *>(QLatin1String(names::movieSpeed))->currentText(), QStringLiteral("\u00d71/4"));
    QCOMPARE(next.choice().format, MovieFormat::WebP);
    // Of the last path only the folder is kept. The name waves.webp gives way to one made for this
    // movie, so it does not propose to overwrite the last.
    QCOMPARE(next.choice().path, lesson.filePath(QStringLiteral("quivrel-example1-period-x2-speed1-4.webp")));
}

void TestPictures::movieDialogAsksBeforeReplacing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lecture.gif"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("kept") == 4);
    // Closing writes the contents out, so the dialog meets a finished file.
    existing.close();
    MovieDialog dialog({1, 700, 5, 1.0});
    dialog.findChild<QLineEdit *>(QLatin1String(names::moviePath))->setText(path);
    dialog.show();
    QStringList questions;
    // Must be called before accept(), which does not return until its question is answered. The
    // timer fires inside the question's own event loop and presses the key there. The key is
    // captured by value because this call has returned by then.
    auto answerWith = [&questions](int key) {
        QTimer::singleShot(0, [&questions, key] {
            QWidget *box = QApplication::activeModalWidget();
            // With no box open an empty title is noted, so the test fails at the comparison and
            // does not press a key on a null widget.
            questions << (box ? box->windowTitle() : QString());
            if (box)
                QTest::keyClick(box, Qt::Key(key));
        });
    };
    answerWith(Qt::Key_Return);
    dialog.accept();
    QCOMPARE(questions, QStringList{QStringLiteral("Export movie")});
    QVERIFY(dialog.isVisible()); // still choosing
    // The refused replacement leaves the result as it was before any accept.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    answerWith(Qt::Key_Y);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The question is asked anew at the second accept; the earlier answer is not remembered.
    QCOMPARE(questions.size(), 2);
}

// Widgets, the clipboard and the focus need an application object, which this macro makes before
// the tests run.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
