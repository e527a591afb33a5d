// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace quivrel {

// A filled rounded rectangle with a border, behind the texts of a window.
class RoundedFrame : public QWidget {
    Q_OBJECT
public:
    RoundedFrame(QWidget *parent, QRect geometry, QColor border, int borderWidth, QColor fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border;
    int m_borderWidth;
    QColor m_fill;
};

} // namespace quivrel
