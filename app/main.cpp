// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"
#include "cli/export_command.h"
#include "languages/languages.h"
#include "windows/main_window.h"
#include "windows/qt_user_dialogs.h"
#include "drawing/program_icon.h"
#include "cli/program_start.h"
#include "windows/startup_quit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // The user's language, ready before the toolkit starts: a start that fails says why in it.
    quivrel::loadTranslations();
    // An export draws without a window, on the offscreen platform whatever the desktop; --help and
    // --version print without one, so they work without a display too.
    const bool export_ = quivrel::isExportCommand(argc, argv);
    const bool endsAtOnce = export_ || quivrel::asksForHelpOrVersion(argc, argv);
    if (!endsAtOnce)
        quivrel::choosePlatform();
    // Without any display the command line is still read, on the offscreen platform, so that a
    // mistake in it is named first.
    const bool noDisplay = !endsAtOnce && quivrel::noDisplayToTry(argc, argv);
    if (endsAtOnce || noDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Its stderr is for its own lines: the toolkit's notes about the session are left out.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        });
    }
    if (export_) {
        quivrel::dropPlatformArguments(argc, argv);
        QApplication application(argc, argv);
        quivrel::installTranslations();
        return quivrel::runExport(QApplication::arguments());
    }
    if (!noDisplay)
        quivrel::watchPlatformStart();
    QApplication application(argc, argv);
    if (!noDisplay)
        quivrel::platformStarted();
    quivrel::installTranslations();
    application.setApplicationName(QStringLiteral("Quivrel"));
    application.setApplicationVersion(quivrel::programVersion());
    application.setDesktopFileName(QStringLiteral("org.example.quivrel"));
    if (const std::optional<int> status = quivrel::readCommandLine(application.arguments()))
        return *status;
    if (noDisplay)
        return quivrel::reportNoDisplay();
    quivrel::keepNoSettings();
    application.setWindowIcon(quivrel::programIcon());
    // Windows come and go by the program's own sequence; only Quit ends it.
    application.setQuitOnLastWindowClosed(false);

    quivrel::QtUserDialogs boxes;
    quivrel::MainWindow mainWindow(boxes);
    quivrel::DestroyWatch destroyWatch(mainWindow);
    // Ending is immediate: no further handler runs, and the windows go with the process.
    quivrel::StartupQuit sequence(mainWindow, boxes, [] { quivrel::endProcess(EXIT_SUCCESS); });
    sequence.start();
    return application.exec();
}
