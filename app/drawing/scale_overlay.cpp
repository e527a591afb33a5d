// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/scale_overlay.h"

#include "drawing_surface.h"
#include "example_table.h"
#include "sampling.h"
#include "scale_layer.h"
#include "drawing/window_style.h"
#include "languages/languages.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quivrel {

namespace {
constexpr int describeEvery = 1000; // ms

OverlayBox toBox(const QRectF &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}


} // namespace

// `value` counts tenths, so -5 gives "-0.5", and the 'g' format drops trailing zeros, so 10 gives
// "1" and 0 gives "0".
QString scaleLabelText(bool ofU, int value)
{
    return (ofU ? QStringLiteral("U=") : QStringLiteral("X=")) + numberLocale().toString(value / 10.0, 'g', 3);
}

// "t = %1 · frame %2 of %3", with ", three periods" where the loop holds three.
const QString &timeReadoutText(bool threePeriods)
{
    // Looked up once: the language is chosen before any window opens.
    static const QString readout = ScaleOverlay::tr("t = %1 \u00b7 frame %2 of %3");
    static const QString three = ScaleOverlay::tr("t = %1 \u00b7 frame %2 of %3, three periods");
    return threePeriods ? three : readout;
}

namespace {
const QString &readoutText(const ExampleDescription &example)
{
    return timeReadoutText(example.loopPeriods == 3);
}
} // namespace

QString timeReadout(const ExampleDescription &example, Subframe time)
{
    const std::int16_t frame = frameAt(time);
    // The remainder keeps the sign of `frame` in C++, so the period is added before a second
    // remainder. With 400 frames, frame -30 gives -30, then 370, and stays 370; frame 430 gives
    // 30, then 430, then 30. `periodFrames` must not be zero.
    const int inPeriod = ((frame % example.periodFrames) + example.periodFrames) % example.periodFrames;
    static const QLocale locale = numberLocale();
    // Each arg() fills the lowest numbered marker left, so the order must stay time, frame,
    // period.
    return readoutText(example)
        .arg(locale.toString(double(frameTime(example, framesAt(time))), 'f', 2))
        .arg(inPeriod)
        .arg(example.periodFrames);
}

QColor ScaleOverlay::colour()
{
    return QColor::fromRgb(ScaleLayer::colour);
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
    // The filter reports later resizes of the surface; the call after it takes the size the
    // surface already has.
    surface->installEventFilter(this);
    followSurface();
}

bool ScaleOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface && event->type() == QEvent::Resize)
        followSurface();
    // The resize is only observed: false lets the surface handle its own event as well.
    return false;
}

// The whole surface, its text as large as the window's zoom makes the rest.
void ScaleOverlay::followSurface()
{
    setGeometry(m_surface->rect());
    // The font is set before fitReadout(), which measures the text with it.
    setFont(uiFont(8.25 * m_surface->zoom(), false));
    fitReadout();
    m_placed = false;
}

void ScaleOverlay::notesChanged()
{
    // The marks are only declared stale here; marks() places them at the next paint or request, so
    // several changes in a row cost one placement.
    m_placed = false;
    update();
}

// As wide as the widest time the example's readout can show, so that the box keeps its place.
void ScaleOverlay::fitReadout()
{
    m_readoutWidth = 0;
    if (!m_example)
        return;
    // Eights stand in for the digits of the time and frame, while the period is the example's real
    // one.
    const QString widest = readoutText(*m_example).arg(QStringLiteral("888.88")).arg(88888).arg(m_example->periodFrames);
    m_readoutWidth = fontMetrics().horizontalAdvance(widest);
}

void ScaleOverlay::showTime(const ExampleDescription *example, Subframe time)
{
    // The pointer alone is not enough: the same description can come back with another number or
    // parameter, so both are compared with the values kept from the last call.
    const bool newExample = example != m_example
        || (example && (example->number != m_placedNumber || example->parameter != m_placedParameter));
    m_example = example;
    if (example) {
        m_placedNumber = example->number;
        m_placedParameter = example->parameter;
    }
    const QString readout = example ? timeReadout(*example, time) : QString();
    // A time that formats to the same text needs neither a repaint nor a new description.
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
    // Before the first description the clock is invalid and counts as a full interval, so that one
    // goes out at once. If the last was 300 ms ago, the timer waits the remaining 700 ms;
    // describe() then reads the readout current at that moment, so changes made meanwhile are not
    // lost.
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
    const OverlayBox box = readoutBox(width(), m_surface->zoom(), m_readoutWidth);
    return QRect(int(box.left), int(box.top), int(box.width), int(box.height));
}

