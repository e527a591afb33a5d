// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/scale_overlay.h"

#include "drawing_surface.h"
#include "example_table.h"
#include "sampling.h"
#include "drawing/window_style.h"
#include "languages/languages.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quivrel {

namespace {
constexpr int describeEvery = 1000; // ms

// "-0.5", "0", "0.5", in the language's notation.
QString scaleNumber(double value)
{
    return numberLocale().toString(value, 'g', 3);
}

// Where a label must not go: the surface's own labels and strokes, and the set-up's curves
// (sampled along their segments a pixel or so apart).
struct Crowd {
    QList<QRectF> notes;
    QList<QPointF> curves;

    bool crossesNote(const QRectF &box) const
    {
        return std::any_of(notes.begin(), notes.end(), [&box](const QRectF &note) { return note.intersects(box); });
    }
    bool crossesCurve(const QRectF &box) const
    {
        return std::any_of(curves.begin(), curves.end(), [&box](const QPointF &point) { return box.contains(point); });
    }
    void addCurve(const QList<QPointF> &points)
    {
        for (qsizetype k = 0; k + 1 < points.size(); ++k) {
            const QLineF segment(points[k], points[k + 1]);
            const int steps = std::max(1, int(std::ceil(segment.length())));
            for (int s = 0; s <= steps; ++s)
                curves << segment.pointAt(double(s) / steps);
        }
        if (points.size() == 1)
            curves << points.first();
    }
};
} // namespace

namespace {
// "t = %1 · frame %2 of %3", with ", three periods" where the loop holds three.
const QString &readoutText(const ExampleDescription &example)
{
    // Looked up once: the language is chosen before any window opens.
    static const QString readout = ScaleOverlay::tr("t = %1 \u00b7 frame %2 of %3");
    static const QString threePeriods = ScaleOverlay::tr("t = %1 \u00b7 frame %2 of %3, three periods");
    return example.loopPeriods == 3 ? threePeriods : readout;
}
} // namespace

QString timeReadout(const ExampleDescription &example, Subframe time)
{
    const std::int16_t frame = frameAt(time);
    const int inPeriod = ((frame % example.periodFrames) + example.periodFrames) % example.periodFrames;
    static const QLocale locale = numberLocale();
    return readoutText(example)
        .arg(locale.toString(double(frameTime(example, framesAt(time))), 'f', 2))
        .arg(inPeriod)
        .arg(example.periodFrames);
}

QColor ScaleOverlay::colour()
{
    return {0, 110, 0};
}

ScaleOverlay::ScaleOverlay(DrawingSurface *surface)
    : QWidget(surface)
    , m_surface(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Scale and time"));
    m_describeLater.setSingleShot(true);
    connect(&m_describeLater, &QTimer::timeout, this, &ScaleOverlay::describe);
    surface->installEventFilter(this);
    followSurface();
}

bool ScaleOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface && event->type() == QEvent::Resize)
        followSurface();
    return false;
}

// The whole surface, its text as large as the window's zoom makes the rest.
void ScaleOverlay::followSurface()
{
    setGeometry(m_surface->rect());
    setFont(uiFont(8.25 * m_surface->zoom(), false));
    fitReadout();
    m_placed = false;
}

// As wide as the widest time the example's readout can show, so that the box keeps its place.
void ScaleOverlay::fitReadout()
{
    m_readoutWidth = 0;
    if (!m_example)
        return;
    const QString widest = readoutText(*m_example).arg(QStringLiteral("888.88")).arg(88888).arg(m_example->periodFrames);
    m_readoutWidth = fontMetrics().horizontalAdvance(widest) + int(4 * m_surface->zoom());
}

void ScaleOverlay::showTime(const ExampleDescription *example, Subframe time)
{
    const bool newExample = example != m_example
        || (example && (example->number != m_placedNumber || example->parameter != m_placedParameter));
    m_example = example;
    if (example) {
        m_placedNumber = example->number;
        m_placedParameter = example->parameter;
    }
    const QString readout = example ? timeReadout(*example, time) : QString();
    if (readout == m_readout && !newExample)
        return;
    m_readout = readout;
    if (newExample)
        fitReadout();
    describeSoon();
    // Only the readout changes from frame to frame; a new example moves the ticks and labels.
    if (newExample)
        m_placed = false;
    update(newExample ? rect() : readoutRect());
}

void ScaleOverlay::describeSoon()
{
    if (m_describeLater.isActive())
        return;
    const qint64 since = m_described.isValid() ? m_described.elapsed() : describeEvery;
    if (since >= describeEvery)
        describe();
    else
        m_describeLater.start(int(describeEvery - since));
}

void ScaleOverlay::describe()
{
    m_described.start();
    setAccessibleDescription(m_readout);
}

QRect ScaleOverlay::readoutRect() const
{
    const double zoom = m_surface->zoom();
    const int wide = std::max(int(186 * zoom), m_readoutWidth);
    return QRect(width() - int(4 * zoom) - wide, int(2 * zoom), wide, int(16 * zoom));
}

const ScaleOverlay::Marks &ScaleOverlay::marks()
{
    if (!m_placed)
        placeMarks();
    return m_marks;
}

