// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/space_time_picture.h"

#include "example_table.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::SpaceTimePicture)
};

constexpr double padding = 6.0;
constexpr double tickLength = 5.0;
// Between a tick and its label: wide enough that a tick level with the digits never reads as a
// minus sign.
constexpr double labelGap = 7.0;
constexpr double colourBarWidth = 14.0;
constexpr double bandOverhang = 6.0; // the current-frame line reaches this far past the plot

constexpr QRgb negativeEnd = qRgb(33, 102, 172);
constexpr QRgb middle = qRgb(247, 247, 247);
constexpr QRgb positiveEnd = qRgb(178, 24, 43);

// Plain numbers rather than QColor: a period's picture has some 800 000 of them.
QRgb blend(QRgb a, QRgb b, double share)
{
    // Rounded to the nearest: the numbers are never negative.
    auto mix = [share](int x, int y) { return int(x + (y - x) * share + 0.5); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

QRgb divergingRgb(double value)
{
    const double v = std::clamp(value, -1.0, 1.0);
    return v < 0 ? blend(middle, negativeEnd, -v) : blend(middle, positiveEnd, v);
}

// 1, 2 or 5 times a power of ten, near span / wanted.
double niceStep(double span, int wanted)
{
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10.0 * power;
}

QString number(double value)
{
    return QString::number(std::fabs(value) < 1e-12 ? 0.0 : value, 'g', 4);
}

// Widths of the labels on both sides of the plot.
struct Margins {
    double left;
    double right;
    double top;
    double bottom;
};

Margins marginsFor(const QFontMetricsF &metrics)
{
    const double line = metrics.height();
    const double timeLabels = metrics.horizontalAdvance(QStringLiteral("00.00"));
    const double frameLabels = metrics.horizontalAdvance(QStringLiteral("00000"));
    const double barLabels = metrics.horizontalAdvance(QStringLiteral("-0.000"));
    return {padding + timeLabels + labelGap + tickLength + bandOverhang,
            bandOverhang + tickLength + labelGap + frameLabels + 2 * padding + colourBarWidth + tickLength + labelGap
                + barLabels + padding,
            padding + line + padding + 1.5 * line + padding, tickLength + 2 + line + padding + line + padding};
}

// Position of a grid column's centre and of a fractional row's centre in the plot.
struct PlotMapping {
    QRectF plot;
    int columns;
    int rows;
    int frameStep;
    const ExampleDescription &example;

    double x(double X) const { return plot.left() + ((X + 0.5) * (columns - 1) + 0.5) * plot.width() / columns; }
    double yOfRow(double row) const { return plot.top() + (row + 0.5) * plot.height() / rows; }
    double yOfFrame(double frame) const { return yOfRow(frame / frameStep); }
    double yOfTime(double T) const { return yOfFrame(T * example.timeDivisor - example.timeOffset); }
    double columnLeft(int column) const { return plot.left() + column * plot.width() / columns; }
};

// The title says what the rows span: a period, three of example 4, or the span that stands for a
// period where the motion does not return in time; and the rows' step where they are capped.
QString spaceTimeTitle(const SpaceTimeData &data)
{
    const ExampleDescription &example = *data.example;
    const int lastFrame = data.frameOfRow(data.rows - 1);
    if (data.frameStep > 1)
        return Texts::tr("Example %1: U(X, t) over one period, frames 0 \u2026 %2, a row every %3 frames "
                         "(at most %4 rows)")
            .arg(example.number)
            .arg(lastFrame)
            .arg(data.frameStep)
            .arg(spaceTimeRowCap);
    if (example.loopPeriods == 3)
        return Texts::tr("Example %1: U(X, t) over three periods of 4/3, frames 0 \u2026 %2").arg(example.number).arg(lastFrame);
    if (!returnFrames(example))
        return Texts::tr("Example %1: U(X, t) over t = 0 \u2026 %2 (it does not return within t = %3), frames 0 \u2026 %4")
            .arg(example.number)
            .arg(unreturningSpan)
            .arg(longestReturnTime)
            .arg(lastFrame);
    return Texts::tr("Example %1: U(X, t) over one period, frames 0 \u2026 %2").arg(example.number).arg(lastFrame);
}

void paintAxes(QPainter &painter, const PlotMapping &map, const QFontMetricsF &metrics)
{
    const QRectF &plot = map.plot;
    const double line = metrics.height();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // X along the bottom.
    for (double X = -0.5; X <= 0.5 + 1e-9; X += 0.25) {
        const double x = map.x(X);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tickLength));
        const QString text = number(X);
        painter.drawText(QRectF(x - 40, plot.bottom() + tickLength + 2, 80, line), Qt::AlignHCenter | Qt::AlignTop, text);
    }
    painter.drawText(QRectF(plot.right() + metrics.horizontalAdvance(QStringLiteral("0.5")) / 2 + padding,
                            plot.bottom() + tickLength + 2, 40, line),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("X"));

    // t on the left, frame numbers on the right: the same rows, two scales.
    const double firstT = map.example.timeOffset / double(map.example.timeDivisor);
    const int lastFrame = (map.rows - 1) * map.frameStep;
    const double lastT = (lastFrame + map.example.timeOffset) / double(map.example.timeDivisor);
    const double tStep = niceStep(lastT - firstT, 8);
    const double tickLeft = plot.left() - bandOverhang;
    for (double T = std::ceil(firstT / tStep - 1e-9) * tStep; T <= lastT + 1e-9; T += tStep) {
        const double y = map.yOfTime(T);
        painter.drawLine(QPointF(tickLeft - tickLength, y), QPointF(plot.left(), y)); // from the plot's edge
        painter.drawText(QRectF(0, y - line / 2, tickLeft - tickLength - labelGap, line),
                         Qt::AlignRight | Qt::AlignVCenter, number(T));
    }
    const double titleTop = plot.top() - 1.5 * line - 2;
    painter.drawText(QRectF(0, titleTop, tickLeft - tickLength - labelGap, line), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("t"));

    const double frameStep = std::max(1.0, niceStep(lastFrame + 1, 8));
    const double tickRight = plot.right() + bandOverhang;
    for (double frame = 0; frame <= lastFrame; frame += frameStep) {
        const double y = map.yOfFrame(frame);
        painter.drawLine(QPointF(plot.right(), y), QPointF(tickRight + tickLength, y));
        painter.drawText(QRectF(tickRight + tickLength + labelGap, y - line / 2, 200, line),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(int(frame)));
    }
    painter.drawText(QRectF(tickRight + tickLength + labelGap, titleTop, 200, line), Qt::AlignLeft | Qt::AlignVCenter,
                     Texts::tr("frame"));
}

