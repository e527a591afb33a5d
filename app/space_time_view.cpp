// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "space_time_view.h"

#include "space_time_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quivrel {

SpaceTimeView::SpaceTimeView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt need not erase the widget first, because paintEvent covers it with a pixmap filled with
    // white.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

// The picture is kept by pointer and must stay alive while it is set here; null empties the view.
// The current row is pulled into the new range: row 399 becomes 99 when the new picture has 100
// rows, and 0 when there is none.
void SpaceTimeView::setPicture(const SpaceTimePicture *shown)
{
    picture = shown;
    row = std::clamp(row, 0, std::max(0, rows() - 1));
    painted = QPixmap();
    update();
}

void SpaceTimeView::setCharacteristics(bool shown)
{
    if (withCharacteristics == shown)
        return;
    withCharacteristics = shown;
    painted = QPixmap();
    update();
}

// Sets the row from outside without emitting rowChosen, so a caller that follows the signal is not
// called back. A row out of range is ignored, not clamped.
void SpaceTimeView::setCurrentRow(int newRow)
{
    if (newRow == row || newRow < 0 || newRow >= rows())
        return;
    // Both the band left behind and the new one need repainting, or the old mark would stay on
    // screen.
    repaintBand(row);
    row = newRow;
    repaintBand(row);
}

QRectF SpaceTimeView::plotRect() const
{
    return spaceTimePlot(QRectF(rect()), QFontMetricsF(font()));
}

QSize SpaceTimeView::sizeHint() const
{
    return {900, 640};
}

int SpaceTimeView::rows() const
{
    return picture ? picture->data.rows : 0;
}

void SpaceTimeView::repaintBand(int bandRow)
{
    if (rows() > 0)
        update(currentFrameBand(plotRect(), rows(), bandRow).toAlignedRect().adjusted(-2, -2, 2, 2));
}

// The path for the user's choices: it clamps, moves the mark and emits. The signal goes out even
// if the row is unchanged, as with Up on row 0, where -1 becomes 0.
void SpaceTimeView::choose(int chosen)
{
    if (rows() == 0)
        return;
    chosen = std::clamp(chosen, 0, rows() - 1);
    setCurrentRow(chosen);
    emit rowChosen(chosen);
}

void SpaceTimeView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The costly picture is drawn into a pixmap, and the current frame is drawn over it
    // afterwards, so moving the row does not by itself call for a new picture. A null pixmap is
    // how the other methods ask for one.
    if (painted.isNull() || painted.deviceIndependentSize() != QSizeF(size()) || painted.devicePixelRatio() != ratio) {
        // The pixmap is sized in device pixels to stay sharp: 900 by 640 at a ratio of 1.5 makes
        // 1350 by 960.
        painted = QPixmap((QSizeF(size()) * ratio).toSize());
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::white);
        if (picture) {
            QPainter painter(&painted);
            painter.setFont(font());
            painter.setRenderHint(QPainter::Antialiasing, true);
            paintSpaceTime(painter, QRectF(rect()), *picture, withCharacteristics);
        }
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, painted);
    if (rows() > 0)
        paintCurrentFrame(painter, plotRect(), rows(), row);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1.0, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SpaceTimeView::resizeEvent(QResizeEvent *)
{
    painted = QPixmap();
}

void SpaceTimeView::changeEvent(QEvent *event)
{
    // The plot's layout is measured with the font, so the stored picture no longer fits.
    if (event->type() == QEvent::FontChange)
        painted = QPixmap();
    QWidget::changeEvent(event);
}

void SpaceTimeView::mousePressEvent(QMouseEvent *event)
{
    // The row depends on the height alone, so the sides are tested separately, the right edge
    // being excluded.
    const int chosen = spaceTimeRowAt(plotRect(), rows(), event->position().y());
    if (event->button() == Qt::LeftButton && chosen >= 0 && plotRect().left() <= event->position().x()
        && event->position().x() < plotRect().right())
        choose(chosen);
    else
        QWidget::mousePressEvent(event);
}

void SpaceTimeView::keyPressEvent(QKeyEvent *event)
{
    // A page is a twentieth of the rows, 20 out of 400, but at least one so that the keys still
    // move in a short picture.
    const int page = std::max(1, rows() / 20);
    switch (event->key()) {
    case Qt::Key_Up:
        choose(row - 1);
        break;
    case Qt::Key_Down:
        choose(row + 1);
        break;
    case Qt::Key_PageUp:
        choose(row - page);
        break;
    case Qt::Key_PageDown:
        choose(row + page);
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
