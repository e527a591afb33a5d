#include "motion_control.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace quivrel {

MotionControl::MotionControl(std::array<QPushButton *, 4> examples, QPushButton *bPause, QPushButton *continueButton,
                             std::array<QTimer *, 4> timers, QObject *parent)
    : QObject(parent)
    , exampleButtons(examples)
    , stopButton(bPause)
    , continueButton(continueButton)
    , timers(timers)
{
    onPress(stopButton, [this] { stop(); });
    onPress(continueButton, [this] { resume(); });
}

void MotionControl::onPress(QPushButton *button, std::function<void()> action)
{
    connect(button, &QPushButton::clicked, this, [this, button, action = std::move(action)] {
        if (button->isEnabled() && !settingUp)
            action();
    });
}

void MotionControl::beginSetUp()
{
    beginMotion();
    settingUp = true;
}

void MotionControl::beginMotion()
{
    for (QPushButton *button : exampleButtons)
        button->setEnabled(false);
    stopTimers();
    continueButton->setEnabled(false);
    stopButton->setEnabled(true);
    stopButton->setFocus();
}

void MotionControl::endMotion()
{
    stopButton->setEnabled(false);
    for (QPushButton *button : exampleButtons)
        button->setEnabled(true);
    stopTimers();
    continueButton->setEnabled(true);
    continueButton->setFocus();
}

void MotionControl::stop()
{
    stopTimers();
    endMotion();
}

void MotionControl::resume()
{
    beginMotion();
    for (int k = 0; k < 4; ++k) {
        if (tags[k] == 1)
            timers[k]->start();
    }
    checkOneTimerAtMost();
}

void MotionControl::decline()
{
    settingUp = false;
    endMotion();
    // Where Space will act, with the focus frame that a move by the keyboard shows.
    exampleButtons[0]->setFocus(Qt::TabFocusReason);
    exampleButtons[0]->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    continueButton->setEnabled(false);
}

void MotionControl::start(int index)
{
    settingUp = false;
    for (int k = 0; k < 4; ++k)
        tags[k] = k == index ? 1 : 0;
    timers[index]->start();
    checkOneTimerAtMost();
}

void MotionControl::stopTimers()
{
    for (QTimer *timer : timers)
        timer->stop();
}

void MotionControl::checkOneTimerAtMost() const
{
    [[maybe_unused]] const auto running =
        std::count_if(timers.begin(), timers.end(), [](const QTimer *timer) { return timer->isActive(); });
    Q_ASSERT_X(running <= 1, "MotionControl", "more than one animation timer is on");
}

} // namespace quivrel
