// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram_charts.h"

#include "space_time_picture.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quivrel {

namespace {
// Builds two charts of an example over a period, U at one place X0 and the energy E, and paints a
// chart into a QPainter without a view. The constructors create axes and series once; show() then
// replaces the points and rescales the axes, so one chart can serve one example after another.
// ProbeChart keeps a pointer to the series it was given, and setCurrentFrame() reads it to move
// the time marker, so that series must outlive the chart's use of it. renderChart() lends the
// chart to a temporary scene for the painting.
void hideFromLegend(QChart &chart, QAbstractSeries *series)
{
    for (QLegendMarker *marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

QValueAxis *newAxis(QChart &chart, Qt::Alignment alignment, const QString &title)
{
    auto *axis = new QValueAxis(&chart);
    axis->setTitleText(title);
    chart.addAxis(axis, alignment);
    return axis;
}

void attach(QChart &chart, QAbstractSeries *series, QValueAxis *horizontal, QValueAxis *vertical)
{
    // The series has to be in the chart before attachAxis(), which refuses a series or an axis
    // that the chart does not hold.
    chart.addSeries(series);
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
}

QList<QPointF> points(const std::vector<float> &T, const std::vector<double> &values)
{
    QList<QPointF> list;
    list.reserve(qsizetype(T.size()));
    // T sets the number of points, so values must have at least as many entries.
    for (std::size_t k = 0; k < T.size(); ++k)
        list.append(QPointF(T[k], values[k]));
    return list;
}

// The range of a period's time axis: from frame 0 to the frame after the last.
void setTimeRange(QValueAxis &axis, const ExampleDescription &example)
{
    axis.setRange(timeOfFrame(example, 0), timeOfFrame(example, example.periodFrames));
    axis.applyNiceNumbers();
}
} // namespace

ProbeChart::ProbeChart()
{
    timeAxis = newAxis(*this, Qt::AlignBottom, QStringLiteral("t"));
    heightAxis = newAxis(*this, Qt::AlignLeft, QStringLiteral("U"));
    string = new QLineSeries(this);
    obstacleLine = new QLineSeries(this);
    obstacleLine->setName(QStringLiteral("obstacle"));
    obstacleLine->setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    timeLine = new QLineSeries(this);
    timeLine->setName(QStringLiteral("current frame"));
    timeLine->setPen(QPen(currentFrameColour, 1.0));
    timeDot = new QScatterSeries(this);
    timeDot->setMarkerSize(8.0);
    timeDot->setColor(currentFrameColour);
    for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(string), static_cast<QAbstractSeries *>(obstacleLine),
                                    static_cast<QAbstractSeries *>(timeLine), static_cast<QAbstractSeries *>(timeDot)})
        attach(*this, series, timeAxis, heightAxis);
    // Legend markers exist once a series has been added, so this follows the loop that attaches
    // them.
    hideFromLegend(*this, timeDot);
    // Placeholder points: setCurrentFrame() replaces points by index and needs two here and one in
    // the dot.
    timeLine->append({QPointF(0, 0), QPointF(0, 0)});
    timeDot->append(QPointF(0, 0));
}

void ProbeChart::show(const ExampleDescription &example, const ProbeSeries &probe)
{
    shown = &probe;
    setTitle(QStringLiteral("Example %1: U at X0 = %2 over one period").arg(example.number).arg(double(probe.X0)));
    string->setName(QStringLiteral("U(X0, t)"));
    string->replace(points(probe.T, probe.U));
    // A NaN obstacle height means that there is none at this X0.
    const bool hasObstacle = !std::isnan(probe.obstacle);
    // The extremes are dereferenced at once, so U must not be empty.
    double low = *std::min_element(probe.U.begin(), probe.U.end());
    double high = *std::max_element(probe.U.begin(), probe.U.end());
    const double first = timeOfFrame(example, 0);
    const double last = timeOfFrame(example, example.periodFrames);
    if (hasObstacle) {
        obstacleLine->replace({QPointF(first, probe.obstacle), QPointF(last, probe.obstacle)});
        // The height range takes in the obstacle too, which may lie beyond anything U reaches.
        low = std::min(low, probe.obstacle);
        high = std::max(high, probe.obstacle);
    } else {
        obstacleLine->clear();
    }
    obstacleLine->setVisible(hasObstacle);
    for (QLegendMarker *marker : legend()->markers(obstacleLine))
        marker->setVisible(hasObstacle);
    // Five percent of the span, but at least 0.05, so that a constant U still gets an axis of some
    // height. U from -1 to 1 gives 0.1 and the range -1.1 to 1.1.
    const double margin = std::max(0.05, (high - low) * 0.05);
    heightAxis->setRange(low - margin, high + margin);
    setTimeRange(*timeAxis, example);
    // Comes after the height range is set, because the vertical time line is drawn from the axis's
    // minimum to its maximum.
    setCurrentFrame(0);
}

