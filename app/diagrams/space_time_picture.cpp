// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/space_time_picture.h"

#include "example_table.h"
#include "languages/languages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    // Gives Texts a static tr() without making it a QObject. The class name in the macro is the
    // context under which translations are looked up, so changing it cuts the texts off from their
    // existing translations.
    Q_DECLARE_TR_FUNCTIONS(quivrel::SpaceTimePicture)
};

// These lengths are used twice: marginsFor() reserves room with them and the paint functions place
// their ticks, labels and bar by them. Change a length here, not in one of those places, or labels
// leave the room kept for them.
constexpr double padding = 6.0;
constexpr double tickLength = 5.0;
// Between a tick and its label: wide enough that a tick level with the digits never reads as a
// minus sign.
constexpr double labelGap = 7.0;
// Part of the right margin, and the width paintColourBar() fills.
constexpr double colourBarWidth = 14.0;
constexpr double bandOverhang = 6.0; // the current-frame line reaches this far past the plot

// 1, 2 or 5 times a power of ten, near span / wanted.
double niceStep(double span, int wanted)
{
    // The step wanted if it need not be round. span and wanted must be above zero, because the
    // logarithm below is taken of their quotient.
    const double raw = span / wanted;
    // The largest power of ten not above raw: for raw = 0.1875 it is 0.1.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        // The first round step that is not below raw wins, so there are about as many intervals as
        // wanted or fewer. A span of 1.5 with 8 wanted gives raw = 0.1875; 0.1 is too small and
        // 0.2 is returned.
        if (factor * power >= raw)
            return factor * power;
    }
    // Reached when raw is more than five times the power: 63 / 8 = 7.875 has the power 1, and the
    // step becomes 10.
    return 10.0 * power;
}

QString number(double value)
{
    // Ticks are reached by repeated addition, which can leave a tiny remainder where zero is
    // meant. Without the test the label would read as something like 5.551e-17, or carry a minus
    // sign.
    return numberLocale().toString(std::fabs(value) < 1e-12 ? 0.0 : value, 'g', 4);
}

// Widths of the labels on both sides of the plot.
struct Margins {
    // Room for the t labels, their ticks and the overhang of the current-frame line.
    double left;
    // Room for the frame scale, then the colour bar and its own labels.
    double right;
    // Room for the title and, under it, the headings t, frame and U.
    double top;
    // Room for the X labels and, under them, the legend.
    double bottom;
};

// Measures sample strings instead of the real labels, so the margins depend on the font alone and
// the plot keeps its place when another example is shown in the same bounds.
Margins marginsFor(const QFontMetricsF &metrics)
{
    const double line = metrics.height();
    const double timeLabels = metrics.horizontalAdvance(QStringLiteral("00.00"));
    // paintSpaceTime() measures the same string to find the left edge of the colour bar; the two
    // must stay equal.
    const double frameLabels = metrics.horizontalAdvance(QStringLiteral("00000"));
    const double barLabels = metrics.horizontalAdvance(QStringLiteral("-0.000"));
    // The order is left, right, top, bottom, as in Margins. With a line height of 16 the top is 6
    // + 16 + 6 + 24 + 6 = 58 and the bottom 5 + 2 + 16 + 6 + 16 + 6 = 51.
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
    // Frames from one row to the next; 1 when every frame has its row.
    int frameStep;
    // A reference, so the mapping must not outlive the example's description.
    const ExampleDescription &example;

    // X = -0.5 is the centre of the first column and X = 0.5 that of the last, not the edges of
    // the plot. With 5 columns on a width of 100 they lie 10 and 90 from the left.
    double x(double X) const { return plot.left() + ((X + 0.5) * (columns - 1) + 0.5) * plot.width() / columns; }
    // The half puts a whole row number at the middle of its strip, as currentFrameBand() does.
    double yOfRow(double row) const { return plot.top() + (row + 0.5) * plot.height() / rows; }
    // A frame between two drawn rows falls between their centres: with a step of 4, frame 10 is at
    // row 2.5.
    double yOfFrame(double frame) const { return yOfRow(frame / frameStep); }
    // Turns t = (frame + timeOffset) / timeDivisor round, the relation paintAxes() uses for the
    // ends of the time scale.
    double yOfTime(double T) const { return yOfFrame(T * example.timeDivisor - example.timeOffset); }
    double columnLeft(int column) const { return plot.left() + column * plot.width() / columns; }
};

