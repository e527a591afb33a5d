// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/motion_control.h"

#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace quivrel {

// Turns presses, Escape and timer ticks into signals and moves the panel between its states. A
// set-up starts with beginSetUp(), which stops the timers and blocks presses until start() or
// decline() lifts the block. start() and steppedByHand() record in m_tags which example resume()
// is to run, so the choice survives a stop. State changes end with stateChanged(), so that
// listeners can read the new state.
MotionControl::MotionControl(const Controls &controls, QWidget *window)
    : QObject(window)
    , m_exampleButtons(controls.exampleButtons)
    , m_stopButton(controls.stopButton)
    , m_continueButton(controls.continueButton)
    , m_timers(controls.animationTimers)
{
    for (int k = 0; k < exampleCount; ++k) {
        onPress(m_exampleButtons[k], [this, k] { emit exampleChosen(k); });
        connect(m_timers[k], &QTimer::timeout, this, [this, k] { emit frameDue(k); });
    }
    onPress(m_stopButton, [this] { stop(); });
    onPress(m_continueButton, [this] { resume(); });

    // Stop is the window's cancel button: Escape presses it, but only while it can be pressed.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // The press goes through click() and so through the check in onPress(): during a set-up Stop
    // is enabled, yet Escape does nothing.
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_stopButton->isEnabled())
            m_stopButton->click();
    });
}

void MotionControl::onPress(QPushButton *button, std::function<void()> action)
{
    connect(button, &QPushButton::clicked, this, [this, button, action = std::move(action)] {
        if (button->isEnabled() && !m_settingUp)
            action();
    });
}

void MotionControl::beginSetUp()
{
    beginMotion();
    m_settingUp = true;
    // beginMotion() has signalled already, but before the flag was set; a listener that asks
    // canStep() has to be told again.
    emit stateChanged();
}

void MotionControl::beginMotion()
{
    stopTimers();
    setButtons(Buttons::Moving, m_stopButton);
    emit stateChanged();
}

void MotionControl::endMotion()
{
    stopTimers();
    setButtons(Buttons::Stopped, m_continueButton);
    emit stateChanged();
}

// `focusTarget` must be a button that stays enabled in the state `buttons`, or it loses the focus
// again further down.
void MotionControl::setButtons(Buttons buttons, QPushButton *focusTarget, Qt::FocusReason reason)
{
    // The target takes the focus before any button is disabled: a focused button that is disabled
    // hands the focus on along the tab chain, and a screen reader announces every hop.
    focusTarget->setEnabled(true);
    focusTarget->setFocus(reason);
    const bool moving = buttons == Buttons::Moving;
    for (QPushButton *button : m_exampleButtons)
        button->setEnabled(!moving);
    m_stopButton->setEnabled(moving);
    m_continueButton->setEnabled(buttons == Buttons::Stopped);
}

void MotionControl::stop()
{
    stopTimers();
    endMotion();
}

void MotionControl::resume()
{
    beginMotion();
    // After start(2) the tags are Other, Other, StartedLast, Other, so only timer 2 is started
    // here.
    for (int k = 0; k < exampleCount; ++k) {
        if (m_tags[k] == TimerTag::StartedLast)
            m_timers[k]->start();
    }
    checkOneTimerAtMost();
    emit stateChanged();
}

void MotionControl::decline()
{
    m_settingUp = false;
    m_exampleShown = true;
    stopTimers();
    // Where Space will act, with the focus frame that a move by the keyboard shows.
    setButtons(Buttons::NothingToContinue, m_exampleButtons[0], Qt::TabFocusReason);
    m_exampleButtons[0]->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    emit stateChanged();
}

// Comes after beginSetUp(), which has stopped the timers and enabled Stop: this starts one timer,
// stops none and leaves the buttons alone.
void MotionControl::start(int index)
{
    m_settingUp = false;
    m_exampleShown = true;
    for (int k = 0; k < exampleCount; ++k)
        m_tags[k] = k == index ? TimerTag::StartedLast : TimerTag::Other;
    m_timers[index]->start();
    checkOneTimerAtMost();
    emit stateChanged();
}

void MotionControl::steppedByHand(int index)
{
    // With Continue enabled, a step changes no tag: what Continue resumes stays as it was.
    if (m_continueButton->isEnabled() || !canStep())
        return;
    for (int k = 0; k < exampleCount; ++k)
        m_tags[k] = k == index ? TimerTag::StartedLast : TimerTag::Other;
    // Set directly, since setButtons() would also move the focus.
    m_continueButton->setEnabled(true);
    emit stateChanged();
}

bool MotionControl::canStep() const
{
    return m_exampleShown && !m_settingUp && !isAnimating();
}

bool MotionControl::isAnimating() const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [](const QTimer *timer) { return timer->isActive(); });
}

void MotionControl::stopTimers()
{
    for (QTimer *timer : m_timers)
        timer->stop();
}

void MotionControl::checkOneTimerAtMost() const
{
    // Q_ASSERT_X is compiled out of release builds, where `running` has no other use.
    [[maybe_unused]] const auto running =
        std::count_if(m_timers.begin(), m_timers.end(), [](const QTimer *timer) { return timer->isActive(); });
    Q_ASSERT_X(running <= 1, "MotionControl", "more than one animation timer is on");
}

} // namespace quivrel