void ProbeChart::setCurrentFrame(int row)
{
    if (!shown || shown->T.empty())
        return;
    // Several samples may belong to one frame. With 4 per frame and 101 samples, row 3 reads
    // sample 12, and row 30 would be 120 and is held at the last, 100.
    const std::size_t k = std::min(shown->T.size() - 1, std::size_t(row) * std::size_t(shown->samplesPerFrame));
    const double t = shown->T[k];
    timeLine->replace(0, QPointF(t, heightAxis->min()));
    timeLine->replace(1, QPointF(t, heightAxis->max()));
    timeDot->replace(0, QPointF(t, shown->U[k]));
}

EnergyChart::EnergyChart()
{
    timeAxis = newAxis(*this, Qt::AlignBottom, QStringLiteral("t"));
    energyAxis = newAxis(*this, Qt::AlignLeft, QStringLiteral("E"));
    energyAxis->setLabelFormat(QStringLiteral("%.3f"));
    energyLine = new QLineSeries(this);
    energyLine->setName(QStringLiteral("E(t) = \u00bd\u222b(U_t\u00b2 + U_X\u00b2) dX"));
    attach(*this, energyLine, timeAxis, energyAxis);
}

void EnergyChart::show(const ExampleDescription &example, const EnergySeries &energy)
{
    setTitle(QStringLiteral("Example %1: energy over one period<br>%2<br>%3")
                 .arg(example.number)
                 .arg(energyFigures(energy), energyErrorText(energy)));
    energyLine->replace(points(energy.T, energy.E));
    // Two percent either side of the initial value: a held energy shows as a flat line.
    const double reach = std::max({0.02 * std::fabs(energy.initial), energy.largest - energy.initial,
                                   energy.initial - energy.smallest});
    // The range is symmetric about the initial value. With initial 2, smallest 1.99 and largest
    // 2.05 the reach is 0.05, the largest of 0.04, 0.05 and 0.01, which gives 1.95 to 2.05.
    energyAxis->setRange(energy.initial - reach, energy.initial + reach);
    setTimeRange(*timeAxis, example);
}

void EnergyChart::showPending(const ExampleDescription &example)
{
    setTitle(QStringLiteral("Example %1: energy over one period<br>computing\u2026").arg(example.number));
    // The energy axis keeps its former range until show() sets a new one.
    energyLine->clear();
    setTimeRange(*timeAxis, example);
}

QString energyFigures(const EnergySeries &energy)
{
    return QStringLiteral("initial %1, smallest %2, largest %3")
        .arg(energy.initial, 0, 'f', 5)
        .arg(energy.smallest, 0, 'f', 5)
        .arg(energy.largest, 0, 'f', 5);
}

QString energyErrorText(const EnergySeries &energy)
{
    return QStringLiteral("error of the differences \u00b1%1 (\u0394X = 1/%2, \u0394t = %3)")
        .arg(energy.error, 0, 'g', 2)
        .arg(energy.intervals)
        .arg(double(energy.timeStep), 0, 'g', 2);
}

void renderChart(QChart &chart, QPainter &painter, const QRectF &target)
{
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.resize(target.size());
    // Applies the layout now instead of waiting for the event loop, so that the painting sees the
    // new size.
    chart.layout()->activate();
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    scene.render(&painter, target, scene.sceneRect());
    // The scene owns its items and would delete the chart on leaving this function; removing it
    // hands ownership back to the caller.
    scene.removeItem(&chart);
}

} // namespace quivrel