const ScaleOverlay::Marks &ScaleOverlay::marks()
{
    if (!m_placed)
        placeMarks();
    return m_marks;
}

void ScaleOverlay::placeMarks()
{
    // Set before the early return, so that without an example the empty marks count as placed too.
    m_placed = true;
    m_marks = Marks();
    m_layer = QImage();
    if (!m_example)
        return;
    const double zoom = m_surface->zoom();
    const QFontMetricsF metrics(font());

    // The readout's box comes first among the places to avoid, so its width must already be fitted
    // to this example.
    std::vector<OverlayBox> notes{toBox(QRectF(readoutRect()))};
    for (QWidget *child : m_surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The overlay covers the whole surface and would leave no room for a label if it counted
        // as a note. isHidden() still counts children whose surface is not on screen yet, which
        // isVisible() would miss.
        if (child != this && !child->isHidden())
            notes.push_back(toBox(QRectF(child->geometry())));
    }
    ScaleLabelWidths widths;
    // Steps of five tenths map to consecutive slots: -10 to 0, -5 to 1, 0 to 2, 10 to 4.
    for (int k = -10; k <= 10; k += 5)
        widths.u[std::size_t(k / 5 + 2)] = metrics.horizontalAdvance(scaleLabelText(true, k));
    for (int k = -5; k <= 5; k += 5)
        widths.x[std::size_t(k / 5 + 1)] = metrics.horizontalAdvance(scaleLabelText(false, k));

    // The ticks as the scene lays them out; the labels beside the labelled ones.
    const ScaleTicks ticks = scaleTicks(m_example, width(), height(), zoom);
    m_marks.penWidth = ticks.penWidth;
    for (int n = 0; n < ticks.uCount; ++n) {
        const ScaleTick &tick = ticks.u[std::size_t(n)];
        m_marks.ticks << QLineF(tick.x1, tick.y1, tick.x2, tick.y2);
    }
    for (int n = 0; n < ticks.xCount; ++n) {
        const ScaleTick &tick = ticks.x[std::size_t(n)];
        m_marks.ticks << QLineF(tick.x1, tick.y1, tick.x2, tick.y2);
    }
    m_marks.zeroLine = QLineF(0, ticks.zeroLine, width(), ticks.zeroLine);
    for (const ScaleLabel &label : placeScaleLabels(*m_example, ticks, width(), height(), zoom, widths, metrics.height(),
                                                    std::move(notes))) {
        m_marks.labels.append({QRectF(label.box.left, label.box.top, label.box.width, label.box.height),
                               scaleLabelText(label.ofU, label.value)});
    }

    // The lines in pixels of the screen, drawn once for the example and the size.
    const qreal ratio = devicePixelRatioF();
    // The ticks are laid out again at device resolution rather than scaled up: at a ratio of 1.5,
    // an 800 by 600 widget gets an image of 1200 by 900 and its zoom is multiplied by 1.5.
    const QSize pixels = size() * ratio;
    m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_layer.setDevicePixelRatio(ratio);
    ScaleLayer layer;
    // The row stride is passed in pixels of four bytes, as image rows may be longer than the
    // width.
    layer.draw(reinterpret_cast<std::uint32_t *>(m_layer.bits()), m_layer.width(), m_layer.height(),
               m_layer.bytesPerLine() / 4, scaleTicks(m_example, pixels.width(), pixels.height(), zoom * ratio));
}

void ScaleOverlay::paintEvent(QPaintEvent *)
{
    if (!m_example)
        return;
    // Must come before the image is drawn, since placing the marks also rebuilds `m_layer`.
    const Marks &drawn = marks();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_layer);
    painter.setPen(colour());
    for (const Label &label : drawn.labels) {
        // The white box hides the lines of the layer beneath the label, so the layer has to be
        // painted first.
        painter.fillRect(label.box, Qt::white);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    if (!m_readout.isEmpty()) {
        painter.fillRect(readoutRect(), Qt::white);
        painter.drawText(readoutRect(), Qt::AlignRight | Qt::AlignVCenter, m_readout);
    }
}

} // namespace quivrel
