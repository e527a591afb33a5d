// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it opens: every component, its geometry, caption, font, colour and state;
// the tab order, the timers, the cancel button and the focus hand-over between Stop and Continue.
#include "drawing_surface.h"
#include "drawing/line_widget.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "scripted_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quivrel;

namespace {
// Converts twips to pixels at 15 twips a pixel, which is 96 dots per inch: 975 becomes 65 and 375
// becomes 25. The division drops any remainder, so values should be multiples of 15.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// What one component must look like when the window opens. The name is both the object name to
// look up and the tag of the test row; the geometry is relative to the direct parent. The markers
// for unchecked fields let lines and the drawing surface share the table with buttons and labels.
struct Component {
    const char *name;
    const char *parent;
    QRect geometry;
    const char *text; // null: not checked
    qreal pointSize;  // 0: no font of its own
    bool bold;
    QColor colour;    // text or line colour; invalid: not checked
    bool visible;
    bool enabled;
};

const QColor black(0, 0, 0);
const QColor darkRed(128, 0, 0);

// The window's components as they stand when it opens.
const Component windowComponents[] = {
    {"exo1", "Quivrel", twips(120, 135, 975, 375), "Example &1", 8.25, true, {}, true, true},
    {"exo2", "Quivrel", twips(1200, 120, 975, 375), "Example &2", 8.25, true, {}, true, true},
    {"exo3", "Quivrel", twips(2280, 120, 975, 375), "Example &3", 8.25, true, {}, true, true},
    {"exo4", "Quivrel", twips(3360, 120, 975, 375), "Example &4", 8.25, true, {}, true, true},
    {"bPause", "Quivrel", twips(5760, 120, 975, 375), " &Stop", 8.25, true, {}, true, false},
    {"continue", "Quivrel", twips(6840, 120, 855, 375), "&Continue", 8.25, true, {}, true, false},
    {"Commande1", "Quivrel", twips(8055, 120, 855, 375), "&Quit", 8.25, true, {}, true, true},
    {"dessin", "Quivrel", twips(0, 630, 9045, 4575), nullptr, 0, false, {}, true, true},
    {"Etiquette1", "dessin", twips(0, 0, 4710, 255), nullptr, 8.25, false, black, true, true},
    {"Ligne1", "dessin", QRect(5, 265, 16, 1), nullptr, 0, false, QColor(0, 0, 255), true, true},
    {"Etiquette2", "dessin", twips(510, 3870, 1275, 240), "Initial position", 8.25, false, black, true, true},
    {"Ligne2", "dessin", QRect(4, 280, 16, 1), nullptr, 0, false, black, true, true},
    {"Etiquette4", "dessin", twips(510, 4110, 1410, 255), "Running animation", 8.25, false, black, true, true},
    {"Ligne3", "dessin", QRect(4, 295, 16, 2), nullptr, 0, false, QColor(255, 0, 0), true, true},
    {"Etiquette5", "dessin", twips(510, 4335, 960, 240), "Obstacle", 8.25, false, black, true, true},
    {"obst1", "dessin", twips(4560, 3000, 1095, 375), "Obstacle", 12, true, darkRed, false, true},
    {"obst2", "dessin", twips(1560, 3120, 1095, 255), "Obstacle", 12, true, darkRed, false, true},
    {"obst3", "dessin", twips(1560, 3600, 1095, 255), "Obstacle", 12, true, darkRed, false, true},
    {"legende", "Quivrel", twips(0, 5220, 3375, 1275), "", 8.25, true, QColor(0, 64, 0), true, true},
    {"legende2", "Quivrel", twips(3480, 5220, 4275, 1275), "", 8.25, false, black, true, true},
    {"temps", "Quivrel", twips(7860, 5205, 1140, 255), "", 8.25, true, black, true, true},
    {"babout", "Quivrel", twips(7800, 6120, 1215, 375), "&About...", 8.25, true, {}, true, true},
};

// Anything that is neither a button nor a label gives an empty string. Rows for such components
// therefore carry a null text: an empty one would pass without checking anything.
QString textOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return QString();
}
} // namespace

// init() and cleanup() run around each test and each data row, so a test may enable buttons,
// change captions or start a motion without affecting the next.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void window();
    void components_data();
    void components();
    void surfaceLabelsAreOpaqueBottomLabelsTransparent();
    void captionsAreClippedNotGrown();
    void timers_data();
    void timers();
    void tabOrder();
    void escapePressesStopOnlyWhileEnabled();
    void stopAndContinueHandTheFocusOver();
    void accessKeysPressTheButtons();

