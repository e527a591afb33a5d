// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagrams through their real fronts: the energy of each example, the files as the command
// line and the Save buttons write them, and the Diagrams window following the animation.
#include "diagrams/diagram_charts.h"
#include "diagrams/diagram_compute.h"
#include "diagrams/diagram_files.h"
#include "windows/diagrams_link.h"
#include "diagrams/diagrams_window.h"
#include "diagrams/probe_abscissa_box.h"
#include "drawing_surface.h"
#include "example_table.h"
#include "pictures/frame_picture.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "scripted_dialogs.h"
#include "diagrams/space_time_view.h"
#include "windows/startup_quit.h"
#include "windows/surface_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

using namespace quivrel;

namespace {
// Takes the example's number counted from 1, as the diagrams' titles give it, while DiagramsWindow
// and Program::setUp count from 0: example(2) and index 1 are the same table entry. The result
// refers into the table, so it isn't a copy.
const ExampleDescription &example(int number)
{
    return exampleTable()[std::size_t(number - 1)];
}

// The cells of a CSV table, its header first.
QList<QList<QByteArray>> readCsv(const QString &path)
{
    // The split is at each comma and knows no quoting, which is enough as long as no cell holds a
    // comma. Empty lines are dropped, so the newline that ends the file adds no row, and
    // table.size() is the header plus the data rows. A file that can't be opened gives an empty
    // table.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QList<QByteArray>> table;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            table.append(line.split(','));
    }
    return table;
}

// Reads the whole of `text` as one number, whatever the locale. Empty text, a bad number or
// anything left behind it gives NaN, which equals no finite number, so the comparison in the
// caller fails. Parsing straight to float avoids rounding twice. Use it with floating types: for
// an int, quiet_NaN() is 0.
template<typename Number>
Number parsed(const QByteArray &text)
{
    Number value{};
    const auto result = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.constData() + text.size())
        return std::numeric_limits<Number>::quiet_NaN();
    return value;
}

// Leaves some room above pure black, because a line painted with antialiasing may not reach 0 in
// any channel.
bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

// Whether the space-time view shows its current-frame line at `row`: a dark pixel within a pixel
// of the row's centre, a quarter of the way across the plot, where the colour map is never that dark.
bool showsLineAt(DiagramsWindow &window, int row)
{
    // The grabbed image counts device pixels and plotRect() logical ones, so positions are
    // multiplied by the ratio before a pixel is read. Row 70 of 400 has its centre at 70.5 / 400
    // of the plot's height. The search runs from one logical pixel above to one below: three
    // device pixels at ratio 1, five at ratio 2.
    SpaceTimeView &view = *window.spaceTimeView();
    const QImage image = view.grab().toImage();
    const QRectF plot = view.plotRect();
    const double ratio = image.devicePixelRatio();
    const double y = (plot.top() + (row + 0.5) * plot.height() / window.spaceTime().data.rows) * ratio;
    const int x = int((plot.left() + plot.width() / 4) * ratio);
    for (int dy = -int(ratio); dy <= int(ratio); ++dy) {
        if (isBlack(image.pixel(x, int(y) + dy)))
            return true;
    }
    return false;
}

// The points of the first line series of the chart named `name` in `window`.
QList<QPointF> chartLine(const DiagramsWindow &window, const char *name)
{
    // A missing chart, a chart without series and a first series that isn't a line all give an
    // empty list. A test that expects points therefore compares the size too. The search relies on
    // the curve being added to the chart before the marker of the current frame.
    const auto *view = window.findChild<QChartView *>(QLatin1String(name));
    if (!view)
        return {};
    const auto series = view->chart()->series();
    const auto *line = series.isEmpty() ? nullptr : qobject_cast<const QLineSeries *>(series.first());
    return line ? line->points() : QList<QPointF>{};
}
} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added; the names and types in QFETCH must match those in addColumn. The tests work at
// three levels: the computing and writing functions called directly, a DiagramsWindow by itself,
// and the whole Program, in which the main window drives the diagrams.
class TestDiagrams : public QObject {
    Q_OBJECT
private slots:
    void energyIsHeld_data();
    void energyIsHeld();
    void csvReadsBackAsTheLaw_data();
    void csvReadsBackAsTheLaw();
    void picturesAreWhole_data();
    void picturesAreWhole();
    void contactSetHasItsColour();
    void rendererDrawsThePlot_data();
    void rendererDrawsThePlot();
    void colourMapRunsBlueToRed_data();
    void colourMapRunsBlueToRed();
    void contactColourStandsOutForEveryone();
    void energyValuesAreInTheLabelsNames();
    void diagramsTellWhatTheyShow();
    void probeBoxTakesOnlyANumber_data();
    void probeBoxTakesOnlyANumber();
    void probeBoxTakesTheLanguagesSeparator_data();
    void probeBoxTakesTheLanguagesSeparator();
    void fileRules_data();
    void fileRules();

    void windowFollowsTheFrame_data();
    void windowFollowsTheFrame();
    void rowChoosesAFrame();
    void windowAtAnotherObstacle_data();
    void windowAtAnotherObstacle();
    void followsTheObstacleInForce();
    void probeFollowsTheSpinBox();
    void chartsShowTheLatestWhenTheirPaneIsChosen();
    void windowSurvivesExampleChanges();

    void backgroundExamplesShowTheLast();
    void backgroundWorkEndsOnOneThread();
    void backgroundValuesShowTheLast();
    void openedFromTheMenuFollowsARunningMotion();
    void openingEndsWhenTheMotionStops();
    void survivesSetUpsStopContinueAndQuit();
    void rowShowsItsFrameWhileNoMotionRuns();
    void clickOnTheSurfaceSetsTheProbe();
    void windowFitsTheScreen();
};

namespace {
// The program's main window with its quit sequence, scripted answers, the end recorded.
struct Program {
    // The order of the members matters: `main` keeps to `boxes`, and `sequence` to both and to
    // `endings`, so each is built after what it uses and destroyed before it. The lambda holds
    // `this`, so a Program has to stay where it was made.
    ScriptedDialogs boxes;
    MainWindow main{boxes};
    int endings = 0;
    StartupQuit sequence{main, boxes, [this] { ++endings; }};

    Program()
    {
        // Clicks, keys and grabs in the tests need a window that is really on the screen, so the
        // constructor waits until it is exposed.
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }
    // `index` counts from 0 and `run` is the scripted answer to the question the button brings up:
    // true lets the motion run, false leaves the example at rest. The answer has to be in place
    // before the click, since the question is asked while the click is handled.
    void setUp(int index, bool run)
    {
        boxes.answers = {run};
        main.findChild<QPushButton *>(names::exampleButtons[index])->click();
    }
    // `button` is an object name from `names`. It must belong to a push button in the main window,
    // because the search result is used at once.
    void press(const char *button) { main.findChild<QPushButton *>(button)->click(); }
    // Ctrl+D in the main window, as the menu's shortcut.
    DiagramsWindow *openDiagrams()
    {
        // The shortcut reaches the main window only while that is the active one, and an open
        // Diagrams window may have taken the activation. Opening goes in steps, so the key press
        // is followed by a wait until the link is done. The result is null when activation or
        // opening takes too long, or when there is no window, as before the first example is set
        // up.
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main))
            return nullptr;
        QTest::keyClick(&main, Qt::Key_D, Qt::ControlModifier);
        const DiagramsLink &link = main.contextMenu().diagrams();
        if (!QTest::qWaitFor([&link] { return !link.isOpening(); }))
            return nullptr;
        return ready(link.window());
    }
    // The window once it is shown with its space-time picture, which is made in the background;
    // null if it is not.
    static DiagramsWindow *ready(DiagramsWindow *diagrams)
    {
        // Three things have to hold together: the window is visible, an example has been given to
        // it, and the picture belonging to it is finished. The wait runs the event loop, which is
        // how results from the background arrive. Thirty seconds leave room for a slow machine.
        if (!diagrams)
            return nullptr;
        const bool shown = QTest::qWaitFor(
            [diagrams] { return diagrams->isVisible() && diagrams->exampleIndex() >= 0 && diagrams->spaceTimeReady(); },
            30000);
        return shown ? diagrams : nullptr;
    }
    int row() const
    {
        // The row the diagrams should show for the frame on the surface: frame 1500 of example 2,
        // with its period of 1400, gives row 100. The period comes from the table, so this holds
        // for the table's own obstacle value with a row for each frame. An example must be set up,
        // and before the first tick the counter is negative and so is the result.
        const int period = exampleTable()[std::size_t(main.currentExample())].periodFrames;
        return main.frameCounter() % period;
    }
};
} // namespace

