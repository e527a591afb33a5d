// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram_data.h"

#include <QChart>

class QLineSeries;
class QPainter;
class QScatterSeries;
class QValueAxis;

namespace quivrel {

// The chart recorder: U(X0, t) over one period, the obstacle's height at X0 and the current time.
class ProbeChart : public QChart {
    Q_OBJECT
public:
    ProbeChart();
    void show(const ExampleDescription &example, const ProbeSeries &probe);
    // Moves the current-time marker to the frame's place in the period: three points, no new series.
    void setCurrentFrame(int row);
    // The title, the axes and U at frame `row`, in words.
    QString describe(int row) const;

private:
    QLineSeries *m_string = nullptr;
    QLineSeries *m_obstacleLine = nullptr;
    QLineSeries *m_timeLine = nullptr;
    QScatterSeries *m_timeDot = nullptr;
    QValueAxis *m_timeAxis = nullptr;
    QValueAxis *m_heightAxis = nullptr;
    const ProbeSeries *m_shown = nullptr;
};

// E(t) over one period, with its initial, smallest and largest value and its error in the title.
class EnergyChart : public QChart {
    Q_OBJECT
public:
    EnergyChart();
    void show(const ExampleDescription &example, const EnergySeries &energy);
    // Empty, with a word that the energy is on its way.
    void showPending(const ExampleDescription &example);
    // The title, the axes and E at frame `row`, in words.
    QString describe(const EnergySeries &energy, int row) const;

private:
    QLineSeries *m_energyLine = nullptr;
    QValueAxis *m_timeAxis = nullptr;
    QValueAxis *m_energyAxis = nullptr;
};

// "initial …, smallest …, largest …" and the error of the differences, for the labels and the title.
QString energyFigures(const EnergySeries &energy);
QString energyErrorText(const EnergySeries &energy);

// Paints a chart that is in no view into target: it is laid out at the target's size first.
void renderChart(QChart &chart, QPainter &painter, const QRectF &target);

} // namespace quivrel