// The title says what the rows span: a period, three of example 4, or the span that stands for a
// period where the motion does not return in time; and the rows' step where they are capped.
QString spaceTimeTitle(const SpaceTimeData &data)
{
    const ExampleDescription &example = *data.example;
    // Taken from the last row drawn, so with capped rows the title names a frame that really has a
    // row.
    const int lastFrame = data.frameOfRow(data.rows - 1);
    switch (spaceTimeSpan(data)) {
    case SpaceTimeSpan::Capped:
        // Each arg() fills the lowest-numbered marker still left, so the order here must be that
        // of %1 to %4 in spaceTimeText(): example, last frame, step, cap.
        return spaceTimeText(SpaceTimeText::Capped).arg(example.number).arg(lastFrame).arg(data.frameStep).arg(spaceTimeRowCap);
    case SpaceTimeSpan::ThreePeriods:
        return spaceTimeText(SpaceTimeText::ThreePeriods).arg(example.number).arg(lastFrame);
    case SpaceTimeSpan::Unreturning:
        // Here the last frame comes last, since this text numbers it %4, after the span and the
        // return time.
        return spaceTimeText(SpaceTimeText::Unreturning)
            .arg(example.number)
            .arg(unreturningSpan)
            .arg(longestReturnTime)
            .arg(lastFrame);
    case SpaceTimeSpan::OnePeriod:
        break;
    }
    return spaceTimeText(SpaceTimeText::OnePeriod).arg(example.number).arg(lastFrame);
}

