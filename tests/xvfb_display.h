#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>

// A private X display for a test: Xvfb on a free display number, gone with the object.
class XvfbDisplay {
public:
    XvfbDisplay()
    {
        // Xvfb picks a free number itself and writes it to the descriptor given (here stdout).
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        if (!server.waitForStarted(5000))
            return;
        while (!server.canReadLine() && server.waitForReadyRead(10000)) {
        }
        const QString number = QString::fromLatin1(server.readLine()).trimmed();
        if (!number.isEmpty())
            name = QLatin1Char(':') + number;
    }

    ~XvfbDisplay()
    {
        server.terminate();
        server.waitForFinished(3000);
    }

    bool isRunning() const { return !name.isEmpty() && server.state() == QProcess::Running; }
    QString display() const { return name; }

    // The environment of a program shown on this display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // Runs a command on this display and returns what it printed; empty when it failed.
    QString run(const QString &program, const QStringList &arguments, int timeout = 10000) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(timeout) || process.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    // Ids of the visible windows whose title matches the pattern.
    QStringList windows(const QString &titlePattern) const
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--name"), titlePattern})
            .split('\n', Qt::SkipEmptyParts);
    }

    // Types keys or clicks with xdotool, e.g. {"mousemove", "589", "62", "click", "1"}.
    bool xdotool(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("xdotool"), arguments);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }

    // Gives the keyboard to a window, as a window manager would on a click.
    bool focus(const QString &window) const
    {
        return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    }

    // What the screen shows now.
    QImage screenshot() const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
        if (!process.waitForFinished(10000))
            return QImage();
        return QImage::fromData(process.readAllStandardOutput(), "PNG");
    }

    // Starts the program on this display and waits for its main window and title screen.
    bool startProgram(QProcess &program, const QString &executable) const
    {
        program.setProcessEnvironment(environment());
        program.start(executable, QStringList());
        if (!program.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            if (!windows(QStringLiteral("^Vibrating strings with dedivivov$")).isEmpty()
                && !windows(QStringLiteral("^About Quivrel$")).isEmpty())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

private:
    QProcess server;
    QString name;
};