void TestDiagrams::energyIsHeld_data()
{
    // The exact energies are known in closed form: 2.5, 3 and, for the last two examples, pi^2 / 4
    // = 2.4674.
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("exact");
    QTest::addRow("example 1") << 1 << 2.5;
    QTest::addRow("example 2") << 2 << 3.0;
    QTest::addRow("example 3") << 3 << std::numbers::pi * std::numbers::pi / 4.0;
    QTest::addRow("example 4") << 4 << std::numbers::pi * std::numbers::pi / 4.0;
}

void TestDiagrams::energyIsHeld()
{
    QFETCH(int, number);
    QFETCH(double, exact);
    const EnergySeries energy = computeEnergy(example(number));
    // The text is used in the failure messages below, so that a failing sample is reported with
    // the extremes and the stated error of its series.
    const QByteArray figures = energyFigures(energy).toUtf8() + ", error " + QByteArray::number(energy.error);
    QCOMPARE(int(energy.E.size()), int(example(number).periodFrames));
    // Every sample, and the initial value at t = 0, within 1e-5 of the exact value; the stated
    // error covers the distance and is itself below 1e-5.
    QCOMPARE(energy.T.front(), exactTimeOfFrame(example(number), 0));
    QVERIFY2(energy.error <= 1e-5, figures);
    // The two bounds say different things. The first holds the numbers to a fixed accuracy; the
    // second holds the program to its own word, since an error figure smaller than the true
    // distance would mislead whoever reads the diagram, even where the energy itself is good
    // enough.
    for (double E : energy.E) {
        QVERIFY2(std::fabs(E - exact) <= 1e-5, figures + ", E " + QByteArray::number(E, 'f', 9));
        QVERIFY2(std::fabs(E - exact) <= energy.error, figures + ", E " + QByteArray::number(E, 'f', 9));
    }
    for (double E : {energy.initial, energy.smallest, energy.largest})
        QVERIFY2(std::fabs(E - exact) <= std::min(1e-5, energy.error), figures);
    // The initial value belongs to t = 0 itself, while the first sample belongs to the time of
    // frame 0. QCOMPARE on doubles allows a relative difference of about 1e-12.
    QCOMPARE(energy.initial, energyAt(example(number), 0.0));
    // The background job and the single-threaded sum are the same numbers.
    QCOMPARE(energy.E[7], energyAt(example(number), energy.T[7]));
}

void TestDiagrams::csvReadsBackAsTheLaw_data()
{
    // X0 matters to the probe rows alone; the others carry 0 to fill the column. The abscissa
    // -0.1234 has no exact binary form, so it shows whether the file and the law use the same
    // single-precision value.
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("X0");
    QTest::addRow("space-time, example 2") << "spacetime" << 2 << 0.0;
    QTest::addRow("space-time, example 4") << "spacetime" << 4 << 0.0;
    QTest::addRow("probe on the post") << "probe" << 1 << 0.0;
    QTest::addRow("probe between frames") << "probe" << 3 << -0.1234;
    QTest::addRow("energy, example 3") << "energy" << 3 << 0.0;
}

void TestDiagrams::csvReadsBackAsTheLaw()
{
    QFETCH(QString, pane);
    QFETCH(int, number);
    QFETCH(double, X0);
    const ExampleDescription &e = example(number);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QString error;
    // `force` is false, which is enough as the folder is new and holds no table yet. The pane's
    // name chooses the writer here and the branch that reads the file below, so a new pane needs
    // both.
    const WriteResult result = pane == QLatin1String("spacetime") ? writeSpaceTime(e, path, false, &error)
        : pane == QLatin1String("probe")                           ? writeProbe(e, X0, path, false, &error)
                                                                   : writeEnergy(e, path, false, &error);
    QVERIFY2(result == WriteResult::Written, qPrintable(error));
    const QList<QList<QByteArray>> table = readCsv(path);
    QVERIFY(!table.isEmpty());
    const QList<QByteArray> &header = table.first();
    QCOMPARE(header.mid(0, 2), (QList<QByteArray>{"frame", "t"}));

    if (pane == QLatin1String("spacetime")) {
        QCOMPARE(int(table.size()), 1 + e.periodFrames);
        // The header is "frame", "t", one abscissa for each column of the grid, and "contact".
        // That is why column j of the grid is cell j + 2 throughout this branch.
        QCOMPARE(int(header.size()), 3 + diagramColumns);
        QCOMPARE(header.last(), "contact");
        const SpaceTimeData data = spaceTimeData(e);
        for (int row = 0; row < e.periodFrames; ++row) {
            const QList<QByteArray> &cells = table[row + 1];
            QCOMPARE(cells[0].toInt(), row);
            // The law takes its time in single precision, so the cell is read as a float. The law
            // is then worked out again from the time and abscissa found in the file alone, which
            // shows that a reader of the table can reproduce U from it without the program.
            const float T = parsed<float>(cells[1]);
            QCOMPARE(T, frameTime(e, std::int16_t(row)));
            for (int j = 0; j < diagramColumns; ++j) {
                // The header is the abscissa in full, not its shortest single-precision spelling.
                const double X = parsed<double>(header[j + 2]);
                // The float nearest to 0.1 is 0.10000000149011612 when written in full. Had the
                // header the short form 0.1, reading it as a double would be off by a relative
                // 1.5e-8, far more than the 1e-12 that QCOMPARE lets pass.
                QCOMPARE(X, double(gridAbscissa(j, diagramColumns)));
                QCOMPARE(parsed<double>(cells[j + 2]), e.law(float(X), T, e.parameter));
            }
            // The contact column: the runs of the row, each from its first to its last column's X.
            QByteArray runs;
            // Neighbouring columns that touch are joined into one run. If columns 0 to 200 and 400
            // to 600 touch, the text has two runs with a space between them; a single column gives
            // a run with the same X at both ends. Setting j to `last` lets the loop go on behind
            // the run, so no column is counted twice.
            for (int j = 0; j < diagramColumns; ++j) {
                if (!data.touches(row, j))
                    continue;
                int last = j;
                while (last + 1 < diagramColumns && data.touches(row, last + 1))
                    ++last;
                runs += (runs.isEmpty() ? "" : " ") + QByteArray::number(double(data.X[j]), 'g', 17) + ".."
                    + QByteArray::number(double(data.X[last]), 'g', 17);
                j = last;
            }
            // A row without contact has an empty cell, and splitting empty text still gives one
            // empty part, so the sizes agree at 1. Such a part holds no dots to cut at, hence the
            // condition on `runs` in the loop.
            const QList<QByteArray> parts = cells.last().split(' ');
            const QList<QByteArray> expected = runs.split(' ');
            QCOMPARE(parts.size(), expected.size());
            for (qsizetype k = 0; k < parts.size() && !runs.isEmpty(); ++k) {
                // The numbers at either side of the dots are compared, not the text, so the file
                // may spell a value differently as long as it reads back the same.
                const qsizetype dots = parts[k].indexOf("..");
                const qsizetype expectedDots = expected[k].indexOf("..");
                QCOMPARE(parsed<double>(parts[k].left(dots)), expected[k].left(expectedDots).toDouble());
                QCOMPARE(parsed<double>(parts[k].mid(dots + 2)), expected[k].mid(expectedDots + 2).toDouble());
            }
        }
    } else if (pane == QLatin1String("probe")) {
        // A probe may have several samples to a frame, so the table has more rows than the period
        // has frames, and its frame cells can be fractions. They are read as doubles for that
        // reason.
        const int samples = e.periodFrames * probeSamplesPerFrame(e);
        QCOMPARE(int(table.size()), 1 + samples);
        // QByteArray::number gives six significant digits, so the float nearest to -0.1234 appears
        // as -0.1234 in the heading.
        QCOMPARE(header[2], "U at X=" + QByteArray::number(float(X0)));
        for (int k = 0; k < samples; ++k) {
            const QList<QByteArray> &cells = table[k + 1];
            const float T = parsed<float>(cells[1]);
            QCOMPARE(T, frameTime(e, parsed<double>(cells[0])));
            QCOMPARE(parsed<double>(cells[2]), e.law(float(X0), T, e.parameter));
            // The obstacle's height is the fourth column. The table's row for example 1 probes X =
            // 0, where the post stands; beside the post that example has no obstacle height to
            // compare.
            QCOMPARE(parsed<double>(cells[3]), e.obstacleHeight(float(X0), e.parameter));
        }
    } else {
        QCOMPARE(int(table.size()), 1 + e.periodFrames);
        for (int row = 0; row < e.periodFrames; ++row) {
            const QList<QByteArray> &cells = table[row + 1];
            // The energy is computed in double precision, so its times are read as doubles and
            // compared with exactTimeOfFrame, not with the single-precision frameTime of the other
            // two tables.
            const double T = parsed<double>(cells[1]);
            QCOMPARE(T, exactTimeOfFrame(e, row));
            QCOMPARE(parsed<double>(cells[2]), energyAt(e, T));
        }
    }
}

