// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the browser page's texts: builds the real windows offscreen (the main window, About, the
// read-me and the set-up's boxes) in English and in each language the program has a catalogue
// for, walks their widgets, and writes what the page shows as a JavaScript module.
//   quivrel_page_texts OUTPUT.js
// Each language is read by a run of this program in that language (its catalogues are chosen at
// start, once): quivrel_page_texts --language LANGUAGE prints that language's texts as JSON.
#include "kept_boxes.h"

#include "diagrams/diagrams_window.h"
#include "diagrams/probe_abscissa_box.h"
#include "drawing/line_widget.h"
#include "drawing/object_names.h"
#include "drawing/scale_overlay.h"
#include "languages/languages.h"
#include "windows/about_window.h"
#include "windows/main_window.h"
#include "windows/obstacle_panel.h"
#include "windows/qt_user_dialogs.h"
#include "windows/readme_window.h"
#include "windows/startup_quit.h"
#include "example_table.h"
#include "windows/surface_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QTabWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

using namespace quivrel;

namespace {
// What only the page says: a browser can lack what the page needs, and a page cannot end itself.
class PageTexts {
    Q_DECLARE_TR_FUNCTIONS(PageTexts)
public:
    static QJsonObject all()
    {
        return QJsonObject{
            {"noWebAssembly", tr("This page needs WebAssembly, which this browser does not run. Quivrel cannot start.")},
            {"ended", tr("Quivrel has ended. Reload the page to start it again.")},
            {"copyLink", tr("Copy &link")}};
    }
};

// The page names the controls by role; the windows by objectName. The map between them.
struct Role {
    const char *role;
    const char *name;
};
const Role mainRoles[] = {
    {"window", names::mainWindow},
    {"exampleButton1", names::exampleButtons[0]},
    {"exampleButton2", names::exampleButtons[1]},
    {"exampleButton3", names::exampleButtons[2]},
    {"exampleButton4", names::exampleButtons[3]},
    {"stopButton", names::stopButton},
    {"continueButton", names::continueButton},
    {"quitButton", names::quitButton},
    {"aboutButton", names::aboutButton},
    {"surface", names::surface},
    {"captionLeft", names::captionLeft},
    {"captionRight", names::captionRight},
    {"timeLabel", names::timeLabel},
    {"speedLabel", names::speedLabel},
    {"sourcesNote", names::sourcesNote},
    {"initialStroke", names::initialStroke},
    {"initialLegend", names::initialLegend},
    {"motionStroke", names::motionStroke},
    {"motionLegend", names::motionLegend},
    {"obstacleStroke", names::obstacleStroke},
    {"obstacleLegend", names::obstacleLegend},
    {"freeStroke", names::freeStroke},
    {"freeLegend", names::freeLegend},
    {"obstacleLabel1", names::obstacleLabels[0]},
    {"obstacleLabel2", names::obstacleLabels[1]},
    {"obstacleLabel3", names::obstacleLabels[2]},
};
const Role aboutRoles[] = {
    {"window", names::aboutWindow},
    {"titleFrame", names::aboutTitleFrame},
    {"innerFrame", names::aboutInnerFrame},
    {"icon", names::aboutIcon},
    {"title", names::aboutTitle},
    {"subtitle", names::aboutSubtitle},
    {"authors", names::aboutAuthors},
    {"laboratory", names::aboutLaboratory},
    {"email", names::aboutEmail},
    {"designer", names::aboutDesigner},
    {"designerAddress", names::aboutDesignerAddress},
    {"okButton", names::aboutOkButton},
};
const Role readmeRoles[] = {
    {"window", names::readmeWindow},
    {"text", names::readmeText},
    {"okButton", names::readmeOkButton},
};

template <std::size_t count>
QJsonObject rolesOf(const Role (&roles)[count])
{
    QJsonObject map;
    for (const Role &role : roles)
        map[QLatin1String(role.role)] = QLatin1String(role.name);
    return map;
}

QJsonArray place(const QRect &geometry)
{
    return QJsonArray{geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

// What the page gives one control: its place in its parent, its text with its access key, the
// font the window sets on it, and what a screen reader says of it.
QJsonObject controlOf(const QWidget &widget)
{
    QJsonObject control{{"geometry", place(widget.geometry())}};
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        text = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(&widget))
        text = label->text();
    if (!text.isEmpty())
        control["text"] = text;
    if (widget.testAttribute(Qt::WA_SetFont))
        control["font"] = QJsonObject{{"points", widget.font().pointSizeF()}, {"bold", widget.font().bold()}};
    if (!widget.accessibleName().isEmpty())
        control["name"] = widget.accessibleName();
    if (!widget.accessibleDescription().isEmpty())
        control["description"] = widget.accessibleDescription();
    return control;
}

QString styleOf(Qt::PenStyle style)
{
    return style == Qt::DotLine ? QStringLiteral("dotted") : QStringLiteral("solid");
}

// A window's title, size and named controls; the legend's strokes apart.
template <std::size_t count>
QJsonObject windowOf(const QWidget &window, const Role (&roles)[count])
{
    QJsonObject controls;
    QJsonObject strokes;
    for (const Role &role : roles) {
        const QString name = QLatin1String(role.name);
        if (name == window.objectName())
            continue;
        const QWidget *widget = window.findChild<QWidget *>(name);
        if (!widget)
            qFatal("quivrel_page_texts: no control %s in %s", role.name, qPrintable(window.objectName()));
        if (const auto *stroke = qobject_cast<const LineWidget *>(widget)) {
            strokes[name] = QJsonObject{{"geometry", place(stroke->geometry())},
                                        {"colour", stroke->colour().name(QColor::HexRgb)},
                                        {"style", styleOf(stroke->penStyle())},
                                        {"name", stroke->accessibleName()}};
            continue;
        }
        controls[name] = controlOf(*widget);
    }
    QJsonObject facts{{"object", window.objectName()},
                      {"title", window.windowTitle()},
                      {"geometry", place(window.geometry())},
                      {"controls", controls}};
    if (!strokes.isEmpty())
        facts["strokes"] = strokes;
    return facts;
}

// The Diagrams window's texts: its controls as the window has them, and the texts it composes
// with numbers (titles, accessible names and descriptions), as patterns with %1, %2…
QJsonObject diagramsFacts()
{
    DiagramsWindow window(0);
    QJsonObject controls;
    for (const char *name : {diagramsNames::window, diagramsNames::spaceTime, diagramsNames::characteristics,
                             diagramsNames::saveSpaceTime, diagramsNames::probeChart, diagramsNames::probeAbscissa,
                             diagramsNames::probeRefused, diagramsNames::saveProbe, diagramsNames::energyChart,
                             diagramsNames::energyInitial, diagramsNames::energySmallest, diagramsNames::energyLargest,
                             diagramsNames::energyError, diagramsNames::saveEnergy, diagramsNames::close}) {
        const QWidget *widget = name == QLatin1String(diagramsNames::window)
            ? &window : window.findChild<QWidget *>(QLatin1String(name));
        if (!widget)
            qFatal("quivrel_page_texts: no control %s in the Diagrams window", name);
        QJsonObject control = controlOf(*widget);
        // The caption beside a field of a form (the energy's figures, X0).
        for (const auto *form : window.findChildren<QFormLayout *>()) {
            if (const auto *label = qobject_cast<const QLabel *>(form->labelForField(const_cast<QWidget *>(widget))))
                control["label"] = label->text();
        }
        controls[QLatin1String(name)] = control;
    }
    for (const auto *label : window.findChildren<QLabel *>()) {
        if (label->buddy() && label->buddy()->objectName() == QLatin1String(diagramsNames::probeAbscissa)) {
            QJsonObject box = controls[QLatin1String(diagramsNames::probeAbscissa)].toObject();
            box["label"] = label->text();
            controls[QLatin1String(diagramsNames::probeAbscissa)] = box;
        }
    }
    QJsonArray panes;
    for (int k = 0; k < window.panes()->count(); ++k)
        panes.append(window.panes()->tabText(k));
    auto tr = [](const char *context, const char *source) { return QCoreApplication::translate(context, source); };
    const char *windowContext = "quivrel::DiagramsWindow";
    const char *probeContext = "quivrel::ProbeChart";
    const char *energyContext = "quivrel::EnergyChart";
    const char *viewContext = "quivrel::SpaceTimeView";
    return QJsonObject{
        {"controls", controls},
        {"panes", panes},
        {"decimalPoint", QString(ProbeAbscissaBox::programNumbers().decimalPoint())},
        // In the order of SpaceTimeSpan, with the numbers spaceTimeTitle fills them with.
        {"spaceTime", QJsonObject{{"titles", QJsonArray{spaceTimeText(SpaceTimeText::OnePeriod),
                                                        spaceTimeText(SpaceTimeText::ThreePeriods),
                                                        spaceTimeText(SpaceTimeText::Capped),
                                                        spaceTimeText(SpaceTimeText::Unreturning)}},
                                  {"rowCap", spaceTimeRowCap},
                                  {"unreturningSpan", unreturningSpan},
                                  {"longestReturnTime", longestReturnTime},
                                  {"frame", spaceTimeText(SpaceTimeText::Frame)},
                                  {"contact", spaceTimeText(SpaceTimeText::Contact)},
                                  {"characteristics", spaceTimeText(SpaceTimeText::Characteristics)}}},
        {"patterns", QJsonObject{
            {"title", tr(windowContext, "Diagrams \u2013 example %1")},
            {"computing", tr(windowContext, "computing\u2026")},
            {"initial", tr(windowContext, "Initial energy, at t = 0: %1")},
            {"smallest", tr(windowContext, "Smallest energy: %1")},
            {"largest", tr(windowContext, "Largest energy: %1")},
            {"error", tr(windowContext, "Error: %1")},
            {"png", tr(windowContext, "PNG picture (*.png)")},
            {"csv", tr(windowContext, "CSV table (*.csv)")},
            // One period, three, and no return within the longest return time.
            {"probeTitles", QJsonArray{tr(probeContext, "Example %1: U at X0 = %2 over one period"),
                                       tr(probeContext, "Example %1: U at X0 = %2 over three periods of 4/3"),
                                       tr(probeContext, "Example %1: U at X0 = %2 over t = 0 \u2026 %3 (it does not return within t = %4)")
                                           .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(unreturningSpan),
                                                QString::number(longestReturnTime))}},
            {"probeDescription", tr(probeContext, "%1. Axis t from %2 to %3, axis U from %4 to %5. At frame %6, t = %7: U = %8.")},
            {"probeObstacle", tr(probeContext, "The obstacle there is at U = %1.")},
            {"obstacle", tr(probeContext, "obstacle")},
            {"energyTitles", QJsonArray{tr(energyContext, "Example %1: energy over one period<br>%2<br>%3"),
                                        tr(energyContext, "Example %1: energy over three periods of 4/3<br>%2<br>%3"),
                                        tr(energyContext, "Example %1: energy over t = 0 \u2026 %4 (it does not return within t = %5)<br>%2<br>%3")
                                            .arg(QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"),
                                                 QString::number(unreturningSpan), QString::number(longestReturnTime))}},
            {"energyFigures", tr(energyContext, "initial %1, smallest %2, largest %3")},
            {"energyError", tr(energyContext, "error of the quadrature \u00b1%1")},
            {"energyDescription", tr(energyContext, "%1. Axis t from %2 to %3, axis E from %4 to %5. At frame %6, t = %7: E = %8.")},
            {"spaceTimeDescription", tr(viewContext, "Example %1, axis X from -0.5 to 0.5 across, axis t down. Frame %2 of %3, t = %4: U from %5 to %6, %7.")},
            {"noContact", tr(viewContext, "no contact with the obstacle")},
            {"contactAt", tr(viewContext, "contact with the obstacle at X = %1")},
            {"contactRun", tr(viewContext, "%1 to %2")},
        }}};
}

// The window's obstacle panel: its title, its controls' captions and names, and what it says of
// the return time, with "{t}" and "{frames}" for the numbers; the decimal separator it shows.
QJsonObject obstaclePanelTexts(MainWindow &window)
{
    window.setUpExample(1);
    ObstaclePanel panel(window);
    QJsonObject controls;
    for (const char *name : {"obstacleSlider", "obstacleNumber", "obstacleBack"})
        controls[QLatin1String(name)] = controlOf(*panel.findChild<QWidget *>(QLatin1String(name)));
    QJsonObject labels;
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->buddy())
            labels[label->buddy()->objectName()] = label->text();
    }
    // Example 2 at H = 0.3 returns after t = 26, 2600 frames: the numbers are found in that text.
    QString returns = ObstaclePanel::returnText(1, 0.3);
    const QString frames = QString::number(2600);
    const QString time = numberLocale().toString(26.0);
    const qsizetype framesAt = returns.lastIndexOf(frames);
    const qsizetype timeAt = returns.indexOf(time);
    if (framesAt < 0 || timeAt < 0 || timeAt + time.size() > framesAt)
        qFatal("quivrel_page_texts: the return time reads %s", qPrintable(returns));
    returns.replace(framesAt, frames.size(), QStringLiteral("{frames}")).replace(timeAt, time.size(), QStringLiteral("{t}"));
    return QJsonObject{{"title", panel.windowTitle()},
                       {"name", panel.accessibleName()},
                       {"controls", controls},
                       {"labels", labels},
                       {"returns", returns},
                       {"unreturning", ObstaclePanel::returnText(1, 0.73)},
                       {"decimalPoint", QString(numberLocale().decimalPoint())}};
}

