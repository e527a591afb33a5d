// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams_window.h"

#include "diagram_charts.h"
#include "example_table.h"
#include "space_time_view.h"

#include <QChartView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quivrel {

namespace {
// Builds a window with three panes for one example: space-time diagram, chart recorder and energy.
// setExample() computes the first two at once and starts the energy as a background job, whose end
// brings showEnergy() to fill the chart and figures. While energyJob is set, its result has not
// been taken over; it is cleared when the result is moved to energyData or the job is stopped.
// Saving goes through askAndSave(), which asks for a path and calls the save method of the pane.
template<typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName, const QString &description = {})
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
    return widget;
}

// The name and description shown to assistive tools are both built from `what`, so the three
// buttons read alike.
QPushButton *saveButton(const char *name, const QString &what)
{
    auto *button = new QPushButton(QStringLiteral("Sa&ve\u2026"));
    return named(button, name, QStringLiteral("Save the %1").arg(what),
                 QStringLiteral("Writes the %1 as a PNG picture, an SVG drawing or a CSV table").arg(what));
}

// A pane: the diagram above, its controls in a row below with the Save button at the right.
QWidget *pane(QWidget *diagram, std::initializer_list<QWidget *> controls, QPushButton *save)
{
    // The widgets start without a parent; the layout hands them to the pane, which then owns them.
    auto *pane = new QWidget;
    auto *layout = new QVBoxLayout(pane);
    layout->addWidget(diagram, 1);
    auto *row = new QHBoxLayout;
    // The stretch after the controls takes the spare width and pushes the Save button to the
    // right.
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
    chartView->setFocusPolicy(Qt::StrongFocus);
    return named(chartView, name, accessibleName, description);
}

QLabel *figure(const char *name, const QString &accessibleName)
{
    auto *label = new QLabel;
    // Lets the reader select and copy a figure with the mouse or the keys.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return named(label, name, accessibleName);
}
} // namespace