void TestDiagrams::picturesAreWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The file name carries both choices, the pane at its start and the format at its end, and the
    // test reads them back from it. Two endings and three panes make six rows.
    for (const char *ending : {"png", "svg"}) {
        QTest::addRow("space-time %s", ending) << QStringLiteral("spacetime.%1").arg(QLatin1String(ending))
                                               << QSize(spaceTimeWidth, spaceTimeHeight);
        QTest::addRow("probe %s", ending) << QStringLiteral("probe.%1").arg(QLatin1String(ending))
                                          << QSize(chartWidth, chartHeight);
        QTest::addRow("energy %s", ending) << QStringLiteral("energy.%1").arg(QLatin1String(ending))
                                           << QSize(chartWidth, chartHeight);
    }
}

void TestDiagrams::picturesAreWhole()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const ExampleDescription &e = example(3);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString error;
    const WriteResult result = name.startsWith(QLatin1String("spacetime")) ? writeSpaceTime(e, path, false, &error, true)
        : name.startsWith(QLatin1String("probe"))                           ? writeProbe(e, 0.25, path, false, &error)
                                                                            : writeEnergy(e, path, false, &error);
    QVERIFY2(result == WriteResult::Written, qPrintable(error));
    if (name.endsWith(QLatin1String(".png"))) {
        const QImage image(path);
        // The PNG has exactly one pixel for each unit of the page, and the SVG further down has a
        // view box of the same size, so both formats show the same page.
        QCOMPARE(image.size(), size);
        // Something is drawn: more than the white page.
        int coloured = 0;
        // Looking at each seventh pixel in both directions is quick and still meets the curves,
        // axes and texts often enough. Each comparison adds 0 or 1.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                coloured += image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(coloured > 100);
    } else {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox().size(), size);
        // Every text in a family list that a browser ends in its own sans-serif face.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Comparing two counts covers each text without parsing the file: a single one with
        // another family list makes the second count smaller.
        const qsizetype families = text.count("font-family=");
        QVERIFY(families > 0);
        QCOMPARE(text.count("font-family=\"'Liberation Sans', Arial, sans-serif\""), families);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name}); // nothing left over
}

void TestDiagrams::contactSetHasItsColour()
{
    // Example 1 rests on the post from frame 35 to 99: the column X = 0 shows the contact colour
    // there, and the colour map at frame 20.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("post.png"));
    QVERIFY(writeSpaceTime(example(1), path, false, nullptr) == WriteResult::Written);
    const QImage image(path);
    // The margins around the plot depend on the size of its labels, so the rectangle is asked for
    // with the metrics of the default font. With another font the rectangle would move and the
    // pixels below would be read at the wrong rows.
    const QRectF plot = spaceTimePlot(QRectF(0, 0, spaceTimeWidth, spaceTimeHeight), QFontMetricsF(QFont()));
    // The grid has 601 columns from X = -0.5 to 0.5, so column 300 is X = 0. Adding 0.5 aims at
    // the middle of a cell, away from its borders where rounding could give the neighbour.
    const int x = int(plot.left() + (300 + 0.5) * plot.width() / diagramColumns);
    auto pixelAt = [&](int row) { return QColor(image.pixel(x, int(plot.top() + (row + 0.5) * plot.height() / 400))); };
    // The post is touched in frames 35 to 99, 164 to 234 and 299 to 363. The rows here lie within
    // these spans, 36 and 98 one frame inside the first, so that rounding to whole pixels can't
    // carry them out.
    for (int row : {36, 70, 98, 200, 330})
        QCOMPARE(pixelAt(row), contactColour);
    // One row from each stretch without contact: before the first span, between the spans, and
    // after the last.
    for (int row : {20, 130, 270, 390})
        QVERIFY(pixelAt(row) != contactColour);
}

void TestDiagrams::rendererDrawsThePlot_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("characteristics");
    QTest::addColumn<qreal>("ratio"); // of the window's device pixels
    QTest::addRow("example 1") << 1 << false << 1.0;
    QTest::addRow("example 2, characteristics") << 2 << true << 1.0;
    QTest::addRow("example 3, characteristics, ratio 2") << 3 << true << 2.0;
    QTest::addRow("example 4") << 4 << false << 1.0;
}

