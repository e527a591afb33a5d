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

#include <QAction>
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

#include <charconv>
#include <cmath>
#include <numbers>

using namespace quivrel;

namespace {
const ExampleDescription &example(int number)
{
    return exampleTable()[std::size_t(number - 1)];
}

// The cells of a CSV table, its header first.
QList<QList<QByteArray>> readCsv(const QString &path)
{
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

template<typename Number>
Number parsed(const QByteArray &text)
{
    Number value{};
    const auto result = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.constData() + text.size())
        return std::numeric_limits<Number>::quiet_NaN();
    return value;
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

// Whether the space-time view shows its current-frame line at `row`: a dark pixel within a pixel
// of the row's centre, a quarter of the way across the plot, where the colour map is never that dark.
bool showsLineAt(DiagramsWindow &window, int row)
{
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
    const auto *view = window.findChild<QChartView *>(QLatin1String(name));
    if (!view)
        return {};
    const auto series = view->chart()->series();
    const auto *line = series.isEmpty() ? nullptr : qobject_cast<const QLineSeries *>(series.first());
    return line ? line->points() : QList<QPointF>{};
}
} // namespace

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
    void fileRules_data();
    void fileRules();

    void windowFollowsTheFrame_data();
    void windowFollowsTheFrame();
    void rowChoosesAFrame();
    void probeFollowsTheSpinBox();
    void chartsShowTheLatestWhenTheirPaneIsChosen();
    void windowSurvivesExampleChanges();

    void backgroundExamplesShowTheLast();
    void backgroundWorkEndsOnOneThread();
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
    ScriptedDialogs boxes;
    MainWindow main{boxes};
    int endings = 0;
    StartupQuit sequence{main, boxes, [this] { ++endings; }};

    Program()
    {
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }
    void setUp(int index, bool run)
    {
        boxes.answers = {run};
        main.findChild<QPushButton *>(names::exampleButtons[index])->click();
    }
    void press(const char *button) { main.findChild<QPushButton *>(button)->click(); }
    // Ctrl+D in the main window, as the menu's shortcut.
    DiagramsWindow *openDiagrams()
    {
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
        if (!diagrams)
            return nullptr;
        const bool shown = QTest::qWaitFor(
            [diagrams] { return diagrams->isVisible() && diagrams->exampleIndex() >= 0 && diagrams->spaceTimeReady(); },
            30000);
        return shown ? diagrams : nullptr;
    }
    int row() const
    {
        const int period = exampleTable()[std::size_t(main.currentExample())].periodFrames;
        return main.frameCounter() % period;
    }
};
} // namespace

void TestDiagrams::energyIsHeld_data()
{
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
    const QByteArray figures = energyFigures(energy).toUtf8() + ", error " + QByteArray::number(energy.error);
    QCOMPARE(int(energy.E.size()), int(example(number).periodFrames));
    QVERIFY2(std::fabs(energy.initial - exact) <= 0.01 * exact, figures);
    QVERIFY2(std::fabs(energy.smallest - exact) <= 0.01 * exact, figures);
    QVERIFY2(std::fabs(energy.largest - exact) <= 0.01 * exact, figures);
    QVERIFY2(energy.error < 0.01 * exact, figures);
    // The stated error covers the distance from the exact value.
    for (double E : energy.E)
        QVERIFY2(std::fabs(E - exact) <= energy.error, figures + ", E " + QByteArray::number(E, 'f', 6));
    // The background job and the single-threaded sum are the same numbers.
    QCOMPARE(energy.E[7], energyAt(example(number), energy.T[7], energy.intervals, energy.timeStep));
}

void TestDiagrams::csvReadsBackAsTheLaw_data()
{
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
        QCOMPARE(int(header.size()), 2 + diagramColumns);
        for (int row = 0; row < e.periodFrames; ++row) {
            const QList<QByteArray> &cells = table[row + 1];
            QCOMPARE(cells[0].toInt(), row);
            const float T = parsed<float>(cells[1]);
            QCOMPARE(T, frameTime(e, std::int16_t(row)));
            for (int j = 0; j < diagramColumns; ++j) {
                const float X = parsed<float>(header[j + 2]);
                QCOMPARE(X, gridAbscissa(j, diagramColumns));
                QCOMPARE(parsed<double>(cells[j + 2]), e.law(X, T, e.parameter));
            }
        }
    } else if (pane == QLatin1String("probe")) {
        const int samples = e.periodFrames * probeSamplesPerFrame(e);
        QCOMPARE(int(table.size()), 1 + samples);
        QCOMPARE(header[2], "U at X=" + QByteArray::number(float(X0)));
        for (int k = 0; k < samples; ++k) {
            const QList<QByteArray> &cells = table[k + 1];
            const float T = parsed<float>(cells[1]);
            QCOMPARE(T, frameTime(e, parsed<double>(cells[0])));
            QCOMPARE(parsed<double>(cells[2]), e.law(float(X0), T, e.parameter));
            QCOMPARE(parsed<double>(cells[3]), e.obstacleHeight(float(X0), e.parameter));
        }
    } else {
        QCOMPARE(int(table.size()), 1 + e.periodFrames);
        for (int row = 0; row < e.periodFrames; ++row) {
            const QList<QByteArray> &cells = table[row + 1];
            const float T = parsed<float>(cells[1]);
            QCOMPARE(T, frameTime(e, std::int16_t(row)));
            QCOMPARE(parsed<double>(cells[2]), energyAt(e, T, 4000, 1e-4f));
        }
    }
}