void paintColourBar(QPainter &painter, const QRectF &plot, double left, double scale, const QFontMetricsF &metrics)
{
    const QRectF bar(left, plot.top(), colourBarWidth, plot.height());
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    for (int k = 0; k <= 20; ++k)
        gradient.setColorAt(k / 20.0, divergingColour(1.0 - k / 10.0));
    painter.fillRect(bar, gradient);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
    const double line = metrics.height();
    const double step = niceStep(2.0 * scale, 6);
    for (double U = -std::floor(scale / step) * step; U <= scale + 1e-9; U += step) {
        const double y = bar.top() + (scale - U) / (2.0 * scale) * bar.height();
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + tickLength, y));
        painter.drawText(QRectF(bar.right() + tickLength + labelGap, y - line / 2, 200, line),
                         Qt::AlignLeft | Qt::AlignVCenter, number(U));
    }
    painter.drawText(QRectF(bar.left() - 20, plot.top() - 1.5 * line - 2, colourBarWidth + 40, line),
                     Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("U"));
}

// The runs of each row, as index ranges into runs (sorted by row, then by column).
std::vector<std::pair<std::size_t, std::size_t>> runsByRow(const std::vector<ContactRun> &runs, int rows)
{
    std::vector<std::pair<std::size_t, std::size_t>> byRow(std::size_t(rows), {0, 0});
    for (std::size_t k = 0; k < runs.size();) {
        std::size_t end = k;
        while (end < runs.size() && runs[end].row == runs[k].row)
            ++end;
        byRow[std::size_t(runs[k].row)] = {k, end};
        k = end;
    }
    return byRow;
}