void TestDiagrams::rendererDrawsThePlot()
{
    // The window's picture (as its view paints it, at its device pixel ratio) holds, inside the
    // plot, exactly the pixels of the renderer the page draws with; the axes and the frame stay
    // outside them.
    QFETCH(int, number);
    QFETCH(bool, characteristics);
    QFETCH(qreal, ratio);
    const SpaceTimePicture picture = makeSpaceTimePicture(computeSpaceTime(example(number)));
    // The image has `ratio` times as many pixels each way, and setting its device pixel ratio lets
    // the painter go on in page units, as a widget on such a screen does. It is filled first
    // because a new QImage holds undefined pixels.
    QImage image(QSize(spaceTimeWidth, spaceTimeHeight) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintSpaceTime(painter, QRectF(0, 0, spaceTimeWidth, spaceTimeHeight), picture, characteristics);
    // The font is the painter's own, so the rectangle is the one paintSpaceTime used. It has to be
    // asked for before end(), after which the painter has no state to give.
    const QRectF plot = spaceTimePlot(QRectF(0, 0, spaceTimeWidth, spaceTimeHeight), QFontMetricsF(painter.font()));
    painter.end();
    // The plot in whole device pixels. The renderer is given this width and height, so the
    // rounding must match that of paintSpaceTime, or the comparison would be off by a row or a
    // column.
    const QRect device((plot.topLeft() * ratio).toPoint(), (plot.size() * ratio).toSize());
    std::vector<std::uint32_t> pixels;
    renderSpaceTime(picture.data, picture.marks, characteristics, device.width(), device.height(), false, pixels);
    int differing = 0;
    for (int y = 0; y < device.height(); ++y) {
        // Both sides are compared with their top byte: pixel() gives 0xff there for an image in
        // Format_RGB32, so the renderer has to set it as well. Pixels are stored row after row, so
        // (x, y) is at y * width + x.
        for (int x = 0; x < device.width(); ++x)
            differing += image.pixel(device.left() + x, device.top() + y) != pixels[std::size_t(y) * device.width() + x];
    }
    QCOMPARE(differing, 0);
    // The frame is drawn just outside: its pixels are black, not the map's.
    QCOMPARE(QColor(image.pixel(device.left() + device.width() / 2, device.top() - 1)), QColor(Qt::black));
    // The renderer's contact set and characteristics are there at all.
    const auto has = [&](std::uint32_t rgb) {
        // The mask removes the top byte, since contactRgb holds red, green and blue alone.
        return std::any_of(pixels.begin(), pixels.end(), [rgb](std::uint32_t pixel) { return (pixel & 0xffffff) == rgb; });
    };
    QVERIFY(has(contactRgb));
    if (characteristics) {
        // Equal pictures could also mean that neither has any characteristics. Rendering once more
        // without them and finding a difference shows that they were drawn.
        std::vector<std::uint32_t> plain;
        renderSpaceTime(picture.data, picture.marks, false, device.width(), device.height(), false, plain);
        QVERIFY(plain != pixels);
    }
}

void TestDiagrams::colourMapRunsBlueToRed_data()
{
    // Each point is free of contact, because the contact colour would hide the map there. In
    // example 4 at frame 66, for instance, the string is wrapped from the ends inward to about |X|
    // = 0.17, and the centre is still free.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("sign"); // of U there, as the law has it
    QTest::addRow("example 3 at rest, centre") << 3 << 0 << 300 << 1;
    QTest::addRow("example 2 at rest, X = -0.25") << 2 << 0 << 150 << 1;
    QTest::addRow("example 2 half a period on, X = 0.25") << 2 << 700 << 450 << 1;
    QTest::addRow("example 2 below the axis, centre") << 2 << 60 << 300 << -1;
    QTest::addRow("example 4 wrapped, centre") << 4 << 66 << 300 << -1;
}

void TestDiagrams::colourMapRunsBlueToRed()
{
    QFETCH(int, number);
    QFETCH(int, frame);
    QFETCH(int, column);
    QFETCH(int, sign);
    const SpaceTimePicture picture = makeSpaceTimePicture(computeSpaceTime(example(number)));
    const double U = picture.data.at(frame, column);
    // Multiplying by the sign makes one test serve both directions. The value has to be more than
    // 15 % of the scale from zero, since close to zero the map is pale and red and blue would
    // hardly differ.
    QVERIFY2(U * sign > 0.15 * picture.marks.scale, qPrintable(QString::number(U / picture.marks.scale)));
    // The pixel of the painted picture at that frame and abscissa: red above zero, blue below.
    QImage image(spaceTimeWidth, spaceTimeHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSpaceTime(painter, image.rect(), picture, false);
    const QRectF plot = spaceTimePlot(image.rect(), QFontMetricsF(painter.font()));
    painter.end();
    const int x = int(plot.left() + (column + 0.5) * plot.width() / picture.data.columns);
    const int y = int(plot.top() + (frame + 0.5) * plot.height() / picture.data.rows);
    const QColor pixel(image.pixel(x, y));
    const QByteArray seen = pixel.name().toLatin1();
    // A margin of 20 levels out of 255 asks for a visible tint, beyond what rounding or a nearly
    // neutral colour would give.
    if (sign > 0)
        QVERIFY2(pixel.red() > pixel.blue() + 20, seen);
    else
        QVERIFY2(pixel.blue() > pixel.red() + 20, seen);
}

namespace {
// CIE L*a*b* of an sRGB colour after the simulation `matrix` (Machado, Oliveira and Fernandes
// 2009, full severity, on linear RGB); the identity for normal vision.
std::array<double, 3> simulatedLab(QColor colour, const std::array<std::array<double, 3>, 3> &matrix)
{
    // The matrices work on amounts of light, so the sRGB encoding is undone first. The straight
    // piece near black belongs to the sRGB curve.
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const std::array<double, 3> rgb{linear(colour.redF()), linear(colour.greenF()), linear(colour.blueF())};
    std::array<double, 3> seen{};
    // The simulation can leave the range a screen can show: with the protanopia matrix, pure green
    // gets a red of 1.052583 and pure blue a red of -0.204868. Clamping brings them to 1 and 0.
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(matrix[i][0] * rgb[0] + matrix[i][1] * rgb[1] + matrix[i][2] * rgb[2], 0.0, 1.0);
    // Linear RGB becomes XYZ, with X and Z divided by those of the white point. The coefficients
    // of each row add up to its white, so white gives 1, 1, 1 and from there L = 100 and a = b =
    // 0.
    const double X = (0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2]) / 0.95047;
    const double Y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
    const double Z = (0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2]) / 1.08883;
    // The cube root is replaced by a straight line near zero, where its slope would grow without
    // bound. The two meet at t = 216 / 24389, where both give 6 / 29.
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(Y) - 16.0, 500.0 * (f(X) - f(Y)), 200.0 * (f(Y) - f(Z))};
}

// The CIEDE2000 colour difference.
double ciede2000(const std::array<double, 3> &first, const std::array<double, 3> &second)
{
    const double deg = std::numbers::pi / 180.0;
    const auto [L1, a1, b1] = first;
    const auto [L2, a2, b2] = second;
    const double Cbar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2.0;
    // Stretches the a axis for colours of low chroma: G is 0.5 for two greys and falls towards 0
    // as the mean chroma grows well beyond 25. The chromas and hues below are worked out from the
    // stretched values, so the order of these steps matters.
    const double G = 0.5 * (1.0 - std::sqrt(std::pow(Cbar, 7) / (std::pow(Cbar, 7) + std::pow(25.0, 7))));
    const double a1p = (1.0 + G) * a1;
    const double a2p = (1.0 + G) * a2;
    const double C1 = std::hypot(a1p, b1);
    const double C2 = std::hypot(a2p, b2);
    // The hue in degrees from 0 up to 360; atan2 gives -90, say, and this makes it 270. Grey has
    // no hue and gets 0, which the mean hue below relies on.
    auto hue = [deg](double b, double a) { return a == 0.0 && b == 0.0 ? 0.0 : std::fmod(std::atan2(b, a) / deg + 360.0, 360.0); };
    const double h1 = hue(b1, a1p);
    const double h2 = hue(b2, a2p);
    // Takes the short way round the circle. From 350 to 10 degrees the plain difference is -340,
    // and adding 360 gives the true 20. If either colour is grey, there is no hue difference.
    double dh = h2 - h1;
    if (C1 * C2 == 0.0)
        dh = 0.0;
    else if (dh > 180.0)
        dh -= 360.0;
    else if (dh < -180.0)
        dh += 360.0;
    const double dL = L2 - L1;
    const double dC = C2 - C1;
    const double dH = 2.0 * std::sqrt(C1 * C2) * std::sin(dh / 2.0 * deg);
    const double Lbar = (L1 + L2) / 2.0;
    const double Cp = (C1 + C2) / 2.0;
    // The mean hue also has to respect the seam at 360. Hues 340 and 10 have a sum of 350, so 360
    // is added and the half is 355, between the two; the plain mean would be 175, on the other
    // side. With a grey, whose hue is 0, the sum is just the hue of the other colour.
    double hbar = h1 + h2;
    if (C1 * C2 != 0.0)
        hbar = std::fabs(h1 - h2) <= 180.0 ? (h1 + h2) / 2.0 : h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    const double T = 1.0 - 0.17 * std::cos((hbar - 30.0) * deg) + 0.24 * std::cos(2.0 * hbar * deg)
        + 0.32 * std::cos((3.0 * hbar + 6.0) * deg) - 0.20 * std::cos((4.0 * hbar - 63.0) * deg);
    const double dTheta = 30.0 * std::exp(-std::pow((hbar - 275.0) / 25.0, 2));
    const double RC = 2.0 * std::sqrt(std::pow(Cp, 7) / (std::pow(Cp, 7) + std::pow(25.0, 7)));
    const double SL = 1.0 + 0.015 * (Lbar - 50.0) * (Lbar - 50.0) / std::sqrt(20.0 + (Lbar - 50.0) * (Lbar - 50.0));
    const double SC = 1.0 + 0.045 * Cp;
    const double SH = 1.0 + 0.015 * Cp * T;
    // The rotation term couples chroma and hue. dTheta is largest at a mean hue of 275 degrees and
    // fades quickly to either side, so the term counts for blues and hardly for other colours.
    const double RT = -std::sin(2.0 * dTheta * deg) * RC;
    return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * (dC / SC) * (dH / SH));
}
} // namespace

