// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/main_window.h"

#include "windows/accessible_interfaces.h"
#include "drawing_surface.h"
#include "example_table.h"
#include "languages/languages.h"
#include "dialogs/user_dialogs.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "drawing/surface_content.h"
#include "windows/surface_menu.h"
#include "drawing/window_style.h"
#include "drawing/zoom_layout.h"
#include "drawing/zoom_style.h"
#include "movies/movie_export.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quivrel {

namespace {
QPushButton *makeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

QTimer *makeTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

// `text`, a text of `example` in the language used, stating the obstacle's parameter at `value`:
// where it writes the example's own value, the value in force in the language's notation (a
// minus sign, not a hyphen). At the example's own value, the text itself.
QString atObstacle(const QString &text, const ExampleDescription &example, double value)
{
    const QString own = QString::fromUtf8(example.parameterText);
    if (value == example.parameter || own.isEmpty())
        return text;
    const QLocale locale = numberLocale();
    QString ownShown = own;
    ownShown.replace(u'.', locale.decimalPoint());
    const qsizetype at = text.indexOf(ownShown);
    if (at < 0)
        return text;
    // A text that writes the value with its sign (example 3's L) takes the sign of the new one.
    const bool withSign = own.startsWith(QChar(0x2212));
    QString shown = locale.toString(withSign ? value : std::abs(value), 'g', 6);
    shown.replace(u'-', QChar(0x2212));
    return QString(text).replace(at, ownShown.size(), shown);
}

} // namespace

