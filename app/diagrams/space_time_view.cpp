// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/space_time_view.h"

#include "diagrams/space_time_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quivrel {

// Shows a picture owned by someone else and lets the user pick a row of it. The finished diagram
// is kept in a pixmap, and clearing that pixmap is the sign that the next paint must build it
// again; the line of the current row is drawn over it each time. Mouse and keys go through
// choose(), which moves the line and then emits rowChosen(), while setCurrentRow() moves it
// silently. Without a picture there are zero rows, and the row functions do nothing.
SpaceTimeView::SpaceTimeView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background first, so paintEvent() has to cover the whole widget;
    // the pixmap does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

void SpaceTimeView::setPicture(const SpaceTimePicture *shown)
{
    m_picture = shown;
    // A shorter picture pulls the row back to its last one. With no picture the row becomes 0, so
    // passing null also forgets the row chosen.
    m_row = std::clamp(m_row, 0, std::max(0, rows() - 1));
    m_painted = QPixmap();
    update();
}

void SpaceTimeView::setCharacteristics(bool shown)
{
    if (m_characteristics == shown)
        return;
    m_characteristics = shown;
    m_painted = QPixmap();
    update();
}

void SpaceTimeView::setCurrentRow(int newRow)
{
    // An unknown row is ignored, not clamped; choose() clamps before it calls.
    if (newRow == m_row || newRow < 0 || newRow >= rows())
        return;
    // The old band must be marked before m_row changes, or the old line would stay on screen.
    repaintBand(m_row);
    m_row = newRow;
    repaintBand(m_row);
}

QRectF SpaceTimeView::plotRect() const
{
    // Uses the same bounds and font as paintEvent(), so clicks and the line match the plot as
    // painted.
    return spaceTimePlot(QRectF(rect()), QFontMetricsF(font()));
}

QSize SpaceTimeView::sizeHint() const
{
    return {900, 640};
}

int SpaceTimeView::rows() const
{
    return m_picture ? m_picture->data.rows : 0;
}

void SpaceTimeView::repaintBand(int bandRow)
{
    // The band is widened by 2 on each side to take in the soft edges of the line.
    if (rows() > 0)
        update(currentFrameBand(plotRect(), rows(), bandRow).toAlignedRect().adjusted(-2, -2, 2, 2));
}

QString SpaceTimeView::describeRow() const
{
    if (rows() == 0)
        return {};
    const SpaceTimeData &data = m_picture->data;
    const int row = m_row;
    double low = data.at(row, 0);
    double high = low;
    for (int j = 1; j < data.columns; ++j) {
        low = std::min(low, data.at(row, j));
        high = std::max(high, data.at(row, j));
    }
    QStringList contact;
    for (const ContactRun &run : m_picture->marks.runs) {
        // Each run of touching columns in this row is listed: as one X when it is a single column,
        // otherwise as "a to b".
        if (run.row != row)
            continue;
        contact << (run.first == run.last ? QString::number(double(data.X[run.first]), 'f', 4)
                                          : tr("%1 to %2").arg(double(data.X[run.first]), 0, 'f', 4)
                                                .arg(double(data.X[run.last]), 0, 'f', 4));
    }
    const QString where = contact.isEmpty() ? tr("no contact with the obstacle")
                                            : tr("contact with the obstacle at X = %1").arg(contact.join(QStringLiteral(", ")));
    return tr("Example %1, axis X from -0.5 to 0.5 across, axis t down. Frame %2 of %3, t = %4: U from %5 to %6, %7.")
        .arg(data.example->number)
        .arg(data.frameOfRow(row))
        .arg(data.example->periodFrames)
        .arg(double(data.T[row]), 0, 'f', 4)
        .arg(low, 0, 'f', 4)
        .arg(high, 0, 'f', 4)
        .arg(where);
}

void SpaceTimeView::choose(int chosen)
{
    if (rows() == 0)
        return;
    // At the first row Up stays there, so the key handler needs no tests of its own. The signal is
    // sent even if the row did not change.
    chosen = std::clamp(chosen, 0, rows() - 1);
    setCurrentRow(chosen);
    // The drawing it shows announces the frame (one event); this view's description tells the
    // frame when asked, and sends nothing, so that the animation's frames stay silent.
    emit rowChosen(chosen);
}

void SpaceTimeView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // Rebuilt when it was cleared, when the size differs, or when the window has moved to a screen
    // with another pixel ratio.
    if (m_painted.isNull() || m_painted.deviceIndependentSize() != QSizeF(size())
        || m_painted.devicePixelRatio() != ratio) {
        // Sized in device pixels: 900 by 640 at a ratio of 2 makes 1800 by 1280. With the ratio
        // set on it, the painter still works in the widget's units.
        m_painted = QPixmap((QSizeF(size()) * ratio).toSize());
        m_painted.setDevicePixelRatio(ratio);
        m_painted.fill(Qt::white);
        if (m_picture) {
            QPainter painter(&m_painted);
            painter.setFont(font());
            painter.setRenderHint(QPainter::Antialiasing, true);
            paintSpaceTime(painter, QRectF(rect()), *m_picture, m_characteristics);
        }
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_painted);
    if (rows() > 0)
        paintCurrentFrame(painter, plotRect(), rows(), m_row);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1.0, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SpaceTimeView::resizeEvent(QResizeEvent *)
{
    m_painted = QPixmap();
}

void SpaceTimeView::changeEvent(QEvent *event)
{
    // The margins are measured from the font, so the plot itself moves with it.
    if (event->type() == QEvent::FontChange)
        m_painted = QPixmap();
    QWidget::changeEvent(event);
}

void SpaceTimeView::mousePressEvent(QMouseEvent *event)
{
    // Gives -1 above, below or without a picture; the test of x then rules out the margins at the
    // sides. Other clicks go on to QWidget.
    const int chosen = spaceTimeRowAt(plotRect(), rows(), event->position().y());
    if (event->button() == Qt::LeftButton && chosen >= 0 && plotRect().left() <= event->position().x()
        && event->position().x() < plotRect().right())
        choose(chosen);
    else
        QWidget::mousePressEvent(event);
}

void SpaceTimeView::keyPressEvent(QKeyEvent *event)
{
    // A twentieth of the rows, 24 of 480, and at least one so that the page keys move in a short
    // picture.
    const int page = std::max(1, rows() / 20);
    switch (event->key()) {
    case Qt::Key_Up:
        choose(m_row - 1);
        break;
    case Qt::Key_Down:
        choose(m_row + 1);
        break;
    case Qt::Key_PageUp:
        choose(m_row - page);
        break;
    case Qt::Key_PageDown:
        choose(m_row + page);
        break;
    case Qt::Key_Home:
        choose(0);
        break;
    case Qt::Key_End:
        choose(rows() - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace quivrel