// What the window says of the obstacle at a value other than the example's own: its caption and
// its drawing's description running and stopped, with "{value}" for the value as the window writes
// it (and "{frame}" for the frame), read from the window at a value no text holds otherwise;
// null for an example whose obstacle is fixed. `signed`: the value is written with its sign.
QJsonArray atObstacleTexts(MainWindow &window, KeptBoxes &boxes)
{
    constexpr double sentinel = 0.0512345;
    const QString shown = numberLocale().toString(sentinel, 'g', 6);
    const QWidget *surface = window.findChild<QWidget *>(QLatin1String(names::surface));
    auto *stop = window.findChild<QPushButton *>(QLatin1String(names::stopButton));
    const auto *caption = window.findChild<QLabel *>(QLatin1String(names::captionRight));
    QJsonArray texts;
    boxes.yes = true;
    for (int index = 0; index < exampleCount; ++index) {
        const ExampleDescription &own = exampleTable()[std::size_t(index)];
        if (!own.parameterRange.holds(sentinel)) {
            texts.append(QJsonValue());
            continue;
        }
        window.setUpExample(index);
        window.setObstacle(sentinel);
        // A text that does not state the value (example 2's caption) stays as it is.
        auto valueOf = [&](QString text) { return text.replace(shown, QStringLiteral("{value}")); };
        const QString running = valueOf(surface->accessibleDescription());
        const QString captionText = valueOf(caption->text());
        stop->click();
        QString stopped = valueOf(surface->accessibleDescription());
        const QString frame = QString::number(window.frameCounter());
        const qsizetype at = stopped.lastIndexOf(frame);
        if (at < 0)
            qFatal("quivrel_page_texts: the stopped surface is told %s", qPrintable(stopped));
        stopped.replace(at, frame.size(), QStringLiteral("{frame}"));
        texts.append(QJsonObject{{"caption", captionText},
                                 {"running", running},
                                 {"stopped", stopped},
                                 {"signed", own.parameter < 0.0}});
    }
    boxes.yes = false;
    return texts;
}