void paintContact(QPainter &painter, const PlotMapping &map, const std::vector<ContactRun> &runs)
{
    // Each run joined to the run of the next row that continues it: as a filled quadrilateral
    // between the two rows, or, where both are a single column (a point of contact moving along
    // the obstacle, often far in one frame), as a 2-pixel segment; a run that continues none is a
    // small block. A light outline keeps the shapes apart from the colours beneath.
    const auto byRow = runsByRow(runs, map.rows);
    auto centre = [&](const ContactRun &run) { return (map.columnLeft(run.first) + map.columnLeft(run.last + 1)) / 2.0; };
    auto single = [&](const ContactRun &run) { return map.columnLeft(run.last + 1) - map.columnLeft(run.first) < 2.0; };
    // The run of the next row that continues `run`: the one in the same place in the row where
    // both rows have as many runs, else the nearest within a tenth of the string.
    auto following = [&](std::size_t k) -> const ContactRun * {
        const ContactRun &run = runs[k];
        if (run.row + 1 >= map.rows)
            return nullptr;
        const auto [first, end] = byRow[std::size_t(run.row)];
        const auto [nextFirst, nextEnd] = byRow[std::size_t(run.row + 1)];
        if (nextFirst == nextEnd)
            return nullptr;
        if (end - first == nextEnd - nextFirst)
            return &runs[nextFirst + (k - first)];
        const ContactRun *nearest = nullptr;
        for (std::size_t n = nextFirst; n < nextEnd; ++n) {
            if (!nearest || std::fabs(centre(runs[n]) - centre(run)) < std::fabs(centre(*nearest) - centre(run)))
                nearest = &runs[n];
        }
        return std::fabs(centre(*nearest) - centre(run)) <= map.plot.width() / 10.0 ? nearest : nullptr;
    };
    std::vector<bool> joined(runs.size(), false);
    QPainterPath area;
    QPainterPath segments;
    auto join = [&](std::size_t k, const ContactRun &next) {
        joined[k] = true;
        joined[std::size_t(&next - runs.data())] = true;
        const ContactRun &run = runs[k];
        const double y0 = map.yOfRow(run.row);
        const double y1 = map.yOfRow(next.row);
        if (single(run) && single(next)) {
            segments.moveTo(centre(run), y0);
            segments.lineTo(centre(next), y1);
        } else {
            QPolygonF quad;
            quad << QPointF(map.columnLeft(run.first), y0) << QPointF(map.columnLeft(run.last + 1), y0)
                 << QPointF(map.columnLeft(next.last + 1), y1) << QPointF(map.columnLeft(next.first), y1);
            area.addPolygon(quad);
            area.closeSubpath();
        }
    };
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // Runs that overlap the next row's are joined to each of them (a region that splits or
        // merges); failing that, the one that continues it.
        bool overlapped = false;
        if (runs[k].row + 1 < map.rows) {
            const auto [nextFirst, nextEnd] = byRow[std::size_t(runs[k].row + 1)];
            for (std::size_t n = nextFirst; n < nextEnd; ++n) {
                if (runs[n].first <= runs[k].last && runs[k].first <= runs[n].last && !(single(runs[k]) && single(runs[n]))) {
                    join(k, runs[n]);
                    overlapped = true;
                }
            }
        }
        if (overlapped)
            continue;
        if (const ContactRun *next = following(k))
            join(k, *next);
    }
    const double rowHeight = std::max(2.0, map.plot.height() / map.rows);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (joined[k])
            continue;
        const ContactRun &run = runs[k];
        const double width = std::max(3.0, map.columnLeft(run.last + 1) - map.columnLeft(run.first));
        area.addRect(QRectF(centre(run) - width / 2.0, map.yOfRow(run.row) - rowHeight / 2.0, width, rowHeight));
    }
    area.setFillRule(Qt::WindingFill);
    const QPainterPath &filled = area;
    painter.save();
    // Without antialiasing, so that the rows of a contact region join without seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The outline is stroked wide first and the shapes filled over it: between two rows of one
    // region it is covered, around the region half of it stays.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(contactOutlineColour, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(segments);
    painter.setPen(QPen(contactOutlineColour, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(filled);
    painter.setPen(QPen(contactColour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(segments);
    painter.setPen(Qt::NoPen);
    painter.setBrush(contactColour);
    painter.drawPath(filled);
    painter.restore();
}

void paintCharacteristics(QPainter &painter, const PlotMapping &map, const std::vector<SpaceTimePoint> &ends)
{
    painter.save();
    painter.setClipRect(map.plot);
    painter.setPen(QPen(characteristicColour, 1.0));
    for (const SpaceTimePoint &end : ends) {
        for (double direction : {1.0, -1.0}) {
            // X - direction t = const: t runs with X for direction 1, against it for -1.
            const double atLeft = end.T + direction * (-0.5 - end.X);
            const double atRight = end.T + direction * (0.5 - end.X);
            painter.drawLine(QPointF(map.x(-0.5), map.yOfTime(atLeft)), QPointF(map.x(0.5), map.yOfTime(atRight)));
        }
    }
    painter.restore();
}

void paintLegend(QPainter &painter, const QRectF &bounds, const QFontMetricsF &metrics, bool characteristics)
{
    const double line = metrics.height();
    double x = bounds.left() + padding;
    const double y = bounds.bottom() - padding - line;
    auto entry = [&](const QColor &colour, bool swatch, const QString &text) {
        if (swatch) {
            painter.setPen(QPen(Qt::black, 1.0));
            painter.setBrush(colour);
            painter.drawRect(QRectF(x, y + line * 0.25, 12, line * 0.5));
        } else {
            painter.setPen(QPen(colour, 1.5));
            painter.drawLine(QPointF(x, y + line / 2), QPointF(x + 12, y + line / 2));
        }
        x += 16;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, y, 400, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text) + 2 * padding;
    };
    entry(contactColour, true, Texts::tr("contact set"));
    if (characteristics)
        entry(characteristicColour, false, Texts::tr("characteristics X \u00b1 t = const"));
}
} // namespace

QColor divergingColour(double value)
{
    return QColor::fromRgb(divergingRgb(value));
}

SpaceTimePicture makeSpaceTimePicture(SpaceTimeData data)
{
    SpaceTimePicture picture;
    double largest = 0.0;
    for (double U : data.U)
        largest = std::max(largest, std::fabs(U));
    picture.scale = largest > 0.0 ? largest : 1.0;
    picture.colours = QImage(data.columns, data.rows, QImage::Format_RGB32);
    for (int row = 0; row < data.rows; ++row) {
        auto *line = reinterpret_cast<QRgb *>(picture.colours.scanLine(row));
        for (int j = 0; j < data.columns; ++j)
            line[j] = divergingRgb(data.at(row, j) / picture.scale);
    }
    picture.runs = contactRuns(data);
    picture.ends = contactEnds(data);
    picture.data = std::move(data);
    return picture;
}

QRectF spaceTimePlot(const QRectF &bounds, const QFontMetricsF &metrics)
{
    const Margins margins = marginsFor(metrics);
    return bounds.adjusted(margins.left, margins.top, -margins.right, -margins.bottom);
}

int spaceTimeRowAt(const QRectF &plot, int rows, double y)
{
    if (y < plot.top() || y >= plot.bottom() || rows <= 0)
        return -1;
    return std::clamp(int((y - plot.top()) / plot.height() * rows), 0, rows - 1);
}

void paintSpaceTime(QPainter &painter, const QRectF &bounds, const SpaceTimePicture &picture, bool characteristics)
{
    const SpaceTimeData &data = picture.data;
    const QFontMetricsF metrics(painter.font());
    const QRectF plot = spaceTimePlot(bounds, metrics);
    if (plot.width() < 10 || plot.height() < 10 || data.rows == 0)
        return;
    const PlotMapping map{plot, data.columns, data.rows, data.frameStep, *data.example};

    painter.save();
    painter.fillRect(bounds, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(bounds.left() + padding, bounds.top() + padding, bounds.width() - 2 * padding,
                            metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     spaceTimeTitle(data));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(plot, picture.colours);
    paintContact(painter, map, picture.runs);
    if (characteristics)
        paintCharacteristics(painter, map, picture.ends);
    paintAxes(painter, map, metrics);
    const double barLeft = plot.right() + bandOverhang + tickLength + labelGap
        + metrics.horizontalAdvance(QStringLiteral("00000")) + 2 * padding;
    paintColourBar(painter, plot, barLeft, picture.scale, metrics);
    paintLegend(painter, bounds, metrics, characteristics);
    painter.restore();
}

QRectF currentFrameBand(const QRectF &plot, int rows, int row)
{
    const double y = plot.top() + (row + 0.5) * plot.height() / rows;
    return QRectF(plot.left() - bandOverhang, y - 2.0, plot.width() + 2 * bandOverhang, 4.0);
}

void paintCurrentFrame(QPainter &painter, const QRectF &plot, int rows, int row)
{
    const QRectF band = currentFrameBand(plot, rows, row);
    painter.save();
    painter.setPen(QPen(currentFrameColour, 1.5));
    painter.drawLine(QPointF(band.left(), band.center().y()), QPointF(band.right(), band.center().y()));
    painter.restore();
}

} // namespace quivrel
