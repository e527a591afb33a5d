// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/diagram_charts.h"

#include "diagrams/space_time_picture.h"
#include "example_table.h"
#include "languages/languages.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quivrel {

namespace {
// Draws U at a fixed X0 and the energy E against time, with titles and numbers in the chosen
// language, and puts what is drawn into words. The constructors build the axes and series once,
// and show() refills them for an example. ProbeChart remembers the address of its series, from
// which setCurrentFrame() and describe() read the sample of a frame, so the series must stay alive
// and in place. EnergyChart keeps no such pointer and is handed the series again by the caller of
// describe(). renderChart() paints either chart through a temporary scene.
void hideFromLegend(QChart &chart, QAbstractSeries *series)
{
    for (QLegendMarker *marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

QValueAxis *newAxis(QChart &chart, Qt::Alignment alignment, const QString &title)
{
    // The axes' numbers in the language's notation, as the rest of the diagrams write theirs.
    chart.setLocalizeNumbers(true);
    // Set on the chart, not on the axis, so the second axis of a chart merely sets the same locale
    // again.
    chart.setLocale(numberLocale());
    auto *axis = new QValueAxis(&chart);
    axis->setTitleText(title);
    chart.addAxis(axis, alignment);
    return axis;
}

void attach(QChart &chart, QAbstractSeries *series, QValueAxis *horizontal, QValueAxis *vertical)
{
    // Must precede attachAxis(), which works on series and axes already in the chart.
    chart.addSeries(series);
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
}

// The time type is left open so that series with single or double precision times share this loop;
// values must be at least as long as T.
template<typename Time>
QList<QPointF> points(const std::vector<Time> &T, const std::vector<double> &values)
{
    QList<QPointF> list;
    list.reserve(qsizetype(T.size()));
    for (std::size_t k = 0; k < T.size(); ++k)
        list.append(QPointF(T[k], values[k]));
    return list;
}

// The range of a period's time axis: from frame 0 to the frame after the last.
void setTimeRange(QValueAxis &axis, const ExampleDescription &example)
{
    axis.setRange(frameTime(example, 0), frameTime(example, example.periodFrames));
    axis.applyNiceNumbers();
}
} // namespace

ProbeChart::ProbeChart()
{
    m_timeAxis = newAxis(*this, Qt::AlignBottom, QStringLiteral("t"));
    m_heightAxis = newAxis(*this, Qt::AlignLeft, QStringLiteral("U"));
    m_string = new QLineSeries(this);
    m_obstacleLine = new QLineSeries(this);
    m_obstacleLine->setName(tr("obstacle"));
    m_obstacleLine->setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    m_timeLine = new QLineSeries(this);
    m_timeLine->setName(tr("current frame"));
    m_timeLine->setPen(QPen(currentFrameColour, 1.0));
    m_timeDot = new QScatterSeries(this);
    m_timeDot->setMarkerSize(8.0);
    m_timeDot->setColor(currentFrameColour);
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(m_string), static_cast<QAbstractSeries *>(m_obstacleLine),
          static_cast<QAbstractSeries *>(m_timeLine), static_cast<QAbstractSeries *>(m_timeDot)})
        attach(*this, series, m_timeAxis, m_heightAxis);
    // The dot has no name of its own, and its marker can be found now that the series is in the
    // chart.
    hideFromLegend(*this, m_timeDot);
    m_timeLine->append({QPointF(0, 0), QPointF(0, 0)});
    m_timeDot->append(QPointF(0, 0));
}

