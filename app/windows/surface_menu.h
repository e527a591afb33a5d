// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/frame_picture.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QActionGroup;
class QMenu;

namespace quivrel {

class DiagramsLink;
class MainWindow;
class MovieProgress;
class ObstaclePanel;
class ScaleOverlay;

// The context menu of the drawing surface: every addition to the window is one of its actions,
// with its shortcut working in the whole window whether the menu is open or not. Right-click on
// the surface, the Menu key or Shift+F10 opens it.
class SurfaceMenu : public QObject {
    Q_OBJECT
public:
    explicit SurfaceMenu(MainWindow &window);

    QMenu *menu() const { return m_menu; }
    // Opens the menu at a point of the surface, or at its centre.
    void popUp();
    void popUpAt(const QPoint &surfacePosition);

    // Adds an action to the menu and to the window (so its shortcut works everywhere in it).
    QAction *addCommand(const QString &text, const QKeySequence &shortcut);

    ScaleOverlay *scaleOverlay() const { return m_overlay; }
    // The movie under way, if any.
    MovieProgress *movieUnderWay() const;
    DiagramsLink &diagrams() const { return *m_diagrams; }

private:
    void buildStepping();
    void buildSpeeds();
    void buildScale();
    void updateStepping();
    void buildZoom();
    void buildPictures();
    void buildDiagrams();
    void buildObstacle();
    void buildFreeString();
    void stepObstacle(int steps);
    void savePicture();
    void exportMovie();
    PictureRequest pictureShown(double scale) const;
    void updateZooms();
    void showScale(bool shown);
    void followFrame();

    MainWindow &m_window;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_stepActions;
    QList<QAction *> m_exampleActions;
    QActionGroup *m_speeds = nullptr;
    QActionGroup *m_zooms = nullptr;
    QAction *m_fullScreen = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_actualSize = nullptr;
    QAction *m_movieAction = nullptr;
    QList<QAction *> m_obstacleActions; // the panel and the keys that step the value
    QPointer<ObstaclePanel> m_obstaclePanel; // made when first opened
    ScaleOverlay *m_overlay = nullptr; // made when the scale is first shown
    QPointer<MovieProgress> m_movie;
    DiagramsLink *m_diagrams = nullptr;
};

} // namespace quivrel
