// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/diagram_files.h"

#include "diagrams/diagram_charts.h"
#include "diagrams/diagram_compute.h"
#include "diagrams/space_time_picture.h"
#include "pictures/frame_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <charconv>
#include <cmath>
#include <functional>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::DiagramFiles)
};

using Painting = std::function<void(QPainter &, const QRectF &)>;

// The resolution of a default image, so that text has the same size in the PNG and the SVG.
constexpr int dotsPerInch = 96;

void setError(QString *error, const QString &text)
{
    // Callers that want no message pass null.
    if (error)
        *error = text;
}

QByteArray paintPng(QSize size, const Painting &paint)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background has to be painted before anything
    // else.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is encoded, so that all drawing has reached
        // the pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paint(painter, QRectF(QPointF(0, 0), size));
    }
    return encodePng(image);
}

QByteArray paintSvg(QSize size, const QString &title, const Painting &paint)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    // The view box equals the size, so one unit of the painting is one pixel, as in the PNG.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dotsPerInch);
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Quivrel"));
    QPainter painter;
    if (!painter.begin(&generator))
        return QByteArray();
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint(painter, QRectF(QPointF(0, 0), size));
    // The generator completes the document when painting ends, so bytes may be read only after
    // this.
    if (!painter.end())
        return QByteArray();
    // Qt's writer names the one family the painter had ("Sans Serif", which is not CSS's generic
    // sans-serif, so a browser falls back to a serif face): every text gets a list ending in the
    // generic family instead.
    return withGenericFamilies(bytes);
}

// Why path is not to be written, or nothing when it may be.
std::optional<WriteResult> refusal(const QString &path, bool force, QString *error)
{
    // The ending is tested first, so a wrong one is reported before refusalOf() looks at the path.
    if (!diagramFormatOf(path)) {
        setError(error, Texts::tr("%1: the name must end in .png, .svg or .csv").arg(path));
        return WriteResult::BadInput;
    }
    return refusalOf(path, force, error);
}

// Checks the name and the force rule, then writes the file whole.
WriteResult writeDiagram(const QString &path, bool force, QString *error, QSize size, const QString &title,
                         const Painting &paint, const std::function<QByteArray()> &csv)
{
    if (const std::optional<WriteResult> refused = refusal(path, force, error))
        return *refused;
    // The format is known to exist, since refusal() has just accepted the path. Only the chosen
    // branch runs its callback: a CSV file paints nothing, and an image builds no table.
    switch (*diagramFormatOf(path)) {
    case FileFormat::Png:
        return writeFile(path, paintPng(size, paint), force, error);
    case FileFormat::Svg:
        return writeFile(path, paintSvg(size, title, paint), force, error);
    // This is CSV, the one format left that diagramFormatOf() lets through.
    default:
        return writeFile(path, csv(), force, error);
    }
}

template<typename Number>
void appendNumber(QByteArray &out, Number value)
{
    // Room enough for the shortest exact form of any double, which takes at most 24 characters.
    // to_chars() ignores the locale, so a decimal comma can never be mistaken for a field
    // separator, and it writes no terminating zero, hence the explicit length.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr - text);
}

// Formats X at float precision, so that 0.1f reads "0.1"; widened to double first, it would read
// 0.10000000149011612.
QString xText(float X)
{
    QByteArray text;
    appendNumber(text, X);
    return QString::fromLatin1(text);
}
} // namespace

QByteArray withGenericFamilies(const QByteArray &svg)
{
    // Matches the whole attribute up to its closing quote, and replace() changes every occurrence.
    // The pattern is static so that it is compiled once.
    static const QRegularExpression family(QStringLiteral("font-family=\"[^\"]*\""));
    return QString::fromUtf8(svg)
        .replace(family, QStringLiteral("font-family=\"'Liberation Sans', Arial, sans-serif\""))
        .toUtf8();
}

std::optional<FileFormat> diagramFormatOf(const QString &path)
{
    const std::optional<FileFormat> format = fileFormatOf(path);
    // An empty optional equals none of the three, so an unknown ending and a format that diagrams
    // do not have both give nullopt.
    return format == FileFormat::Png || format == FileFormat::Svg || format == FileFormat::Csv ? format
                                                                                                : std::nullopt;
}

bool isProbeAbscissa(double X0)
{
    // Both ends are included, and NaN fails because its comparisons are false.
    return X0 >= -0.5 && X0 <= 0.5;
}

QByteArray spaceTimeCsv(const SpaceTimeData &data)
{
    QByteArray out;
    // An estimate of 20 bytes per value, to spare repeated growth; the array can still grow beyond
    // it.
    out.reserve(qsizetype(data.U.size()) * 20);
    // The abscissas in full: the single-precision X each column was computed at, as a double.
    out.append("frame,t");
    for (float X : data.X) {
        out.append(',');
        appendNumber(out, double(X));
    }
    // The last column lists the row's runs of contact, "first..last" in X, separated by spaces.
    out.append(",contact\n");
    const std::vector<ContactRun> runs = contactRuns(data);
    // One cursor walks the runs alongside the rows and never goes back, so the runs must come in
    // ascending order of row.
    auto run = runs.begin();
    for (int row = 0; row < data.rows; ++row) {
        appendNumber(out, data.frameOfRow(row)); // every few frames where the rows are capped
        out.append(',');
        appendNumber(out, data.T[row]);
        for (int j = 0; j < data.columns; ++j) {
            out.append(',');
            appendNumber(out, data.at(row, j));
        }
        out.append(',');
        // Takes the runs of this row and leaves the cursor at the first of a later one. Two runs
        // give, for example, "-0.25..0 0.25..0.5", and a row without contact gets an empty field.
        for (bool first = true; run != runs.end() && run->row == row; ++run, first = false) {
            if (!first)
                out.append(' ');
            // Widened to double as in the header, so the ends of a run match the column headings
            // character for character.
            appendNumber(out, double(data.X[run->first]));
            out.append("..");
            appendNumber(out, double(data.X[run->last]));
        }
        out.append('\n');
    }
    return out;
}

