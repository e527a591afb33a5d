// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

namespace quivrel {

class DiagramsWindow;
class MainWindow;

// The one Diagrams window of the main window, made when first opened and kept: it follows the
// example set up last and the frame shown; a row chosen in its space-time diagram is shown on the
// drawing surface while no motion runs; a click on the drawing surface while it is open sets the
// chart recorder's point. It goes with the main window when the program hides that.
class DiagramsLink : public QObject {
    Q_OBJECT
public:
    explicit DiagramsLink(MainWindow &window);
    ~DiagramsLink() override;

    // Opens the window (or brings it to the front) on the example and frame shown; the first
    // opening is finished at later turns of the event loop.
    void open();
    DiagramsWindow *window() const;
    // The window is being made and shown, a step at a time.
    bool isOpening() const { return !m_openingSteps.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();
    void follow();
    void watchExposure();
    void showRow(int frame);
    void scheduleOpeningStep();
    void endWaitForTick();
    void runOpeningStep();

    MainWindow &m_main;
    QPointer<DiagramsWindow> m_diagrams;
    std::deque<std::function<void()>> m_openingSteps;
    bool m_stepAfterTick = false; // the next opening step waits for the next frame
};

} // namespace quivrel
