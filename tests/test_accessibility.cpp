// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: every control of the windows has a name; the time label keeps its
// name and reads the frame shown; the drawing surface says what is on it; while quitting, the
// read-me says that the program ends.
#include "windows/about_window.h"
#include "diagrams/diagrams_window.h"
#include "drawing_surface.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "windows/readme_window.h"
#include "scripted_dialogs.h"
#include "windows/startup_quit.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quivrel;

namespace {
// Every interface under `root` whose name is empty, as "role of object name".
QStringList unnamed(QAccessibleInterface *root)
{
    // The walk is depth first: a child's own entry comes before those of its descendants, and an
    // empty list means that every interface visited has a name. The root itself is not judged,
    // only what lies under it.
    QStringList missing;
    for (int k = 0; k < root->childCount(); ++k) {
        QAccessibleInterface *child = root->child(k);
        if (!child)
            continue;
        // An interface need not stand for a QObject, so this may be null; the report then gives
        // the role with a blank object name.
        QObject *object = child->object();
        // Skipping here also skips the whole subtree, since the recursion comes later in the loop.
        // What is hidden therefore needs no name.
        if (child->state().invisible)
            continue;
        // A name made of white space alone counts as missing, because it is trimmed before the
        // test.
        if (child->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("%1 %2").arg(int(child->role())).arg(object ? object->objectName() : QString());
        missing << unnamed(child);
    }
    return missing;
}
} // namespace

// Each test builds its own windows and scripted answers on the stack, so nothing carries over from
// one test or data row to the next. The boxes are declared before the window that is given them
// and so outlive it.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void timeLabelFollowsTheFrame();
    void surfaceSaysWhatIsOnIt_data();
    void surfaceSaysWhatIsOnIt();
    void surfaceLabelsAreNamedApart();
    void readmeSaysWhatOkDoes_data();
    void readmeSaysWhatOkDoes();
};

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addRow("main window") << "main";
    QTest::addRow("About window") << "about";
    QTest::addRow("read-me window") << "readme";
    QTest::addRow("Diagrams window") << "diagrams";
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    ScriptedDialogs boxes;
    MainWindow main(boxes);
    AboutWindow about;
    ReadmeWindow readme;
    DiagramsWindow diagrams(1);
    // The casts give the branches one common pointer type, which the conditional operator needs.
    // All four windows exist in each row, but only the chosen one is shown.
    QWidget *widget = window == QLatin1String("main") ? static_cast<QWidget *>(&main)
        : window == QLatin1String("about")            ? static_cast<QWidget *>(&about)
        : window == QLatin1String("diagrams")         ? static_cast<QWidget *>(&diagrams)
                                                      : static_cast<QWidget *>(&readme);
    widget->show();
    // The window has to be on the screen before the walk: controls that report themselves
    // invisible are passed over, and their missing names would go unnoticed.
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(root);
    QVERIFY(!root->text(QAccessible::Name).isEmpty());
    // Without this, a window exposing no children would pass with an empty list of missing names.
    QVERIFY(root->childCount() >= 2);
    const QStringList missing = unnamed(root);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestAccessibility::timeLabelFollowsTheFrame()
{
    ScriptedDialogs boxes;
    MainWindow main(boxes);
    auto *temps = main.findChild<QLabel *>(names::timeLabel);
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(temps);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Frame number"));
    // Must be queued before the set-up asks its question, as the scripted boxes answer No once the
    // list is empty.
    boxes.answers = {true};
    main.setUpExample(2);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Frame number"));
    // The index counts from 0, so this is example 3, which the set-up shows at frame 10. The first
    // tick below then brings frame 0, not 11.
    QCOMPARE(label->text(QAccessible::Description), QStringLiteral("Frame number: T=10"));
    main.stepMotion(2);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Frame number"));
    QCOMPARE(label->text(QAccessible::Value), QStringLiteral("Frame number: T=0"));
    QVERIFY(!QAccessible::queryAccessibleInterface(main.findChild<QLabel *>(names::captionLeft))
                 ->text(QAccessible::Description).isEmpty());
}

