#pragma once

#include "example_description.h"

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

// The working window: the example buttons, Stop, Continue and Quit along the top, the drawing
// surface with its legend, the captions, the time label and the About button. It holds the state
// that the examples share.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(MessageBoxes &boxes, QWidget *parent = nullptr);

    // A click on example button `index` (0..3): draws the set-up, asks, and starts the motion.
    void setUpExample(int index);
    // One tick of the animation timer of example `index`.
    void stepMotion(int index);

    MotionControl &motion() { return *m_motion; }
    DrawingSurface &surface() { return *m_surface; }
    QTimer *startupTimer() const { return m_startupTimer; }
    QTimer *quitTimer() const { return m_quitTimer; }
    QPushButton *quitButton() const { return m_quitButton; }
    QPushButton *aboutButton() const { return m_aboutButton; }

    const ShapeY &shapeY() const { return m_shapeY; }
    std::int16_t frameCounter() const { return m_frameCounter; }
    void setFrameCounter(std::int16_t value) { m_frameCounter = value; }

signals:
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

    ShapeY m_shapeY{};
    std::int16_t m_frameCounter = 0;
    double m_obstacleParameter = 0.0; // H of examples 1 and 2, L of example 3
};

} // namespace quivrel