void ScaleOverlay::placeMarks()
{
    m_placed = true;
    m_marks = Marks();
    if (!m_example)
        return;
    const double zoom = m_surface->zoom();
    const double sx = width() / userWidth;
    const double sy = height() / userHeight;
    const QFontMetricsF metrics(font());
    const double textHeight = metrics.height();
    const double gap = 2 * zoom;
    const double baseline = m_example->baseline;

    Crowd crowd;
    crowd.notes << QRectF(readoutRect());
    for (QWidget *child : m_surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != this && !child->isHidden())
            crowd.notes << QRectF(child->geometry());
    }
    const auto toPixels = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };
    QList<QPointF> obstacle;
    for (const UserPoint &point : m_example->obstacle(m_example->parameter))
        obstacle << toPixels(point.x, point.y);
    crowd.addCurve(obstacle);
    ShapeY initial{};
    computeInitialPosition(*m_example, m_example->parameter, initial);
    QList<QPointF> initialCurve{toPixels(0.0, baseline)};
    for (int i = 0; i < pointCount; ++i)
        initialCurve << toPixels(screenX(i), initial[std::size_t(i)]);
    crowd.addCurve(initialCurve);

    const QRectF inside(0, 0, width(), height());
    // The first place clear of notes and curves; else the first clear of notes (its white box
    // hides the curve); else the first on the surface.
    const auto place = [&](const QString &text, const QList<QPointF> &topLefts) {
        const QSizeF size(metrics.horizontalAdvance(text) + 2 * gap, textHeight);
        std::optional<QRectF> clearOfNotes, onSurface;
        for (const QPointF &topLeft : topLefts) {
            const QRectF box(topLeft, size);
            if (!inside.contains(box))
                continue;
            const bool noteFree = !crowd.crossesNote(box);
            if (noteFree && !crowd.crossesCurve(box)) {
                clearOfNotes = box;
                onSurface.reset();
                break;
            }
            if (noteFree && !clearOfNotes)
                clearOfNotes = box;
            if (!onSurface)
                onSurface = box;
        }
        const std::optional<QRectF> chosen = clearOfNotes ? clearOfNotes : onSurface;
        if (!chosen)
            return;
        m_marks.labels.append({*chosen, text});
        crowd.notes << *chosen;
    };

    // The ticks as the scene lays them out; the labels beside the labelled ones.
    const ScaleTicks ticks = scaleTicks(m_example, width(), height(), zoom);
    m_marks.penWidth = ticks.penWidth;
    const double longTick = 4 * zoom;
    for (int n = 0; n < ticks.uCount; ++n) {
        const ScaleTick &tick = ticks.u[std::size_t(n)];
        m_marks.ticks << QLineF(tick.x1, tick.y1, tick.x2, tick.y2);
        if (!tick.labelled)
            continue;
        const QString text = QStringLiteral("U=") + scaleNumber(tick.value / 10.0);
        const double width = metrics.horizontalAdvance(text) + 2 * gap;
        QList<QPointF> places;
        for (int shift = 1; shift <= 3; ++shift) {
            const double left = tick.x1 - gap - (shift - 1) * (gap + width) - width;
            places << QPointF(left, tick.y1 - textHeight - zoom) << QPointF(left, tick.y1 + zoom);
        }
        place(text, places);
    }

    const double axis = ticks.xAxis;
    for (int n = 0; n < ticks.xCount; ++n) {
        const ScaleTick &tick = ticks.x[std::size_t(n)];
        m_marks.ticks << QLineF(tick.x1, tick.y1, tick.x2, tick.y2);
        if (!tick.labelled)
            continue;
        const int k = tick.value;
        const double x = tick.x1;
        const QString text = QStringLiteral("X=") + scaleNumber(k / 10.0);
        const double width = metrics.horizontalAdvance(text) + 2 * gap;
        const double below = axis + longTick + gap;
        const double above = axis - longTick - gap - textHeight;
        QList<double> lefts;
        if (k < 0)
            lefts = {x + gap, x + 2 * gap + width};
        else if (k > 0)
            lefts = {x - gap - width, x - 2 * gap - 2 * width};
        else
            lefts = {x - width / 2, x + gap, x - gap - width};
        QList<QPointF> places;
        for (double top : {below, above, below + textHeight, above - textHeight}) {
            for (double left : lefts)
                places << QPointF(left, top);
        }
        place(text, places);
    }

    m_marks.zeroLine = QLineF(0, ticks.zeroLine, width(), ticks.zeroLine);
}

void ScaleOverlay::paintEvent(QPaintEvent *)
{
    if (!m_example)
        return;
    const Marks &drawn = marks();
    QPainter painter(this);
    QPen pen(colour(), drawn.penWidth);
    painter.setPen(pen);
    painter.drawLines(drawn.ticks);
    QPen dashed = pen;
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(drawn.zeroLine);
    painter.setPen(pen);
    for (const Label &label : drawn.labels) {
        painter.fillRect(label.box, Qt::white);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    if (!m_readout.isEmpty()) {
        painter.fillRect(readoutRect(), Qt::white);
        painter.drawText(readoutRect(), Qt::AlignRight | Qt::AlignVCenter, m_readout);
    }
}

} // namespace quivrel