void ProbeChart::show(const ExampleDescription &example, const ProbeSeries &probe)
{
    // Just the address is kept: setCurrentFrame() and describe() read through it until the next
    // show().
    m_shown = &probe;
    // The inner arg() call replaces all its markers in one pass and puts "%1" and "%2" back as
    // themselves, so the outer calls can fill them in every branch. With a span of 8, "X0 = %2
    // over t = 0 … %3" becomes "X0 = %2 over t = 0 … 8", and then the example's number and X0 go
    // in.
    setTitle((example.loopPeriods == 3 ? tr("Example %1: U at X0 = %2 over three periods of 4/3")
              : !returnFrames(example)
                  ? tr("Example %1: U at X0 = %2 over t = 0 \u2026 %3 (it does not return within t = %4)")
                        .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(unreturningSpan),
                             QString::number(longestReturnTime))
                  : tr("Example %1: U at X0 = %2 over one period"))
                 .arg(example.number)
                 .arg(numberLocale().toString(double(probe.X0), 'g', 6)));
    m_string->setName(QStringLiteral("U(X0, t)"));
    m_string->replace(points(probe.T, probe.U));
    // NaN stands for no obstacle at X0; the dashed line and its legend entry are then hidden.
    const bool hasObstacle = !std::isnan(probe.obstacle);
    // Needs a non-empty U, as the iterators are dereferenced without a test.
    double low = *std::min_element(probe.U.begin(), probe.U.end());
    double high = *std::max_element(probe.U.begin(), probe.U.end());
    const double first = frameTime(example, 0);
    const double last = frameTime(example, example.periodFrames);
    if (hasObstacle) {
        // Two points are enough for a level line from frame 0 to the end of the time span.
        m_obstacleLine->replace({QPointF(first, probe.obstacle), QPointF(last, probe.obstacle)});
        low = std::min(low, probe.obstacle);
        high = std::max(high, probe.obstacle);
    } else {
        m_obstacleLine->clear();
    }
    m_obstacleLine->setVisible(hasObstacle);
    for (QLegendMarker *marker : legend()->markers(m_obstacleLine))
        marker->setVisible(hasObstacle);
    // The floor of 0.05 keeps the axis from collapsing when U is constant: U = 0.3 throughout
    // gives 0.25 to 0.35 before rounding.
    const double margin = std::max(0.05, (high - low) * 0.05);
    m_heightAxis->setRange(low - margin, high + margin);
    m_heightAxis->applyNiceNumbers(); // ticks at round heights, 0.2 or 0.25 apart, not at the margins
    setTimeRange(*m_timeAxis, example);
    // Has to come last of the height steps: applyNiceNumbers() may widen the axis, and the time
    // line spans its final minimum and maximum.
    setCurrentFrame(0);
}

void ProbeChart::setCurrentFrame(int row)
{
    if (!m_shown || m_shown->T.empty())
        return;
    // Turns a frame into a sample index and holds it at the last sample. At 5 samples per frame,
    // row 2 reads sample 10.
    const std::size_t k = std::min(m_shown->T.size() - 1, std::size_t(row) * std::size_t(m_shown->samplesPerFrame));
    const double t = m_shown->T[k];
    m_timeLine->replace(0, QPointF(t, m_heightAxis->min()));
    m_timeLine->replace(1, QPointF(t, m_heightAxis->max()));
    m_timeDot->replace(0, QPointF(t, m_shown->U[k]));
}

QString ProbeChart::describe(int row) const
{
    if (!m_shown || m_shown->T.empty())
        return {};
    // The same sample as setCurrentFrame() marks, with a negative row counted as frame 0.
    const std::size_t k = std::min(m_shown->T.size() - 1, std::size_t(std::max(0, row)) * std::size_t(m_shown->samplesPerFrame));
    QString text = tr("%1. Axis t from %2 to %3, axis U from %4 to %5. At frame %6, t = %7: U = %8.")
                       .arg(title())
                       .arg(m_timeAxis->min())
                       .arg(m_timeAxis->max())
                       .arg(m_heightAxis->min())
                       .arg(m_heightAxis->max())
                       .arg(row)
                       .arg(double(m_shown->T[k]), 0, 'f', 4)
                       .arg(m_shown->U[k], 0, 'f', 5);
    // The sentence is left out where the obstacle's height is NaN.
    if (!std::isnan(m_shown->obstacle))
        text += QLatin1Char(' ') + tr("The obstacle there is at U = %1.").arg(m_shown->obstacle, 0, 'f', 5);
    return text;
}

EnergyChart::EnergyChart()
{
    m_timeAxis = newAxis(*this, Qt::AlignBottom, QStringLiteral("t"));
    m_energyAxis = newAxis(*this, Qt::AlignLeft, QStringLiteral("E"));
    m_energyAxis->setLabelFormat(QStringLiteral("%.3f"));
    m_energyLine = new QLineSeries(this);
    m_energyLine->setName(QStringLiteral("E(t) = \u00bd\u222b(U_t\u00b2 + U_X\u00b2) dX"));
    attach(*this, m_energyLine, m_timeAxis, m_energyAxis);
}

