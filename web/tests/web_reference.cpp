// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop program computes and shows, for the browser page's tests to compare with:
//   web_reference frames            the native core's frames of every example, as JSON
//   web_reference picture E [F] [--obstacle V]
//                                   the main window's drawing surface after example E's set-up
//                                   answered No, or after Yes and frame F, its obstacle then set
//                                   to V as the window's panel sets it, as a binary PPM
//   web_reference surface E F [--obstacle V]
//                                   what a screen reader is told of the surface while example E
//                                   runs, and once stopped at frame F, and the caption beside the
//                                   first, with its obstacle at V, as JSON
// A last word "free" has picture and surface switch the free string on (G) before the set-up.
//   web_reference spacetime E W H C the plot of example E's space-time diagram at W x H pixels,
//                                   with the characteristics when C is 1, as a binary PPM
//   web_reference overlay E F [--obstacle V]
//                                   the boxes of the texts on the surface with the scale shown at
//                                   example E's frame F, its obstacle at V (its labels, its
//                                   readout, the surface's own labels, not the legend's strokes),
//                                   as JSON
//   web_reference texts             the texts, names and places of the windows' controls, what
//                                   the message boxes say and Qt's captions of their buttons, as
//                                   JSON, in the language of the locale it runs in
// It runs the real windows on the offscreen platform.
#include "windows/about_window.h"
#include "diagrams/diagrams_window.h"
#include "drawing_surface.h"
#include "example_table.h"
#include "languages/languages.h"
#include "windows/main_window.h"
#include "kept_boxes.h"
#include "windows/motion_control.h"
#include "drawing/line_widget.h"
#include "drawing/object_names.h"
#include "drawing/scale_overlay.h"
#include "windows/readme_window.h"
#include "windows/startup_quit.h"
#include "windows/surface_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <optional>

using namespace quivrel;

namespace {
QJsonArray toJson(const ShapeY &shape)
{
    QJsonArray values;
    for (double y : shape)
        values.append(y);
    return values;
}

void write(const QJsonObject &object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
}

int frames()
{
    QJsonArray examples;
    for (const ExampleDescription &e : exampleTable()) {
        ShapeY shape{};
        computeInitialPosition(e, e.parameter, shape);
        QJsonObject example{{"number", e.number}, {"sampleFrame", e.sampleFrame}, {"periodFrames", e.periodFrames},
                            {"initial", toJson(shape)}};
        // One period and its first frame again, and the frames on either side of the wrap at 32767.
        QJsonObject shapes;
        QJsonArray wrap;
        std::int16_t frame = 32760;
        for (int k = 0; k < 16; ++k, frame = nextFrameNumber(e, frame))
            wrap.append(frame);
        example["wrap"] = wrap;
        QList<int> numbers;
        for (int n = 0; n <= e.periodFrames; ++n)
            numbers.append(n);
        for (const QJsonValue &n : std::as_const(wrap))
            numbers.append(n.toInt());
        for (int n : std::as_const(numbers)) {
            computeFrame(e, e.parameter, frameTime(e, std::int16_t(n)), shape);
            shapes[QString::number(n)] = toJson(shape);
        }
        example["frames"] = shapes;
        examples.append(example);
    }
    write({{"examples", examples}});
    return 0;
}

// An image as a binary PPM on the standard output.
void writePpm(const QImage &image)
{
    std::printf("P6\n%d %d\n255\n", image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const unsigned char rgb[3] = {uchar(qRed(line[x])), uchar(qGreen(line[x])), uchar(qBlue(line[x]))};
            std::fwrite(rgb, 1, 3, stdout);
        }
    }
}

int picture(int index, bool stepped, int frame, std::optional<double> obstacle, bool free)
{
    KeptBoxes boxes(stepped);
    MainWindow window(boxes);
    window.setFreeString(free);
    window.setUpExample(index);
    if (stepped) {
        window.motion().stop();
        window.setFrameCounter(std::int16_t(frame - 1));
        window.stepMotion(index);
    }
    if (obstacle)
        window.setObstacle(*obstacle);
    writePpm(window.surface().image());
    return 0;
}