private:
    // The window is built on a reference to this object, which therefore has to outlive it. Tests
    // put their replies in answers before the step that asks for them.
    ScriptedDialogs *boxes = nullptr;
    MainWindow *main = nullptr;
};

void TestMainWindow::init()
{
    boxes = new ScriptedDialogs;
    main = new MainWindow(*boxes);
}

// The window goes first because it was given a reference to the dialogs. Qt Test calls this after
// a failed test too, so nothing is carried over.
void TestMainWindow::cleanup()
{
    delete main;
    delete boxes;
}

void TestMainWindow::window()
{
    QCOMPARE(main->windowTitle(), QStringLiteral("Vibrating strings with dedivivov"));
    QCOMPARE(main->geometry(), QRect(24, 42, 602, 433));
    QCOMPARE(main->minimumSize(), main->maximumSize()); // fixed border
    QCOMPARE(main->palette().color(QPalette::Window), QColor(255, 255, 224));
    QVERIFY(main->autoFillBackground());
    QVERIFY(!main->windowIcon().isNull());
    QVERIFY(main->windowIcon().availableSizes().contains(QSize(32, 32)));
    QVERIFY(!main->isVisible()); // created hidden
    QCOMPARE(main->surface().palette().color(QPalette::Window), QColor(255, 255, 255));
    // The mask drops the alpha byte, so the comparison covers red, green and blue.
    QCOMPARE(main->surface().image().pixel(10, 100) & 0xffffff, 0xffffffu);
}

void TestMainWindow::components_data()
{
    QTest::addColumn<int>("index");
    // The rows carry an index because a Component in a column would have to be known to Qt's
    // meta-type system. std::size turns a line added to the table into a new row by itself.
    for (int k = 0; k < int(std::size(windowComponents)); ++k)
        QTest::addRow("%s", windowComponents[k].name) << k;
}

void TestMainWindow::components()
{
    QFETCH(int, index);
    const Component &c = windowComponents[index];
    auto *widget = main->findChild<QWidget *>(QLatin1String(c.name));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(c.parent));
    QCOMPARE(widget->geometry(), c.geometry);
    if (c.text)
        QCOMPARE(textOf(widget), QString::fromUtf8(c.text));
    if (c.pointSize > 0) {
        // QFont::family() returns the family asked for, not the font found, so this passes on a
        // machine without Liberation Sans.
        QCOMPARE(widget->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(widget->font().pointSizeF(), c.pointSize);
        QCOMPARE(widget->font().bold(), c.bold);
        QVERIFY(!widget->font().italic() && !widget->font().underline() && !widget->font().strikeOut());
    }
    if (c.colour.isValid()) {
        if (auto *line = qobject_cast<LineWidget *>(widget))
            QCOMPARE(line->colour(), c.colour);
        else
            QCOMPARE(widget->palette().color(QPalette::WindowText), c.colour);
    }
    // The window has not been shown, so isVisible() would be false for each component. isHidden()
    // tells which ones were hidden on their own account, such as obst1.
    QCOMPARE(!widget->isHidden(), c.visible);
    QCOMPARE(widget->isEnabled(), c.enabled);
}

// A label with a filled white background covers the curves that pass behind its text; the labels
// at the bottom let the colour of the window show through.
void TestMainWindow::surfaceLabelsAreOpaqueBottomLabelsTransparent()
{
    for (const char *name : {"Etiquette1", "Etiquette2", "Etiquette4", "Etiquette5", "obst1", "obst2", "obst3"}) {
        auto *label = main->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label->autoFillBackground(), name);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 255));
    }
    for (const char *name : {"legende", "legende2", "temps"})
        QVERIFY2(!main->findChild<QLabel *>(QLatin1String(name))->autoFillBackground(), name);
    QCOMPARE(main->findChild<LineWidget *>("Ligne1")->penStyle(), Qt::DotLine);
    QCOMPARE(main->findChild<LineWidget *>("Ligne3")->lineWidth(), 2);
    QVERIFY(main->findChild<QLabel *>("Etiquette1")->text().contains(QLatin1String("\"SOURCES.ZIP\"")));
    QCOMPARE(main->findChild<QLabel *>("legende")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(main->findChild<QLabel *>("temps")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// Forty lines need far more than the label's 85 pixels of height. The window is shown before the
// second look because pending layout work takes effect then, and a label that grew would have a
// different rectangle.
void TestMainWindow::captionsAreClippedNotGrown()
{
    auto *legende = main->findChild<QLabel *>("legende");
    const QRect before = legende->geometry();
    legende->setText(QString(QStringLiteral("a long line of caption text\n")).repeated(40));
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(legende->geometry(), before);
}

// The intervals are in milliseconds: 20 gives about 50 steps a second, 10000 is ten seconds.
void TestMainWindow::timers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addRow("Mindeb") << "Mindeb" << 10000;
    QTest::addRow("minabout") << "minabout" << 10000;
    QTest::addRow("minuterie1") << "minuterie1" << 20;
    QTest::addRow("Minuterie2") << "Minuterie2" << 20;
    QTest::addRow("Minuterie3") << "Minuterie3" << 20;
    QTest::addRow("Minuterie4") << "Minuterie4" << 20;
}

void TestMainWindow::timers()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    auto *timer = main->findChild<QTimer *>(name);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!timer->isActive());
}