// The texts of the language this run is in.
QJsonObject texts()
{
    KeptBoxes boxes(false);
    MainWindow window(boxes);
    AboutWindow about;
    ReadmeWindow readme;

    QJsonObject main = windowOf(window, mainRoles);
    // What each set-up says and shows: its boxes, its captions, the frame it shows and the label
    // that marks its obstacle.
    QJsonArray setUps;
    QString timePrefix;
    for (int index = 0; index < exampleCount; ++index) {
        window.setUpExample(index);
        QJsonObject setUp{{"explanation", boxes.informed}, {"question", boxes.asked}};
        setUp["captions"] = QJsonArray{window.findChild<QLabel *>(QLatin1String(names::captionLeft))->text(),
                                       window.findChild<QLabel *>(QLatin1String(names::captionRight))->text()};
        for (int k = 0; k < int(std::size(names::obstacleLabels)); ++k) {
            if (!window.findChild<QLabel *>(QLatin1String(names::obstacleLabels[k]))->isHidden())
                setUp["obstacleLabel"] = k + 1;
        }
        setUps.append(setUp);
        // The time label: a prefix and the frame number.
        const QString time = window.findChild<QLabel *>(QLatin1String(names::timeLabel))->text();
        const QString frame = QString::number(window.frameCounter());
        if (!time.endsWith(frame))
            qFatal("quivrel_page_texts: the time label reads %s at frame %s", qPrintable(time), qPrintable(frame));
        timePrefix = time.chopped(frame.size());
    }
    main["setUps"] = setUps;
    // The drawing's menu: each command with its key, as the window's keys name them.
    QJsonArray menu;
    for (const QAction *action : window.contextMenu().menu()->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        menu.append(QJsonObject{{"text", action->text()},
                                {"key", action->shortcut().toString(QKeySequence::PortableText)},
                                {"shown", action->shortcut().toString(QKeySequence::NativeText)}});
    }
    main["menu"] = menu;
    // The speed label at each speed, by the twentieths of a frame a tick; hidden at full speed.
    QJsonObject speedTexts;
    const auto *speedLabel = window.findChild<QLabel *>(QLatin1String(names::speedLabel));
    for (MainWindow::Speed speed : {MainWindow::Speed::Half, MainWindow::Speed::Quarter, MainWindow::Speed::Tenth}) {
        window.setSpeed(speed);
        speedTexts[QString::number(int(speed))] = speedLabel->text();
    }
    window.setSpeed(MainWindow::Speed::Full);
    main["speedTexts"] = speedTexts;
    main["menuName"] = window.contextMenu().menu()->accessibleName();
    main["timePrefix"] = timePrefix;
    // The scale overlay: its name, its readouts (%1 the time, %2 the frame, %3 the period's
    // frames), its labels of U from -1 to 1 and of X from -0.5 to 0.5, and the decimal point.
    QJsonArray uLabels;
    for (int k = -10; k <= 10; k += 5)
        uLabels.append(scaleLabelText(true, k));
    QJsonArray xLabels;
    for (int k = -5; k <= 5; k += 5)
        xLabels.append(scaleLabelText(false, k));
    main["overlay"] = QJsonObject{{"name", ScaleOverlay::tr("Scale and time")},
                                  {"readout", timeReadoutText(false)},
                                  {"readoutThree", timeReadoutText(true)},
                                  {"u", uLabels},
                                  {"x", xLabels},
                                  {"decimalPoint", numberLocale().decimalPoint()}};

    // What a screen reader is told of the surface while each example runs, and once it is stopped,
    // with "{frame}" for the frame's number.
    const QWidget *surface = window.findChild<QWidget *>(QLatin1String(names::surface));
    auto *stop = window.findChild<QPushButton *>(QLatin1String(names::stopButton));
    QJsonArray running;
    QJsonArray stopped;
    boxes.yes = true;
    for (int index = 0; index < exampleCount; ++index) {
        window.setUpExample(index);
        running.append(surface->accessibleDescription());
        stop->click();
        const QString frame = QString::number(window.frameCounter());
        QString description = surface->accessibleDescription();
        const qsizetype at = description.lastIndexOf(frame);
        if (at < 0 || description == running.last().toString())
            qFatal("quivrel_page_texts: the stopped surface is told %s", qPrintable(description));
        stopped.append(description.replace(at, frame.size(), QStringLiteral("{frame}")));
    }
    boxes.yes = false;
    main["surfaceRunning"] = running;
    main["surfaceStopped"] = stopped;
    main["obstacle"] = obstaclePanelTexts(window);
    main["atObstacle"] = atObstacleTexts(window, boxes);
    // What the stopped surface's description adds while the free string is drawn.
    const QString without = surface->accessibleDescription();
    window.setFreeString(true);
    const QString with = surface->accessibleDescription();
    window.setFreeString(false);
    if (!with.startsWith(without) || with == without)
        qFatal("quivrel_page_texts: the free string is told %s", qPrintable(with));
    main["freeStringTold"] = with.mid(without.size());

    StartupQuit sequence(window, boxes, [] {});
    window.quitButton()->click(); // answered No
    QJsonObject readmeFacts = windowOf(readme, readmeRoles);
    // The text as the read-me's editor holds it, one line break between its lines.
    const auto *view = readme.findChild<QPlainTextEdit *>(QLatin1String(names::readmeText));
    readmeFacts["text"] = view->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // What a screen reader is told of the read-me once Quit is confirmed.
    boxes.yes = true;
    window.quitButton()->click();
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->objectName() == QLatin1String(names::readmeWindow) && !shown->accessibleDescription().isEmpty())
            readmeFacts["ending"] = shown->accessibleDescription();
    }
    if (!readmeFacts.contains("ending"))
        qFatal("quivrel_page_texts: a confirmed Quit tells nothing of the read-me");
    // Qt's own captions of its boxes' buttons, from Qt's catalogue of the language.
    const QMessageBox box(QMessageBox::Question, QString(), QString(),
                          QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    // The Save picture dialog: the window's texts, Qt's Save and Cancel.
    const PictureDialogTexts picture = pictureDialogTexts();
    const QDialogButtonBox pictureButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    const QJsonObject pictureDialog{{"title", picture.title},
                                    {"scaleLabel", picture.scaleLabel},
                                    {"scaleName", picture.scaleName},
                                    {"asShown", picture.asShown},
                                    {"overlay", picture.overlay},
                                    {"save", pictureButtons.button(QDialogButtonBox::Save)->text()},
                                    {"cancel", pictureButtons.button(QDialogButtonBox::Cancel)->text()}};
    return QJsonObject{{"main", main},
                       {"pictureDialog", pictureDialog},
                       {"quit", QJsonObject{{"title", boxes.asked["title"]}, {"question", boxes.asked["text"]}}},
                       {"about", windowOf(about, aboutRoles)},
                       {"readme", readmeFacts},
                       {"page", PageTexts::all()},
                       {"diagrams", diagramsFacts()},
                       {"buttons", QJsonObject{{"ok", box.button(QMessageBox::Ok)->text()},
                                               {"yes", box.button(QMessageBox::Yes)->text()},
                                               {"no", box.button(QMessageBox::No)->text()}}}};
}

