#include "motion_control.h"

#include <QPushButton>
#include <QTimer>

namespace quivrel {

MotionControl::MotionControl(std::array<QPushButton *, 4> examples, QPushButton *bPause, QPushButton *continueButton,
                             std::array<QTimer *, 4> timers, QObject *parent)
    : QObject(parent)
    , exampleButtons(examples)
    , stopButton(bPause)
    , continueButton(continueButton)
    , timers(timers)
{
    connect(stopButton, &QPushButton::clicked, this, &MotionControl::stop);
    connect(continueButton, &QPushButton::clicked, this, &MotionControl::resume);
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
}

void MotionControl::decline()
{
    endMotion();
    continueButton->setEnabled(false);
}

void MotionControl::start(int index)
{
    for (int k = 0; k < 4; ++k)
        tags[k] = k == index ? 1 : 0;
    timers[index]->start();
}

void MotionControl::stopTimers()
{
    for (QTimer *timer : timers)
        timer->stop();
}

} // namespace quivrel
