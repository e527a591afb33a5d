#pragma once

#include "example_description.h"
#include "example_table.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace quivrel {

class DrawingSurface;
class MessageBoxes;
class MotionControl;
class SurfaceMenu;

// The working window: the example buttons, Stop, Continue and Quit along the top, the drawing
// surface with its legend, the captions, the time label and the About button. It holds the state
// that the examples share.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(MessageBoxes &boxes, QWidget *parent = nullptr);

    // A click on example button `index` (0..3): draws the set-up, asks, and starts the motion.
    void setUpExample(int index);
    // One tick of the animation timer of example `index`: the motion moves on by the speed's part
    // of a frame.
    void stepMotion(int index);
    // By hand, while canStep(): `frames` whole frames forward (> 0) or back (< 0), never before
    // frame 0; drawn as a tick draws.
    void stepFrames(int frames);
    bool canStep() const;

    // Frames a tick moves the motion on: 1, 1/2, 1/4 or 1/10.
    enum class Speed { Full = 20, Half = 10, Quarter = 5, Tenth = 2 };
    void setSpeed(Speed speed) { m_speedStep = int(speed); }
    Speed speed() const { return Speed(m_speedStep); }

    // The example on the surface, -1 before any set-up.
    int currentExample() const { return m_currentExample; }
    // The time shown, in twentieths of a frame.
    std::int32_t motionTime() const { return m_time; }

    MotionControl &motion() { return *m_motion; }
    SurfaceMenu &contextMenu() { return *m_contextMenu; }
    DrawingSurface &surface() { return *m_surface; }
    QTimer *startupTimer() const { return m_startupTimer; }
    QTimer *quitTimer() const { return m_quitTimer; }
    QPushButton *quitButton() const { return m_quitButton; }
    QPushButton *aboutButton() const { return m_aboutButton; }

    const ShapeY &shapeY() const { return m_shapeY; }
    std::int16_t frameCounter() const { return m_frameCounter; }
    void setFrameCounter(std::int16_t value);

signals:
    // A new frame is on the surface (a tick, a step or a set-up).
    void frameShown();

    // The window system asked to close the window.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTopRow();
    void buildSurface();
    void buildBottomStrip();
    void buildTimers();
    void describeForAssistiveTechnology();
    void drawTime(const ExampleDescription &example, std::int32_t time);

    MessageBoxes &m_boxes;
    std::array<QPushButton *, 4> m_exampleButtons{};
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_continueButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    DrawingSurface *m_surface = nullptr;
    std::array<QLabel *, 3> m_obstacleLabels{};
    QLabel *m_captionLeft = nullptr;  // bold, under the drawing
    QLabel *m_captionRight = nullptr; // plain, beside it
    QLabel *m_timeLabel = nullptr;
    QTimer *m_startupTimer = nullptr;
    QTimer *m_quitTimer = nullptr;
    std::array<QTimer *, 4> m_animationTimers{};
    MotionControl *m_motion = nullptr;
    SurfaceMenu *m_contextMenu = nullptr;

    ShapeY m_shapeY{};
    std::int16_t m_frameCounter = 0;
    std::int32_t m_time = 0;        // the time drawn, in twentieths of a frame
    int m_speedStep = subframes;    // twentieths of a frame a tick
    int m_currentExample = -1;
    double m_obstacleParameter = 0.0; // H of examples 1 and 2, L of example 3
};

} // namespace quivrel