// Draws outside the plot only, and takes each position from the mapping, so that ticks meet the
// centres of columns and rows.
void paintAxes(QPainter &painter, const PlotMapping &map, const QFontMetricsF &metrics)
{
    const QRectF &plot = map.plot;
    const double line = metrics.height();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    // Just outside the plot: every pixel of the plot is the renderer's.
    painter.drawRect(plot.adjusted(-0.5, -0.5, 0.5, 0.5));

    // X along the bottom.
    for (double X = -0.5; X <= 0.5 + 1e-9; X += 0.25) {
        // Five ticks, from -0.5 to 0.5 in steps of 0.25.
        const double x = map.x(X);
        painter.drawLine(QPointF(x, plot.bottom() + 1), QPointF(x, plot.bottom() + tickLength));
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
    // About eight intervals over the time the rows span.
    const double tStep = niceStep(lastT - firstT, 8);
    const double tickLeft = plot.left() - bandOverhang;
    // Starts at the first multiple of the step that is not before firstT: 0.05 with a step of 0.2
    // starts at 0.2. The small allowances keep a tick at either end that rounding would push just
    // outside.
    for (double T = std::ceil(firstT / tStep - 1e-9) * tStep; T <= lastT + 1e-9; T += tStep) {
        const double y = map.yOfTime(T);
        painter.drawLine(QPointF(tickLeft - tickLength, y), QPointF(plot.left() - 1, y)); // to the plot's frame
        painter.drawText(QRectF(0, y - line / 2, tickLeft - tickLength - labelGap, line),
                         Qt::AlignRight | Qt::AlignVCenter, number(T));
    }
    const double titleTop = plot.top() - 1.5 * line - 2;
    painter.drawText(QRectF(0, titleTop, tickLeft - tickLength - labelGap, line), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("t"));

    // Frames are whole numbers, so the step is at least 1: four frames would otherwise give 0.5
    // and label the same frame twice. Eighty frames give 80 / 8 = 10 and the labels 0, 10, and so
    // on to 70.
    const double frameStep = std::max(1.0, niceStep(lastFrame + 1, 8));
    const double tickRight = plot.right() + bandOverhang;
    for (double frame = 0; frame <= lastFrame; frame += frameStep) {
        const double y = map.yOfFrame(frame);
        painter.drawLine(QPointF(plot.right() + 1, y), QPointF(tickRight + tickLength, y));
        painter.drawText(QRectF(tickRight + tickLength + labelGap, y - line / 2, 200, line),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(int(frame)));
    }
    painter.drawText(QRectF(tickRight + tickLength + labelGap, titleTop, 200, line), Qt::AlignLeft | Qt::AlignVCenter,
                     spaceTimeText(SpaceTimeText::Frame));
}

// The bar covers U from -scale at the bottom to scale at the top, and scale must be above zero.
void paintColourBar(QPainter &painter, const QRectF &plot, double left, double scale, const QFontMetricsF &metrics)
{
    const QRectF bar(left, plot.top(), colourBarWidth, plot.height());
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    // Twenty-one stops from 1 at the top through 0 in the middle (k = 10) to -1 at the bottom. The
    // gradient blends between stops, so they must be close enough to follow the colour map.
    for (int k = 0; k <= 20; ++k)
        gradient.setColorAt(k / 20.0, divergingColour(1.0 - k / 10.0));
    painter.fillRect(bar, gradient);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
    const double line = metrics.height();
    const double step = niceStep(2.0 * scale, 6);
    // Starts at the lowest multiple of the step inside the bar, so zero gets a tick too. A scale
    // of 0.5 gives the step 0.2 and the ticks -0.4, -0.2, 0, 0.2 and 0.4.
    for (double U = -std::floor(scale / step) * step; U <= scale + 1e-9; U += step) {
        // U = scale falls on the top edge and U = -scale on the bottom edge, in line with the
        // gradient.
        const double y = bar.top() + (scale - U) / (2.0 * scale) * bar.height();
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + tickLength, y));
        painter.drawText(QRectF(bar.right() + tickLength + labelGap, y - line / 2, 200, line),
                         Qt::AlignLeft | Qt::AlignVCenter, number(U));
    }
    painter.drawText(QRectF(bar.left() - 20, plot.top() - 1.5 * line - 2, colourBarWidth + 40, line),
                     Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("U"));
}