void EnergyChart::show(const ExampleDescription &example, const EnergySeries &energy)
{
    // The markers %1 to %3 are put back as themselves while the span and the limit replace %4 and
    // %5. The number then fills %1, and the two texts go in together as %2 and %3, so that nothing
    // inside the first can be taken for a marker of the second.
    setTitle((example.loopPeriods == 3 ? tr("Example %1: energy over three periods of 4/3<br>%2<br>%3")
              : !returnFrames(example)
                  ? tr("Example %1: energy over t = 0 \u2026 %4 (it does not return within t = %5)<br>%2<br>%3")
                        .arg(QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"),
                             QString::number(unreturningSpan), QString::number(longestReturnTime))
                  : tr("Example %1: energy over one period<br>%2<br>%3"))
                 .arg(example.number)
                 .arg(energyFigures(energy), energyErrorText(energy)));
    m_energyLine->replace(points(energy.T, energy.E));
    // At least one percent either side of the initial value: a held energy reads as constant.
    const double reach = std::max({0.01 * std::fabs(energy.initial), energy.largest - energy.initial,
                                   energy.initial - energy.smallest});
    // The initial value sits in the middle. For initial 2, smallest 1.99 and largest 2.05 the
    // reach is the largest of 0.02, 0.05 and 0.01, so the axis runs from 1.95 to 2.05.
    m_energyAxis->setRange(energy.initial - reach, energy.initial + reach);
    setTimeRange(*m_timeAxis, example);
}

void EnergyChart::showPending(const ExampleDescription &example)
{
    // Here %2 and %3 are the span and the limit, as there are no figures yet; only %1 has to
    // survive for the example's number.
    setTitle((example.loopPeriods == 3 ? tr("Example %1: energy over three periods of 4/3<br>computing\u2026")
              : !returnFrames(example)
                  ? tr("Example %1: energy over t = 0 \u2026 %2 (it does not return within t = %3)<br>computing\u2026")
                        .arg(QStringLiteral("%1"), QString::number(unreturningSpan), QString::number(longestReturnTime))
                  : tr("Example %1: energy over one period<br>computing\u2026"))
                 .arg(example.number));
    // Removes the previous example's curve, while the energy axis keeps its range until show().
    m_energyLine->clear();
    setTimeRange(*m_timeAxis, example);
}

QString EnergyChart::describe(const EnergySeries &energy, int row) const
{
    if (energy.E.empty())
        return {};
    // The series has one energy per frame, so the row is the index itself, held between 0 and the
    // last entry. T must be as long as E.
    const std::size_t n = std::min(energy.E.size() - 1, std::size_t(std::max(0, row)));
    return tr("%1. Axis t from %2 to %3, axis E from %4 to %5. At frame %6, t = %7: E = %8.")
        .arg(QString(title()).replace(QLatin1String("<br>"), QLatin1String(", ")))
        .arg(m_timeAxis->min())
        .arg(m_timeAxis->max())
        .arg(m_energyAxis->min(), 0, 'f', 4)
        .arg(m_energyAxis->max(), 0, 'f', 4)
        .arg(int(n))
        .arg(energy.T[n], 0, 'f', 4)
        .arg(energy.E[n], 0, 'f', 6);
}

QString energyFigures(const EnergySeries &energy)
{
    const QLocale locale = numberLocale();
    // A free function has no tr() of its own, so the text borrows the translation context of
    // EnergyChart.
    return EnergyChart::tr("initial %1, smallest %2, largest %3")
        .arg(locale.toString(energy.initial, 'f', 5), locale.toString(energy.smallest, 'f', 5),
             locale.toString(energy.largest, 'f', 5));
}

QString energyErrorText(const EnergySeries &energy)
{
    return EnergyChart::tr("error of the quadrature \u00b1%1").arg(numberLocale().toString(energy.error, 'g', 2));
}

void renderChart(QChart &chart, QPainter &painter, const QRectF &target)
{
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.resize(target.size());
    // No event loop need run between the resize and the painting, so the layout is applied by
    // hand.
    chart.layout()->activate();
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    // Source and target have the same size, so the chart is painted unscaled, moved to the
    // target's corner.
    scene.render(&painter, target, scene.sceneRect());
    // Without this the scene's destructor would delete the chart, which belongs to the caller.
    scene.removeItem(&chart);
}

} // namespace quivrel
