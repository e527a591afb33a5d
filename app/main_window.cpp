/*
 * Builds a window of fixed size with buttons, a drawing surface, captions and timers, and shows
 * four string motions on it. The constructor creates the widgets and timers first, then hands the
 * buttons and animation timers to a MotionControl, which decides which presses get through and
 * which timer runs. A press reaches setUpExample(), which draws a still picture and asks whether
 * to animate; the timer's ticks then reach stepMotion(). Both work on the same H, frame and shape,
 * and shape has to stay the curve last plotted, because the next tick erases it from there.
 */
#include "main_window.h"

#include "drawing_surface.h"
#include "example_table.h"
#include "line_widget.h"
#include "message_boxes.h"
#include "motion_control.h"
#include "program_icon.h"
#include "window_style.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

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

// The caller gives the horizontal alignment only; the text is set at the top in any case. Plain
// text keeps characters such as < from being read as markup.
QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                  const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    // Labels keep their size whatever their text; a fixed size also spares every new text of the
    // time label a layout request to the window.
    label->setFixedSize(geometry.size());
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, colour);
    return label;
}

// Labels on the drawing surface hide whatever is drawn under them.
QLabel *makeSurfaceLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                         const QColor &colour)
{
    QLabel *label = makeLabel(parent, name, geometry, text, font, colour, Qt::AlignLeft);
    setBackground(label, Qt::white);
    return label;
}

// The timer is created stopped, with its interval in milliseconds. Qt's default coarse timer may
// be 5% off; a precise one keeps the ticks even.
QTimer *makeTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

const QColor darkRed{128, 0, 0};
} // namespace

// The order matters: MotionControl takes pointers to the buttons and timers, the descriptions look
// widgets up by name, and the tab order needs the buttons, so the build functions come first.
MainWindow::MainWindow(MessageBoxes &boxes, QWidget *parent)
    : QWidget(parent)
    , boxes(boxes)
{
    setObjectName(QStringLiteral("Quivrel"));
    setWindowTitle(QStringLiteral("Vibrating strings with dedivivov"));
    setWindowIcon(programIcon());
    setGeometry(fromTwips(360, 630, 9030, 6495));
    // size() is what setGeometry() just gave: 9030 by 6495 twips, at 15 twips a pixel 602 by 433
    // pixels. The children have fixed places and no layout, so a resized window would not
    // rearrange them.
    setFixedSize(size());
    setBackground(this, lightYellow);

    buildTopRow();
    buildSurface();
    buildBottomStrip();
    buildTimers();

    motionControl = new MotionControl(exo, bPause, continueButton, animationTimers, this);
    // k is captured by value, so each button and timer keeps its own example. Button k, timer k
    // and table entry k must therefore stay in the same order.
    for (int k = 0; k < exampleCount; ++k) {
        motionControl->onPress(exo[k], [this, k] { setUpExample(k); });
        connect(animationTimers[k], &QTimer::timeout, this, [this, k] { stepMotion(k); });
    }

    // Stop is the window's cancel button: Escape presses it, but only while it can be pressed.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (bPause->isEnabled())
            bPause->click();
    });

    describeForAssistiveTechnology();

    // Each call puts its second widget right after its first, so the chain is built from the
    // front. Without it Tab would follow the order of creation, with Continue between Stop and
    // Quit; here Continue comes last.
    setTabOrder(exo[0], exo[1]);
    setTabOrder(exo[1], exo[2]);
    setTabOrder(exo[2], exo[3]);
    setTabOrder(exo[3], bPause);
    setTabOrder(bPause, Commande1);
    setTabOrder(Commande1, babout);
    setTabOrder(babout, continueButton);
}

void MainWindow::buildTopRow()
{
    const QFont arialBold = uiFont(8.25, true);
    exo[0] = makeButton(this, "exo1", fromTwips(120, 135, 975, 375), QStringLiteral("Example &1"), arialBold);
    exo[1] = makeButton(this, "exo2", fromTwips(1200, 120, 975, 375), QStringLiteral("Example &2"), arialBold);
    exo[2] = makeButton(this, "exo3", fromTwips(2280, 120, 975, 375), QStringLiteral("Example &3"), arialBold);
    exo[3] = makeButton(this, "exo4", fromTwips(3360, 120, 975, 375), QStringLiteral("Example &4"), arialBold);
    bPause = makeButton(this, "bPause", fromTwips(5760, 120, 975, 375), QStringLiteral(" &Stop"), arialBold);
    continueButton = makeButton(this, "continue", fromTwips(6840, 120, 855, 375), QStringLiteral("&Continue"), arialBold);
    Commande1 = makeButton(this, "Commande1", fromTwips(8055, 120, 855, 375), QStringLiteral("&Quit"), arialBold);
    // Nothing runs yet, so there is nothing to stop or continue; MotionControl switches both
    // buttons later.
    bPause->setEnabled(false);
    continueButton->setEnabled(false);
}

