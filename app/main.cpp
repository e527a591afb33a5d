#include "main_window.h"
#include "message_boxes.h"
#include "program_icon.h"
#include "startup_quit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quivrel"));
    application.setWindowIcon(quivrel::programIcon());
    // Windows come and go by the program's own sequence; only Quit ends it.
    application.setQuitOnLastWindowClosed(false);

    quivrel::QtMessageBoxes boxes;
    quivrel::MainWindow mainWindow(boxes);
    quivrel::StartupQuit sequence(mainWindow, boxes, [] {
        // Ending is immediate: no further handler runs, and the windows go with the process.
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    });
    sequence.start();
    return application.exec();
}
