// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Zoom and full screen on a screen the size of a projector's (1920 x 1200, given to the offscreen
// platform by its configuration file), through real key events on the real window.
#include "drawing_surface.h"
#include "example_table.h"
#include "window_fixture.h"
#include "drawing/object_names.h"
#include "reference_picture.h"
#include "drawing/zoom_layout.h"
#include "dialogs/message_box.h"
#include "windows/movie_dialog.h"
#include "windows/surface_menu.h"

#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace quivrel;

namespace {
QKeySequence key(const QString &name)
{
    if (name == QLatin1String("ZoomIn"))
        return QKeySequence(QKeySequence::ZoomIn);
    if (name == QLatin1String("ZoomOut"))
        return QKeySequence(QKeySequence::ZoomOut);
    return QKeySequence(name);
}
} // namespace

class TestZoom : public WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutAtEveryZoom_data();
    void layoutAtEveryZoom();
    void eraseExactWhileZoomed();
    void fullScreenCentredAndExact();
    void boxesDialogsAndMenuAtTheZoomShown();

private:
    void type(const QStringList &keys);
    void setUp(int index, bool answer);
    // Every named widget of the window where a window at x1 has it, scaled by `zoom` and moved by
    // `offset`, its font scaled too.
    void checkLayout(double zoom, QPoint offset);
};

void TestZoom::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1200));
}

void TestZoom::type(const QStringList &keys)
{
    for (const QString &name : keys) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
        QTest::keySequence(target, key(name));
    }
}

void TestZoom::setUp(int index, bool answer)
{
    boxes->answers = {answer};
    main->findChild<QPushButton *>(names::exampleButtons[index])->click();
}

void TestZoom::checkLayout(double zoom, QPoint offset)
{
    ScriptedDialogs otherBoxes;
    MainWindow plain(otherBoxes);
    const QList<QWidget *> widgets = plain.findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *original : widgets) {
        if (original->objectName().isEmpty() || original->isWindow())
            continue;
        QWidget *widget = main->findChild<QWidget *>(original->objectName());
        QVERIFY(widget);
        const bool onWindow = original->parentWidget() == &plain;
        QCOMPARE(widget->geometry(), ZoomLayout::scaled(original->geometry(), zoom, onWindow ? offset : QPoint()));
        if (original->font().pointSizeF() > 0)
            QCOMPARE(widget->font().pointSizeF(), original->font().pointSizeF() * zoom);
        ++checked;
    }
    QVERIFY(checked > 20);
}

void TestZoom::layoutAtEveryZoom_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<double>("zoom");
    QTest::addRow("x1.5 by Ctrl+=") << QStringList{"Ctrl+="} << 1.5;
    QTest::addRow("x2 by Ctrl+Plus") << QStringList{"ZoomIn", "ZoomIn"} << 2.0;
    QTest::addRow("x2.5") << QStringList{"Ctrl+=", "ZoomIn", "Ctrl+="} << 2.5;
    // At x3 the window (1806 x 1299) would not fit the screen: it is not offered.
    QTest::addRow("x3 not offered") << QStringList{"ZoomIn", "ZoomIn", "ZoomIn", "ZoomIn"} << 2.5;
    QTest::addRow("back by Ctrl+Minus") << QStringList{"ZoomIn", "ZoomIn", "ZoomIn", "ZoomOut"} << 2.0;
    QTest::addRow("x1 by Ctrl+0") << QStringList{"ZoomIn", "ZoomIn", "Ctrl+0"} << 1.0;
}

void TestZoom::layoutAtEveryZoom()
{
    QFETCH(QStringList, keys);
    QFETCH(double, zoom);
    setUp(1, false);
    type(keys);
    QCOMPARE(main->zoom(), zoom);
    QCOMPARE(main->size(), ZoomLayout::scaled(QRect(0, 0, 602, 433), zoom).size());
    checkLayout(zoom, QPoint());
    QCOMPARE(main->surface().image(), referenceFramePicture(1, exampleTable()[1].sampleFrame, zoom));
    QVERIFY(!main->zoomFits(3.0));
}

// A motion that runs on through a change of zoom: every frame is taken away exactly at the new
// resolution, where the pen is three pixels wide.
void TestZoom::eraseExactWhileZoomed()
{
    setUp(2, true);
    for (int k = 0; k < 100; ++k)
        main->stepMotion(2);
    type({"ZoomIn", "ZoomIn", "ZoomIn"});
    QCOMPARE(main->zoom(), 2.5);
    QCOMPARE(main->surface().image(), referenceFramePicture(2, 99, 2.5));
    for (int k = 0; k < 300; ++k)
        main->stepMotion(2);
    QCOMPARE(int(main->frameCounter()), 399);
    QCOMPARE(main->surface().image(), referenceFramePicture(2, 399, 2.5));
}

void TestZoom::fullScreenCentredAndExact()
{
    setUp(0, true);
    main->stepMotion(0);
    type({"F11"});
    QTRY_VERIFY(main->isFullScreen());
    QTRY_COMPARE(main->size(), QSize(1920, 1200));
    // The largest zoom at which the layout fits, centred on the window's own background.
    const double zoom = 2.77; // 1200 / 433, to the hundredth below
    QCOMPARE(main->layoutZoom(), zoom);
    const QSize used = ZoomLayout::scaled(QRect(0, 0, 602, 433), zoom).size();
    const QPoint offset((1920 - used.width()) / 2, (1200 - used.height()) / 2);
    QCOMPARE(main->layoutOffset(), offset);
    checkLayout(zoom, offset);
    QCOMPARE(main->surface().image(), referenceFramePicture(0, 0, zoom));
    auto *hint = main->findChild<QLabel *>(QStringLiteral("fullScreenHint"));
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Press F11 to leave full screen"));
    // Clear of every button, in letters of the zoom shown.
    for (const QPushButton *button : main->findChildren<QPushButton *>())
        QVERIFY2(!hint->geometry().intersects(button->geometry()), qPrintable(button->text()));
    QCOMPARE(hint->font().pointSizeF(), 8.25 * zoom);

    // Escape still presses Stop, and the window stays full screen.
    type({"Esc"});
    QVERIFY(!main->findChild<QTimer *>(names::animationTimers[0])->isActive());
    QVERIFY(main->isFullScreen());

    type({"F11"});
    QTRY_VERIFY(!main->isFullScreen());
    QTRY_COMPARE(main->size(), QSize(602, 433));
    QCOMPARE(main->layoutZoom(), 1.0);
    checkLayout(1.0, QPoint());
    QCOMPARE(main->surface().image(), referenceFramePicture(0, 0, 1.0));
}

// What the class reads at x2 is at x2: the explanation's letters and icon, the Export dialog, the menu.
void TestZoom::boxesDialogsAndMenuAtTheZoomShown()
{
    type({"ZoomIn", "ZoomIn"});
    QCOMPARE(main->zoom(), 2.0);
    const qreal plain = QApplication::font().pointSizeF();
    qreal boxLetters = 0;
    int boxIcon = 0;
    QTimer::singleShot(100, main, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxLetters = box->font().pointSizeF();
            boxIcon = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            box->close();
        }
    });
    showWarning(main, QStringLiteral("Save picture"), QStringLiteral("The disk is full"));
    QCOMPARE(boxLetters, plain * 2);
    QCOMPARE(boxIcon, QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize) * 2);
    const MovieDialog movie({0, 0, 20, 2.0}, {}, main);
    QCOMPARE(movie.font().pointSizeF(), plain * 2);
    QCOMPARE(main->contextMenu().menu()->font().pointSizeF(), plain * 2);
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