void TestDiagrams::contactColourStandsOutForEveryone()
{
    using Matrix = std::array<std::array<double, 3>, 3>;
    // The identity lets normal vision run through the same code. The three coefficients of each
    // row add up to 1 within rounding, so white, black and the greys are left as they are; this is
    // a quick check after editing a matrix.
    const std::array<std::pair<const char *, Matrix>, 4> visions{{
        {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
        {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
        {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    }};
    QString report;
    for (const auto &[name, matrix] : visions) {
        const std::array<double, 3> contact = simulatedLab(contactColour, matrix);
        // Walks the map from -1 to 1 in steps of 0.002, k = 500 being its middle, and keeps the
        // smallest difference. Both colours go through the same simulation, because what counts is
        // how they differ to the same eye.
        double nearest = 1e9;
        for (int k = 0; k <= 1000; ++k)
            nearest = std::min(nearest, ciede2000(contact, simulatedLab(divergingColour(-1.0 + k / 500.0), matrix)));
        // The report grows from vision to vision and is filled before the check, so a failure
        // names the vision that failed together with the figures of those before it.
        report += QStringLiteral(" %1 %2").arg(QLatin1String(name)).arg(nearest, 0, 'f', 1);
        QVERIFY2(nearest >= 20.0, qPrintable(report));
    }
    qInfo("CIEDE2000 from the nearest colour of the map:%s", qPrintable(report));
}

void TestDiagrams::energyValuesAreInTheLabelsNames()
{
    DiagramsWindow window(0);
    // The result isn't needed here. Asking for the energy makes sure it has been computed and the
    // labels filled before their names are read.
    window.energy();
    // Each name holds the meaning and the value together, since a screen reader speaks the label
    // alone, without the text beside it. At five decimals the three energies read the same, as the
    // energy is constant.
    const std::array<std::pair<const char *, QString>, 3> labels{{
        {diagramsNames::energyInitial, QStringLiteral("Initial energy, at t = 0: 2.50000")},
        {diagramsNames::energySmallest, QStringLiteral("Smallest energy: 2.50000")},
        {diagramsNames::energyLargest, QStringLiteral("Largest energy: 2.50000")},
    }};
    for (const auto &[name, expected] : labels) {
        auto *label = window.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), expected);
    }
    auto *error = window.findChild<QLabel *>(QLatin1String(diagramsNames::energyError));
    // The digits of the error depend on the quadrature, so only the start of the text is fixed.
    QVERIFY(QAccessible::queryAccessibleInterface(error)->text(QAccessible::Name).startsWith(QStringLiteral("Error: error of the quadrature \u00b1")));
}

void TestDiagrams::diagramsTellWhatTheyShow()
{
    DiagramsWindow window(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Diagrams \u2013 example 2"));

    // A frame chosen by key: the diagram's description says it.
    SpaceTimeView &view = *window.spaceTimeView();
    view.setFocus();
    // Down moves by one row and End to the last one. Example 2 has 1400 frames, a hundred to a
    // unit of t, so the last is frame 1399 at t = 13.99.
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_End);
    QAccessibleInterface *diagram = QAccessible::queryAccessibleInterface(&view);
    QVERIFY2(diagram->text(QAccessible::Description).contains(QStringLiteral("Frame 1399 of 1400, t = 13.9900")),
             qPrintable(diagram->text(QAccessible::Description)));
    // The animation's frame, too.
    window.setCurrentFrame(55);
    QVERIFY(diagram->text(QAccessible::Description).contains(QStringLiteral("Frame 55 of 1400")));

    // The charts: title, axes and the value at the frame shown.
    window.panes()->setCurrentIndex(1);
    const QString probe = QAccessible::queryAccessibleInterface(window.findChild<QChartView *>(QLatin1String(diagramsNames::probeChart)))
                              ->text(QAccessible::Description);
    QVERIFY2(probe.contains(QStringLiteral("Example 2: U at X0 = 0 over one period. Axis t from"))
                 && probe.contains(QStringLiteral("At frame 55, t = 0.5500: U = ")),
             qPrintable(probe));
    window.energy();
    const QString energy = QAccessible::queryAccessibleInterface(window.findChild<QChartView *>(QLatin1String(diagramsNames::energyChart)))
                               ->text(QAccessible::Description);
    QVERIFY2(energy.contains(QStringLiteral("axis E from")) && energy.contains(QStringLiteral("At frame 55, t = 0.5500: E = 3.000000")),
             qPrintable(energy));

    // Escape closes the window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestDiagrams::probeBoxTakesOnlyANumber_data()
{
    // Where the text is refused, X0 is 0.1, the value the test sets before typing: a refused entry
    // leaves the probe where it was. The string reaches from -0.5 to 0.5, which puts 0.7 outside.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("X0");     // what the chart recorder follows afterwards
    QTest::addColumn<bool>("refused");  // the refusal is in view while the text is in the box
    QTest::addRow("a point") << "0.25" << 0.25 << false;
    QTest::addRow("a minus sign") << "-0.125" << -0.125 << false;
    QTest::addRow("a comma, not English") << "0,25" << 0.1 << true;
    QTest::addRow("a word") << "abc" << 0.1 << true;
    QTest::addRow("beyond the string") << "0.7" << 0.1 << true;
}

void TestDiagrams::probeBoxTakesOnlyANumber()
{
    QFETCH(QString, typed);
    QFETCH(double, X0);
    QFETCH(bool, refused);
    DiagramsWindow window(1);
    window.panes()->setCurrentIndex(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setProbe(0.1);
    auto *box = window.findChild<QDoubleSpinBox *>(QLatin1String(diagramsNames::probeAbscissa));
    auto *refusal = window.findChild<QLabel *>(QLatin1String(diagramsNames::probeRefused));
    QVERIFY(box && refusal);
    box->setFocus();
    // With the whole text selected the first key replaces it, so the box holds what was typed and
    // no digits of the old value.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // The refusal is judged while the text is still in the box, before Return. Return then commits
    // or discards the entry, and only after that is the probe's abscissa compared.
    QVERIFY(QTest::qWaitFor([&] { return refusal->isVisible() == refused; }, 1000));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window.probeAbscissa(), X0);
}

void TestDiagrams::probeBoxTakesTheLanguagesSeparator_data()
{
    // The French box takes both separators, the comma of the language and the point, whereas the
    // English one above refuses the comma.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");
    QTest::addRow("a comma") << "0,25" << 0.25 << false;
    QTest::addRow("a point") << "-0.125" << -0.125 << false;
    QTest::addRow("a word") << "un quart" << 0.1 << true;
}

void TestDiagrams::probeBoxTakesTheLanguagesSeparator()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(bool, refused);
    // The locale is passed in, so the result doesn't depend on the language of the machine that
    // runs the test.
    ProbeAbscissaBox box(QLocale(QLocale::French));
    box.setValue(0.1);
    QCOMPARE(box.text(), QStringLiteral("0,1000")); // shown as French writes it
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.selectAll();
    QTest::keyClicks(&box, typed);
    QTRY_COMPARE(box.refused(), refused);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), value);
}

void TestDiagrams::fileRules_data()
{
    // `existing` puts a file in place beforehand and `force` permits replacing it. The row without
    // a folder is forced as well, to show that force doesn't create folders.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("force");
    QTest::addColumn<double>("X0");
    QTest::addColumn<int>("result");
    const int written = int(WriteResult::Written);
    QTest::addRow("new file") << "probe.csv" << false << false << 0.0 << written;
    QTest::addRow("existing, not forced") << "probe.csv" << true << false << 0.0 << int(WriteResult::Exists);
    QTest::addRow("existing, forced") << "probe.png" << true << true << 0.0 << written;
    QTest::addRow("unknown ending") << "probe.txt" << false << false << 0.0 << int(WriteResult::BadInput);
    QTest::addRow("X0 outside the string") << "probe.csv" << false << false << 0.6 << int(WriteResult::BadInput);
    QTest::addRow("no such folder") << "missing/probe.csv" << false << true << 0.0 << int(WriteResult::Failed);
}

void TestDiagrams::fileRules()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(bool, force);
    QFETCH(double, X0);
    QFETCH(int, result);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray before = "earlier contents";
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QString error;
    QCOMPARE(int(writeProbe(example(2), X0, path, force, &error)), result);
    QFile file(path);
    if (result == int(WriteResult::Written)) {
        QVERIFY(error.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() != before);
    } else {
        // The message has to fit on a single line, as it is printed in a terminal.
        QVERIFY(!error.isEmpty() && !error.contains(QLatin1Char('\n')));
        // A refused write leaves an existing file byte for byte as it was, and creates none where
        // there was none.
        if (existing) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        } else {
            QVERIFY(!file.exists());
        }
    }
    // The folder holds one file if there was one before or one was written, otherwise none. This
    // would also catch a temporary file left behind after a failure.
    QCOMPARE(int(QDir(dir.path()).entryList(QDir::Files).size()), int(existing || result == int(WriteResult::Written)));
}

void TestDiagrams::windowFollowsTheFrame_data()
{
    // The row is the frame modulo the period: 1500 % 1400 = 100, 45 % 40 = 5 and 32767 % 400 =
    // 367. The counter is a 16-bit number, and 32767 is its largest value.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("row");
    QTest::addRow("example 1, frame 70") << 0 << 70 << 70;
    QTest::addRow("example 2, past its period") << 1 << 1500 << 100;
    QTest::addRow("example 3, second period") << 2 << 45 << 5;
    QTest::addRow("example 4, the last frame of the counter") << 3 << 32767 << 32767 % 400;
}