void TestAccessibility::surfaceSaysWhatIsOnIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("run");
    QTest::addColumn<QString>("description");
    QTest::addRow("example 1 running") << 0 << true
                                       << "Example 1: string falling onto a point-mass obstacle, at first at U = 1/3; "
                                          "running";
    // With the answer No the motion never starts, and the text gives the frame the set-up left on
    // the surface: 55 here, 10 for the next row.
    QTest::addRow("example 2 declined") << 1 << false
                                        << "Example 2: string rebounding on the line U = −0.4; stopped at frame 55";
    QTest::addRow("example 3 declined") << 2 << false
                                        << "Example 3: string rebounding on the sine curve U = −0.165 "
                                           "sin(2πX); stopped at frame 10";
    QTest::addRow("example 4 running") << 3 << true
                                       << "Example 4: string wrapping onto the curve U = −(1/3) cos(3πX); "
                                          "running";
}

void TestAccessibility::surfaceSaysWhatIsOnIt()
{
    QFETCH(int, index);
    QFETCH(bool, run);
    QFETCH(QString, description);
    ScriptedDialogs boxes;
    MainWindow main(boxes);
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(&main.surface());
    // Read before the set-up, as this text is replaced once an example is on the surface.
    QCOMPARE(surface->text(QAccessible::Description), QStringLiteral("Empty until an example is set up"));
    boxes.answers = {run};
    main.setUpExample(index);
    QCOMPARE(surface->text(QAccessible::Description), description);
    if (!run)
        return;
    // Stopped, it tells the frame; a frame stepped by hand is told too.
    main.stepMotion(index);
    // The single tick above brought the motion to frame 0, so that is the frame named after
    // stopping; three steps by hand then make it 3.
    main.motion().stop();
    // replace() changes the string it is called on, hence the copy. It swaps each occurrence, so a
    // row's description may contain the word "running" only once, at its end.
    QCOMPARE(surface->text(QAccessible::Description), QString(description).replace("running", "stopped at frame 0"));
    main.stepFrames(3);
    QCOMPARE(surface->text(QAccessible::Description), QString(description).replace("running", "stopped at frame 3"));
}

// Each label on the surface has a name of its own, beginning with its text.
void TestAccessibility::surfaceLabelsAreNamedApart()
{
    ScriptedDialogs boxes;
    MainWindow main(boxes);
    QStringList seen;
    for (const QLabel *label : main.surface().findChildren<QLabel *>()) {
        // The const_cast is needed because the query takes a pointer to a non-const object; the
        // label is only read.
        const QString name =
            QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label))->text(QAccessible::Name);
        QVERIFY2(name.startsWith(label->text()), qPrintable(name));
        // Labels that show the same text must still differ in what follows it in their names.
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen << name;
    }
    // Pins the number of labels, and keeps the loop from passing when it finds none. A label added
    // to the surface changes this count.
    QCOMPARE(seen.size(), 8);
}

void TestAccessibility::readmeSaysWhatOkDoes_data()
{
    QTest::addColumn<bool>("quitting");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("ok");
    QTest::addRow("after About") << false << "" << "Closes the read-me text";
    QTest::addRow("after Quit") << true << "The program ends in 10 seconds; Ok ends it now"
                                << "The program ends in 10 seconds; Ok ends it now";
}

void TestAccessibility::readmeSaysWhatOkDoes()
{
    QFETCH(bool, quitting);
    QFETCH(QString, window);
    QFETCH(QString, ok);
    ScriptedDialogs boxes;
    MainWindow main(boxes);
    StartupQuit sequence(main, boxes, [] {});
    sequence.start();
    if (quitting) {
        // The Yes has to be waiting before the click, or the question would be answered No and the
        // quit would not go on.
        boxes.answers = {true};
        main.quitButton()->click();
    } else {
        // The title screen is closed first, then the About window is opened by its button and
        // closed in turn; it is this second Ok that leads to the read-me.
        sequence.about()->okButton()->click(); // the title screen's
        main.aboutButton()->click();
        sequence.about()->okButton()->click();
    }
    // Checks the pointer before the lines below dereference it.
    QVERIFY(sequence.readme() && sequence.readme()->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(sequence.readme())->text(QAccessible::Description), window);
    QCOMPARE(QAccessible::queryAccessibleInterface(sequence.readme()->okButton())->text(QAccessible::Description), ok);
    QCOMPARE(sequence.readme()->text(), ReadmeWindow::composeText()); // the text itself is the same
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