// The plot of the Diagrams window's space-time diagram of example `index` at width x height
// pixels, with or without the characteristics, as its renderer draws it.
int spaceTime(int index, int width, int height, bool characteristics)
{
    const DiagramsWindow window(index);
    std::vector<std::uint32_t> pixels;
    renderSpaceTime(window.spaceTime().data, window.spaceTime().marks, characteristics, width, height, false, pixels);
    writePpm(QImage(reinterpret_cast<const uchar *>(pixels.data()), width, height, QImage::Format_RGB32));
    return 0;
}

int surfaceTold(int index, int frame, std::optional<double> obstacle, bool free)
{
    KeptBoxes boxes(true);
    MainWindow window(boxes);
    window.setFreeString(free);
    window.setUpExample(index);
    if (obstacle)
        window.setObstacle(*obstacle);
    const QString running = window.surface().accessibleDescription();
    window.setFrameCounter(std::int16_t(frame - 1));
    window.stepMotion(index);
    window.findChild<QPushButton *>(QLatin1String(names::stopButton))->click();
    write({{"running", running},
           {"stopped", window.surface().accessibleDescription()},
           {"caption", window.findChild<QLabel *>(QLatin1String(names::captionRight))->text()}});
    return 0;
}

int overlayBoxes(int index, int frame, std::optional<double> obstacle)
{
    KeptBoxes boxes(true);
    MainWindow window(boxes);
    window.setUpExample(index);
    window.motion().stop();
    window.setFrameCounter(std::int16_t(frame - 1));
    window.stepMotion(index);
    if (obstacle)
        window.setObstacle(*obstacle);
    for (QAction *action : window.contextMenu().menu()->actions()) {
        if (action->shortcut() == QKeySequence(Qt::Key_T))
            action->trigger();
    }
    ScaleOverlay *overlay = window.contextMenu().scaleOverlay();
    const auto box = [](const QRectF &rect) { return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}; };
    QJsonArray texts{box(overlay->readoutRect())};
    for (const ScaleOverlay::Label &label : overlay->marks().labels)
        texts.append(box(label.box));
    for (const QWidget *child : window.surface().findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != overlay && !child->isHidden() && !qobject_cast<const LineWidget *>(child))
            texts.append(box(QRectF(child->geometry())));
    }
    write({{"boxes", texts}});
    return 0;
}

QJsonObject controlsOf(const QWidget &window)
{
    QJsonObject controls;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue;
        const QRect place = widget->geometry();
        QJsonObject control{{"geometry", QJsonArray{place.x(), place.y(), place.width(), place.height()}},
                            {"accessibleName", widget->accessibleName()},
                            {"accessibleDescription", widget->accessibleDescription()}};
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            control["text"] = button->text();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            control["text"] = label->text();
        controls[widget->objectName()] = control;
    }
    return QJsonObject{{"title", window.windowTitle()}, {"controls", controls}};
}