void TestDiagrams::windowFollowsTheFrame()
{
    QFETCH(int, index);
    QFETCH(int, frame);
    QFETCH(int, row);
    DiagramsWindow window(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setExample(index);
    window.setCurrentFrame(frame);
    QCOMPARE(window.currentRow(), row);
    // The address is compared, not the contents: without a value of its own the window's data
    // points at the entry in the table.
    QCOMPARE(window.spaceTime().data.example, &exampleTable()[std::size_t(index)]);
    QCOMPARE(window.spaceTime().data.rows, int(exampleTable()[std::size_t(index)].periodFrames));
    // The line is drawn where the row lies, and half a period away there is none.
    const int rows = window.spaceTime().data.rows;
    QVERIFY(showsLineAt(window, row));
    // Without this second look a picture that is dark everywhere would pass. For row 70 of 400 the
    // other place is row 270.
    QVERIFY(!showsLineAt(window, (row + rows / 2) % rows));
}

// The panes span the return time of the value in force, or the span that stands for it; past
// the cap the space-time diagram has a row every few frames, and says so in its title.
void TestDiagrams::windowAtAnotherObstacle_data()
{
    // `frames` is the length of the period and `rows` that of the grid. In the capped case 27400
    // frames need a step of at least 6.85 to stay within 4000 rows; 7 doesn't divide the period
    // evenly and 8 does, which gives 3425 rows, the last one at frame 27392.
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("spaceTimeTitle");
    QTest::addColumn<QString>("chartTitle");
    QTest::addRow("example 2, H = 0.3") << 1 << 0.3 << 2600 << 2600
                                        << QStringLiteral("Example 2: U(X, t) over one period, frames 0 \u2026 2599")
                                        << QStringLiteral("Example 2: U at X0 = 0 over one period");
    QTest::addRow("example 1, H = 0.1") << 0 << 0.1 << 2900 << 2900
                                        << QStringLiteral("Example 1: U(X, t) over one period, frames 0 \u2026 2899")
                                        << QStringLiteral("Example 1: U at X0 = 0 over one period");
    QTest::addRow("example 2, H = 0.73, no return") << 1 << 0.73 << 400 << 400
        << QStringLiteral("Example 2: U(X, t) over t = 0 \u2026 4 (it does not return within t = 300), frames 0 \u2026 399")
        << QStringLiteral("Example 2: U at X0 = 0 over t = 0 \u2026 4 (it does not return within t = 300)");
    QTest::addRow("example 2, H = 0.37, capped") << 1 << 0.37 << 27400 << 3425
        << QStringLiteral("Example 2: U(X, t) over one period, frames 0 \u2026 27392, a row every 8 frames (at most 4000 rows)")
        << QStringLiteral("Example 2: U at X0 = 0 over one period");
}

void TestDiagrams::windowAtAnotherObstacle()
{
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(int, frames);
    QFETCH(int, rows);
    QFETCH(QString, spaceTimeTitle);
    QFETCH(QString, chartTitle);
    DiagramsWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setExample(index, value);
    QCOMPARE(window.obstacle(), std::optional(value));
    QCOMPARE(window.description().parameter, value);
    QCOMPARE(int(window.description().periodFrames), frames);
    const SpaceTimeData &data = window.spaceTime().data;
    QCOMPARE(data.rows, rows);
    // Checks the last row of the grid, where a wrong step would show most, at column 150, X =
    // -0.25. Its frame is one step before the end of the period: 27400 - 8 = 27392 in the capped
    // case.
    QCOMPARE(data.U[std::size_t(data.rows - 1) * data.columns + 150],
             window.description().law(data.X[150], frameTime(window.description(), frames - frames / rows), value));
    // The cap concerns the grid alone; the probe keeps a sample for each frame.
    QCOMPARE(int(window.probe().T.size()), frames);

    // The line at the frame's row, a period on; a row chosen gives its frame.
    const int step = frames / rows;
    // With a step of 8 this is frame 27444, or 44 within the period, halfway between rows 5 and 6.
    // It belongs to row 5, as a row stands until the next begins. With a step of 1 it is simply
    // the sixth frame of the next period.
    window.setCurrentFrame(frames + 5 * step + step / 2);
    QCOMPARE(window.currentRow(), 5);
    QVERIFY(showsLineAt(window, 5));
    QSignalSpy chosen(&window, &DiagramsWindow::frameChosen);
    window.spaceTimeView()->setFocus();
    QTest::keyClick(window.spaceTimeView(), Qt::Key_Down);
    QCOMPARE(chosen.size(), 1);
    // The signal carries a frame, not a row: from row 5 the key leads to row 6, which is frame 48
    // at a step of 8.
    QCOMPARE(chosen.at(0).at(0).toInt(), 6 * step);

    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("spacetime.svg"));
    QString error;
    QCOMPARE(window.saveSpaceTime(svg, false, &error), WriteResult::Written);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(spaceTimeTitle), qPrintable(spaceTimeTitle));
    // The table's rows name their frames.
    const QString csv = dir.filePath(QStringLiteral("spacetime.csv"));
    QCOMPARE(window.saveSpaceTime(csv, false, &error), WriteResult::Written);
    const QList<QList<QByteArray>> table = readCsv(csv);
    QCOMPARE(table.size(), rows + 1);
    // Entry 0 of the table is the header and entry 1 is frame 0, so entry 2 shows the step between
    // rows.
    QCOMPARE(table[2][0], QByteArray::number(step));
    QCOMPARE(table.last()[0], QByteArray::number(frames - step));
    window.panes()->setCurrentIndex(1);
    const QString described = window.describe(window.findChild<QChartView *>(QLatin1String(diagramsNames::probeChart)));
    QVERIFY2(described.startsWith(chartTitle + QLatin1Char('.')), qPrintable(described));
}

// The window's obstacle in force, changed by its key while the Diagrams window is open, is the
// diagrams' too; a row chosen shows its frame of the new period.
void TestDiagrams::followsTheObstacleInForce()
{
    Program program;
    program.setUp(1, true);
    // The motion is stopped because a row chosen in the diagram sets the frame only while nothing
    // runs.
    program.press(names::stopButton);
    DiagramsWindow *diagrams = program.openDiagrams();
    QVERIFY(diagrams);
    // No value means the table's own, 0.4 for this example.
    QCOMPARE(diagrams->obstacle(), std::nullopt);
    // Back in the main window, as a click on it.
    program.main.windowHandle()->requestActivate();
    QTRY_COMPARE(QApplication::activeWindow(), &program.main);
    QTest::keyClick(&program.main, Qt::Key_BracketRight); // H = 0.41: returns after t = 282
    QCOMPARE(program.main.obstacleInForce(), std::optional(0.41));
    QTRY_COMPARE(diagrams->obstacle(), std::optional(0.41));
    QVERIFY(Program::ready(diagrams));
    // 28200 frames over 4000 rows would need a step of 7.05, so the step is 8 and row 3 stands for
    // frame 24. Row 1, chosen by the keys below, is therefore frame 8 on the surface.
    QCOMPARE(int(diagrams->description().periodFrames), 28200);
    QCOMPARE(diagrams->spaceTime().data.frameStep, 8);
    QCOMPARE(diagrams->spaceTime().data.T[3], frameTime(diagrams->description(), 24));
    SpaceTimeView &view = *diagrams->spaceTimeView();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(int(program.main.frameCounter()), 8);
    QCOMPARE(diagrams->currentRow(), 1);
}

void TestDiagrams::rowChoosesAFrame()
{
    DiagramsWindow window(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SpaceTimeView &view = *window.spaceTimeView();
    QSignalSpy chosen(&window, &DiagramsWindow::frameChosen);
    const QRectF plot = view.plotRect();
    // The click is aimed at the middle of row 123, hence 123.5 of 400.
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      QPointF(plot.center().x(), plot.top() + 123.5 * plot.height() / 400).toPoint());
    QCOMPARE(chosen.size(), 1);
    // takeFirst also empties the spy, so the two keys below are its entries 0 and 1.
    QCOMPARE(chosen.takeFirst().at(0).toInt(), 123);
    QCOMPARE(window.currentRow(), 123);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_End);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(0).at(0).toInt(), 124);
    QCOMPARE(chosen.at(1).at(0).toInt(), 399);
    QVERIFY(showsLineAt(window, 399));
}

