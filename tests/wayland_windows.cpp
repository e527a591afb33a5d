// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows on a Wayland compositor, each set maximised and full screen through its
// window's state, as the button of Qt's title bar does. Run by test_wayland on its own weston,
// whose screen is black and has no panel; the screen is read back with weston-screenshooter.
#include "windows/about_window.h"
#include "windows/main_window.h"
#include "windows/qt_user_dialogs.h"
#include "cli/program_start.h"
#include "windows/readme_window.h"
#include "scripted_dialogs.h"
#include "windows/startup_quit.h"
#include "drawing/zoom_layout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace quivrel;

namespace {
ZoomLayout::Placement placementOf(const QWidget *window)
{
    if (const auto *main = qobject_cast<const MainWindow *>(window))
        return {main->layoutZoom(), main->layoutOffset()};
    const auto *dialog = qobject_cast<const FixedDialog *>(window);
    return {dialog->layoutZoom(), dialog->layoutOffset()};
}

// The window as a fresh one has it at x1, never shown.
std::unique_ptr<QWidget> plainWindow(const QString &name, UserDialogs &boxes)
{
    if (name == QLatin1String("main"))
        return std::make_unique<MainWindow>(boxes);
    if (name == QLatin1String("About"))
        return std::make_unique<AboutWindow>();
    return std::make_unique<ReadmeWindow>();
}

// What the compositor shows now.
QImage screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(5000) || shooter.exitCode() != 0)
        return QImage();
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return files.size() == 1 ? QImage(folder.filePath(files.first())).convertToFormat(QImage::Format_RGB32) : QImage();
}

// The screen shows `picture` within `milliseconds`. (Not by QTRY_VERIFY, which would take more
// screenshots than needed.)
bool onScreenWithin(int milliseconds, const QImage &picture)
{
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired(); QTest::qWait(50)) {
        if (screenshot() == picture)
            return true;
    }
    return false;
}

// The smallest rectangle that holds every pixel of `image` not in `colour`.
QRect allBut(const QImage &image, QRgb colour)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The title as the compositor shows it in the title bar of the one window on the screen: the
// ink in the middle third of the bar, cut to its bounds. Null when the compositor does not
// show the window whole within three seconds. (Without a keyboard, the compositor makes no window
// active: all title bars are drawn inactive.)
QImage titleOnScreen(const QWidget *window)
{
    QDeadlineTimer deadline(3000);
    do {
        const QImage screen = screenshot();
        const QRect frame = allBut(screen, qRgb(0, 0, 0)); // with the title bar Qt draws
        if (frame.size() == window->frameGeometry().size()) {
            const QImage bar = screen.copy(frame.left() + frame.width() / 3, frame.top(), frame.width() / 3,
                                           window->windowHandle()->frameMargins().top());
            return bar.copy(allBut(bar, bar.pixel(0, bar.height() / 2)));
        }
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return QImage();
}
} // namespace

class WaylandWindows : public QObject {
    Q_OBJECT
public:
    static void initMain() { choosePlatform(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void takesTheCompositorsSize_data();
    void takesTheCompositorsSize();
    void zoomInAnImposedSize_data();
    void zoomInAnImposedSize();
    void quitQuestionTitleWhole();

private:
    QWidget *show(const QString &name) const;
    // Every named widget of the window where a fresh window has it at x1, scaled and moved as
    // the window's placement says.
    void checkLayout(const QWidget *shown, const QWidget &plain) const;

    ScriptedDialogs *boxes = nullptr;
    MainWindow *main = nullptr;
    StartupQuit *sequence = nullptr;
};

void WaylandWindows::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
             qPrintable(QGuiApplication::platformName()));
}

void WaylandWindows::init()
{
    boxes = new ScriptedDialogs;
    main = new MainWindow(*boxes);
    sequence = new StartupQuit(*main, *boxes, [] {});
    sequence->start();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(QTest::qWaitForWindowExposed(sequence->about()));
}

