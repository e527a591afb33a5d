// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/surface_menu.h"

#include "windows/diagrams_link.h"
#include "drawing_surface.h"
#include "pictures/frame_picture.h"
#include "example_table.h"
#include "windows/main_window.h"
#include "dialogs/user_dialogs.h"
#include "windows/motion_control.h"
#include "windows/movie_dialog.h"
#include "windows/movie_progress.h"
#include "windows/obstacle_panel.h"
#include "drawing/scale_overlay.h"
#include "drawing/zoom_style.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

namespace quivrel {

// Builds the context menu of the drawing surface and the keys that go with it, and turns each
// choice into a call on the main window or a helper such as the obstacle panel, the scale overlay
// or a movie export. The entries are made once, in menu order; updateStepping() and updateZooms()
// then enable and mark them as the window's signals arrive. The order of the build calls matters
// beyond the menu's look: buildPictures() assigns m_exampleActions and buildDiagrams() appends to
// it, so the pictures have to come first.
SurfaceMenu::SurfaceMenu(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_menu(new QMenu(&window))
{
    m_menu->setAccessibleName(tr("Classroom controls"));
    DrawingSurface &surface = window.surface();
    surface.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&surface, &QWidget::customContextMenuRequested, this, &SurfaceMenu::popUpAt);
    // The one visible hint of what the menu holds, shown while the pointer rests on the surface.
    surface.setToolTip(tr("Right-click (or press the Menu key) to step frame by frame, "
                          "slow the motion down or show a scale"));

    // The surface never takes the focus: these keys act for the whole window.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        // An action for the key alone: it is added to the window and not to the menu, so it works
        // without an entry.
        auto *open = new QAction(&window);
        open->setShortcut(key);
        connect(open, &QAction::triggered, this, &SurfaceMenu::popUp);
        window.addAction(open);
    }

    buildStepping();
    m_menu->addSeparator();
    buildSpeeds();
    m_menu->addSeparator();
    buildScale();
    m_menu->addSeparator();
    buildZoom();
    m_menu->addSeparator();
    buildPictures();
    m_menu->addSeparator();
    buildDiagrams();
    buildObstacle();
    buildFreeString();
}

// The action goes into the menu to be seen and onto the window so that its shortcut works while
// the menu is closed.
QAction *SurfaceMenu::addCommand(const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, m_menu);
    action->setShortcut(shortcut);
    // Some platforms leave shortcuts out of context menus unless this is set.
    action->setShortcutVisibleInContextMenu(true);
    m_menu->addAction(action);
    m_window.addAction(action);
    return action;
}

void SurfaceMenu::popUp()
{
    // A key press has no position of its own, so the menu opens at the middle of the surface.
    popUpAt(m_window.surface().rect().center());
}

void SurfaceMenu::popUpAt(const QPoint &surfacePosition)
{
    // popup() returns at once, unlike exec(), so the caller is not held up while the menu is open.
    m_menu->popup(m_window.surface().mapToGlobal(surfacePosition));
}

void SurfaceMenu::buildStepping()
{
    // QT_TR_NOOP only marks the texts for the translators; tr() translates them in the loop below.
    const struct {
        const char *text;
        int key;
        int frames;
    } steps[] = {
        {QT_TR_NOOP("&Next frame"), Qt::Key_Right, 1},
        {QT_TR_NOOP("&Previous frame"), Qt::Key_Left, -1},
        {QT_TR_NOOP("Ten frames for&ward"), Qt::Key_PageDown, 10},
        {QT_TR_NOOP("Ten frames &back"), Qt::Key_PageUp, -10},
    };
    for (const auto &step : steps) {
        QAction *action = addCommand(tr(step.text), QKeySequence(step.key));
        // Copied for the lambda, which outlives both the loop and the table.
        const int frames = step.frames;
        // updateStepping() reads the sign of this number to tell the steps back from the steps
        // forward.
        action->setData(frames);
        connect(action, &QAction::triggered, &m_window, [this, frames] { m_window.stepFrames(frames); });
        m_stepActions << action;
    }
    // Only while stepping is possible do the arrows step; otherwise they move the focus as before.
    connect(&m_window.motion(), &MotionControl::stateChanged, this, &SurfaceMenu::updateStepping);
    // Back is possible only after frame 0: a step can change that, a tick cannot.
    connect(&m_window, &MainWindow::frameShown, this, [this] {
        if (!m_window.motion().isAnimating())
            updateStepping();
    });
    updateStepping();
}