void MainWindow::buildSurface()
{
    dessin = new DrawingSurface(this);
    dessin->setObjectName(QStringLiteral("dessin"));
    // One pixel wider than the window: its last column is cut off by the window's edge.
    dessin->setGeometry(fromTwips(0, 630, 9045, 4575));
    dessin->prepareSurface();

    const QFont arial = uiFont(8.25, false);
    const QFont arialBig = uiFont(12, true);
    // Children of dessin are placed from the surface's corner, not the window's: the y of 3870
    // twips used below is 258 pixels down the surface, but 300 down the window.
    makeSurfaceLabel(dessin, "Etiquette1", fromTwips(0, 0, 4710, 255),
                     QStringLiteral("Source files of this program are in \"SOURCES.ZIP\""), arial, Qt::black);
    // These integer divisions turn twips into pixels: 75 / 15 = 5 and 3975 / 15 = 265. A number
    // that is not a multiple of 15 would be cut to the pixel below.
    auto *ligne1 = new LineWidget(dessin, QPoint(75 / 15, 3975 / 15), 240 / 15, QColor(0, 0, 255), 1, Qt::DotLine);
    ligne1->setObjectName(QStringLiteral("Ligne1"));
    makeSurfaceLabel(dessin, "Etiquette2", fromTwips(510, 3870, 1275, 240), QStringLiteral("Initial position"),
                     arial, Qt::black);
    auto *ligne2 = new LineWidget(dessin, QPoint(60 / 15, 4200 / 15), 240 / 15, Qt::black, 1, Qt::SolidLine);
    ligne2->setObjectName(QStringLiteral("Ligne2"));
    makeSurfaceLabel(dessin, "Etiquette4", fromTwips(510, 4110, 1410, 255), QStringLiteral("Running animation"),
                     arial, Qt::black);
    auto *ligne3 = new LineWidget(dessin, QPoint(60 / 15, 4425 / 15), 240 / 15, QColor(255, 0, 0), 2, Qt::SolidLine);
    ligne3->setObjectName(QStringLiteral("Ligne3"));
    makeSurfaceLabel(dessin, "Etiquette5", fromTwips(510, 4335, 960, 240), QStringLiteral("Obstacle"), arial,
                     Qt::black);
    obst[0] = makeSurfaceLabel(dessin, "obst1", fromTwips(4560, 3000, 1095, 375), QStringLiteral("Obstacle"),
                               arialBig, darkRed);
    obst[1] = makeSurfaceLabel(dessin, "obst2", fromTwips(1560, 3120, 1095, 255), QStringLiteral("Obstacle"),
                               arialBig, darkRed);
    obst[2] = makeSurfaceLabel(dessin, "obst3", fromTwips(1560, 3600, 1095, 255), QStringLiteral("Obstacle"),
                               arialBig, darkRed);
    // Hidden until setUpExample() shows the one that belongs to its example.
    for (QLabel *label : obst)
        label->hide();
}

void MainWindow::buildBottomStrip()
{
    const QFont sansBold = uiFont(8.25, true);
    const QFont sans = uiFont(8.25, false);
    legende = makeLabel(this, "legende", fromTwips(0, 5220, 3375, 1275), QString(), sansBold, QColor(0, 64, 0),
                        Qt::AlignHCenter);
    legende2 = makeLabel(this, "legende2", fromTwips(3480, 5220, 4275, 1275), QString(), sans, Qt::black,
                         Qt::AlignHCenter);
    temps = makeLabel(this, "temps", fromTwips(7860, 5205, 1140, 255), QString(), sansBold, Qt::black, Qt::AlignLeft);
    // legende keeps its width of 3375 / 15 = 225 pixels, so a long caption has to wrap; lines
    // beyond its height of 85 pixels are cut off.
    for (QLabel *label : {legende, legende2})
        label->setWordWrap(true);
    babout = makeButton(this, "babout", fromTwips(7800, 6120, 1215, 375), QStringLiteral("&About..."), sansBold);
}

// Starts none of the timers. The animation timers tick every 20 ms, at best 50 frames a second,
// and their place in the array is the index of their example.
void MainWindow::buildTimers()
{
    Mindeb = makeTimer(this, "Mindeb", 10000);
    minabout = makeTimer(this, "minabout", 10000);
    animationTimers = {makeTimer(this, "minuterie1", 20), makeTimer(this, "Minuterie2", 20),
                       makeTimer(this, "Minuterie3", 20), makeTimer(this, "Minuterie4", 20)};
}

