#include "main_window.h"
#include "message_boxes.h"
#include "program_icon.h"
#include "program_start.h"
#include "startup_quit.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    quivrel::watchPlatformStart();
    QApplication application(argc, argv);
    quivrel::platformStarted();
    application.setApplicationName(QStringLiteral("Quivrel"));
    application.setWindowIcon(quivrel::programIcon());
    // Windows come and go by the program's own sequence; only Quit ends it.
    application.setQuitOnLastWindowClosed(false);

    quivrel::QtMessageBoxes boxes;
    quivrel::MainWindow mainWindow(boxes);
    quivrel::DestroyWatch destroyWatch(mainWindow);
    // Ending is immediate: no further handler runs, and the windows go with the process.
    quivrel::StartupQuit sequence(mainWindow, boxes, [] { quivrel::endProcess(EXIT_SUCCESS); });
    sequence.start();
    return application.exec();
}