MainWindow::MainWindow(UserDialogs &boxes, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(boxes)
{
    installAccessibleInterfaces();
    setUpFixedWindow(this, names::mainWindow, tr("Vibrating strings with dedivivov"),
                     fromTwips(360, 630, 9030, 6495), lightYellow);

    buildTopRow();
    buildSurface();
    buildBottomStrip();
    buildTimers();

    m_motion = new MotionControl({m_exampleButtons, m_stopButton, m_continueButton, m_animationTimers}, this);
    connect(m_motion, &MotionControl::exampleChosen, this, &MainWindow::setUpExample);
    connect(m_motion, &MotionControl::frameDue, this, &MainWindow::stepMotion);
    m_zoomLayout = std::make_unique<ZoomLayout>(*this);
    m_contextMenu = new SurfaceMenu(*this);

    describeForAssistiveTechnology();

    setTabOrder(m_exampleButtons[0], m_exampleButtons[1]);
    setTabOrder(m_exampleButtons[1], m_exampleButtons[2]);
    setTabOrder(m_exampleButtons[2], m_exampleButtons[3]);
    setTabOrder(m_exampleButtons[3], m_stopButton);
    setTabOrder(m_stopButton, m_quitButton);
    setTabOrder(m_quitButton, m_aboutButton);
    setTabOrder(m_aboutButton, m_continueButton);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTopRow()
{
    const QFont arialBold = uiFont(8.25, true);
    const QRect exampleGeometry[] = {fromTwips(120, 135, 975, 375), fromTwips(1200, 120, 975, 375),
                                     fromTwips(2280, 120, 975, 375), fromTwips(3360, 120, 975, 375)};
    for (int k = 0; k < exampleCount; ++k)
        m_exampleButtons[k] = makeButton(this, names::exampleButtons[k], exampleGeometry[k],
                                         tr("Example &%1").arg(k + 1), arialBold);
    m_stopButton =
        makeButton(this, names::stopButton, fromTwips(5760, 120, 975, 375), tr(" &Stop"), arialBold);
    m_continueButton = makeButton(this, names::continueButton, fromTwips(6840, 120, 855, 375),
                                  tr("&Continue"), arialBold);
    m_quitButton =
        makeButton(this, names::quitButton, fromTwips(8055, 120, 855, 375), tr("&Quit"), arialBold);
    m_stopButton->setEnabled(false);
    m_continueButton->setEnabled(false);
}

void MainWindow::buildSurface()
{
    m_surface = new DrawingSurface(this);
    m_surface->setObjectName(QLatin1String(names::surface));
    // One pixel wider than the window: its last column is cut off by the window's edge.
    m_surface->setGeometry(fromTwips(0, 630, 9045, 4575));
    m_surface->prepareSurface();

    m_obstacleLabels = addSurfaceLabels(m_surface);
}

void MainWindow::buildBottomStrip()
{
    const QFont sansBold = uiFont(8.25, true);
    const QFont sans = uiFont(8.25, false);
    m_captionLeft = makeFixedLabel(this, names::captionLeft, fromTwips(0, 5220, 3375, 1275), QString(), sansBold,
                              QColor(0, 64, 0), Qt::AlignHCenter);
    m_captionRight = makeFixedLabel(this, names::captionRight, fromTwips(3480, 5220, 4275, 1275), QString(), sans,
                               Qt::black, Qt::AlignHCenter);
    m_timeLabel = makeFixedLabel(this, names::timeLabel, fromTwips(7860, 5205, 1140, 255), QString(), sansBold,
                                 Qt::black, Qt::AlignLeft);
    m_speedLabel = makeFixedLabel(this, names::speedLabel, fromTwips(7860, 5460, 1155, 255), QString(), sansBold,
                                  QColor(128, 0, 0), Qt::AlignLeft);
    m_speedLabel->hide();
    for (QLabel *label : {m_captionLeft, m_captionRight})
        label->setWordWrap(true);
    m_aboutButton =
        makeButton(this, names::aboutButton, fromTwips(7800, 6120, 1215, 375), tr("&About..."), sansBold);
}

void MainWindow::showNotice(const QString &text)
{
    if (!m_notice) {
        m_notice = new QLabel(this);
        m_notice->setObjectName(QLatin1String(names::notice));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setTextFormat(Qt::PlainText);
        setBackground(m_notice, QColor(255, 255, 255));
        m_notice->setFrameShape(QFrame::Box);
        m_zoomLayout->exclude(m_notice);
        m_noticeTimer = new QTimer(this);
        m_noticeTimer->setSingleShot(true);
        m_noticeTimer->setInterval(3000);
        connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    }
    m_notice->setText(text);
    placeHints();
    m_notice->show();
    m_notice->raise();
    m_noticeTimer->start();
}

void MainWindow::buildTimers()
{
    m_startupTimer = makeTimer(this, names::startupTimer, 10000);
    m_quitTimer = makeTimer(this, names::quitTimer, 10000);
    for (int k = 0; k < exampleCount; ++k)
        m_animationTimers[k] = makeTimer(this, names::animationTimers[k], 1000 / ticksPerSecond);
}

// Names and descriptions that a screen reader gives the controls. Buttons and labels with text
// are named by their text; these are the ones without, the ones whose text says too little, and
// what each control does.
void MainWindow::describeForAssistiveTechnology()
{
    static const char *const subjects[] = {
        QT_TR_NOOP("a string falling onto a point obstacle"),
        QT_TR_NOOP("a string rebounding on a straight line"),
        QT_TR_NOOP("a string rebounding on a sine curve"),
        QT_TR_NOOP("a string wrapping onto a curved obstacle"),
    };
    for (int k = 0; k < exampleCount; ++k)
        m_exampleButtons[k]->setAccessibleDescription(
            tr("Sets up example %1: %2").arg(k + 1).arg(tr(subjects[k])));
    m_stopButton->setAccessibleName(tr("Stop"));
    m_stopButton->setAccessibleDescription(tr("Freezes the motion; Escape does the same"));
    m_continueButton->setAccessibleDescription(tr("Resumes the stopped motion from the next frame"));
    m_quitButton->setAccessibleDescription(tr("Ends the program after a last look at the read-me text"));
    m_aboutButton->setAccessibleDescription(tr("Shows the title and credits"));
    m_surface->setAccessibleName(tr("Drawing of the string"));
    m_surface->setAccessibleDescription(describeSurface());
    const struct {
        const char *name;
        const char *text;
    } surfaceNames[] = {{names::initialStroke, QT_TR_NOOP("Blue dotted stroke")},
                        {names::motionStroke, QT_TR_NOOP("Black stroke")},
                        {names::obstacleStroke, QT_TR_NOOP("Thick red stroke")},
                        {names::obstacleLegend, QT_TR_NOOP("Obstacle, in the legend")},
                        {names::obstacleLabels[0], QT_TR_NOOP("Obstacle, at the point of example 1")},
                        {names::obstacleLabels[1], QT_TR_NOOP("Obstacle, at the curve of examples 3 and 4")},
                        {names::obstacleLabels[2], QT_TR_NOOP("Obstacle, at the line of example 2")}};
    for (const auto &named : surfaceNames)
        m_surface->findChild<QWidget *>(QLatin1String(named.name))->setAccessibleName(tr(named.text));
    // The captions and the time label start empty: they are named by their role until they have
    // text. The time label keeps its name; its interface reads the frame shown when asked.
    m_captionLeft->setAccessibleName(tr("Caption"));
    m_captionRight->setAccessibleName(tr("Explanation"));
    m_captionLeft->setAccessibleDescription(tr("Caption of the example shown"));
    m_captionRight->setAccessibleDescription(tr("Explanation of the example shown"));
    m_timeLabel->setAccessibleName(tr("Frame number"));
    connect(m_motion, &MotionControl::stateChanged, this, &MainWindow::tellState);
}

// What is on the surface and whether it moves, e.g. "Example 2: string rebounding on the line
// U = −0.4; stopped at frame 700".
QString MainWindow::describeSurface() const
{
    const int currentExample = this->currentExample();
    if (currentExample < 0)
        return tr("Empty until an example is set up");
    const ExampleDescription &example = exampleTable()[currentExample];
    return tr("Example %1: %2; ").arg(example.number).arg(atObstacle(exampleText(example.onSurface), example, obstacle()))
        + (m_motion->isAnimating() ? tr("running") : tr("stopped at frame %1").arg(frameCounter()))
        + (freeString() ? tr("; the free string drawn under it") : QString());
}

void MainWindow::describeSurfaceIfChanged()
{
    const QString surface = describeSurface();
    if (m_surface->accessibleDescription() != surface)
        m_surface->setAccessibleDescription(surface);
}

// A screen reader is told of a new frame on the time label and of a new state of the surface when
// the motion is set up, stops, starts or is stepped by hand; while it runs, once a second at most.
void MainWindow::tellState()
{
    describeSurfaceIfChanged();
    tellFrame();
}

void MainWindow::tellFrame()
{
    m_ticksSinceFrameTold = 0;
    QAccessibleEvent event(m_timeLabel, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void MainWindow::setUpExample(int index)
{
    const ExampleDescription &example = exampleTable()[index];
    m_motion->beginSetUp();
    m_surface->clear();

    const QString caption2 = exampleText(example.caption2);
    m_captionLeft->setText(exampleText(example.caption1));
    // Labels have no Text interface in Qt 6.4: a screen reader reads their text as their name.
    m_captionLeft->setAccessibleName(m_captionLeft->text());
    showExplanation(caption2);
    m_dialogs.inform(this, tr("Obstacle %1").arg(example.number),
                   exampleText(example.messageIntro, example.number) + QStringLiteral("\n\n") + caption2);

    m_surface->setUp(index, example.parameter);
    showTime(m_timeLabel, frameCounter());
    emit frameShown();
    emit obstacleChanged();

    showObstacleLabel(m_obstacleLabels, example);
    tellState();

    if (!m_dialogs.ask(this, QStringLiteral("Quivrel"), exampleText(example.question))) {
        m_motion->decline();
        return;
    }
    m_surface->start();
    m_motion->start(index);
}

void MainWindow::stepMotion(int index)
{
    Q_UNUSED(index) // only the example shown has a running timer
    // Unseen, the motion keeps its time and draws nothing: the frame of the time reached is drawn
    // when the window is exposed again (eventFilter).
    if (!isSeen()) {
        m_surface->advance();
        return;
    }
    m_surface->tick();
    frameDrawn();
    if (++m_ticksSinceFrameTold >= ticksPerSecond) {
        // A free string switched while running is told with the frame, once a second at most.
        describeSurfaceIfChanged();
        tellFrame();
    }
}

bool MainWindow::canStep() const
{
    return currentExample() >= 0 && m_motion->canStep();
}

void MainWindow::stepFrames(int frames)
{
    if (!canStep() || !m_surface->stepFrames(frames))
        return;
    frameDrawn();
    drawnByHand();
    tellState();
}

// Once the user has stepped, Continue runs the motion on from the frame shown, also after a No.
void MainWindow::drawnByHand()
{
    m_motion->steppedByHand(currentExample());
}

void MainWindow::showFrame(int frame)
{
    if (!canStep())
        return;
    m_surface->showFrame(frame);
    frameDrawn();
    drawnByHand();
    // The drawing says the frame chosen: one event, the description's change, which is the
    // announcement (the Diagrams window chooses frames at a key's rate).
    describeSurfaceIfChanged();
}

bool MainWindow::zoomFits(double zoom) const
{
    if (zoom == 1.0)
        return true;
    const QScreen *screen = this->screen();
    if (!screen)
        return false;
    // The window's frame as the window system draws it, where there is one.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize needed = m_zoomLayout->sizeAt(zoom) + frame;
    const QSize available = screen->availableGeometry().size();
    return needed.width() <= available.width() && needed.height() <= available.height();
}

void MainWindow::setZoom(double zoom)
{
    if (zoom == m_zoom || !zoomFits(zoom))
        return;
    m_zoom = zoom;
    if (m_fullScreen || inImposedState(this) || m_ownSize.awaitsCompositor())
        return; // taken up on leaving full screen or the state, at the compositor's configure
    setOwnSize(this, m_zoomLayout->sizeAt(zoom));
    layOut(zoom, QPoint());
    keepOnScreen();
}

// On X a window grows from its top left: moved so that the whole of it stays on its screen. (A
// Wayland compositor places windows itself.)
void MainWindow::keepOnScreen()
{
    const QScreen *screen = this->screen();
    if (compositorSizesWindows() || !isVisible() || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint place = frame.topLeft();
    place.setX(std::max(available.left(), std::min(place.x(), available.right() + 1 - frame.width())));
    place.setY(std::max(available.top(), std::min(place.y(), available.bottom() + 1 - frame.height())));
    if (place != frame.topLeft())
        move(place);
}

void MainWindow::zoomIn()
{
    for (double step : zoomSteps) {
        if (step > m_zoom && zoomFits(step)) {
            setZoom(step);
            return;
        }
    }
}

void MainWindow::zoomOut()
{
    for (auto step = zoomSteps.rbegin(); step != zoomSteps.rend(); ++step) {
        if (*step < m_zoom) {
            setZoom(*step);
            return;
        }
    }
}

void MainWindow::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    if (on) {
        m_placeBeforeFullScreen = geometry().topLeft();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        if (!m_fullScreenHint) {
            m_fullScreenHint = new QLabel(tr("Press F11 to leave full screen"), this);
            m_fullScreenHint->setObjectName(QStringLiteral("fullScreenHint"));
            m_fullScreenHint->setAlignment(Qt::AlignCenter);
            m_fullScreenHint->setTextFormat(Qt::PlainText);
            setBackground(m_fullScreenHint, QColor(255, 255, 255));
            m_fullScreenHint->setFrameShape(QFrame::Box);
            m_zoomLayout->exclude(m_fullScreenHint);
        }
        fitLayoutToSize();
        m_fullScreenHint->show();
        m_fullScreenHint->raise();
        QTimer::singleShot(4000, m_fullScreenHint, &QWidget::hide);
    } else {
        if (m_fullScreenHint)
            m_fullScreenHint->hide();
        showNormal();
        // A compositor ends the state in its own time: the window takes its own size then.
        if (compositorSizesWindows())
            return;
        setFixedSize(m_zoomLayout->sizeAt(m_zoom));
        layOut(m_zoom, QPoint());
        // Where it was, its title bar on the screen. The inside's place: the frame's would be
        // taken for the inside's, the frame having no size yet.
        setGeometry(QRect(m_placeBeforeFullScreen, size()));
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_zoomLayout && !m_fullScreen)
        m_ownSize.stateChanged(this, m_zoomLayout->sizeAt(m_zoom));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A size the window system imposes (full screen, or a compositor's own) takes the largest
    // zoom that fits, centred.
    if (!m_zoomLayout)
        return;
    if (!m_fullScreen)
        m_ownSize.resized(this, m_zoomLayout->sizeAt(m_zoom));
    if (!m_fullScreen && size() == m_zoomLayout->sizeAt(m_zoom))
        layOut(m_zoom, QPoint());
    else
        fitLayoutToSize();
}

void MainWindow::fitLayoutToSize()
{
    const ZoomLayout::Placement placement = m_zoomLayout->fit(size());
    layOut(placement.zoom, placement.offset);
    placeHints();
}

// The full-screen hint at the top of the drawing, clear of the buttons; a notice at its foot. Both
// in letters of the zoom shown, and clicks go through them to the drawing.
void MainWindow::placeHints()
{
    const QRect drawing = m_surface->geometry();
    const int margin = int(std::lround(8 * m_layoutZoom));
    const QFont font = uiFont(8.25 * m_layoutZoom, false);
    auto place = [&](QLabel *label, bool top) {
        if (!label)
            return;
        label->setFont(font);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QSize size = label->sizeHint() + QSize(3, 1) * margin;
        // At the top, below the note on the sources.
        const int y = top ? drawing.top() + 3 * margin : drawing.bottom() + 1 - margin - size.height();
        label->setGeometry(drawing.left() + (drawing.width() - size.width()) / 2, y, size.width(), size.height());
    };
    place(m_fullScreenHint, true);
    place(m_notice, false);
}

// Every widget at `zoom`, and the picture drawn again at the surface's new resolution.
void MainWindow::layOut(double zoom, QPoint offset)
{
    if (zoom == m_layoutZoom && offset == m_layoutOffset && m_surface->zoom() == zoom)
        return;
    m_layoutZoom = zoom;
    m_layoutOffset = offset;
    m_surface->setZoom(zoom);
    m_zoomLayout->apply(zoom, offset);
    setWindowZoom(this, zoom);
    placeHints();
    m_surface->prepareSurface(); // the set-up again, if one is shown
    emit zoomChanged();
}

std::optional<double> MainWindow::obstacleInForce() const
{
    const int example = currentExample();
    if (example < 0 || obstacle() == exampleTable()[std::size_t(example)].parameter)
        return std::nullopt;
    return obstacle();
}

double MainWindow::obstacle() const
{
    return m_surface->scene().parameter();
}

void MainWindow::setObstacle(double value)
{
    const int example = currentExample();
    if (example < 0 || !exampleTable()[std::size_t(example)].parameterRange.holds(value) || value == obstacle())
        return;
    m_surface->setParameter(value);
    frameDrawn();
    showExplanation(atObstacle(exampleText(exampleTable()[std::size_t(example)].caption2), exampleTable()[std::size_t(example)], value));
    tellState();
    emit obstacleChanged();
}

void MainWindow::setFreeString(bool on)
{
    if (on == freeString())
        return;
    m_surface->setFreeString(on);
    showFreeStringLegend(m_surface, on);
    // Stopped, the drawing tells it at once; running, with the next frame told.
    if (!m_motion->isAnimating())
        describeSurfaceIfChanged();
}

bool MainWindow::freeString() const
{
    return m_surface->scene().freeString();
}

void MainWindow::showExplanation(const QString &caption2)
{
    m_captionRight->setText(caption2);
    m_captionRight->setAccessibleName(caption2);
}

int MainWindow::currentExample() const
{
    return m_surface->scene().example();
}

Subframe MainWindow::subframeShown() const
{
    return m_surface->scene().subframe();
}

void MainWindow::setSpeed(Speed speed)
{
    m_surface->setSpeed(int(speed));
    m_speedLabel->setText(tr("Speed ×%1").arg(speedText(int(speed))));
    m_speedLabel->setVisible(speed != Speed::Full);
}

MainWindow::Speed MainWindow::speed() const
{
    return Speed(m_surface->scene().speed());
}

const ShapeY &MainWindow::shapeY() const
{
    return m_surface->scene().shape();
}

std::int16_t MainWindow::frameCounter() const
{
    return m_surface->scene().frame();
}

void MainWindow::setFrameCounter(std::int16_t value)
{
    m_surface->setSubframe(Subframe(value) * subframesPerFrame);
}

// The time label and whoever follows the frames, after the surface drew a new one.
void MainWindow::frameDrawn()
{
    showTime(m_timeLabel, frameCounter());
    emit frameShown();
}

bool MainWindow::isSeen() const
{
    const QWindow *shown = windowHandle();
    return !shown || shown->isExposed();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWindow *shown = windowHandle())
        shown->installEventFilter(this); // once: a filter installed again replaces itself
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Exposed again: the frame of the current time, the time label and the followers, before the
    // window's own repaint of what it exposes.
    if (event->type() == QEvent::Expose && watched == windowHandle() && isSeen() && m_surface->scene().behind()) {
        m_surface->catchUp();
        frameDrawn();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The program's own way out is Quit: the close command asks the same question.
    event->ignore();
    emit closeRequested();
}

} // namespace quivrel
