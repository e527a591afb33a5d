#pragma once

#include <QObject>

#include <array>

class QPushButton;
class QTimer;

namespace quivrel {

// Keeps the example buttons, Stop, Continue and the four animation timers consistent: at most one
// example animates, an example can only be set up while nothing animates, Stop freezes the motion
// and Continue resumes the one that was stopped.
class MotionControl : public QObject {
    Q_OBJECT
public:
    MotionControl(std::array<QPushButton *, 4> examples, QPushButton *bPause, QPushButton *continueButton,
                  std::array<QTimer *, 4> timers, QObject *parent);

    void beginMotion();
    void endMotion();
    void stop();
    void resume();
    // The set-up's question answered No: nothing is left to continue.
    void decline();
    // The set-up's question answered Yes: example `index` becomes the one that runs and resumes.
    void start(int index);

    // 1 for the timer of the example started last, 0 for the others; -1 before any start.
    const std::array<int, 4> &activeTag() const { return tags; }

private:
    void stopTimers();

    std::array<QPushButton *, 4> exampleButtons;
    QPushButton *stopButton;
    QPushButton *continueButton;
    std::array<QTimer *, 4> timers;
    std::array<int, 4> tags{-1, -1, -1, -1};
};

} // namespace quivrel