int texts()
{
    KeptBoxes boxes(false);
    MainWindow window(boxes);
    AboutWindow about;
    ReadmeWindow readme;
    QJsonObject windows{{window.objectName(), controlsOf(window)},
                        {about.objectName(), controlsOf(about)},
                        {readme.objectName(), controlsOf(readme)}};

    QJsonArray examples;
    for (int index = 0; index < exampleCount; ++index) {
        window.setUpExample(index);
        QJsonObject example{{"explanation", boxes.informed}, {"question", boxes.asked}};
        for (const char *name : {names::captionLeft, names::captionRight, names::timeLabel})
            example[QLatin1String(name)] = window.findChild<QLabel *>(QLatin1String(name))->text();
        for (const char *name : names::obstacleLabels) {
            if (!window.findChild<QLabel *>(QLatin1String(name))->isHidden())
                example["obstacleLabel"] = QLatin1String(name);
        }
        examples.append(example);
    }
    QJsonObject speeds;
    for (MainWindow::Speed speed : {MainWindow::Speed::Half, MainWindow::Speed::Quarter, MainWindow::Speed::Tenth}) {
        window.setSpeed(speed);
        speeds[QString::number(int(speed))] = window.findChild<QLabel *>(QLatin1String(names::speedLabel))->text();
    }
    window.setSpeed(MainWindow::Speed::Full);
    QJsonObject menu;
    for (const QAction *action : window.contextMenu().menu()->actions()) {
        if (!action->isSeparator() && !action->menu())
            menu[action->shortcut().toString(QKeySequence::PortableText)] = action->text();
    }
    StartupQuit sequence(window, boxes, [] {});
    window.quitButton()->click(); // answered No
    boxes.yes = true;
    window.quitButton()->click();
    QString ending;
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->objectName() == QLatin1String(names::readmeWindow) && !shown->accessibleDescription().isEmpty())
            ending = shown->accessibleDescription();
    }
    const QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    const QJsonObject buttons{{"ok", box.button(QMessageBox::Ok)->text()},
                              {"yes", box.button(QMessageBox::Yes)->text()},
                              {"no", box.button(QMessageBox::No)->text()}};
    // What a screen reader is told of the Diagrams window of each example.
    QJsonArray diagramsTitles;
    for (int index = 0; index < exampleCount; ++index)
        diagramsTitles.append(DiagramsWindow(index).accessibleName());
    write({{"windows", windows}, {"readme", ReadmeWindow::composeText()}, {"examples", examples}, {"quit", boxes.asked},
           {"ending", ending}, {"menu", menu}, {"speeds", speeds}, {"buttons", buttons},
           {"diagramsTitles", diagramsTitles}});
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    loadTranslations();
    QApplication application(argc, argv);
    installTranslations();
    QStringList arguments = application.arguments();
    const bool free = arguments.size() > 3 && arguments.last() == QLatin1String("free");
    if (free)
        arguments.removeLast();
    const QString command = arguments.value(1);
    // --obstacle V, after the other arguments of picture and surface.
    std::optional<double> obstacle;
    if (const qsizetype given = arguments.indexOf(QStringLiteral("--obstacle")); given >= 2 && given + 1 < arguments.size()) {
        obstacle = arguments[given + 1].toDouble();
        arguments.remove(given, 2);
    }
    if (command == QLatin1String("frames") && arguments.size() == 2)
        return frames();
    if (command == QLatin1String("texts") && arguments.size() == 2)
        return texts();
    if (command == QLatin1String("picture") && (arguments.size() == 3 || arguments.size() == 4))
        return picture(arguments[2].toInt() - 1, arguments.size() == 4, arguments.value(3).toInt(), obstacle, free);
    if (command == QLatin1String("overlay") && arguments.size() == 4)
        return overlayBoxes(arguments[2].toInt() - 1, arguments[3].toInt(), obstacle);
    if (command == QLatin1String("surface") && arguments.size() == 4)
        return surfaceTold(arguments[2].toInt() - 1, arguments[3].toInt(), obstacle, free);
    if (command == QLatin1String("spacetime") && arguments.size() == 6)
        return spaceTime(arguments[2].toInt() - 1, arguments[3].toInt(), arguments[4].toInt(), arguments[5].toInt() != 0);
    std::fputs("usage: web_reference frames | texts | picture EXAMPLE [FRAME] [--obstacle VALUE] [free] | surface EXAMPLE FRAME [--obstacle VALUE] [free]"
               " | spacetime EXAMPLE WIDTH HEIGHT CHARACTERISTICS | overlay EXAMPLE FRAME [--obstacle VALUE]\n",
               stderr);
    return 2;
}
