// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

namespace quivrel {

struct SpaceTimePicture;

// The space-time diagram on screen. The picture is painted once into a pixmap at the widget's
// size; a new current frame repaints only the two bands of its line. A click on a row, or Up,
// Down, Page Up, Page Down, Home and End, choose a frame.
class SpaceTimeView : public QWidget {
    Q_OBJECT
public:
    explicit SpaceTimeView(QWidget *parent = nullptr);

    // The picture stays owned by the caller and must live as long as it is shown.
    void setPicture(const SpaceTimePicture *picture);
    const SpaceTimePicture *picture() const { return m_picture; }
    void setCharacteristics(bool shown);
    bool characteristics() const { return m_characteristics; }
    void setCurrentRow(int row);
    int currentRow() const { return m_row; }
    // Where the plot lies in the widget.
    QRectF plotRect() const;
    // The title and the frame shown in words: its time, U's range and where the string touches.
    QString describeRow() const;

    QSize sizeHint() const override;

signals:
    void rowChosen(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rows() const;
    void choose(int chosen);
    void repaintBand(int bandRow);

    const SpaceTimePicture *m_picture = nullptr;
    bool m_characteristics = false;
    int m_row = 0;
    QPixmap m_painted;
};

} // namespace quivrel
