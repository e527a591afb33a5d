// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagrams/diagram_compute.h"
#include "diagrams/diagram_files.h"
#include "diagrams/space_time_picture.h"
#include "example_table.h"

#include <QFutureWatcher>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QChartView;

class QLabel;
class QPushButton;
class QTabWidget;

namespace quivrel {

class EnergyChart;
class ProbeAbscissaBox;
class ProbeChart;
class SpaceTimeView;

// The object names of the Diagrams window and its controls.
namespace diagramsNames {
inline constexpr char window[] = "diagrams";
inline constexpr char panes[] = "diagramPanes";
inline constexpr char spaceTime[] = "spaceTime";
inline constexpr char characteristics[] = "characteristics";
inline constexpr char saveSpaceTime[] = "saveSpaceTime";
inline constexpr char probeChart[] = "probeChart";
inline constexpr char probeAbscissa[] = "probeAbscissa";
inline constexpr char probeRefused[] = "probeRefused";
inline constexpr char saveProbe[] = "saveProbe";
inline constexpr char energyChart[] = "energyChart";
inline constexpr char energyInitial[] = "energyInitial";
inline constexpr char energySmallest[] = "energySmallest";
inline constexpr char energyLargest[] = "energyLargest";
inline constexpr char energyError[] = "energyError";
inline constexpr char saveEnergy[] = "saveEnergy";
inline constexpr char close[] = "closeDiagrams";
} // namespace diagramsNames

// The non-modal Diagrams window for one example: the space-time diagram with its contact set, a
// chart recorder of one point, and the energy, each in a pane of its own with a Save button
// (PNG, SVG or CSV). The energy is computed in the background; its pane fills in when it is done.
class DiagramsWindow : public QWidget {
    Q_OBJECT
public:
    // The window for example `exampleIndex` (0..3), or for none yet.
    explicit DiagramsWindow(std::optional<int> exampleIndex = 0, QWidget *parent = nullptr);
    ~DiagramsWindow() override;

    // The example shown, -1 before any, and its obstacle's value: none where it is the example's own.
    int exampleIndex() const { return m_example; }
    std::optional<double> obstacle() const { return m_obstacle; }
    // The example at its obstacle in force, whose periodFrames the diagrams span.
    const ExampleDescription &description() const;
    // The row of the current-frame line: the frame's place in the period.
    int currentRow() const;
    double probeAbscissa() const { return m_probeX0; }
    const SpaceTimePicture &spaceTime() const { return m_picture; }
    const ProbeSeries &probe() const { return m_probe; }
    bool spaceTimeReady() const { return !m_pictureJob.isValid(); }
    bool energyReady() const { return !m_energyJob; }
    // Waits for the energy if it is still being computed.
    const EnergySeries &energy();

    QTabWidget *panes() const { return m_panes; }

    // What the diagram `widget` (the space-time view or a chart's view) shows now, for its
    // accessible description: its title, its axes and its value at the frame shown.
    QString describe(const QWidget *widget) const;
    SpaceTimeView *spaceTimeView() const { return m_spaceTimeView; }

    // What the Save buttons write once their dialog has a name (the dialog asks before replacing).
    WriteResult saveSpaceTime(const QString &path, bool force, QString *error);
    WriteResult saveProbe(const QString &path, bool force, QString *error);
    WriteResult saveEnergy(const QString &path, bool force, QString *error);

public slots:
    // Rebuilds every pane for example `index` (0..3) with its obstacle at `obstacle` (a value its
    // range holds), or at its own.
    void setExample(int index, std::optional<double> obstacle = std::nullopt);
    // The same without holding the window up, for a window beside the animation: the space-time
    // picture is made in the background like the energy, and shown when it is done.
    void setExampleInBackground(int index, std::optional<double> obstacle = std::nullopt);
    // Moves the current-frame line and the chart recorder's marker; frames beyond the period
    // stand at their place in it. Cheap enough for every tick: two bands of the picture are
    // repainted and three points of the chart move.
    void setCurrentFrame(int frame);
    // The chart recorder's point, -0.5 .. 0.5 (clamped).
    void setProbe(double X0);

signals:
    // A row of the space-time diagram was clicked or chosen by key: the frame to show.
    void frameChosen(int frame);
    // The space-time pane, or the energy pane, shows the current example's.
    void spaceTimeShown();
    void energyShown();

private:
    QWidget *buildSpaceTimePane();
    QWidget *buildProbePane();
    QWidget *buildEnergyPane();
    // The panes for example `index` but the space-time picture and the energy.
    void beginExample(int index, std::optional<double> obstacle);
    void startEnergyJob();
    void showPicture();
    void startPictureJob();
    void dropPicture();
    void waitForPicture();
    void showEnergy();
    void stopEnergy();
    // The chart of the pane in view brought up to date; the charts of the others (their series and
    // the chart recorder's current-time marker) wait until their pane is chosen, since a chart's
    // new series costs milliseconds of a tick's time.
    void updateChartInView();
    void askAndSave(const QString &what, const QString &stem,
                    WriteResult (DiagramsWindow::*save)(const QString &, bool, QString *));

    int m_example = -1; // none yet
    std::optional<double> m_obstacle;
    // The example at another obstacle value than its own: what every pane and job reads then. A
    // picture being made keeps the one it was asked for, so that a new value need not wait for it;
    // so does the picture shown.
    std::shared_ptr<const ExampleDescription> m_atObstacle;
    std::shared_ptr<const ExampleDescription> m_pictureExample;
    int m_periodFrame = 0; // the frame shown, within the period
    double m_probeX0 = 0.0;
    int m_currentFrame = 0;
    SpaceTimePicture m_picture;
    QFuture<SpaceTimePicture> m_pictureJob; // valid while the picture is made in the background
    bool m_pictureStale = false;            // it is for what was shown before: another follows it
    QFutureWatcher<SpaceTimePicture> m_pictureWatcher;
    ProbeSeries m_probe;
    EnergySeries m_energy;
    std::unique_ptr<EnergyJob> m_energyJob;
    bool m_energyPending = false;       // the current example's energy is not computed yet
    bool m_probeChartBehind = false;    // the chart recorder does not show m_probe yet
    bool m_energyChartBehind = false;   // the energy chart does not show the current example's
    QFutureWatcher<void> m_energyWatcher;

    QTabWidget *m_panes = nullptr;
    SpaceTimeView *m_spaceTimeView = nullptr;
    QCheckBox *m_characteristics = nullptr;
    QChartView *m_probeView = nullptr;
    ProbeChart *m_probeChart = nullptr;
    ProbeAbscissaBox *m_abscissa = nullptr;
    QLabel *m_refused = nullptr;
    QChartView *m_energyView = nullptr;
    EnergyChart *m_energyChart = nullptr;
    QLabel *m_initialLabel = nullptr;
    QLabel *m_smallestLabel = nullptr;
    QLabel *m_largestLabel = nullptr;
    QLabel *m_errorLabel = nullptr;
};

} // namespace quivrel