DiagramsWindow::DiagramsWindow(int exampleIndex, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    named(this, diagramsNames::window, QStringLiteral("Diagrams"),
          QStringLiteral("Space-time diagram, chart recorder and energy of the example set up last"));
    setWindowTitle(QStringLiteral("Diagrams"));

    tabs = named(new QTabWidget, diagramsNames::panes, QStringLiteral("Diagrams"));
    // The ampersand marks the shortcut letter in the tab's title; it is removed from the
    // accessible name, where it would be read as text.
    auto addPane = [this](QWidget *page, const QString &title) {
        page->setAccessibleName(QString(title).remove(QLatin1Char('&')));
        tabs->addTab(page, title);
    };
    addPane(buildSpaceTimePane(), QStringLiteral("&Space-time diagram"));
    addPane(buildProbePane(), QStringLiteral("&Chart recorder"));
    addPane(buildEnergyPane(), QStringLiteral("&Energy"));
    // The tab widget's own page stack.
    if (auto *stack = tabs->findChild<QStackedWidget *>())
        stack->setAccessibleName(QStringLiteral("Diagram panes"));
    auto *close = named(new QPushButton(QStringLiteral("Close")), diagramsNames::close,
                        QStringLiteral("Close the diagrams"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // Connected before setExample() hands over the first job, so that its end is not missed.
    connect(&energyWatcher, &QFutureWatcher<void>::finished, this, &DiagramsWindow::showEnergy);
    // Comes after the panes are built, because it writes to the view, both charts and the labels.
    setExample(exampleIndex);
    resize(960, 760);
}

DiagramsWindow::~DiagramsWindow()
{
    // Waits for the job, so it is not still computing while the window's members are destroyed.
    stopEnergy();
}

QWidget *DiagramsWindow::buildSpaceTimePane()
{
    view = named(new SpaceTimeView, diagramsNames::spaceTime, QStringLiteral("Space-time diagram"),
                 QStringLiteral("U over X across and time down for one period, the contact set in green. "
                                "Up, Down, Page Up, Page Down, Home and End choose a frame to show."));
    // A row picked in the view is passed on by the window as frameChosen.
    connect(view, &SpaceTimeView::rowChosen, this, &DiagramsWindow::frameChosen);
    characteristicsBox = named(new QCheckBox(QStringLiteral("C&haracteristics")), diagramsNames::characteristics,
                               QStringLiteral("Characteristics"),
                               QStringLiteral("Light lines X + t and X - t constant through the ends of the contact set"));
    // The box acts on the view alone; saveSpaceTime() later asks the view whether the lines are
    // shown.
    connect(characteristicsBox, &QCheckBox::toggled, view, &SpaceTimeView::setCharacteristics);
    QPushButton *save = saveButton(diagramsNames::saveSpaceTime, QStringLiteral("space-time diagram"));
    connect(save, &QPushButton::clicked, this, [this] {
        askAndSave(QStringLiteral("space-time diagram"), QStringLiteral("spacetime"), &DiagramsWindow::saveSpaceTime);
    });
    return pane(view, {characteristicsBox}, save);
}

QWidget *DiagramsWindow::buildProbePane()
{
    probeChart = new ProbeChart;
    probeView = chartView(probeChart, diagramsNames::probeChart, QStringLiteral("Chart recorder"),
                          QStringLiteral("U at the point X0 over one period, the obstacle's height there, and the "
                                         "current time"));
    abscissaBox = named(new QDoubleSpinBox, diagramsNames::probeAbscissa, QStringLiteral("X0"),
                        QStringLiteral("The point of the string the chart recorder follows, from -0.5 to 0.5"));
    abscissaBox->setRange(-0.5, 0.5);
    // Set before the value: with the default of two decimals, setValue() would round X0.
    abscissaBox->setDecimals(4);
    abscissaBox->setSingleStep(0.01);
    // The value is reported when the entry is finished, not at each key, so the series is not
    // computed for half-typed numbers.
    abscissaBox->setKeyboardTracking(false);
    // Set before the signal is connected, so setProbe() does not run while the panes are still
    // being built.
    abscissaBox->setValue(probeX0);
    connect(abscissaBox, &QDoubleSpinBox::valueChanged, this, &DiagramsWindow::setProbe);
    auto *label = new QLabel(QStringLiteral("&X0:"));
    // Makes the label's shortcut move the focus to the box.
    label->setBuddy(abscissaBox);
    QPushButton *save = saveButton(diagramsNames::saveProbe, QStringLiteral("chart recorder"));
    connect(save, &QPushButton::clicked, this, [this] {
        askAndSave(QStringLiteral("chart recorder"), QStringLiteral("probe"), &DiagramsWindow::saveProbe);
    });
    return pane(probeView, {label, abscissaBox}, save);
}

QWidget *DiagramsWindow::buildEnergyPane()
{
    energyChart = new EnergyChart;
    energyView = chartView(energyChart, diagramsNames::energyChart, QStringLiteral("Energy"),
                           QStringLiteral("E(t), half the integral of U_t squared plus U_X squared, over one period"));
    initialLabel = figure(diagramsNames::energyInitial, QStringLiteral("Initial energy"));
    smallestLabel = figure(diagramsNames::energySmallest, QStringLiteral("Smallest energy"));
    largestLabel = figure(diagramsNames::energyLargest, QStringLiteral("Largest energy"));
    errorLabel = figure(diagramsNames::energyError, QStringLiteral("Error of the differences"));
    // The error is given as a text, not one number, and would otherwise widen the whole column.
    errorLabel->setWordWrap(true);
    QPushButton *save = saveButton(diagramsNames::saveEnergy, QStringLiteral("energy"));
    connect(save, &QPushButton::clicked, this,
            [this] { askAndSave(QStringLiteral("energy"), QStringLiteral("energy"), &DiagramsWindow::saveEnergy); });

    auto *figures = new QFormLayout;
    figures->addRow(QStringLiteral("Initial:"), initialLabel);
    figures->addRow(QStringLiteral("Smallest:"), smallestLabel);
    figures->addRow(QStringLiteral("Largest:"), largestLabel);
    figures->addRow(QStringLiteral("Error:"), errorLabel);
    auto *side = new QVBoxLayout;
    side->addLayout(figures);
    side->addStretch(1);
    side->addWidget(save);

    auto *energyPane = new QWidget;
    auto *layout = new QHBoxLayout(energyPane);
    layout->addWidget(energyView, 1);
    layout->addLayout(side);
    return energyPane;
}

const ExampleDescription &DiagramsWindow::description() const
{
    // setExample() keeps the index within the table.
    return exampleTable()[std::size_t(example)];
}

int DiagramsWindow::currentRow() const
{
    return view->currentRow();
}

void DiagramsWindow::setExample(int index)
{
    // An index out of range picks the nearest example instead of failing.
    example = std::clamp(index, 0, exampleCount - 1);
    const ExampleDescription &shown = description();
    // The old job must end first, or its result could be shown under the new example.
    stopEnergy();

    // The view keeps a pointer to the picture: let go of it while the picture is replaced.
    view->setPicture(nullptr);
    picture = makeSpaceTimePicture(computeSpaceTime(shown));
    view->setPicture(&picture);
    // Keeps X0 and computes its series again for the new example. It comes after the view has its
    // picture, because it reads the view's current row.
    setProbe(probeX0);

    // The old curve and figures are taken away at once, so they are not read as the new example's
    // while the job runs.
    energyChart->showPending(shown);
    for (QLabel *label : {initialLabel, smallestLabel, largestLabel, errorLabel})
        label->setText(QStringLiteral("computing\u2026"));
    energyJob = startEnergy(shown);
    // The watcher turns the end of this job into a call of showEnergy(), through the event loop.
    energyWatcher.setFuture(energyJob->future);
    setWindowTitle(QStringLiteral("Diagrams \u2013 example %1").arg(shown.number));
}

void DiagramsWindow::setCurrentFrame(int frame)
{
    const int period = description().periodFrames;
    // Wraps any frame into one period, negative ones too, since % keeps the sign in C++. With a
    // period of 80, frame 165 gives 5, and -1 gives (-1 + 80) % 80 = 79.
    const int row = ((frame % period) + period) % period;
    view->setCurrentRow(row);
    probeChart->setCurrentFrame(row);
}

void DiagramsWindow::setProbe(double X0)
{
    probeX0 = std::clamp(X0, -0.5, 0.5);
    // Called from the box, the value already agrees; called from elsewhere, the box has to follow.
    // The blocker keeps setValue() from calling this method again.
    if (abscissaBox->value() != probeX0) {
        const QSignalBlocker quiet(abscissaBox);
        abscissaBox->setValue(probeX0);
    }
    probeData = probeSeries(description(), probeX0, probeSamplesPerFrame(description()));
    probeChart->show(description(), probeData);
    // The chart has just been given a new series, so its time mark is set again from the view.
    probeChart->setCurrentFrame(view->currentRow());
}

void DiagramsWindow::stopEnergy()
{
    if (!energyJob)
        return;
    // Cancelling is only a request, and work already running may go on. The wait is what makes it
    // possible to free the job and its series on the next line.
    energyJob->future.cancel();
    energyJob->future.waitForFinished();
    energyJob.reset();
}

void DiagramsWindow::showEnergy()
{
    // The signal can arrive late: after energy() has taken the result, after a stop, or when a
    // newer job is still running. In each case there is nothing to show yet.
    if (!energyJob || !energyJob->future.isFinished() || energyJob->future.isCanceled())
        return;
    // Done while the series is still in the job; energyData then receives it with its summary.
    summariseEnergy(energyJob->series);
    energyData = std::move(energyJob->series);
    // From here on energy() returns the stored series without waiting.
    energyJob.reset();
    energyChart->show(description(), energyData);
    initialLabel->setText(QString::number(energyData.initial, 'f', 5));
    smallestLabel->setText(QString::number(energyData.smallest, 'f', 5));
    largestLabel->setText(QString::number(energyData.largest, 'f', 5));
    errorLabel->setText(energyErrorText(energyData));
    // Sent last, so a receiver finds chart, figures and data complete.
    emit energyShown();
}

const EnergySeries &DiagramsWindow::energy()
{
    // Blocks until the job is done and shows the result itself. The watcher's signal that follows
    // finds no job and does nothing.
    if (energyJob) {
        energyJob->future.waitForFinished();
        showEnergy();
    }
    return energyData;
}

DiagramWrite DiagramsWindow::saveSpaceTime(const QString &path, bool force, QString *error)
{
    // The file gets the characteristics just when the view shows them.
    return writeSpaceTime(picture, path, force, error, view->characteristics());
}

DiagramWrite DiagramsWindow::saveProbe(const QString &path, bool force, QString *error)
{
    return writeProbe(description(), probeData, path, force, error);
}

DiagramWrite DiagramsWindow::saveEnergy(const QString &path, bool force, QString *error)
{
    // energy() waits for a running job, so saving early writes the full series but holds up the
    // window meanwhile.
    return writeEnergy(description(), energy(), path, force, error);
}

// `save` is the pane's own method, so the dialog, the ending and the error message are handled
// once for all three.
void DiagramsWindow::askAndSave(const QString &what, const QString &stem,
                                DiagramWrite (DiagramsWindow::*save)(const QString &, bool, QString *))
{
    const QString png = QStringLiteral("PNG picture (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    const QString csv = QStringLiteral("CSV table (*.csv)");
    // The filter selected at first; the dialog writes the user's choice back into it.
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save the %1").arg(what),
                                                QStringLiteral("example%1-%2.png").arg(description().number).arg(stem),
                                                png + QStringLiteral(";;") + svg + QStringLiteral(";;") + csv, &filter);
    // The dialog was cancelled.
    if (path.isEmpty())
        return;
    // The dialog has asked before replacing the file it named, not one with an ending added.
    const bool named = !QFileInfo(path).suffix().isEmpty();
    // The ending follows the chosen filter: "wave" with the SVG filter becomes "wave.svg". The
    // save method is then called with force = false, since nobody was asked about a file of that
    // name.
    if (!named)
        path += filter == svg ? QStringLiteral(".svg") : filter == csv ? QStringLiteral(".csv") : QStringLiteral(".png");
    QString error;
    // Every result other than Written is reported, with the text the save method left in error.
    if ((this->*save)(path, named, &error) != DiagramWrite::Written)
        QMessageBox::warning(this, QStringLiteral("Diagrams"), error);
}

} // namespace quivrel
