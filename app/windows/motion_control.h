// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_table.h"

#include <QObject>

#include <array>
#include <functional>

class QPushButton;
class QTimer;
class QWidget;

namespace quivrel {

// The motion panel: the example buttons, Stop, Continue, Escape and the four animation timers, all
// wired here. It keeps them consistent: at most one example animates, an example can only be set
// up while nothing animates, Stop freezes the motion and Continue resumes the one that was stopped.
// The tag of an example's timer, which says which motion Continue resumes.
enum class TimerTag { NeverStarted = -1, Other = 0, StartedLast = 1 };

class MotionControl : public QObject {
    Q_OBJECT
public:
    struct Controls {
        std::array<QPushButton *, exampleCount> exampleButtons;
        QPushButton *stopButton;
        QPushButton *continueButton;
        std::array<QTimer *, exampleCount> animationTimers;
    };

    // The controls of `window`; Escape in that window presses Stop while Stop can be pressed.
    MotionControl(const Controls &controls, QWidget *window);

    // A set-up begins: nothing animates and nothing else is pressed until it is answered by
    // decline() or start().
    void beginSetUp();

    void beginMotion();
    void endMotion();
    void stop();
    void resume();
    // The set-up's question answered No: nothing is left to continue.
    void decline();
    // The set-up's question answered Yes: example `index` becomes the one that runs and resumes.
    void start(int index);

    // A frame of example `index` drawn by hand while nothing runs: Continue runs it on from there,
    // also when its question was answered No.
    void steppedByHand(int index);

    // An example is on the surface, nothing animates and no set-up is under way: its frames can be
    // stepped through by hand.
    bool canStep() const;
    // An animation timer runs.
    bool isAnimating() const;

    // StartedLast for the timer of the example started last, Other for the others; NeverStarted
    // before any start.
    const std::array<TimerTag, exampleCount> &activeTag() const { return m_tags; }

signals:
    // Example button `index` pressed when the press can act: the example is to be set up.
    void exampleChosen(int index);
    // A tick of the animation timer of example `index`: its next frame is due.
    void frameDue(int index);
    // The panel changed: a motion started or stopped, a set-up began or was answered.
    void stateChanged();

private:
    // Runs `action` when `button` is pressed, but only if the press can act when it arrives: the
    // button is enabled and no set-up is under way. An access key presses its button some 100 ms
    // after the key, and that late press still arrives when the button has been disabled meanwhile,
    // or inside the modal box of a set-up that another key started.
    void onPress(QPushButton *button, std::function<void()> action);
    // Which buttons can be pressed: Stop while a motion runs or is being set up; the examples and
    // Continue when it is stopped; only the examples when nothing is left to continue.
    enum class Buttons { Moving, Stopped, NothingToContinue };
    // Those buttons enabled, the others disabled, and the focus moved to `focusTarget` once.
    void setButtons(Buttons buttons, QPushButton *focusTarget, Qt::FocusReason reason = Qt::OtherFocusReason);
    void stopTimers();
    void checkOneTimerAtMost() const;

    std::array<QPushButton *, exampleCount> m_exampleButtons;
    QPushButton *m_stopButton;
    QPushButton *m_continueButton;
    std::array<QTimer *, exampleCount> m_timers;
    std::array<TimerTag, exampleCount> m_tags{TimerTag::NeverStarted, TimerTag::NeverStarted,
                                              TimerTag::NeverStarted, TimerTag::NeverStarted};
    bool m_settingUp = false;
    bool m_exampleShown = false; // a set-up has been answered
};

} // namespace quivrel
