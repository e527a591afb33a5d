// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace quivrel {

class MainWindow;

// A small window beside the main one, open while the user works there: the obstacle's value in
// force as a slider and a number box, a way back to the example's own value, and the time after
// which the motion at that value returns to its start.
class ObstaclePanel : public QWidget {
    Q_OBJECT
public:
    explicit ObstaclePanel(MainWindow &window);

    // The values the slider stops at for `example`: every hundredth its range holds, and the
    // example's own value among them.
    static std::vector<double> positions(int example);
    // The value `steps` positions above (> 0) or below (< 0) `value`, the last one at either end.
    static double stepped(int example, double value, int steps);
    // What the panel says of the return time at the value in force.
    static QString returnText(int example, double value);

    // Whether the example on the surface has an obstacle to change.
    static bool changeable(const MainWindow &window);

private:
    void follow();
    void typed();

    MainWindow &m_window;
    QSlider *m_slider = nullptr;
    QLineEdit *m_number = nullptr;
    QPushButton *m_back = nullptr;
    QLabel *m_return = nullptr;
    std::vector<double> m_positions;
    QString m_shownText; // the number box's text as the panel wrote it
};

} // namespace quivrel
