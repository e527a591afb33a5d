// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/program_start.h"

#include "languages/languages.h"
#include "pictures/output_file.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xproto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quivrel {

namespace {
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// Held back until the platform has started: on failure the toolkit's own lines would only bury
// the one that says what to do.
void holdStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    QString missing;
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\"")).match(held.text);
        if (match.hasMatch())
            missing = match.captured(1);
    }
    // The application is not there yet: the texts come from the catalogue loaded before it.
    if (missing.isEmpty())
        endProcess(reportNoDisplay());
    const QString available =
        QRegularExpression(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$")).match(text).captured(1);
    const QString unknown = startText(QT_TRANSLATE_NOOP("quivrel::ProgramStart",
                                                        "unknown platform \"%1\"; the platforms available are: %2"));
    std::fprintf(stderr, "quivrel: %s\n", qPrintable(unknown.arg(missing, available)));
    endProcess(2);
}

QtMessageHandler handlerBeforeChoice = nullptr;

// At its first window Qt notes that the buffer integration turned off in choosePlatform() is
// missing: it is off on purpose.
void leaveOutBufferNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "qt.qpa.wayland") == 0
        && text.contains(QLatin1String("client buffer integration")))
        return;
    handlerBeforeChoice(type, context, text);
}

} // namespace

int reportNoDisplay()
{
    const QString noDisplay = startText(QT_TRANSLATE_NOOP("quivrel::ProgramStart",
                                                          "no display found: run it on a graphical desktop, or "
                                                          "with QT_QPA_PLATFORM=offscreen to try it without one"));
    std::fprintf(stderr, "quivrel: %s\n", qPrintable(noDisplay));
    return 1;
}

bool noDisplayToTry(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    }
    return true;
}

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "wayland");
    }
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")) {
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
        handlerBeforeChoice = qInstallMessageHandler(leaveOutBufferNotes);
    }
}

void watchPlatformStart()
{
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(holdStartMessage);
}

void platformStarted()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::as_const(heldMessages))
        qt_message_output(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
    heldMessages.clear();
}

void keepNoSettings()
{
    // Not even root can make a file below a device.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

DestroyWatch::DestroyWatch(QWidget &mainWindow)
    : m_window(mainWindow)
{
    // Only the X platform lets another client destroy our windows.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        qApp->installNativeEventFilter(this);
}

namespace {
void closeDestroyedWindow(QWidget *window)
{
    window->close();
    // A box without a way to cancel it ignores the close command: its loop ends all the same.
    if (window->isVisible())
        window->hide();
    // Qt makes a new native window at the next show.
    if (QWindow *handle = window->windowHandle())
        handle->destroy();
}
} // namespace

bool DestroyWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    if (m_window.internalWinId() != 0 && destroyed->window == m_window.internalWinId()) {
        const QString said = QCoreApplication::translate("quivrel::ProgramStart",
                                                         "the main window was destroyed by another program");
        std::fprintf(stderr, "quivrel: %s\n", qPrintable(said));
        endProcess(1);
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->internalWinId() != destroyed->window)
            continue;
        // After Qt has seen the event, from the event loop (maybe a dialog's own).
        QTimer::singleShot(0, window, [window] { closeDestroyedWindow(window); });
        break;
    }
    return false;
}

void endProcess(int status)
{
    // _Exit runs no exit handler: what is unfinished goes first.
    removeUnfinishedOutputs();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // _Exit skips the leak check that a normal exit would run; run it here (a leak ends the
    // process with the sanitizer's status).
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace quivrel