// Sets the enabled state of the stepping, example and obstacle actions together from the window's
// present state, so it can be called at any time, even while the lists are still being filled.
void SurfaceMenu::updateStepping()
{
    const bool possible = m_window.canStep();
    // At subframe 0 there is nothing before the picture shown, so both steps back are off while
    // the steps forward may stay on.
    const bool back = possible && m_window.subframeShown() > 0;
    for (QAction *action : std::as_const(m_stepActions))
        action->setEnabled(action->data().toInt() < 0 ? back : possible);
    // A picture, a movie and the diagrams need an example on the surface; one movie at a time.
    for (QAction *action : std::as_const(m_exampleActions))
        action->setEnabled(m_window.currentExample() >= 0 && (action != m_movieAction || !m_movie));
    for (QAction *action : std::as_const(m_obstacleActions))
        action->setEnabled(ObstaclePanel::changeable(m_window));
}

void SurfaceMenu::buildObstacle()
{
    QAction *open = addCommand(tr("&Obstacle\u2026"), QKeySequence(Qt::Key_O));
    connect(open, &QAction::triggered, this, [this] {
        if (!ObstaclePanel::changeable(m_window))
            return;
        // Made at the first use and kept: opening it again brings the same panel to the front.
        if (!m_obstaclePanel)
            m_obstaclePanel = new ObstaclePanel(m_window);
        m_obstaclePanel->show();
        m_obstaclePanel->raise();
        m_obstaclePanel->activateWindow();
    });
    m_obstacleActions << open;
    // The keys work in the whole window, without an entry of their own in the menu.
    for (const auto &[key, steps] : {std::pair{Qt::Key_BracketLeft, -1}, std::pair{Qt::Key_BracketRight, 1}}) {
        auto *step = new QAction(&m_window);
        step->setShortcut(QKeySequence(key));
        connect(step, &QAction::triggered, this, [this, steps] { stepObstacle(steps); });
        m_window.addAction(step);
        m_obstacleActions << step;
    }
    connect(&m_window, &MainWindow::obstacleChanged, this, &SurfaceMenu::updateStepping);
    updateStepping();
}

void SurfaceMenu::buildFreeString()
{
    QAction *free = addCommand(tr("F&ree string"), QKeySequence(Qt::Key_G));
    free->setCheckable(true);
    // Set before the connection below, so that showing the present state does not call
    // setFreeString().
    free->setChecked(m_window.freeString());
    connect(free, &QAction::toggled, &m_window, &MainWindow::setFreeString);
}

void SurfaceMenu::stepObstacle(int steps)
{
    // stepped() stops at either end of the range, so a key held down there keeps sending the last
    // value.
    if (ObstaclePanel::changeable(m_window))
        m_window.setObstacle(ObstaclePanel::stepped(m_window.currentExample(), m_window.obstacle(), steps));
}

// Gathers what is on the surface at this moment into one request, for copying and saving alike.
// The overlay exists only once it has been shown, so until then the request asks for none.
PictureRequest SurfaceMenu::pictureShown(double scale) const
{
    return {m_window.currentExample(), m_window.subframeShown(), scale, m_overlay && m_overlay->isVisible(),
            m_window.obstacleInForce(), m_window.freeString()};
}