void TestDiagrams::picturesAreWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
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
        QCOMPARE(image.size(), size);
        // Something is drawn: more than the white page.
        int coloured = 0;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                coloured += image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(coloured > 100);
    } else {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox().size(), size);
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
    const QRectF plot = spaceTimePlot(QRectF(0, 0, spaceTimeWidth, spaceTimeHeight), QFontMetricsF(QFont()));
    const int x = int(plot.left() + (300 + 0.5) * plot.width() / diagramColumns);
    auto pixelAt = [&](int row) { return QColor(image.pixel(x, int(plot.top() + (row + 0.5) * plot.height() / 400))); };
    for (int row : {36, 70, 98, 200, 330})
        QCOMPARE(pixelAt(row), contactColour);
    for (int row : {20, 130, 270, 390})
        QVERIFY(pixelAt(row) != contactColour);
}

void TestDiagrams::fileRules_data()
{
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
        QVERIFY(!error.isEmpty() && !error.contains(QLatin1Char('\n')));
        if (existing) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        } else {
            QVERIFY(!file.exists());
        }
    }
    QCOMPARE(int(QDir(dir.path()).entryList(QDir::Files).size()), int(existing || result == int(WriteResult::Written)));
}

void TestDiagrams::windowFollowsTheFrame_data()
{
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
    QCOMPARE(window.spaceTime().data.example, &exampleTable()[std::size_t(index)]);
    QCOMPARE(window.spaceTime().data.rows, int(exampleTable()[std::size_t(index)].periodFrames));
    // The line is drawn where the row lies, and half a period away there is none.
    const int rows = window.spaceTime().data.rows;
    QVERIFY(showsLineAt(window, row));
    QVERIFY(!showsLineAt(window, (row + rows / 2) % rows));
}

void TestDiagrams::rowChoosesAFrame()
{
    DiagramsWindow window(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SpaceTimeView &view = *window.spaceTimeView();
    QSignalSpy chosen(&window, &DiagramsWindow::frameChosen);
    const QRectF plot = view.plotRect();
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      QPointF(plot.center().x(), plot.top() + 123.5 * plot.height() / 400).toPoint());
    QCOMPARE(chosen.size(), 1);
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
    const auto marker = std::find_if(series.begin(), series.end(),
                                     [](QAbstractSeries *one) { return qobject_cast<QScatterSeries *>(one); });
    QVERIFY(marker != series.end());
    QCOMPARE(static_cast<QScatterSeries *>(*marker)->at(0), QPointF(window.probe().T[300], window.probe().U[300]));

    QVERIFY(energies.wait(30000));
    window.panes()->setCurrentIndex(2);
    QCOMPARE(chartLine(window, diagramsNames::energyChart).size(), qsizetype(window.energy().E.size()));
    // Another example while the energy pane is in view: its energy once computed, nothing before.
    window.setExampleInBackground(3);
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
    auto window = std::make_unique<DiagramsWindow>(0);
    window->show();
    QSignalSpy shown(window.get(), &DiagramsWindow::energyShown);
    // Set-ups follow each other faster than the energy is computed, while the animation runs.
    for (int round = 0; round < 3; ++round) {
        for (int index : {1, 3, 0, 2}) {
            window->setExample(index);
            for (int frame = 0; frame < 30; ++frame)
                window->setCurrentFrame(frame);
            QCoreApplication::processEvents();
        }
        window->hide();
        window->show();
    }
    window->setExample(1);
    QVERIFY(shown.wait(30000));
    QCOMPARE(shown.size(), 1); // only the last example's energy was shown
    QVERIFY(std::fabs(window->energy().initial - 3.0) < 0.03);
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
    QVERIFY(std::fabs(window.energy().initial - std::numbers::pi * std::numbers::pi / 4.0) < 0.03);
}

// On a machine of two cores the background pool has a single thread: what it is given still ends.
void TestDiagrams::backgroundWorkEndsOnOneThread()
{
    QThreadPool &pool = *backgroundPool();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    const auto restore = qScopeGuard([&pool, threads] { pool.setMaxThreadCount(threads); });
    DiagramsWindow window(std::nullopt);
    QSignalSpy pictures(&window, &DiagramsWindow::spaceTimeShown);
    QSignalSpy energies(&window, &DiagramsWindow::energyShown);
    window.setExampleInBackground(2);
    QVERIFY(pictures.wait(30000));
    QVERIFY(!energies.isEmpty() || energies.wait(30000));
    QCOMPARE(window.exampleIndex(), 2);
    QCOMPARE(window.spaceTime().data.rows, 40);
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
    QTest::keyClick(&program.main, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(link.isOpening()); // its steps wait for ticks
    program.press(names::stopButton);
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
    QCOMPARE(program.main.surface().grab().toImage().convertToFormat(QImage::Format_RGB32),
             renderPicture({0, 123 * subframesPerFrame, 1.0, false}));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(int(program.main.frameCounter()), 124);
    // While the motion runs a row shows nothing: the line goes back to the frame shown.
    program.press(names::continueButton);
    QVERIFY(!program.main.canStep());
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
    const QSize margins = frame - diagrams->size();
    QCOMPARE(diagrams->size(), own.boundedTo(room - margins));
}

QTEST_MAIN(TestDiagrams)
#include "test_diagrams.moc"