QByteArray probeCsv(const ProbeSeries &probe)
{
    const QByteArray X = xText(probe.X0).toLatin1();
    QByteArray out = "frame,t,U at X=" + X + ",obstacle at X=" + X + '\n';
    for (std::size_t k = 0; k < probe.T.size(); ++k) {
        // Samples between frames get fractional frame numbers: with 4 samples per frame, sample 6
        // is frame 1.5 and sample 8 is frame 2.
        appendNumber(out, double(k) / probe.samplesPerFrame);
        out.append(',');
        appendNumber(out, probe.T[k]);
        out.append(',');
        appendNumber(out, probe.U[k]);
        out.append(',');
        // Where there is no obstacle the field stays empty, but its comma is already written, so
        // each row has four fields.
        if (!std::isnan(probe.obstacle))
            appendNumber(out, probe.obstacle);
        out.append('\n');
    }
    return out;
}

QByteArray energyCsv(const EnergySeries &energy)
{
    QByteArray out = "frame,t,E,error\n";
    // The row's index is its frame number; E and errors are read at the same index and must be as
    // long as T.
    for (std::size_t n = 0; n < energy.T.size(); ++n) {
        appendNumber(out, int(n));
        out.append(',');
        appendNumber(out, energy.T[n]);
        out.append(',');
        appendNumber(out, energy.E[n]);
        out.append(',');
        appendNumber(out, energy.errors[n]);
        out.append('\n');
    }
    return out;
}

WriteResult writeSpaceTime(const SpaceTimePicture &picture, const QString &path, bool force, QString *error,
                            bool characteristics)
{
    // The callbacks capture by reference, which holds because writeDiagram() calls them before it
    // returns.
    return writeDiagram(
        path, force, error, QSize(spaceTimeWidth, spaceTimeHeight),
        Texts::tr("Space-time diagram of example %1").arg(picture.data.example->number),
        [&](QPainter &painter, const QRectF &bounds) { paintSpaceTime(painter, bounds, picture, characteristics); },
        [&] { return spaceTimeCsv(picture.data); });
}

WriteResult writeProbe(const ExampleDescription &example, const ProbeSeries &probe, const QString &path, bool force,
                        QString *error)
{
    return writeDiagram(
        path, force, error, QSize(chartWidth, chartHeight),
        Texts::tr("Chart recorder of example %1 at X0 = %2").arg(example.number).arg(xText(probe.X0)),
        [&](QPainter &painter, const QRectF &bounds) {
            // The chart lives just for this painting. It points into probe, which outlives it, and
            // renderChart() takes it out of the scene again before it is destroyed here.
            ProbeChart chart;
            chart.show(example, probe);
            renderChart(chart, painter, bounds);
        },
        [&] { return probeCsv(probe); });
}

WriteResult writeEnergy(const ExampleDescription &example, const EnergySeries &energy, const QString &path, bool force,
                         QString *error)
{
    return writeDiagram(
        path, force, error, QSize(chartWidth, chartHeight), Texts::tr("Energy of example %1").arg(example.number),
        [&](QPainter &painter, const QRectF &bounds) {
            // Built inside the callback, so no chart is made when the path is refused or a CSV is
            // asked for.
            EnergyChart chart;
            chart.show(example, energy);
            renderChart(chart, painter, bounds);
        },
        [&] { return energyCsv(energy); });
}

WriteResult writeSpaceTime(const ExampleDescription &example, const QString &path, bool force, QString *error,
                            bool characteristics)
{
    if (const std::optional<WriteResult> refused = refusal(path, force, error))
        return *refused; // before the numbers are computed
    // The overload called here runs the path check again, just before writing.
    return writeSpaceTime(makeSpaceTimePicture(computeSpaceTime(example)), path, force, error, characteristics);
}

WriteResult writeProbe(const ExampleDescription &example, double X0, const QString &path, bool force, QString *error)
{
    // X0 is tested before the path, so when both are wrong the message is about X0.
    if (!std::isfinite(X0) || !isProbeAbscissa(X0)) {
        setError(error, Texts::tr("X0 = %1 lies outside -0.5 \u2026 0.5").arg(X0));
        return WriteResult::BadInput;
    }
    if (const std::optional<WriteResult> refused = refusal(path, force, error))
        return *refused;
    return writeProbe(example, probeSeries(example, X0, probeSamplesPerFrame(example)), path, force, error);
}

WriteResult writeEnergy(const ExampleDescription &example, const QString &path, bool force, QString *error)
{
    // Refuses early, because computeEnergy() makes the caller wait until the whole period is done.
    if (const std::optional<WriteResult> refused = refusal(path, force, error))
        return *refused;
    return writeEnergy(example, computeEnergy(example), path, force, error);
}

} // namespace quivrel