// The contact set as vector shapes (the SVG), from the same shapes the raster fills.
void paintContact(QPainter &painter, const QRectF &plot, const SpaceTimePicture &picture)
{
    const ContactShapes shapes = contactShapes(picture.marks.runs, picture.data.columns, picture.data.rows,
                                               plot.width(), plot.height());
    // The shapes are measured from the plot's own corner; this moves them to the painter's
    // coordinates.
    auto at = [&](ContactShapes::Point point) { return plot.topLeft() + QPointF(point.x, point.y); };
    QPainterPath area;
    QPainterPath segments;
    // Segments go in a path of their own, because they have no area to fill and are stroked in
    // both passes.
    for (const auto &segment : shapes.segments) {
        segments.moveTo(at(segment[0]));
        segments.lineTo(at(segment[1]));
    }
    for (const auto &quad : shapes.quads) {
        area.addPolygon(QPolygonF{at(quad[0]), at(quad[1]), at(quad[2]), at(quad[3])});
        // addPolygon() leaves the polygon open; without closing it the outline would lack the
        // fourth side.
        area.closeSubpath();
    }
    for (const auto &block : shapes.blocks)
        area.addRect(QRectF(at(block[0]), at(block[1])));
    // Under the default odd-even rule, a place covered by two overlapping shapes would stay empty.
    area.setFillRule(Qt::WindingFill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The outline is stroked wide first and the shapes filled over it: between two rows of one
    // region it is covered, around the region half of it stays.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(contactOutlineColour, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(segments);
    // The stroke lies half on each side of the edge. The fill later covers the inner 1.5 and
    // leaves 1.5 as the outline; for the segments, 4 under 2 leaves 1 on each side.
    painter.setPen(QPen(contactOutlineColour, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(area);
    // Both outlines are down before either colour is laid, so the outline of one shape does not
    // cut through another.
    painter.setPen(QPen(contactColour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(segments);
    painter.setPen(Qt::NoPen);
    painter.setBrush(contactColour);
    painter.drawPath(area);
    painter.restore();
}

void paintCharacteristics(QPainter &painter, const QRectF &plot, const SpaceTimePicture &picture)
{
    painter.save();
    // Keeps the lines off the axes and labels, however far they run; restore() lifts the clip.
    painter.setClipRect(plot);
    painter.setPen(QPen(characteristicColour, 1.0));
    for (const SpaceTimePoint &end : picture.marks.ends) {
        // Two lines go through each end of the contact set, one for each direction.
        for (double direction : {1.0, -1.0}) {
            const auto line = characteristicLine(end, direction, picture.data, plot.width(), plot.height());
            painter.drawLine(plot.topLeft() + QPointF(line[0].x, line[0].y), plot.topLeft() + QPointF(line[1].x, line[1].y));
        }
    }
    painter.restore();
}

// The plot as the renderer draws it, at the painter's device pixels.
void paintPlotPixels(QPainter &painter, const QRectF &plot, const SpaceTimePicture &picture, bool characteristics)
{
    // A painter without a device counts as one pixel to the unit.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A plot of 600 by 400 at a ratio of 2 is rendered as 1200 by 800, so the picture stays sharp.
    const QSize size = (plot.size() * ratio).toSize();
    std::vector<std::uint32_t> pixels;
    renderSpaceTime(picture.data, picture.marks, characteristics, size.width(), size.height(), false, pixels);
    // The image uses the vector's memory without copying it, so pixels must stay alive and
    // unchanged until the image is drawn. No line length is given: QImage then expects lines
    // aligned to 32 bits, which whole 32-bit pixels fulfil.
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), size.width(), size.height(),
                       QImage::Format_RGB32);
    painter.drawImage(plot, image);
}

void paintLegend(QPainter &painter, const QRectF &bounds, const QFontMetricsF &metrics, bool characteristics)
{
    const double line = metrics.height();
    double x = bounds.left() + padding;
    // The lowest line of the bottom margin, kept free by marginsFor().
    const double y = bounds.bottom() - padding - line;
    // Draws one entry at x and moves x past it, so the order of the calls is the order on screen.
    // An area is shown by a filled box, a line by a short stroke.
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
        // The next entry starts after the measured text, so longer translations push it along.
        x += metrics.horizontalAdvance(text) + 2 * padding;
    };
    entry(contactColour, true, spaceTimeText(SpaceTimeText::Contact));
    if (characteristics)
        entry(characteristicColour, false, spaceTimeText(SpaceTimeText::Characteristics));
}
} // namespace

// The texts stand as literals inside tr(), where the translation tools find them. A translation
// may move the markers about, but each number must keep its meaning, because spaceTimeTitle()
// fills them by number.
QString spaceTimeText(SpaceTimeText which)
{
    switch (which) {
    case SpaceTimeText::OnePeriod:
        return Texts::tr("Example %1: U(X, t) over one period, frames 0 \u2026 %2");
    case SpaceTimeText::ThreePeriods:
        return Texts::tr("Example %1: U(X, t) over three periods of 4/3, frames 0 \u2026 %2");
    case SpaceTimeText::Capped:
        return Texts::tr("Example %1: U(X, t) over one period, frames 0 \u2026 %2, a row every %3 frames "
                         "(at most %4 rows)");
    case SpaceTimeText::Unreturning:
        return Texts::tr("Example %1: U(X, t) over t = 0 \u2026 %2 (it does not return within t = %3), frames 0 \u2026 %4");
    case SpaceTimeText::Frame:
        return Texts::tr("frame");
    case SpaceTimeText::Contact:
        return Texts::tr("contact set");
    case SpaceTimeText::Characteristics:
        // Leaves the switch for the return below, which gives the text for this case.
        break;
    }
    return Texts::tr("characteristics X \u00b1 t = const");
}

QColor divergingColour(double value)
{
    return QColor::fromRgb(divergingRgb(value));
}

SpaceTimePicture makeSpaceTimePicture(SpaceTimeData data)
{
    SpaceTimePicture picture;
    // The marks are made while data is still whole; it is moved away only at the end.
    picture.marks = makeSpaceTimeMarks(data);
    picture.colours = QImage(data.columns, data.rows, QImage::Format_RGB32);
    // Copied row by row through scanLine(), since the image decides where each of its lines
    // begins. The cast makes the index product a size_t, so it is not computed as an int.
    for (int row = 0; row < data.rows; ++row)
        std::copy_n(&picture.marks.colours[std::size_t(row) * data.columns], data.columns,
                    reinterpret_cast<QRgb *>(picture.colours.scanLine(row)));
    // Must come after everything that reads data.
    picture.data = std::move(data);
    return picture;
}

QRectF spaceTimePlot(const QRectF &bounds, const QFontMetricsF &metrics)
{
    // On whole pixels, so that the renderer's pixels fall on the device's one for one.
    const Margins margins = marginsFor(metrics);
    // Bounds smaller than the margins give a negative width or height here; paintSpaceTime()
    // refuses such a plot.
    const QRectF plot = bounds.adjusted(margins.left, margins.top, -margins.right, -margins.bottom);
    // The corners are rounded, not the size, so all four edges lie on whole units: 63.4 to 700.6
    // becomes 63 to 701.
    const QPointF topLeft(std::round(plot.left()), std::round(plot.top()));
    const QPointF bottomRight(std::round(plot.right()), std::round(plot.bottom()));
    return QRectF(topLeft, bottomRight);
}

int spaceTimeRowAt(const QRectF &plot, int rows, double y)
{
    // The bottom edge no longer belongs to the plot. Having no rows is caught here too, because
    // the clamp below needs an upper limit of at least 0.
    if (y < plot.top() || y >= plot.bottom() || rows <= 0)
        return -1;
    // Each row owns an equal strip. With the top at 60, a height of 400 and 80 rows, y = 72 gives
    // 12 / 400 * 80 = 2.4, so row 2. The clamp catches rounding at the last strip.
    return std::clamp(int((y - plot.top()) / plot.height() * rows), 0, rows - 1);
}

// Lays out the plot from the painter's font, then draws title, plot, axes, colour bar and legend.
// The line of the current frame is left to paintCurrentFrame(), so a caller can keep this picture
// and move the line over it.
void paintSpaceTime(QPainter &painter, const QRectF &bounds, const SpaceTimePicture &picture, bool characteristics)
{
    const SpaceTimeData &data = picture.data;
    const QFontMetricsF metrics(painter.font());
    const QRectF plot = spaceTimePlot(bounds, metrics);
    // Nothing at all is painted then, not even the white ground, so a caller that needs one fills
    // it first. The example is dereferenced only after this test.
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
    // An SVG gets the grid's colours as one image with the marks as shapes over it; other devices
    // get a finished raster with the marks already in it.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG) {
        // A drawing keeps its marks as vectors over the grid's colours.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(plot, picture.colours);
        paintContact(painter, plot, picture);
        if (characteristics)
            paintCharacteristics(painter, plot, picture);
    } else {
        paintPlotPixels(painter, plot, picture, characteristics);
    }
    paintAxes(painter, map, metrics);
    // Repeats the first terms of the right margin in marginsFor(); if they differed, the bar would
    // run into the frame labels or its own labels out of the bounds.
    const double barLeft = plot.right() + bandOverhang + tickLength + labelGap
        + metrics.horizontalAdvance(QStringLiteral("00000")) + 2 * padding;
    paintColourBar(painter, plot, barLeft, picture.marks.scale, metrics);
    paintLegend(painter, bounds, metrics, characteristics);
    painter.restore();
}

QRectF currentFrameBand(const QRectF &plot, int rows, int row)
{
    const double y = plot.top() + (row + 0.5) * plot.height() / rows;
    // Four units high around the row's centre, which leaves room for the line of 1.5 that
    // paintCurrentFrame() draws along the middle.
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