void WaylandWindows::cleanup()
{
    delete sequence;
    delete main;
    delete boxes;
}

// The window as the program shows it: the read-me after the title screen's Ok and the About
// button's.
QWidget *WaylandWindows::show(const QString &name) const
{
    if (name == QLatin1String("main"))
        return main;
    if (name == QLatin1String("About"))
        return sequence->about();
    sequence->about()->okButton()->click();
    main->aboutButton()->click();
    sequence->about()->okButton()->click();
    return sequence->readme();
}

void WaylandWindows::checkLayout(const QWidget *shown, const QWidget &plain) const
{
    const ZoomLayout::Placement placement = placementOf(shown);
    int checked = 0;
    for (const QWidget *original : plain.findChildren<QWidget *>()) {
        // Only the program's own widgets: Qt names some of its inner ones "qt_...".
        if (original->objectName().isEmpty() || original->objectName().startsWith(QLatin1String("qt_"))
            || original->isWindow())
            continue;
        const auto *widget = shown->findChild<QWidget *>(original->objectName());
        QVERIFY(widget);
        const bool onWindow = original->parentWidget() == &plain;
        QCOMPARE(widget->geometry(), ZoomLayout::scaled(original->geometry(), placement.zoom,
                                                        onWindow ? placement.offset : QPoint()));
        ++checked;
    }
    QVERIFY(checked >= 2);
}

void WaylandWindows::takesTheCompositorsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::WindowState>("state");
    // Through the window, as Qt's title bar asks; or through the widget (showMaximized(),
    // showNormal()), which the widget hears of before the compositor has configured the state.
    QTest::addColumn<bool>("byWidget");
    for (const char *name : {"main", "About", "read-me"}) {
        for (const bool byWidget : {false, true}) {
            const char *how = byWidget ? ", asked through the widget" : "";
            QTest::addRow("%s maximised%s", name, how) << QString::fromLatin1(name) << Qt::WindowMaximized << byWidget;
            QTest::addRow("%s full screen%s", name, how) << QString::fromLatin1(name) << Qt::WindowFullScreen
                                                         << byWidget;
        }
    }
}

void WaylandWindows::takesTheCompositorsSize()
{
    QFETCH(QString, name);
    QFETCH(Qt::WindowState, state);
    QFETCH(bool, byWidget);
    QWidget *shown = show(name);
    QVERIFY(shown && QTest::qWaitForWindowExposed(shown));
    const std::unique_ptr<QWidget> plain = plainWindow(name, *boxes);
    const QSize ownSize = plain->size();
    QCOMPARE(shown->size(), ownSize);
    const auto setState = [shown, byWidget](Qt::WindowState to) {
        if (byWidget)
            shown->setWindowState(to);
        else
            shown->windowHandle()->setWindowStates(to);
    };

    setState(state);
    QTRY_VERIFY(shown->windowState() & state);
    // The whole screen, its title bar included when maximised.
    const QSize screen = shown->screen()->geometry().size();
    QTRY_COMPARE(state == Qt::WindowFullScreen ? shown->size() : shown->frameGeometry().size(), screen);

    // The largest zoom at which the layout fits, centred.
    const ZoomLayout::Placement placement = placementOf(shown);
    const auto sizeAt = [&](double zoom) { return ZoomLayout::scaled(QRect(QPoint(), ownSize), zoom).size(); };
    const QSize used = sizeAt(placement.zoom);
    QVERIFY2(placement.zoom > 1.5, qPrintable(QString::number(placement.zoom)));
    QVERIFY(used.width() <= shown->width() && used.height() <= shown->height());
    const QSize larger = sizeAt(placement.zoom + 0.01);
    QVERIFY(larger.width() > shown->width() || larger.height() > shown->height());
    QCOMPARE(placement.offset, QPoint((shown->width() - used.width()) / 2, (shown->height() - used.height()) / 2));
    checkLayout(shown, *plain);
    // On the window's own background, and on the screen as the window draws itself.
    const QImage drawn = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = shown->palette().color(QPalette::Window).rgb();
    QVERIFY(!placement.offset.isNull()); // so that every corner is in a margin
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown->width() - 1, 0), QPoint(0, shown->height() - 1),
                                QPoint(shown->width() - 1, shown->height() - 1)})
        QCOMPARE(drawn.pixel(corner), background);
    if (state == Qt::WindowFullScreen)
        QVERIFY2(onScreenWithin(3000, drawn), "the screen does not show the window as it draws itself");

    // Back to its own size, laid out at x1, and drawn there: the compositor ends the program for a
    // size it did not configure.
    setState(Qt::WindowNoState);
    QTRY_VERIFY(!(shown->windowState() & state));
    QTRY_COMPARE(shown->size(), ownSize);
    QCOMPARE(placementOf(shown), ZoomLayout::Placement());
    checkLayout(shown, *plain);
    shown->repaint();
    QTest::qWait(200);
}

