// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/diagrams_window.h"

#include "diagrams/diagram_accessibility.h"
#include "diagrams/diagram_charts.h"
#include "diagrams/probe_abscissa_box.h"
#include "example_table.h"
#include "dialogs/message_box.h"
#include "diagrams/space_time_view.h"
#include "languages/languages.h"

#include <QChartView>
#include <QCheckBox>
#include <QShortcut>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <algorithm>

namespace quivrel {

namespace {
// Builds a window of three panes and keeps them in step with one example. A change of example goes
// through beginExample, which stops the energy job, takes the old picture off the view, recomputes
// the probe series and marks the energy pending. The picture is then made at once by setExample or
// on a pool thread by setExampleInBackground, and the energy job starts after the picture is
// shown. Future watchers bring finished jobs to showPicture and showEnergy. Charts out of view are
// marked behind, and updateChartInView catches up when their tab is chosen.
template<typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName, const QString &description = {})
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
    return widget;
}

// A free function has no tr() of its own, so the texts use DiagramsWindow's translation context.
// The button has no parent until a layout puts it in a pane, and the caller connects it.
QPushButton *saveButton(const char *name, const QString &what)
{
    auto *button = new QPushButton(DiagramsWindow::tr("Sa&ve\u2026"));
    return named(button, name, DiagramsWindow::tr("Save the %1").arg(what),
                 DiagramsWindow::tr("Writes the %1 as a PNG picture, an SVG drawing or a CSV table").arg(what));
}

// A pane: the diagram above, its controls in a row below with the Save button at the right.
QWidget *pane(QWidget *diagram, std::initializer_list<QWidget *> controls, QPushButton *save)
{
    auto *pane = new QWidget;
    auto *layout = new QVBoxLayout(pane);
    layout->addWidget(diagram, 1);
    auto *row = new QHBoxLayout;
    for (QWidget *control : controls)
        row->addWidget(control);
    row->addStretch(1);
    row->addWidget(save);
    layout->addLayout(row);
    return pane;
}

QChartView *chartView(QChart *chart, const char *name, const QString &accessibleName, const QString &description)
{
    auto *chartView = new QChartView(chart);
    chartView->setRenderHint(QPainter::Antialiasing, true);
    chartView->setMinimumSize(480, 300);
    // Reachable by Tab as well as by click, so that a chart and its description can be found from
    // the keyboard.
    chartView->setFocusPolicy(Qt::StrongFocus);
    return named(chartView, name, accessibleName, description);
}

QLabel *figure(const char *name, const QString &accessibleName)
{
    auto *label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return named(label, name, accessibleName);
}
} // namespace