// English, then every language of the program's catalogues.
QStringList languages()
{
    QStringList found{QStringLiteral("en")};
    const QStringList catalogues = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quivrel_*.qm")});
    for (const QString &catalogue : catalogues) {
        // English's own catalogue holds only its plural forms: English is there already.
        if (const QString language = catalogue.mid(8).chopped(3); !found.contains(language))
            found.append(language);
    }
    return found;
}

// One language's texts, from a run of this program in it.
QJsonObject textsIn(const QString &language)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const bool english = language == QLatin1String("en");
    environment.insert(QStringLiteral("LANGUAGE"), english ? QStringLiteral("C") : language);
    environment.insert(QStringLiteral("LC_ALL"), english ? QStringLiteral("C") : language);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--language"), language});
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("quivrel_page_texts: the run in %s failed", qPrintable(language));
    const QJsonObject texts = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    if (texts.isEmpty())
        qFatal("quivrel_page_texts: the run in %s wrote nothing", qPrintable(language));
    return texts;
}

int writeModule(const QString &path)
{
    QJsonObject catalogues;
    for (const QString &language : languages())
        catalogues[language] = textsIn(language);
    const QJsonObject roles{{"main", rolesOf(mainRoles)}, {"about", rolesOf(aboutRoles)}, {"readme", rolesOf(readmeRoles)}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("quivrel_page_texts: cannot write %s", qPrintable(path));
    file.write("// Written by quivrel_page_texts from the program's windows, in each of its languages.\n");
    file.write("export const roles = " + QJsonDocument(roles).toJson(QJsonDocument::Compact) + ";\n");
    file.write("export const catalogues = " + QJsonDocument(catalogues).toJson(QJsonDocument::Compact) + ";\n");
    if (!file.commit())
        qFatal("quivrel_page_texts: cannot write %s", qPrintable(path));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    loadTranslations();
    QApplication application(argc, argv);
    installTranslations();
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--language")) {
        const QString language = arguments[2];
        if (translationLanguage() != (language == QLatin1String("en") ? QString() : language))
            qFatal("quivrel_page_texts: the program has no texts in %s", qPrintable(language));
        const QByteArray json = QJsonDocument(texts()).toJson(QJsonDocument::Compact);
        std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
        return 0;
    }
    if (arguments.size() == 2)
        return writeModule(arguments[1]);
    std::fputs("usage: quivrel_page_texts OUTPUT.js\n", stderr);
    return 2;
}
