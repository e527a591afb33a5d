/*
 * Draws a scale and a time readout over a drawing surface, leaving the mouse to the surface below.
 * showTime stores the example and its readout and asks for as small a repaint as it can;
 * paintEvent then draws from that stored state alone. Positions are computed in a user space of
 * 600 by 300 and stretched to the widget's size.
 */
#include "scale_overlay.h"

#include "example_table.h"
#include "sampling.h"
#include "window_style.h"

#include <QPainter>

#include <cmath>

namespace quivrel {

namespace {
constexpr double userWidth = 600.0;
constexpr double userHeight = 300.0;
const QColor tickColour{0, 110, 0};
} // namespace

QString timeReadout(const ExampleDescription &example, std::int32_t time)
{
    const std::int16_t frame = frameAt(time);
    // The remainder keeps the sign of the frame, so the period is added and the remainder taken
    // again: with a period of 400, frame -3 gives 397 and frame 405 gives 5. The period must not
    // be zero.
    const int inPeriod = ((frame % example.periodFrames) + example.periodFrames) % example.periodFrames;
    return QStringLiteral("t = %1 \u00b7 frame %2 of %3")
        .arg(double(frameTimeAt(example, time)), 0, 'f', 2)
        .arg(inPeriod)
        .arg(example.periodFrames);
}

ScaleOverlay::ScaleOverlay(QWidget *surface)
    : QWidget(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(surface->rect());
    setFont(uiFont(8.25, false));
    setAccessibleName(QStringLiteral("Scale and time"));
}

// The example is kept by pointer and read again in paintEvent, so it must outlive its use here.
// Null clears the readout and leaves only the X scale.
void ScaleOverlay::showTime(const ExampleDescription *example, std::int32_t time)
{
    const bool newExample = example != m_example;
    m_example = example;
    const QString readout = example ? timeReadout(*example, time) : QString();
    if (readout == m_readout && !newExample)
        return;
    m_readout = readout;
    setAccessibleDescription(m_readout);
    // Only the readout changes from frame to frame; a new example moves the U ticks too.
    update(newExample ? rect() : readoutRect());
}

QRect ScaleOverlay::readoutRect() const
{
    // Seen from the right edge, this leaves a margin of 4 pixels: at a width of 600 it covers 410
    // to 596.
    return QRect(width() - 190, 2, 186, 16);
}

void ScaleOverlay::drawTick(QPainter &painter, QPointF from, QPointF to, const QString &label, Qt::Alignment side)
{
    painter.drawLine(from, to);
    // A label goes above the end of an upright tick, centred on it, or to the right of the end of
    // a level one.
    const QRectF box = side & Qt::AlignTop ? QRectF(to.x() - 20, to.y() - 14, 40, 12)
                                           : QRectF(to.x() + 2, to.y() - 6, 34, 12);
    painter.drawText(box, int(side & Qt::AlignTop ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignVCenter),
                     label);
}

void ScaleOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(tickColour);
    const double sx = width() / userWidth;
    const double sy = height() / userHeight;

    // X: -0.5 .. 0.5 over the 101 points, along the bottom edge.
    const double bottom = height() - 1;
    for (int k = -5; k <= 5; ++k) {
        // Ticks fall on every tenth point: k = -5 is point 0, k = 5 is point 100. Only -5, 0 and 5
        // are long and labelled, as -0.5, 0 and 0.5.
        const double x = (screenX(50 + 10 * k)) * sx;
        const bool major = k % 5 == 0;
        drawTick(painter, QPointF(x, bottom), QPointF(x, bottom - (major ? 8 : 4)),
                 major ? QString::number(k / 10.0) : QString(), Qt::AlignTop);
    }

    if (m_example) {
        // U: every 0.5 over the height, with the zero line across.
        const double baseline = m_example->baseline;
        for (int k = -4; k <= 4; ++k) {
            // The baseline differs between examples, so ticks that land outside the widget are
            // skipped. Even k carry whole numbers: k = -4 is labelled U=-2.
            const double y = screenY(baseline, k * 0.5) * sy;
            if (y < 0 || y > height())
                continue;
            drawTick(painter, QPointF(0, y), QPointF(k % 2 == 0 ? 8 : 4, y),
                     k % 2 == 0 ? QStringLiteral("U=%1").arg(k / 2) : QString(), Qt::AlignLeft);
        }
        QPen dashed(tickColour, 1, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(0, baseline * sy), QPointF(width(), baseline * sy));
        painter.setPen(tickColour);
    }

    if (!m_readout.isEmpty()) {
        // Drawn last, on white, so that ticks beneath do not show through the digits.
        painter.fillRect(readoutRect(), Qt::white);
        painter.drawText(readoutRect(), Qt::AlignRight | Qt::AlignVCenter, m_readout);
    }
}

} // namespace quivrel