void SurfaceMenu::buildPictures()
{
    QAction *save = addCommand(tr("Sa&ve picture\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *copy = addCommand(tr("&Copy picture"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction *movie = addCommand(tr("Export &movie\u2026"), QKeySequence(Qt::CTRL | Qt::Key_E));
    // An assignment, not an addition: entries put in the list before this would be lost.
    m_exampleActions = {save, copy, movie};
    m_movieAction = movie;
    connect(movie, &QAction::triggered, this, &SurfaceMenu::exportMovie);
    connect(save, &QAction::triggered, this, &SurfaceMenu::savePicture);
    connect(copy, &QAction::triggered, this, [this] {
        if (m_window.currentExample() < 0)
            return;
        QGuiApplication::clipboard()->setImage(renderPicture(pictureShown(m_window.layoutZoom())));
        m_window.showNotice(tr("Copied"));
    });
    updateStepping();
}

void SurfaceMenu::savePicture()
{
    if (m_window.currentExample() < 0)
        return;
    // The frame shown now, though the motion may go on while the dialog is open.
    const PictureRequest shown = pictureShown(m_window.layoutZoom());
    // Start values, for the case that the dialog leaves them alone; an accepted dialog writes the
    // user's choices over them.
    double scale = shown.scale;
    bool overlay = shown.scaleOverlay;
    const QString path = m_window.dialogs().askPicturePath(
        &m_window, proposedPictureName(shown.example, frameAt(shown.subframe), PictureFormat::Png), shown.scale, &scale,
        &overlay);
    if (path.isEmpty())
        return;
    // The name's ending decides the format, whatever filter was selected in the dialog.
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    QString error;
    if (!format) {
        error = tr("A picture is saved as .png or .svg, not as %1").arg(QFileInfo(path).fileName());
    } else {
        PictureRequest request = shown;
        // The chosen scale applies to a PNG only; an SVG is drawn at 1.
        request.scale = *format == PictureFormat::Png ? scale : 1.0;
        request.scaleOverlay = overlay;
        const QByteArray contents =
            *format == PictureFormat::Png ? encodePng(renderPicture(request)) : pictureSvg(request);
        // The dialog has asked already before a file is replaced.
        if (writeFile(path, contents, true, &error) == WriteResult::Written) {
            m_window.showNotice(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
            return;
        }
    }
    // Reached by an unknown ending and by a failed write alike, each with its own text in error; a
    // picture that was written has returned above.
    m_window.dialogs().warn(&m_window, tr("Save picture"), error);
}

// Null while no movie is being made.
MovieProgress *SurfaceMenu::movieUnderWay() const
{
    return m_movie;
}

void SurfaceMenu::exportMovie()
{
    // m_movie is set from the start of an export until its finished signal, which keeps a second
    // one from beginning meanwhile.
    if (m_window.currentExample() < 0 || m_movie)
        return;
    // The scale given to pictureShown() does not matter here, since only its overlay flag is used.
    const MovieProposal proposal{m_window.currentExample(), m_window.frameCounter(), int(m_window.speed()),
                                 m_window.layoutZoom(), pictureShown(1.0).scaleOverlay,
                                 m_window.obstacleInForce(), m_window.freeString()};
    MovieChoice choice;
    if (!m_window.dialogs().askMovie(&m_window, proposal, &choice))
        return;
    // Drawn on a surface of its own: the window's picture and its motion go on meanwhile.
    m_movie = new MovieProgress(m_window, m_window.dialogs());
    // A copy for the notice: choice is gone when the movie finishes, long after this method has
    // returned.
    const QString path = choice.path;
    // Connected before start(), so that an end reported from within start() would not be missed.
    connect(m_movie, &MovieProgress::finished, this, [this, path](bool written) {
        // The object is still emitting its signal here, so it is deleted later, from the event
        // loop. The pointer is cleared before updateStepping(), which would otherwise keep the
        // movie entry disabled.
        m_movie->deleteLater();
        m_movie = nullptr;
        updateStepping();
        if (written)
            m_window.showNotice(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
    });
    // m_movie is set now, so this greys the movie entry.
    updateStepping();
    m_movie->start(choice);
}

void SurfaceMenu::buildDiagrams()
{
    m_diagrams = new DiagramsLink(m_window);
    QAction *open = addCommand(tr("&Diagrams\u2026"), QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(open, &QAction::triggered, m_diagrams, &DiagramsLink::open);
    // Joins the pictures' entries, so it too is enabled only with an example on the surface.
    m_exampleActions << open;
    updateStepping();
}

void SurfaceMenu::buildSpeeds()
{
    // An action group is exclusive by default: checking one speed unchecks the one before.
    m_speeds = new QActionGroup(this);
    const struct {
        const char *text;
        int key;
        MainWindow::Speed speed;
    } speeds[] = {
        // The sign × as itself: lupdate would read "\u00d71" as one escape of five digits.
        {QT_TR_NOOP("Speed ×&1"), Qt::Key_1, MainWindow::Speed::Full},
        {QT_TR_NOOP("Speed ×1/&2"), Qt::Key_2, MainWindow::Speed::Half},
        {QT_TR_NOOP("Speed ×1/&4"), Qt::Key_4, MainWindow::Speed::Quarter},
        {QT_TR_NOOP("Speed ×1/1&0"), Qt::Key_0, MainWindow::Speed::Tenth},
    };
    for (const auto &entry : speeds) {
        QAction *action = addCommand(tr(entry.text), QKeySequence(entry.key));
        action->setCheckable(true);
        action->setChecked(entry.speed == m_window.speed());
        m_speeds->addAction(action);
        const MainWindow::Speed speed = entry.speed;
        // triggered answers to the user only, so setChecked() above does not set the speed.
        connect(action, &QAction::triggered, &m_window, [this, speed] { m_window.setSpeed(speed); });
    }
}

void SurfaceMenu::buildScale()
{
    QAction *scale = addCommand(tr("&Scale and time"), QKeySequence(Qt::Key_T));
    scale->setCheckable(true);
    // toggled passes the new state on, so one slot both shows and hides the overlay. The entry
    // starts unchecked, and no overlay is made until it is first checked.
    connect(scale, &QAction::toggled, this, &SurfaceMenu::showScale);
}

void SurfaceMenu::buildZoom()
{
    QMenu *zoomMenu = m_menu->addMenu(tr("&Zoom"));
    zoomMenu->setAccessibleName(tr("Zoom"));
    // Like addCommand(), but for the submenu and with several keys for one action. Empty
    // sequences, which a platform may give for a standard key, are left out.
    auto add = [this, zoomMenu](const QString &text, const QList<QKeySequence> &keys) {
        auto *action = new QAction(text, zoomMenu);
        QList<QKeySequence> distinct; // the standard key may be one of the others
        for (const QKeySequence &key : keys)
            if (!key.isEmpty() && !distinct.contains(key))
                distinct << key;
        action->setShortcuts(distinct);
        action->setShortcutVisibleInContextMenu(true);
        zoomMenu->addAction(action);
        m_window.addAction(action);
        return action;
    };
    // Ctrl+Plus arrives as Ctrl+= on many keyboards.
    m_zoomIn = add(tr("Zoom &in"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_zoomIn, &QAction::triggered, &m_window, &MainWindow::zoomIn);
    m_zoomOut = add(tr("Zoom &out"), {QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(m_zoomOut, &QAction::triggered, &m_window, &MainWindow::zoomOut);
    m_actualSize = add(tr("&Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(m_actualSize, &QAction::triggered, &m_window, [this] { m_window.setZoom(1.0); });
    zoomMenu->addSeparator();
    // The group has to exist, with the three actions above, before updateZooms() runs below.
    m_zooms = new QActionGroup(this);
    for (double zoom : MainWindow::zoomSteps) {
        auto *action = new QAction(QStringLiteral("\u00d7%1").arg(zoom), zoomMenu);
        action->setCheckable(true);
        action->setData(zoom);
        m_zooms->addAction(action);
        zoomMenu->addAction(action);
        // The zoom is captured by value, since the loop variable is gone when the entry is chosen.
        connect(action, &QAction::triggered, &m_window, [this, zoom] { m_window.setZoom(zoom); });
    }
    // A zoom at which the window would not fit the screen is not offered.
    connect(zoomMenu, &QMenu::aboutToShow, this, &SurfaceMenu::updateZooms);
    connect(&m_window, &MainWindow::zoomChanged, this, &SurfaceMenu::updateZooms);
    updateZooms();

    m_fullScreen = addCommand(tr("&Full screen"), QKeySequence(Qt::Key_F11));
    m_fullScreen->setCheckable(true);
    connect(m_fullScreen, &QAction::toggled, &m_window, &MainWindow::setFullScreen);
}

void SurfaceMenu::updateZooms()
{
    // Becomes true if some step is both above the present zoom and fits the screen. With steps of
    // 1, 1.5 and 2, at 1.5 and with 2 too large, it stays false and Zoom in is greyed.
    bool larger = false;
    for (QAction *action : m_zooms->actions()) {
        const double zoom = action->data().toDouble();
        const bool fits = m_window.zoomFits(zoom);
        action->setEnabled(fits);
        // Marking an entry does not emit triggered, so this cannot call setZoom() again. At a zoom
        // equal to none of the steps, no entry is checked.
        action->setChecked(zoom == m_window.zoom());
        larger = larger || (fits && zoom > m_window.zoom());
    }
    m_zoomIn->setEnabled(larger);
    // Relies on zoomSteps beginning with the smallest zoom.
    m_zoomOut->setEnabled(m_window.zoom() > MainWindow::zoomSteps.front());
    m_actualSize->setEnabled(m_window.zoom() != 1.0);
    // The menu at the zoom shown, as the rest of the window.
    applyZoom(m_menu, m_window.layoutZoom());
}

// The overlay is made when first shown and afterwards only hidden. While hidden it ignores new
// frames and values, so showing it ends with followFrame() to catch up.
void SurfaceMenu::showScale(bool shown)
{
    if (shown && !m_overlay) {
        // A child of the surface. It is also the context of the two connections below, so they end
        // with it.
        m_overlay = new ScaleOverlay(&m_window.surface());
        connect(&m_window, &MainWindow::frameShown, m_overlay, [this] {
            if (m_overlay->isVisible())
                followFrame();
        });
        // Another value is another example to the overlay: its period and its obstacle change.
        connect(&m_window, &MainWindow::obstacleChanged, m_overlay, [this] {
            if (m_overlay->isVisible())
                followFrame();
        });
    }
    if (!m_overlay)
        return;
    m_overlay->setVisible(shown);
    // Puts the overlay above the surface's other children.
    m_overlay->raise();
    if (shown)
        followFrame();
}

void SurfaceMenu::followFrame()
{
    // The scene keeps the example at the obstacle's value in force, worked out once per value.
    const Scene &scene = m_window.surface().scene();
    // Without an example a null description is passed, and the scene's description is not asked
    // for.
    m_overlay->showTime(scene.example() < 0 ? nullptr : &scene.description(), m_window.subframeShown());
}

} // namespace quivrel