void TestDiagrams::probeFollowsTheSpinBox()
{
    DiagramsWindow window(1);
    window.show();
    auto *spinBox = window.findChild<QDoubleSpinBox *>(QLatin1String(diagramsNames::probeAbscissa));
    QVERIFY(spinBox);
    spinBox->setValue(-0.37);
    QCOMPARE(window.probe().X0, -0.37f);
    // The last argument is the table's obstacle value for example 2. The abscissa is passed as a
    // float, as the window holds it, since the double -0.37 is a slightly different number.
    QCOMPARE(window.probe().U[55], example(2).law(-0.37f, frameTime(example(2), 55), 0.4));
    window.setProbe(0.9); // from a click beyond the string: its end
    QCOMPARE(spinBox->value(), 0.5);
    QCOMPARE(window.probe().X0, 0.5f);
    window.setExample(0);
    QCOMPARE(window.probe().X0, 0.5f); // the point stays when the example changes
    QCOMPARE(int(window.probe().U.size()), 400);
}

void TestDiagrams::chartsShowTheLatestWhenTheirPaneIsChosen()
{
    DiagramsWindow window(1);
    QSignalSpy energies(&window, &DiagramsWindow::energyShown);
    window.show();
    window.setProbe(0.25); // while the space-time pane is in view
    window.setCurrentFrame(300);
    window.panes()->setCurrentIndex(1);
    const QList<QPointF> probe = chartLine(window, diagramsNames::probeChart);
    QCOMPARE(probe.size(), qsizetype(window.probe().U.size()));
    QCOMPARE(probe[55].y(), window.probe().U[55]);
    const auto *view = window.findChild<QChartView *>(QLatin1String(diagramsNames::probeChart));
    const auto series = view->chart()->series();
    // The chart holds the curve and the marker in one list; the marker is the scatter series among
    // them, so it is found by its type and not by its place.
    const auto marker = std::find_if(series.begin(), series.end(),
                                     [](QAbstractSeries *one) { return qobject_cast<QScatterSeries *>(one); });
    QVERIFY(marker != series.end());
    QCOMPARE(static_cast<QScatterSeries *>(*marker)->at(0), QPointF(window.probe().T[300], window.probe().U[300]));

    // Nothing has run the event loop since the window was shown, so the signal can't have come
    // before this wait. wait() counts new signals alone and would miss an earlier one.
    QVERIFY(energies.wait(30000));
    window.panes()->setCurrentIndex(2);
    QCOMPARE(chartLine(window, diagramsNames::energyChart).size(), qsizetype(window.energy().E.size()));
    // Another example while the energy pane is in view: its energy once computed, nothing before.
    window.setExampleInBackground(3);
    // The curve of the old example has to go at once, or it would stand under the new example's
    // title until the new energy arrives.
    QVERIFY(chartLine(window, diagramsNames::energyChart).isEmpty());
    QVERIFY(energies.wait(30000));
    QCOMPARE(window.exampleIndex(), 3);
    QCOMPARE(chartLine(window, diagramsNames::energyChart).size(), qsizetype(window.energy().E.size()));
    window.panes()->setCurrentIndex(1);
    QCOMPARE(chartLine(window, diagramsNames::probeChart).size(), qsizetype(window.probe().U.size()));
    QCOMPARE(chartLine(window, diagramsNames::probeChart)[7].y(), window.probe().U[7]);
}

void TestDiagrams::windowSurvivesExampleChanges()
{
    // Held by pointer so that the test can destroy the window at a moment of its choosing, in the
    // last line.
    auto window = std::make_unique<DiagramsWindow>(0);
    window->show();
    QSignalSpy shown(window.get(), &DiagramsWindow::energyShown);
    // Each energy shown is the energy of the example shown then, never one computed for another.
    const std::array<double, 4> exact{2.5, 3.0, std::numbers::pi * std::numbers::pi / 4.0,
                                      std::numbers::pi * std::numbers::pi / 4.0};
    QList<int> wrong;
    // Compares within the signal, when the energy and the index belong together; afterwards
    // another example may be set. The window is also the context object, so the connection ends
    // with it and the lambda isn't called on a window that is gone.
    connect(window.get(), &DiagramsWindow::energyShown, window.get(), [&] {
        if (std::fabs(window->energy().initial - exact[std::size_t(window->exampleIndex())]) > 1e-5)
            wrong.append(window->exampleIndex());
    });
    // Set-ups follow each other faster than the energy is computed, while the animation runs.
    for (int round = 0; round < 3; ++round) {
        for (int index : {1, 3, 0, 2}) {
            window->setExample(index);
            for (int frame = 0; frame < 30; ++frame)
                window->setCurrentFrame(frame);
            // Lets results that are already finished arrive between two set-ups, which is when one
            // for an earlier example could be taken for the present one.
            QCoreApplication::processEvents();
        }
        window->hide();
        window->show();
    }
    // Signals of the rounds above are dropped, so the count afterwards belongs to this set-up.
    // Energies still under way for the earlier examples must not be shown and so must not raise
    // it.
    shown.clear();
    window->setExample(1);
    QVERIFY(shown.wait(30000));
    QCOMPARE(shown.size(), 1); // the last example's energy, once
    QCOMPARE(wrong, QList<int>{});
    QVERIFY(std::fabs(window->energy().initial - 3.0) < 1e-5);
    window->setExample(3);
    window.reset(); // closed while its energy is being computed
}

// Examples set in the background faster than their pictures are made: the last one's picture and
// energy are shown, with the line at the frame asked for meanwhile.
void TestDiagrams::backgroundExamplesShowTheLast()
{
    DiagramsWindow window(std::nullopt);
    QCOMPARE(window.exampleIndex(), -1);
    window.show();
    QSignalSpy pictures(&window, &DiagramsWindow::spaceTimeShown);
    QSignalSpy energies(&window, &DiagramsWindow::energyShown);
    for (int index : {1, 3, 0, 2})
        window.setExampleInBackground(index);
    // The frame is set before any picture exists. It has to be kept and applied when the picture
    // comes: 47 % 40 = row 7.
    window.setCurrentFrame(47);
    QVERIFY(!window.spaceTimeReady());
    QVERIFY(pictures.wait(30000));
    QVERIFY(window.spaceTimeReady());
    QCOMPARE(window.spaceTime().data.example, &exampleTable()[2]);
    QCOMPARE(window.spaceTime().data.rows, 40);
    QCOMPARE(window.currentRow(), 7);
    QVERIFY(energies.wait(30000));
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(energies.size(), 1);
    // The tolerance still tells this example from the first two: 2.4674 is 0.0326 from 2.5 and
    // further from 3. It can't tell it from example 4, which has the same energy; the address
    // compared above does that.
    QVERIFY(std::fabs(window.energy().initial - std::numbers::pi * std::numbers::pi / 4.0) < 0.03);
}

// On a machine of two cores the background pool has a single thread: what it is given still ends.
void TestDiagrams::backgroundWorkEndsOnOneThread()
{
    QThreadPool &pool = *backgroundPool();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    // The pool is shared by all windows of the process, so its thread count is put back however
    // the test ends, including a failed QVERIFY, which returns early.
    const auto restore = qScopeGuard([&pool, threads] { pool.setMaxThreadCount(threads); });
    DiagramsWindow window(std::nullopt);
    QSignalSpy pictures(&window, &DiagramsWindow::spaceTimeShown);
    QSignalSpy energies(&window, &DiagramsWindow::energyShown);
    window.setExampleInBackground(2);
    QVERIFY(pictures.wait(30000));
    // Picture and energy may finish in either order. If the energy came during the first wait, a
    // second wait would find no new signal and time out, so the spy is asked first.
    QVERIFY(!energies.isEmpty() || energies.wait(30000));
    QCOMPARE(window.exampleIndex(), 2);
    QCOMPARE(window.spaceTime().data.rows, 40);
}

