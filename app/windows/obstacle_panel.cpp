// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/obstacle_panel.h"

#include "example_table.h"
#include "languages/languages.h"
#include "windows/main_window.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quivrel {

// Keeps a slider, a number box and a line about the return time in step with the obstacle's value,
// which the main window holds. A slider move, a typed number or the button hands a value to the
// window with setObstacle, and the window's obstacleChanged signal makes follow() rewrite the
// controls from what is then in force. The slider counts indices into m_positions, which follow()
// refills for the example on the surface, so a position means nothing until follow() has run.
ObstaclePanel::ObstaclePanel(MainWindow &window)
    : QWidget(&window, Qt::Tool)
    , m_window(window)
{
    setObjectName(QStringLiteral("obstaclePanel"));
    setWindowTitle(tr("Obstacle"));
    setAccessibleName(tr("Obstacle"));

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("obstacleSlider"));
    m_slider->setAccessibleName(tr("Obstacle's value"));
    m_slider->setAccessibleDescription(tr("Steps of 0.01; [ and ] in the main window do the same"));
    m_slider->setPageStep(10);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("obstacleNumber"));
    m_number->setAccessibleName(tr("Obstacle's value"));
    m_back = new QPushButton(tr("&Back to the example's value"), this);
    m_back->setObjectName(QStringLiteral("obstacleBack"));
    m_back->setAutoDefault(false);
    m_return = new QLabel(this);
    m_return->setObjectName(QStringLiteral("obstacleReturn"));
    m_return->setTextFormat(Qt::PlainText);

    auto *form = new QFormLayout;
    auto *sliderLabel = new QLabel(tr("&Slider:"), this);
    sliderLabel->setBuddy(m_slider);
    auto *numberLabel = new QLabel(tr("&Value:"), this);
    numberLabel->setBuddy(m_number);
    form->addRow(sliderLabel, m_slider);
    form->addRow(numberLabel, m_number);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_return);
    layout->addWidget(m_back);
    setMinimumWidth(360);

    // Position 3 stands for m_positions[3], not for a value. The bounds check covers the time
    // before the first list is loaded, when the slider still has Qt's default range.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (position >= 0 && std::size_t(position) < m_positions.size())
            m_window.setObstacle(m_positions[std::size_t(position)]);
    });
    connect(m_number, &QLineEdit::editingFinished, this, &ObstaclePanel::typed);
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (changeable(m_window))
            m_window.setObstacle(exampleTable()[std::size_t(m_window.currentExample())].parameter);
    });
    connect(&m_window, &MainWindow::obstacleChanged, this, &ObstaclePanel::follow);
    follow();
}

bool ObstaclePanel::changeable(const MainWindow &window)
{
    // A negative index means that no example is on the surface. It is turned away before the cast
    // to size_t, which would make a huge index of it.
    const int example = window.currentExample();
    if (example < 0)
        return false;
    // A range whose largest value lies below its smallest marks an example without an obstacle to
    // change; a range of a single value still counts.
    const ObstacleRange &range = exampleTable()[std::size_t(example)].parameterRange;
    return range.largest >= range.smallest;
}

std::vector<double> ObstaclePanel::positions(int example)
{
    return obstaclePositions(example);
}

double ObstaclePanel::stepped(int example, double value, int steps)
{
    return steppedObstacle(example, value, steps);
}

QString ObstaclePanel::returnText(int example, double value)
{
    const ExampleDescription shown = exampleWithObstacle(example, value);
    const std::optional<int> frames = returnFrames(shown);
    if (!frames)
        return tr("does not return within t = %1: almost periodic").arg(longestReturnTime);
    // tr() fills in %n, and arg() then fills %1 with the frames divided by timeDivisor: 100 frames
    // at a divisor of 50 read as t = 2.
    return tr("returns to its start after t = %1 (%n frames)", nullptr, *frames)
        .arg(numberLocale().toString(double(*frames) / shown.timeDivisor));
}

void ObstaclePanel::follow()
{
    const bool on = changeable(m_window);
    for (QWidget *control : {static_cast<QWidget *>(m_slider), static_cast<QWidget *>(m_number),
                             static_cast<QWidget *>(m_back)})
        control->setEnabled(on);
    if (!on) {
        // The slider and the number box keep their last values, greyed; only the return time is
        // emptied.
        m_return->clear();
        return;
    }
    const int example = m_window.currentExample();
    const double value = m_window.obstacle();
    m_positions = positions(example);
    const auto nearest = std::min_element(m_positions.begin(), m_positions.end(), [value](double a, double b) {
        return std::fabs(a - value) < std::fabs(b - value);
    });
    // Without the blocker, setRange() or setValue() could emit valueChanged and send the nearest
    // stop back as the value: a typed 0.123 would become 0.12.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, int(m_positions.size()) - 1);
    m_slider->setValue(int(nearest - m_positions.begin()));
    // Six significant digits may be fewer than the value has. typed() compares the box with this
    // text, so leaving the box unedited does not replace the value by its rounded form.
    m_shownText = numberLocale().toString(value, 'g', 6);
    m_number->setText(m_shownText);
    m_return->setText(returnText(example, value));
    // Enabled with the others above, then narrowed: there is a way back only while a value is set
    // in place of the example's own.
    m_back->setEnabled(m_window.obstacleInForce().has_value());
}

// The language's decimal separator or the point; a value outside the range is not taken.
void ObstaclePanel::typed()
{
    const QString text = m_number->text().trimmed();
    if (text == m_shownText || !changeable(m_window))
        return;
    // No group separators: "0,3" is never 3.
    QLocale locale = numberLocale();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    QLocale point = QLocale::c();
    point.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // The language's own form is tried first. Where the comma is the decimal separator, "0.3"
    // fails here and is then read with the point.
    double value = locale.toDouble(text, &ok);
    if (!ok)
        value = point.toDouble(text, &ok);
    if (ok && exampleTable()[std::size_t(m_window.currentExample())].parameterRange.holds(value))
        m_window.setObstacle(value);
    follow(); // the value in force again where the text was refused
}

} // namespace quivrel