// Names and descriptions that a screen reader gives the controls. Buttons and labels with text
// are named by their text; these are the ones without, and what each control does.
void MainWindow::describeForAssistiveTechnology()
{
    // One entry for each example, in the order of the buttons. The loop below runs to
    // exampleCount, so a further example needs a further entry here.
    static const char *const subjects[] = {
        "a string falling onto a point obstacle",
        "a string rebounding on a straight line",
        "a string rebounding on a sine curve",
        "a string wrapping onto a curved obstacle",
    };
    for (int k = 0; k < exampleCount; ++k)
        exo[k]->setAccessibleDescription(QStringLiteral("Sets up example %1: %2").arg(k + 1).arg(QLatin1String(subjects[k])));
    bPause->setAccessibleName(QStringLiteral("Stop"));
    bPause->setAccessibleDescription(QStringLiteral("Freezes the motion; Escape does the same"));
    continueButton->setAccessibleDescription(QStringLiteral("Resumes the stopped motion from the next frame"));
    Commande1->setAccessibleDescription(QStringLiteral("Ends the program after a last look at the read-me text"));
    babout->setAccessibleDescription(QStringLiteral("Shows the title and credits"));
    dessin->setAccessibleName(QStringLiteral("Drawing of the string"));
    dessin->setAccessibleDescription(QStringLiteral("The obstacle in red, the initial position dotted, the string in black"));
    const struct {
        const char *name;
        const char *text;
    } strokes[] = {{"Ligne1", "Blue dotted stroke"}, {"Ligne2", "Black stroke"}, {"Ligne3", "Thick red stroke"}};
    // findChild() matches the object names given in buildSurface() and returns null for a name it
    // does not find. The result is used directly, so a stroke must be renamed in both places.
    for (const auto &stroke : strokes)
        dessin->findChild<QWidget *>(QLatin1String(stroke.name))->setAccessibleName(QLatin1String(stroke.text));
    // The captions and the time label start empty: they are named by their role until they have text.
    legende->setAccessibleName(QStringLiteral("Caption"));
    legende2->setAccessibleName(QStringLiteral("Explanation"));
    temps->setAccessibleName(QStringLiteral("Frame number"));
}

// Runs from the press to the answer in one call. beginSetUp() comes first because the boxes are
// modal and events go on while they are open: presses are dropped until start() or decline() ends
// the set-up. `index` must be 0 to exampleCount - 1, as it indexes the table directly.
void MainWindow::setUpExample(int index)
{
    const ExampleDescription &example = exampleTable()[index];
    motionControl->beginSetUp();
    dessin->prepareSurface();

    const QString caption2 = QString::fromUtf8(example.caption2);
    legende->setText(QString::fromUtf8(example.caption1));
    legende2->setText(caption2);
    legende->setAccessibleDescription(legende->text());
    legende2->setAccessibleDescription(caption2);
    boxes.inform(this, QStringLiteral("Obstacle %1").arg(example.number),
                 QString::fromUtf8(example.messageIntro) + QStringLiteral("\n\n") + caption2);

    // Kept in the member because stepMotion() computes its frames with the same value.
    H = example.parameter;
    dessin->setPen(DrawingSurface::DrawMode::Copy, DrawingSurface::DrawStyle::Solid);
    const std::vector<UserPoint> obstacle = example.obstacle(H);
    dessin->drawPolyline(obstacle.data(), int(obstacle.size()), DrawingSurface::obstacleColour);

    // shape holds the initial position only for this plot. The sample frame overwrites it below,
    // so the first tick erases the sample and not this curve.
    dessin->setInitialPen();
    computeInitialPosition(example, H, shape);
    dessin->plotFrame(shape, example.baseline, DrawingSurface::initialColour);

    dessin->setMotionPen();
    frame = example.sampleFrame;
    showTime(temps, frame);
    computeFrame(example, H, frameTime(example, frame), shape);
    dessin->plotFrame(shape, example.baseline, DrawingSurface::motionColour);

    // obstacleLabel counts from 1: a value of 2 shows obst[1] and hides the other two, and a value
    // outside 1 to 3 hides them all.
    for (int k = 0; k < int(obst.size()); ++k)
        obst[k]->setVisible(k + 1 == example.obstacleLabel);

    // After a No the sample frame stays on the surface and frame keeps its number.
    if (!boxes.ask(this, QStringLiteral("Quivrel"), QString::fromUtf8(example.question))) {
        motionControl->decline();
        return;
    }
    // The first tick counts on from -1, not from the sample's number. shape is left alone, since
    // it still describes the curve on the surface.
    frame = -1;
    motionControl->start(index);
}

// `index` must be the example set up last, because H and shape belong to that one.
void MainWindow::stepMotion(int index)
{
    const ExampleDescription &example = exampleTable()[index];
    frame = nextFrameNumber(example, frame);
    showTime(temps, frame);
    // Erasing comes before computing: computeFrame() overwrites shape, the record of the curve to
    // remove.
    dessin->eraseFrame(shape, example.baseline);
    computeFrame(example, H, frameTime(example, frame), shape);
    dessin->plotFrame(shape, example.baseline, DrawingSurface::motionColour);
}

// An accepted event would let Qt hide the window while the program ran on, as main() turns off
// quitting with the last window. Whoever receives closeRequested() decides what follows.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // The program's own way out is Quit: the close command asks the same question.
    event->ignore();
    emit closeRequested();
}

} // namespace quivrel