void TestMainWindow::tabOrder()
{
    // With every button enabled, Tab walks them in the window's order.
    for (auto *button : main->findChildren<QPushButton *>())
        button->setEnabled(true);
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QStringList order;
    QWidget *widget = main->findChild<QWidget *>("exo1");
    // The focus chain is a ring that also passes through labels and other widgets. The walk ends
    // on coming back to exo1, and the focus policy filters out what Tab skips.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QLatin1String("exo1"));
    // Continue comes last although it stands between Stop and Quit on the screen.
    QCOMPARE(order, QStringList({"exo1", "exo2", "exo3", "exo4", "bPause", "Commande1", "babout", "continue"}));
}

void TestMainWindow::escapePressesStopOnlyWhileEnabled()
{
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto *stop = main->findChild<QPushButton *>(names::stopButton);
    auto *continueButton = main->findChild<QPushButton *>(names::continueButton);
    int stops = 0;
    connect(stop, &QPushButton::clicked, this, [&] { ++stops; });

    // No example has been set up yet, so Stop is still disabled and Escape has nothing to press.
    QTest::keyClick(main, Qt::Key_Escape);
    QCOMPARE(stops, 0);
    QVERIFY(!continueButton->isEnabled());

    // The reply must be in place before setUpExample() runs. Its argument counts from 0, like the
    // index into animationTimers.
    boxes->answers = {true};
    main->setUpExample(0);
    // Escape stops the motion whichever control has the focus.
    main->findChild<QPushButton *>(names::aboutButton)->setFocus();
    // The key goes to the About button, which has just taken the focus, and must still reach Stop.
    // focusWidget() is null while no window is active, hence the wait at the start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(stops, 1);
    QVERIFY(!main->findChild<QTimer *>(names::animationTimers[0])->isActive());
    QVERIFY(continueButton->isEnabled());
    // The motion is already stopped, so a second Escape must leave the count at 1.
    QTest::keyClick(main, Qt::Key_Escape);
    QCOMPARE(stops, 1);
}

// Each press must move the focus to the other button, or the next space would land elsewhere. The
// focused widget is therefore looked up again before each key instead of being kept in a variable.
void TestMainWindow::stopAndContinueHandTheFocusOver()
{
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    boxes->answers = {true};
    main->setUpExample(1);
    auto *stop = main->findChild<QPushButton *>(names::stopButton);
    auto *continueButton = main->findChild<QPushButton *>(names::continueButton);
    QCOMPARE(QApplication::focusWidget(), stop);
    // The space bar presses the focused button: it alternately freezes and resumes the motion.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), continueButton);
    QVERIFY(!main->findChild<QTimer *>(names::animationTimers[1])->isActive());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), stop);
    QVERIFY(main->findChild<QTimer *>(names::animationTimers[1])->isActive());
}

void TestMainWindow::accessKeysPressTheButtons()
{
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    boxes->answers = {true};
    // An access key presses its button the way a click does, after a short visible press.
    QTest::keyClick(main, Qt::Key_3, Qt::AltModifier);
    // The click arrives some time after the key, so the result is polled. Waiting for both boxes
    // also ensures that shown[0] exists before it is read.
    QTRY_COMPARE(boxes->shown.size(), 2);
    QCOMPARE(boxes->shown[0].title, QStringLiteral("Obstacle 3"));
    QVERIFY(main->findChild<QTimer *>(names::animationTimers[2])->isActive());
    QTest::keyClick(main, Qt::Key_S, Qt::AltModifier);
    // Continue can take Alt+C only once Stop has done its work, so the test waits for the timer to
    // halt before sending the next key.
    QTRY_VERIFY(!main->findChild<QTimer *>(names::animationTimers[2])->isActive());
    QTest::keyClick(main, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(main->findChild<QTimer *>(names::animationTimers[2])->isActive());
}

// The tests build widgets and send them keys, which needs a full QApplication.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
