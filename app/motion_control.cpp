/*
 * Decides which of the example, Stop and Continue buttons can be pressed and which animation timer
 * runs. Presses pass through onPress(), which drops them during a set-up, and ticks leave as
 * frameDue(). A set-up opens with beginSetUp() and must end with start() or decline(), which clear
 * m_settingUp. m_tags remembers the example that resume() restarts.
 */
#include "motion_control.h"

#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace quivrel {

MotionControl::MotionControl(const Controls &controls, QWidget *window)
    : QObject(window)
    , m_exampleButtons(controls.exampleButtons)
    , m_stopButton(controls.stopButton)
    , m_continueButton(controls.continueButton)
    , m_timers(controls.animationTimers)
{
    for (int k = 0; k < 4; ++k) {
        onPress(m_exampleButtons[k], [this, k] { emit exampleChosen(k); });
        connect(m_timers[k], &QTimer::timeout, this, [this, k] { emit frameDue(k); });
    }
    onPress(m_stopButton, [this] { stop(); });
    onPress(m_continueButton, [this] { resume(); });

    // Stop is the window's cancel button: Escape presses it, but only while it can be pressed.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // click() still passes through onPress(), so Escape does nothing during a set-up, although
    // Stop is enabled then.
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
    // beginMotion() signalled before the flag was set, when canStep() could still be true; now it
    // is false.
    emit stateChanged();
}

void MotionControl::beginMotion()
{
    for (QPushButton *button : m_exampleButtons)
        button->setEnabled(false);
    stopTimers();
    m_continueButton->setEnabled(false);
    // Enabled before it is focused, since a disabled button cannot take the focus.
    m_stopButton->setEnabled(true);
    m_stopButton->setFocus();
    emit stateChanged();
}

void MotionControl::endMotion()
{
    m_stopButton->setEnabled(false);
    for (QPushButton *button : m_exampleButtons)
        button->setEnabled(true);
    stopTimers();
    m_continueButton->setEnabled(true);
    m_continueButton->setFocus();
    emit stateChanged();
}

// m_tags is left as it is, so that resume() finds the timer to restart.
void MotionControl::stop()
{
    stopTimers();
    endMotion();
}

void MotionControl::resume()
{
    beginMotion();
    for (int k = 0; k < 4; ++k) {
        if (m_tags[k] == 1)
            m_timers[k]->start();
    }
    checkOneTimerAtMost();
    emit stateChanged();
}

void MotionControl::decline()
{
    m_settingUp = false;
    m_exampleShown = true;
    endMotion();
    // Where Space will act, with the focus frame that a move by the keyboard shows.
    m_exampleButtons[0]->setFocus(Qt::TabFocusReason);
    m_exampleButtons[0]->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // m_tags may still name an example started earlier, which Continue would set moving over the
    // new picture. endMotion() has just enabled the button, so this comes after it.
    m_continueButton->setEnabled(false);
}

// Relies on beginSetUp() having stopped the other timers. start(2) makes the tags 0, 0, 1, 0.
void MotionControl::start(int index)
{
    m_settingUp = false;
    m_exampleShown = true;
    for (int k = 0; k < 4; ++k)
        m_tags[k] = k == index ? 1 : 0;
    m_timers[index]->start();
    checkOneTimerAtMost();
    emit stateChanged();
}

bool MotionControl::canStep() const
{
    return m_exampleShown && !m_settingUp
        && std::none_of(m_timers.begin(), m_timers.end(), [](const QTimer *timer) { return timer->isActive(); });
}

void MotionControl::stopTimers()
{
    for (QTimer *timer : m_timers)
        timer->stop();
}

void MotionControl::checkOneTimerAtMost() const
{
    // Without assertions `running` has no reader, hence the attribute.
    [[maybe_unused]] const auto running =
        std::count_if(m_timers.begin(), m_timers.end(), [](const QTimer *timer) { return timer->isActive(); });
    Q_ASSERT_X(running <= 1, "MotionControl", "more than one animation timer is on");
}

} // namespace quivrel