void WaylandWindows::zoomInAnImposedSize_data()
{
    QTest::addColumn<bool>("byF11");
    QTest::addRow("maximised by the title bar's button") << false;
    QTest::addRow("the main window's own full screen, F11") << true;
}

// A zoom chosen while the compositor sizes the main window leaves that size alone; the window
// takes it up when the state ends.
void WaylandWindows::zoomInAnImposedSize()
{
    QFETCH(bool, byF11);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const QSize ownSize = main->size();
    if (byF11)
        main->setFullScreen(true);
    else
        main->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_COMPARE(main->frameGeometry().size(), main->screen()->geometry().size());
    const QSize imposed = main->size();
    QVERIFY(main->layoutZoom() > 1.5);
    main->setZoom(1.5);
    QCOMPARE(main->zoom(), 1.5);
    QCOMPARE(main->size(), imposed);

    if (byF11)
        main->setFullScreen(false);
    else
        main->windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_COMPARE(main->size(), ZoomLayout::scaled(QRect(QPoint(), ownSize), 1.5).size());
    QCOMPARE(main->layoutZoom(), 1.5);
    QCOMPARE(main->layoutOffset(), QPoint());
}

// Qt's own title bar, where the user asks for it, shows the Quit question's title whole: as it
// shows the same title on a wide window. In a small font the box is at its narrowest, while the
// title bar's font keeps its size.
void WaylandWindows::quitQuestionTitleWhole()
{
    const QFont desktopFont = QApplication::font();
    QFont smallFont = desktopFont;
    smallFont.setPointSizeF(7);
    QApplication::setFont(smallFont);
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });
    main->hide();
    sequence->about()->hide();
    QWidget wide;
    wide.setWindowTitle(QStringLiteral("Quivrel"));
    wide.setWindowIcon(main->windowIcon());
    wide.resize(600, 120);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    if (wide.windowHandle()->frameMargins().top() == 0)
        QSKIP("no title bar drawn by Qt: its EGL client buffers are off");
    const QImage wholeTitle = titleOnScreen(&wide);
    QVERIFY(!wholeTitle.isNull());
    wide.hide();

    QImage askedTitle;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto answer = qScopeGuard([box] { box->button(QMessageBox::No)->click(); });
        askedTitle = titleOnScreen(box);
        // Maximised by the title bar's button, it takes the compositor's size.
        box->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_COMPARE(box->frameGeometry().size(), box->screen()->geometry().size());
    });
    QtUserDialogs realBoxes;
    QVERIFY(!realBoxes.ask(main, QStringLiteral("Quivrel"), QStringLiteral("We quit the program?")));
    QVERIFY2(askedTitle == wholeTitle, "the title is cut");
}

QTEST_MAIN(WaylandWindows)
#include "wayland_windows.moc"