DiagramsWindow::DiagramsWindow(std::optional<int> exampleIndex, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    installDiagramAccessibility();
    named(this, diagramsNames::window, tr("Diagrams"),
          tr("Space-time diagram, chart recorder and energy of the example set up last"));
    setWindowTitle(tr("Diagrams"));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    m_panes = named(new QTabWidget, diagramsNames::panes, tr("Diagrams"));
    auto addPane = [this](QWidget *page, const QString &title) {
        page->setAccessibleName(QString(title).remove(QLatin1Char('&')));
        m_panes->addTab(page, title);
    };
    addPane(buildSpaceTimePane(), tr("&Space-time diagram"));
    addPane(buildProbePane(), tr("&Chart recorder"));
    addPane(buildEnergyPane(), tr("&Energy"));
    // Connected after the three tabs are in: adding the first one already changes the current tab,
    // when the chart views that updateChartInView looks for are not all built.
    connect(m_panes, &QTabWidget::currentChanged, this, &DiagramsWindow::updateChartInView);
    // The tab widget's own page stack.
    if (auto *stack = m_panes->findChild<QStackedWidget *>())
        stack->setAccessibleName(tr("Diagram panes"));
    auto *close = named(new QPushButton(tr("Close")), diagramsNames::close,
                        tr("Close the diagrams"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panes);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // Both watchers are connected before setExample below hands out a future, so no end of a job
    // goes unheard.
    connect(&m_energyWatcher, &QFutureWatcher<void>::finished, this, &DiagramsWindow::showEnergy);
    connect(&m_pictureWatcher, &QFutureWatcher<SpaceTimePicture>::finished, this, &DiagramsWindow::showPicture);
    if (exampleIndex)
        setExample(*exampleIndex);
    // Its own size where the screen has room for it, frame included; else the room there is.
    QSize size(960, 760);
    // The frame's share is frameGeometry less size, measured on the parent where there is one,
    // since a window not yet shown has no frame to measure. With 1024 x 740 available and a frame
    // taking 2 x 30, the bound is 1022 x 710 and the window becomes 960 x 710.
    const QWidget *beside = parent ? parent : this;
    if (const QScreen *screen = beside->screen())
        size = size.boundedTo(screen->availableGeometry().size() - (beside->frameGeometry().size() - beside->size()));
    resize(size);
}

DiagramsWindow::~DiagramsWindow()
{
    // The watcher lets go first, so that the picture waited for next is not shown in a window
    // being destroyed.
    m_pictureWatcher.setFuture(QFuture<SpaceTimePicture>());
    if (m_pictureJob.isValid())
        waitForPicture();
    stopEnergy();
}

QWidget *DiagramsWindow::buildSpaceTimePane()
{
    m_spaceTimeView = named(new SpaceTimeView, diagramsNames::spaceTime, tr("Space-time diagram"),
                 tr("U over X across and time down for one period, the contact set in dark indigo. "
                    "Up, Down, Page Up, Page Down, Home and End choose a frame to show."));
    // While a picture is being replaced the view has none, and a chosen row then has no frame to
    // stand for: nothing is emitted.
    connect(m_spaceTimeView, &SpaceTimeView::rowChosen, this, [this](int row) {
        if (const SpaceTimePicture *shown = m_spaceTimeView->picture())
            emit frameChosen(shown->data.frameOfRow(row));
    });
    m_characteristics = named(new QCheckBox(tr("C&haracteristics")), diagramsNames::characteristics,
                               tr("Characteristics"),
                               tr("Light lines X + t and X - t constant through the ends of the contact set"));
    // The view holds this setting, and saveSpaceTime reads it back from there, so the file has the
    // lines exactly when the screen does.
    connect(m_characteristics, &QCheckBox::toggled, m_spaceTimeView, &SpaceTimeView::setCharacteristics);
    QPushButton *save = saveButton(diagramsNames::saveSpaceTime, tr("space-time diagram"));
    connect(save, &QPushButton::clicked, this, [this] {
        askAndSave(tr("space-time diagram"), QStringLiteral("spacetime"), &DiagramsWindow::saveSpaceTime);
    });
    return pane(m_spaceTimeView, {m_characteristics}, save);
}

QWidget *DiagramsWindow::buildProbePane()
{
    m_probeChart = new ProbeChart;
    m_probeView = chartView(m_probeChart, diagramsNames::probeChart, tr("Chart recorder"),
                          tr("U at the point X0 over one period, the obstacle's height there, and the "
                             "current time"));
    m_abscissa = named(new ProbeAbscissaBox, diagramsNames::probeAbscissa, QStringLiteral("X0"),
                        tr("The point of the string the chart recorder follows, from -0.5 to 0.5"));
    // Set before valueChanged is connected, so that building the pane computes no probe series.
    m_abscissa->setValue(m_probeX0);
    m_refused = named(new QLabel(tr("Not a number from -0.5 to 0.5: X0 stays as it was")), diagramsNames::probeRefused,
                      tr("X0 refused"));
    m_refused->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_refused->setVisible(false);
    connect(m_abscissa, &ProbeAbscissaBox::refusedChanged, m_refused, &QLabel::setVisible);
    connect(m_abscissa, &QDoubleSpinBox::valueChanged, this, &DiagramsWindow::setProbe);
    auto *label = new QLabel(tr("&X0:"));
    label->setBuddy(m_abscissa);
    QPushButton *save = saveButton(diagramsNames::saveProbe, tr("chart recorder"));
    connect(save, &QPushButton::clicked, this, [this] {
        askAndSave(tr("chart recorder"), QStringLiteral("probe"), &DiagramsWindow::saveProbe);
    });
    return pane(m_probeView, {label, m_abscissa, m_refused}, save);
}

QWidget *DiagramsWindow::buildEnergyPane()
{
    m_energyChart = new EnergyChart;
    m_energyView = chartView(m_energyChart, diagramsNames::energyChart, tr("Energy"),
                           tr("E(t), half the integral of U_t squared plus U_X squared, over one period"));
    m_initialLabel = figure(diagramsNames::energyInitial, tr("Initial energy"));
    m_smallestLabel = figure(diagramsNames::energySmallest, tr("Smallest energy"));
    m_largestLabel = figure(diagramsNames::energyLargest, tr("Largest energy"));
    m_errorLabel = figure(diagramsNames::energyError, tr("Error of the differences"));
    m_errorLabel->setWordWrap(true);
    QPushButton *save = saveButton(diagramsNames::saveEnergy, tr("energy"));
    connect(save, &QPushButton::clicked, this,
            [this] { askAndSave(tr("energy"), QStringLiteral("energy"), &DiagramsWindow::saveEnergy); });

    auto *figures = new QFormLayout;
    figures->addRow(tr("Initial:"), m_initialLabel);
    figures->addRow(tr("Smallest:"), m_smallestLabel);
    figures->addRow(tr("Largest:"), m_largestLabel);
    figures->addRow(tr("Error:"), m_errorLabel);
    auto *side = new QVBoxLayout;
    side->addLayout(figures);
    side->addStretch(1);
    side->addWidget(save);

    auto *energyPane = new QWidget;
    auto *layout = new QHBoxLayout(energyPane);
    layout->addWidget(m_energyView, 1);
    layout->addLayout(side);
    return energyPane;
}

// m_obstacle and m_atObstacle are set together in beginExample, so a value in the first means an
// object in the second. Before any example m_example is -1 and the table's first entry stands in.
// The reference may point into m_atObstacle: do not keep it across a change of example.
const ExampleDescription &DiagramsWindow::description() const
{
    return m_obstacle ? *m_atObstacle : exampleTable()[std::size_t(std::max(0, m_example))];
}

int DiagramsWindow::currentRow() const
{
    return m_spaceTimeView->currentRow();
}

void DiagramsWindow::beginExample(int index, std::optional<double> obstacle)
{
    // The energy ends before m_atObstacle is replaced below, because its job was started from the
    // description that object may hold.
    stopEnergy();
    // The view keeps a pointer to the picture: let go of it while the picture is replaced.
    m_spaceTimeView->setPicture(nullptr);
    m_example = std::clamp(index, 0, exampleCount - 1);
    m_obstacle = obstacle;
    // A new object each time, not a change in place: a picture job still running, or the picture
    // last shown, may hold a share of the old one.
    m_atObstacle = obstacle ? std::make_shared<const ExampleDescription>(exampleWithObstacle(m_example, obstacle)) : nullptr;
    const ExampleDescription &shown = description();
    // The same point again, but a new series: setProbe reads description(), so the example and
    // obstacle must be in place by now.
    setProbe(m_probeX0);

    // Pending makes the energy chart show its placeholder instead of the former example's curve;
    // behind makes it do so now if its pane is in view, or else when its tab is chosen.
    m_energyPending = true;
    m_energyChartBehind = true;
    updateChartInView();
    for (QLabel *label : {m_initialLabel, m_smallestLabel, m_largestLabel, m_errorLabel})
        label->setText(tr("computing\u2026"));
    m_initialLabel->setAccessibleName(tr("Initial energy, at t = 0: %1").arg(tr("computing\u2026")));
    m_smallestLabel->setAccessibleName(tr("Smallest energy: %1").arg(tr("computing\u2026")));
    m_largestLabel->setAccessibleName(tr("Largest energy: %1").arg(tr("computing\u2026")));
    m_errorLabel->setAccessibleName(tr("Error: %1").arg(tr("computing\u2026")));
    setWindowTitle(tr("Diagrams \u2013 example %1").arg(shown.number));
    setAccessibleName(windowTitle());
}

void DiagramsWindow::startEnergyJob()
{
    m_energyJob = startEnergy(description());
    m_energyWatcher.setFuture(m_energyJob->future);
}

void DiagramsWindow::setExample(int index, std::optional<double> obstacle)
{
    // A background picture still under way would otherwise arrive later and replace the one made
    // here.
    dropPicture();
    beginExample(index, obstacle);
    m_picture = makeSpaceTimePicture(computeSpaceTime(description()));
    // Changed after m_picture, so that the old picture is gone before the share of its description
    // is given up.
    m_pictureExample = m_atObstacle;
    m_spaceTimeView->setPicture(&m_picture);
    // m_currentFrame is kept as it was asked for, so it can be placed afresh in the new example's
    // period: frame 250 stands at 50 in a period of 100 and at 10 in one of 120.
    setCurrentFrame(m_currentFrame);
    startEnergyJob();
    emit spaceTimeShown();
}

void DiagramsWindow::setExampleInBackground(int index, std::optional<double> obstacle)
{
    beginExample(index, obstacle);
    // A picture still being made is not waited for, nor is another started beside it: once it is
    // done, the one of the example and value in force then is made. Many values in a row (a key
    // held down) so make two pictures, not one each.
    if (m_pictureJob.isValid() && !m_pictureJob.isFinished()) {
        m_pictureStale = true;
        return;
    }
    // Also reached when the last job has ended but its signal has not arrived: that result belongs
    // to the former example, and the new future takes its place unseen.
    startPictureJob();
}

void DiagramsWindow::startPictureJob()
{
    m_pictureStale = false;
    // The energy follows it: the picture is what the window shows first. The job waits for the rows
    // it hands to the background pool, so it runs on another pool: waiting on tasks of its own
    // pool, it would never end where that pool has a single thread (a machine of two cores). It
    // holds the description it reads: the table's, or its own share of one at another value.
    m_pictureJob = QtConcurrent::run(QThreadPool::globalInstance(), [index = m_example, kept = m_atObstacle] {
        // The same choice as description() makes, but from the captured copies: the window may
        // have moved on to another example while this runs, and the job must not read its members.
        const ExampleDescription &shown = kept ? *kept : exampleTable()[std::size_t(index)];
        return makeSpaceTimePicture(computeSpaceTime(shown, diagramColumns, backgroundPool()));
    });
    m_pictureWatcher.setFuture(m_pictureJob);
}

// Called by the watcher's signal and directly by saveSpaceTime. Whichever comes first takes the
// result; the other finds no valid job, or a newer one not yet finished, and returns.
void DiagramsWindow::showPicture()
{
    // A picture dropped for another example may still report its end.
    if (!m_pictureJob.isValid() || !m_pictureJob.isFinished())
        return;
    // If 0.1, 0.2 and 0.3 were asked for while the picture for 0.1 was being made, that one is
    // discarded here and the next is made for 0.3; 0.2 gets none.
    if (m_pictureStale) {
        startPictureJob();
        return;
    }
    m_picture = m_pictureJob.takeResult();
    m_pictureExample = m_atObstacle;
    // An invalid future is what spaceTimeReady() and the loop in saveSpaceTime take as the sign
    // that the picture is done.
    m_pictureJob = QFuture<SpaceTimePicture>();
    m_spaceTimeView->setPicture(&m_picture);
    setCurrentFrame(m_currentFrame);
    startEnergyJob();
    emit spaceTimeShown();
}

// A picture still being made for what was shown before is let go of, not waited for: it holds
// what it reads. Only the window's end waits.
void DiagramsWindow::dropPicture()
{
    m_pictureStale = false;
    if (!m_pictureJob.isValid())
        return;
    m_pictureWatcher.setFuture(QFuture<SpaceTimePicture>());
    m_pictureJob = QFuture<SpaceTimePicture>();
}

void DiagramsWindow::waitForPicture()
{
    m_pictureJob.waitForFinished();
    m_pictureJob = QFuture<SpaceTimePicture>();
}

void DiagramsWindow::setCurrentFrame(int frame)
{
    m_currentFrame = frame;
    const int period = description().periodFrames;
    // The remainder of a negative number is negative in C++, hence the period added and the second
    // remainder: with a period of 100, frame -1 gives -1, then 99, and frame 250 gives 50.
    m_periodFrame = ((frame % period) + period) % period;
    // Without a picture the frame is just remembered; setExample and showPicture call this again
    // once there is one.
    if (const SpaceTimePicture *shown = m_spaceTimeView->picture())
        m_spaceTimeView->setCurrentRow(shown->data.rowOfFrame(m_periodFrame));
    if (m_panes->currentWidget()->isAncestorOf(m_probeView))
        m_probeChart->setCurrentFrame(m_periodFrame);
}

void DiagramsWindow::setProbe(double X0)
{
    m_probeX0 = std::clamp(X0, -0.5, 0.5);
    if (m_abscissa->value() != m_probeX0) {
        // Unblocked, valueChanged would call setProbe again. The box also rounds to its four
        // decimals, so a point such as 0.12345 would come back rounded and replace the exact one.
        const QSignalBlocker quiet(m_abscissa);
        m_abscissa->setValue(m_probeX0);
    }
    // The series is computed at once even when its pane is hidden and only the drawing waits, so
    // probe() and saveProbe have the current numbers.
    m_probe = probeSeries(description(), m_probeX0, probeSamplesPerFrame(description()));
    m_probeChartBehind = true;
    updateChartInView();
}

// Run after new data and after a change of tab. The behind flags keep a tab change from rebuilding
// a chart that is already right, while the marker is set each time, since setCurrentFrame passes
// over a hidden chart.
void DiagramsWindow::updateChartInView()
{
    if (m_panes->currentWidget()->isAncestorOf(m_probeView)) {
        if (m_probeChartBehind)
            m_probeChart->show(description(), m_probe);
        m_probeChartBehind = false;
        m_probeChart->setCurrentFrame(m_periodFrame); // the marker waits too
    }
    if (m_energyChartBehind && m_panes->currentWidget()->isAncestorOf(m_energyView)) {
        // Cleared for the placeholder too: showEnergy sets it again when the numbers are there.
        m_energyChartBehind = false;
        if (m_energyPending)
            m_energyChart->showPending(description());
        else
            m_energyChart->show(description(), m_energy);
    }
}

void DiagramsWindow::stopEnergy()
{
    if (!m_energyJob)
        return;
    m_energyJob->future.cancel();
    // Cancelling only asks; work already running goes on for a while. The wait lets it end before
    // the job and its series are freed.
    m_energyJob->future.waitForFinished();
    m_energyJob.reset();
}

void DiagramsWindow::showEnergy()
{
    // There is no job when energy() has already taken the result ahead of the signal, or when
    // stopEnergy has dropped it.
    if (!m_energyJob || !m_energyJob->future.isFinished() || m_energyJob->future.isCanceled())
        return;
    // The description in force is still the one the job was started for, since beginExample stops
    // the job before changing it. The series is summarised first, then moved out, and only then is
    // the job that held it freed.
    summariseEnergy(m_energyJob->series, description());
    m_energy = std::move(m_energyJob->series);
    m_energyJob.reset();
    // Must come before updateChartInView, which chooses between placeholder and curve by this
    // flag.
    m_energyPending = false;
    m_energyChartBehind = true;
    updateChartInView();
    const QLocale locale = numberLocale();
    // The values are in the labels' names too: a screen reader reads the name of a label.
    auto show = [](QLabel *label, const QString &name, const QString &text) {
        label->setText(text);
        label->setAccessibleName(name.arg(text));
    };
    show(m_initialLabel, tr("Initial energy, at t = 0: %1"), locale.toString(m_energy.initial, 'f', 5));
    show(m_smallestLabel, tr("Smallest energy: %1"), locale.toString(m_energy.smallest, 'f', 5));
    show(m_largestLabel, tr("Largest energy: %1"), locale.toString(m_energy.largest, 'f', 5));
    show(m_errorLabel, tr("Error: %1"), energyErrorText(m_energy));
    emit energyShown();
}

QString DiagramsWindow::describe(const QWidget *widget) const
{
    if (m_example < 0)
        return {};
    if (widget == m_spaceTimeView)
        return m_spaceTimeView->describeRow();
    if (widget == m_probeView)
        return m_probeChart->describe(m_periodFrame);
    if (widget == m_energyView)
        return m_energyPending ? tr("The energy is being computed.") : m_energyChart->describe(m_energy, m_periodFrame);
    return {};
}

// Blocks the caller while a job runs, then calls showEnergy itself instead of waiting for the
// signal, so the labels are filled and energyShown is emitted before this returns.
const EnergySeries &DiagramsWindow::energy()
{
    if (m_energyJob) {
        m_energyJob->future.waitForFinished();
        showEnergy();
    }
    return m_energy;
}

WriteResult DiagramsWindow::saveSpaceTime(const QString &path, bool force, QString *error)
{
    // If the job waited for is stale, showPicture starts another and the loop goes round again; it
    // ends when a picture has been taken over and the job cleared.
    while (m_pictureJob.isValid()) { // a stale picture is followed by the one in force
        m_pictureJob.waitForFinished();
        showPicture();
    }
    return writeSpaceTime(m_picture, path, force, error, m_spaceTimeView->characteristics());
}

WriteResult DiagramsWindow::saveProbe(const QString &path, bool force, QString *error)
{
    return writeProbe(description(), m_probe, path, force, error);
}

WriteResult DiagramsWindow::saveEnergy(const QString &path, bool force, QString *error)
{
    return writeEnergy(description(), energy(), path, force, error);
}

void DiagramsWindow::askAndSave(const QString &what, const QString &stem,
                                WriteResult (DiagramsWindow::*save)(const QString &, bool, QString *))
{
    const QString png = tr("PNG picture (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    const QString csv = tr("CSV table (*.csv)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(this, tr("Save the %1").arg(what),
                                                QStringLiteral("example%1-%2.png").arg(description().number).arg(stem),
                                                png + QStringLiteral(";;") + svg + QStringLiteral(";;") + csv, &filter);
    if (path.isEmpty())
        return;
    // The dialog has asked before replacing the file it named, not one with an ending added.
    const bool named = !QFileInfo(path).suffix().isEmpty();
    // A name typed without an ending gets the chosen filter's and is written without force: "a"
    // with the SVG filter becomes "a.svg", and an existing file of that name is kept and the
    // failure shown. "a.png" was confirmed in the dialog, so it may be replaced.
    if (!named)
        path += filter == svg ? QStringLiteral(".svg") : filter == csv ? QStringLiteral(".csv") : QStringLiteral(".png");
    QString error;
    if ((this->*save)(path, named, &error) != WriteResult::Written)
        showWarning(this, tr("Diagrams"), error);
}

} // namespace quivrel
