// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/own_size_keeper.h"
#include "example_description.h"
#include "example_table.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace quivrel {

class DrawingSurface;
class UserDialogs;
class MotionControl;
class SurfaceMenu;
class ZoomLayout;

// The working window: the example buttons, Stop, Continue and Quit along the top, the drawing
// surface with its legend, the captions, the time label and the About button. It holds the state
// that the examples share.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(UserDialogs &boxes, QWidget *parent = nullptr);
    ~MainWindow() override;

    // A click on example button `index` (0..3): draws the set-up, asks, and starts the motion.
    void setUpExample(int index);
    // One tick of the animation timer of example `index`: the motion moves on by the speed's part
    // of a frame.
    void stepMotion(int index);
    // By hand, while canStep(): `frames` whole frames forward (> 0) or back (< 0), never before
    // frame 0; drawn as a tick draws.
    void stepFrames(int frames);
    bool canStep() const;
    // By hand, while canStep(): frame `frame` (0..32767), drawn as a step draws it.
    void showFrame(int frame);

    // Frames a tick moves the motion on: 1, 1/2, 1/4 or 1/10.
    enum class Speed { Full = 20, Half = 10, Quarter = 5, Tenth = 2 };
    // Shown beside the time while it is not x1, so that a slowed motion says why it crawls.
    void setSpeed(Speed speed);
    Speed speed() const;

    // The example on the surface, -1 before any set-up.
    int currentExample() const;
    // The obstacle's value on the surface; none where it is the example's own (or before a set-up).
    std::optional<double> obstacleInForce() const;
    double obstacle() const;
    // The set-up drawn again with its obstacle at `value`, at the moment shown, stopped or
    // running; a value outside the example's range is ignored.
    void setObstacle(double value);

    // The free string drawn under the string (off at start), kept for the run whatever the
    // example; switching draws the frame shown again at once.
    void setFreeString(bool on);
    bool freeString() const;

    // The time shown, in twentieths of a frame.
    Subframe subframeShown() const;

    MotionControl &motion() { return *m_motion; }
    UserDialogs &dialogs() { return m_dialogs; }
    SurfaceMenu &contextMenu() { return *m_contextMenu; }
    DrawingSurface &surface() { return *m_surface; }
    QTimer *startupTimer() const { return m_startupTimer; }
    QTimer *quitTimer() const { return m_quitTimer; }
    QPushButton *quitButton() const { return m_quitButton; }
    QPushButton *aboutButton() const { return m_aboutButton; }

    const ShapeY &shapeY() const;
    std::int16_t frameCounter() const;
    void setFrameCounter(std::int16_t value);

    // The zooms offered; one is offered only while the window would fit the screen at it.
    static constexpr std::array<double, 5> zoomSteps{1.0, 1.5, 2.0, 2.5, 3.0};
    bool zoomFits(double zoom) const;
    double zoom() const { return m_zoom; }
    // The whole window laid out at `zoom` (if it fits), the picture drawn again at the new
    // resolution from the laws.
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // The screen filled with the window's background, the layout at the largest zoom that fits,
    // centred. Leaving it returns to the zoom before.
    void setFullScreen(bool on);
    bool isFullScreenLayout() const { return m_fullScreen; }
    // The zoom the layout is drawn at now, and where it begins (not at 0, 0 in full screen).
    double layoutZoom() const { return m_layoutZoom; }
    QPoint layoutOffset() const { return m_layoutOffset; }

    // A short notice over the drawing ("Copied", "Saved to …") that goes by itself.
    void showNotice(const QString &text);

signals:
    // A new frame is on the surface (a tick, a step or a set-up).
    void frameShown();
    // The obstacle's value in force changed (by the user, or by a set-up).
    void obstacleChanged();
    // The layout was drawn at another zoom.
    void zoomChanged();

    // The window system asked to close the window.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Out of a state the compositor imposed (maximised, full screen), the window's own size again.
    void changeEvent(QEvent *event) override;
    // Follows the exposure of the window the system shows, to draw only what is seen.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the window system shows the window (not minimised, unmapped, or on another
    // workspace); a window not yet shown draws as it always did.
    bool isSeen() const;
    void buildTopRow();
    void buildSurface();
    void buildBottomStrip();
    void buildTimers();
    void describeForAssistiveTechnology();
    QString describeSurface() const;
    void describeSurfaceIfChanged();
    // The plain caption, and what a screen reader reads of it.
    void showExplanation(const QString &caption2);
    void tellState();
    void tellFrame();
    void frameDrawn();
    void layOut(double zoom, QPoint offset);
    void fitLayoutToSize();
    void keepOnScreen();
    void placeHints();
    void drawnByHand();

    UserDialogs &m_dialogs;
    std::array<QPushButton *, exampleCount> m_exampleButtons{};
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_continueButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    DrawingSurface *m_surface = nullptr;
    std::array<QLabel *, 3> m_obstacleLabels{};
    QLabel *m_captionLeft = nullptr;  // bold, under the drawing
    QLabel *m_captionRight = nullptr; // plain, beside it
    QLabel *m_timeLabel = nullptr;
    QLabel *m_speedLabel = nullptr;
    QLabel *m_notice = nullptr;  // made when first shown
    QTimer *m_noticeTimer = nullptr;
    QTimer *m_startupTimer = nullptr;
    QTimer *m_quitTimer = nullptr;
    std::array<QTimer *, exampleCount> m_animationTimers{};
    MotionControl *m_motion = nullptr;
    SurfaceMenu *m_contextMenu = nullptr;

    std::unique_ptr<ZoomLayout> m_zoomLayout;
    double m_zoom = 1.0;            // chosen by the user
    double m_layoutZoom = 1.0;      // drawn at: the chosen zoom, or what the screen allows in full screen
    QPoint m_layoutOffset;
    bool m_fullScreen = false;
    QPoint m_placeBeforeFullScreen; // the inside's top left, where leaving full screen puts it again
    OwnSizeKeeper m_ownSize;
    QLabel *m_fullScreenHint = nullptr;
    static constexpr int ticksPerSecond = 50;
    int m_ticksSinceFrameTold = 0;
};

} // namespace quivrel
