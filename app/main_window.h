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

    MotionControl &motion() { return *motionControl; }
    DrawingSurface &surface() { return *dessin; }
    QTimer *startupTimer() const { return Mindeb; }
    QTimer *quitTimer() const { return minabout; }
    QPushButton *quitButton() const { return Commande1; }
    QPushButton *aboutButton() const { return babout; }

    const ShapeY &shapeY() const { return shape; }
    std::int16_t frameCounter() const { return frame; }
    void setFrameCounter(std::int16_t value) { frame = value; }
    double obstacleParameter() const { return H; }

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

    MessageBoxes &boxes;
    std::array<QPushButton *, 4> exo{};
    QPushButton *bPause = nullptr;
    QPushButton *continueButton = nullptr; // "continue": a keyword in C++
    QPushButton *Commande1 = nullptr;
    QPushButton *babout = nullptr;
    DrawingSurface *dessin = nullptr;
    std::array<QLabel *, 3> obst{};
    QLabel *legende = nullptr;
    QLabel *legende2 = nullptr;
    QLabel *temps = nullptr;
    QTimer *Mindeb = nullptr;
    QTimer *minabout = nullptr;
    std::array<QTimer *, 4> animationTimers{};
    MotionControl *motionControl = nullptr;

    ShapeY shape{};
    std::int16_t frame = 0;
    double H = 0.0;
};

} // namespace quivrel