// Obstacle values in a row, as a key held down gives them, the long ones' pictures still being
// made: the window shows the last value's, once.
void TestDiagrams::backgroundValuesShowTheLast()
{
    DiagramsWindow window(std::nullopt);
    window.show();
    QSignalSpy pictures(&window, &DiagramsWindow::spaceTimeShown);
    // The calls follow each other without the event loop, so none of the pictures can be delivered
    // in between. The last value has the smallest grid, 2600 rows against 3425, 3525 and 3725, so
    // earlier and larger work may well end after it.
    for (double H : {0.37, 0.41, 0.49, 0.3})
        window.setExampleInBackground(1, H);
    QVERIFY(pictures.wait(30000));
    QVERIFY(window.spaceTimeReady());
    QCOMPARE(window.spaceTime().data.example->parameter, 0.3);
    QCOMPARE(window.spaceTime().data.rows, 2600);
    QCOMPARE(pictures.size(), 1);
}

void TestDiagrams::openedFromTheMenuFollowsARunningMotion()
{
    Program program;
    QVERIFY(program.openDiagrams() == nullptr); // no example on the surface yet
    program.setUp(1, true);
    QTRY_VERIFY(program.main.frameCounter() >= 0); // the first tick
    DiagramsWindow *diagrams = program.openDiagrams();
    QVERIFY(diagrams && diagrams->isVisible());
    QCOMPARE(diagrams->exampleIndex(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(diagrams));
    const int first = diagrams->currentRow();
    // No events are handled between the two readings, so a tick can't come between them even
    // though the motion is running.
    QCOMPARE(first, program.row());
    // The real timer's ticks move the line.
    QTRY_VERIFY(program.main.frameCounter() > first + 10);
    QCOMPARE(diagrams->currentRow(), program.row());
    QVERIFY(showsLineAt(*diagrams, diagrams->currentRow()));
    QVERIFY(!showsLineAt(*diagrams, first));
    QCOMPARE(program.openDiagrams(), diagrams); // the one window
}

void TestDiagrams::openingEndsWhenTheMotionStops()
{
    Program program;
    program.setUp(0, true);
    QTRY_VERIFY(program.main.frameCounter() >= 0); // the first tick
    const DiagramsLink &link = program.main.contextMenu().diagrams();
    program.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    // The key is sent directly because openDiagrams() waits until the opening is over, and this
    // test has to act in the middle of it.
    QTest::keyClick(&program.main, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(link.isOpening()); // its steps wait for ticks
    program.press(names::stopButton);
    // After the stop no more ticks come, so the remaining steps have to go on without them for the
    // opening to end.
    QTRY_VERIFY(!link.isOpening());
    DiagramsWindow *diagrams = Program::ready(link.window());
    QVERIFY(diagrams);
    QCOMPARE(diagrams->exampleIndex(), 0);
    QCOMPARE(diagrams->currentRow(), program.row());
}

void TestDiagrams::survivesSetUpsStopContinueAndQuit()
{
    Program program;
    program.setUp(0, false);
    // A QPointer turns null when its object is deleted. The check at the end of the test therefore
    // shows that the window was hidden with the main window and still exists.
    QPointer<DiagramsWindow> diagrams = program.openDiagrams();
    program.setUp(2, true);
    QCOMPARE(diagrams->exampleIndex(), 2); // the example set up last
    QVERIFY(Program::ready(diagrams));
    QTRY_VERIFY(program.main.frameCounter() > 3);
    program.press(names::stopButton);
    const int stopped = diagrams->currentRow();
    QCOMPARE(stopped, program.row());
    program.press(names::continueButton);
    QTRY_VERIFY(diagrams->currentRow() != stopped);
    QCOMPARE(diagrams->currentRow(), program.row());
    diagrams->close();
    program.press(names::stopButton);
    program.setUp(3, true); // set up while closed: followed again when opened
    QTRY_VERIFY(program.main.frameCounter() >= 0); // the first tick
    QCOMPARE(program.openDiagrams(), diagrams.data());
    QCOMPARE(diagrams->exampleIndex(), 3);
    QCOMPARE(diagrams->currentRow(), program.row());
    // Quit answered No leaves it open and following; Yes goes on to the end with it open.
    program.boxes.answers = {false};
    program.press(names::quitButton);
    QVERIFY(diagrams->isVisible());
    program.boxes.answers = {true};
    program.press(names::quitButton);
    QVERIFY(!diagrams->isVisible()); // it goes with the main window, while the read-me's last look
    // Shortens the pause before the end to a millisecond. The count has to be exactly 1: the
    // sequence ends, and does so once.
    program.main.quitTimer()->setInterval(1);
    QTRY_COMPARE(program.endings, 1);
    QVERIFY(diagrams);
}

void TestDiagrams::rowShowsItsFrameWhileNoMotionRuns()
{
    Program program;
    program.setUp(0, true);
    program.press(names::stopButton);
    QVERIFY(program.main.canStep());
    DiagramsWindow *diagrams = program.openDiagrams();
    QVERIFY(QTest::qWaitForWindowExposed(diagrams));
    SpaceTimeView &view = *diagrams->spaceTimeView();
    const QRectF plot = view.plotRect();
    auto clickRow = [&](int row) {
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          QPointF(plot.center().x(), plot.top() + (row + 0.5) * plot.height() / 400).toPoint());
    };
    clickRow(123);
    QCOMPARE(int(program.main.frameCounter()), 123);
    // The surface has to match, pixel for pixel, the picture made without a window for the same
    // example and frame, the frame being given in subframes. Both need the same format, as QImage
    // compares pixels of like formats.
    QCOMPARE(program.main.surface().grab().toImage().convertToFormat(QImage::Format_RGB32),
             renderPicture({0, 123 * subframesPerFrame, 1.0, false, {}}));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(int(program.main.frameCounter()), 124);
    // The drawing's description says the frame chosen.
    QVERIFY2(program.main.surface().accessibleDescription().endsWith(QStringLiteral("stopped at frame 124")),
             qPrintable(program.main.surface().accessibleDescription()));
    // While the motion runs a row shows nothing: the line goes back to the frame shown.
    program.press(names::continueButton);
    QVERIFY(!program.main.canStep());
    // Row 300 is far ahead of frame 124, so a counter still below 300 shows that the click didn't
    // move the running motion.
    clickRow(300);
    QVERIFY(program.main.frameCounter() < 300);
    QCOMPARE(diagrams->currentRow(), program.row());
}

void TestDiagrams::clickOnTheSurfaceSetsTheProbe()
{
    Program program;
    program.setUp(1, false);
    DiagramsWindow *diagrams = program.openDiagrams();
    DrawingSurface &surface = program.main.surface();
    // Point 75 of the string, at user abscissa 450, X = 0.25; a little off it is still that point.
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(surface.width() * 451 / 600, surface.height() / 2));
    QCOMPARE(diagrams->probe().X0, 0.25f);
    QCOMPARE(diagrams->panes()->currentIndex(), 1);
    QCOMPARE(diagrams->probe().U[55], example(2).law(0.25f, frameTime(example(2), 55), 0.4));
    diagrams->close();
    // This click is at the left end of the string and would give an X near -0.5 if the closed
    // window still listened.
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(2, surface.height() / 2));
    QCOMPARE(diagrams->probe().X0, 0.25f); // only while the window is open
}

// Run on the default screen and on screens of other sizes (tests/CMakeLists.txt): the window,
// its frame included, is on the screen whole, at its own size where there is room for it.
void TestDiagrams::windowFitsTheScreen()
{
    Program program;
    program.setUp(0, false);
    DiagramsWindow *diagrams = program.openDiagrams();
    QVERIFY(diagrams);
    QVERIFY(QTest::qWaitForWindowExposed(diagrams));
    const QSize room = diagrams->screen()->availableGeometry().size();
    const QSize frame = diagrams->frameGeometry().size();
    qInfo("screen %d x %d, window %d x %d with its frame", room.width(), room.height(), frame.width(), frame.height());
    QVERIFY(frame.width() <= room.width() && frame.height() <= room.height());
    const QSize own(960, 760);
    // What the window system adds around the window. The frame has to fit as a whole, so the room
    // left for the contents is the screen less these margins, and boundedTo takes the smaller
    // value for width and height separately: on 800 x 600 with margins of 2 x 30, the window is
    // 798 x 570.
    const QSize margins = frame - diagrams->size();
    QCOMPARE(diagrams->size(), own.boundedTo(room - margins));
}

// These tests use widgets, so they need the full QApplication that this macro creates before the
// first slot runs.
QTEST_MAIN(TestDiagrams)
#include "test_diagrams.moc"
