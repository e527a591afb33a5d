// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/diagrams_link.h"

#include "diagrams/diagrams_window.h"
#include "drawing_surface.h"
#include "example_table.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"
#include "drawing/window_style.h"

#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quivrel {

DiagramsLink::DiagramsLink(MainWindow &window)
    : QObject(&window)
    , m_main(window)
{
    connect(&m_main, &MainWindow::frameShown, this, &DiagramsLink::follow);
    connect(&m_main, &MainWindow::obstacleChanged, this, &DiagramsLink::follow);
    // A step waiting for a tick goes on at once when the motion stops.
    connect(&m_main.motion(), &MotionControl::stateChanged, this, [this] {
        if (!m_main.motion().isAnimating())
            endWaitForTick();
    });
    m_main.surface().installEventFilter(this);
    m_main.installEventFilter(this);
}

DiagramsLink::~DiagramsLink()
{
    delete m_diagrams;
}

DiagramsWindow *DiagramsLink::window() const
{
    return m_diagrams;
}

void DiagramsLink::open()
{
    if (isOpening())
        return; // on its way
    if (m_diagrams) {
        show();
        return;
    }
    // Making the window, its first drawing and giving it its example (whose space-time picture is
    // then made in the background) take some 30 ms together: each is a step of its own, run just
    // after a tick while the motion runs, so that none holds up the next tick.
    m_openingSteps = {
        [this] {
            m_diagrams = new DiagramsWindow(std::nullopt, &m_main);
            showFocusWhenActive(m_diagrams); // mostly opened by Ctrl+D
            connect(m_diagrams, &DiagramsWindow::frameChosen, this, &DiagramsLink::showRow);
        },
        [this] {
            m_diagrams->show();
            watchExposure();
            m_diagrams->raise();
            m_diagrams->activateWindow();
        },
        [this] { follow(); },
    };
    scheduleOpeningStep();
}

void DiagramsLink::scheduleOpeningStep()
{
    m_stepAfterTick = m_main.motion().isAnimating();
    if (!m_stepAfterTick)
        QTimer::singleShot(0, this, &DiagramsLink::runOpeningStep);
}

// The step that waits for a tick runs at the next turn of the event loop: after a tick, that is
// after the frame's own repaint, which is already posted.
void DiagramsLink::endWaitForTick()
{
    if (!m_stepAfterTick)
        return;
    m_stepAfterTick = false;
    QTimer::singleShot(0, this, &DiagramsLink::runOpeningStep);
}

void DiagramsLink::runOpeningStep()
{
    if (m_openingSteps.empty())
        return;
    const std::function<void()> step = std::move(m_openingSteps.front());
    m_openingSteps.pop_front();
    step();
    if (!m_openingSteps.empty())
        scheduleOpeningStep();
}

void DiagramsLink::show()
{
    if (!m_diagrams)
        return;
    m_diagrams->show();
    watchExposure();
    follow();
    m_diagrams->raise();
    m_diagrams->activateWindow();
}

// Its line is moved only while the window system shows the window; exposed again, it is put on
// the frame shown then.
void DiagramsLink::watchExposure()
{
    if (QWindow *shown = m_diagrams->windowHandle())
        shown->installEventFilter(this); // once: a filter installed again replaces itself
}

// Cheap for a tick: the example is set only when another was set up, or another obstacle value
// is in force; nothing while unseen.
void DiagramsLink::follow()
{
    endWaitForTick();
    if (isOpening())
        return;
    if (!m_diagrams || !m_diagrams->isVisible() || m_main.currentExample() < 0)
        return;
    if (m_diagrams->exampleIndex() != m_main.currentExample() || m_diagrams->obstacle() != m_main.obstacleInForce())
        m_diagrams->setExampleInBackground(m_main.currentExample(), m_main.obstacleInForce());
    if (const QWindow *shown = m_diagrams->windowHandle(); shown && !shown->isExposed())
        return;
    // Between a set-up's Yes and the first tick the counter stands before frame 0.
    if (m_main.frameCounter() >= 0)
        m_diagrams->setCurrentFrame(m_main.frameCounter());
}

// The row's frame within the period shown, so that Continue goes on from near where it was.
void DiagramsLink::showRow(int frame)
{
    if (m_main.currentExample() < 0)
        return;
    const int period = m_diagrams->description().periodFrames;
    const int shown = std::max(0, int(m_main.frameCounter()));
    m_main.showFrame(shown - shown % period + frame);
    follow(); // back to the frame shown when no step was possible
}

bool DiagramsLink::eventFilter(QObject *watched, QEvent *event)
{
    // It goes with the main window when the program hides it (for the read-me's last look after
    // Quit), not when the window system minimises it.
    // The only window system window watched is the Diagrams window's (watchExposure); it may be
    // on its way out, so it is not reached through m_diagrams.
    if (watched->isWindowType()) {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            follow();
        return false;
    }
    if (watched == &m_main) {
        if (event->type() == QEvent::Hide && !event->spontaneous() && m_diagrams)
            m_diagrams->hide();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && m_diagrams && m_diagrams->isVisible()) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QWidget &surface = m_main.surface();
        if (press->button() == Qt::LeftButton && surface.width() > 0) {
            // The nearest of the string's points.
            const double user = press->position().x() * userWidth / surface.width();
            const int point = std::clamp(int(std::lround(user / screenX(1))), 0, pointCount - 1);
            m_diagrams->setProbe(pointAbscissa(point));
            m_diagrams->panes()->setCurrentIndex(1); // the chart recorder, to see the point's motion
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quivrel
