// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a Wayland compositor of its own: Debian's weston on its headless backend, with its
// own socket and runtime folder. Its windows take the sizes the compositor configures, and the
// program keeps running; the platform is X where an X server is reachable, Wayland where none
// is, the user's own wherever the user names one; on both the windows carry the desktop entry's
// identity.
#include "display_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsTakeTheCompositorsStates_data();
    void windowsTakeTheCompositorsStates();
    void platformChosen_data();
    void platformChosen();

private:
    // The environment of a program shown on the test's weston, with no X server.
    QProcessEnvironment waylandEnvironment() const;

    DisplayFixture m_x;
    QTemporaryDir m_runtime;
    QString m_socket;
    QProcess m_weston;
};

void TestWayland::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_socket = QStringLiteral("quivrel-test-%1").arg(QCoreApplication::applicationPid());
    // A black screen without a panel or animations, so that a window on it is found by its pixels.
    QFile config(m_runtime.filePath(QStringLiteral("weston.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[shell]\nbackground-color=0xff000000\npanel-position=none\nanimation=none\n"
                 "close-animation=none\nstartup-animation=none\nfocus-animation=none\n");
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_weston.setProcessEnvironment(env);
    m_weston.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + m_socket,
                    QStringLiteral("--width=1024"), QStringLiteral("--height=768"), QStringLiteral("--use-pixman"),
                    QStringLiteral("--debug"), QStringLiteral("--config=") + config.fileName(),
                    QStringLiteral("--idle-time=0"), QStringLiteral("--log=") + m_runtime.filePath("weston.log")});
    QVERIFY2(m_weston.waitForStarted(5000), "weston did not start");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime.filePath(m_socket)), 5000);
}

void TestWayland::cleanupTestCase()
{
    m_weston.terminate();
    m_weston.waitForFinished(3000);
}

QProcessEnvironment TestWayland::waylandEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    return env;
}

void TestWayland::windowsTakeTheCompositorsStates_data()
{
    QTest::addColumn<QString>("bufferIntegration");
    QTest::addRow("no EGL, no title bars drawn by Qt") << QString();
    QTest::addRow("EGL and Qt's title bars, as the user asks") << QStringLiteral("wayland-egl");
}

// The windows in a program of their own (wayland_windows), which a protocol error would end.
void TestWayland::windowsTakeTheCompositorsStates()
{
    QFETCH(QString, bufferIntegration);
    QProcess windows;
    QProcessEnvironment env = waylandEnvironment();
    if (!bufferIntegration.isEmpty())
        env.insert(QStringLiteral("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"), bufferIntegration);
    // In a sanitizer build: the EGL driver is unloaded before the leak check, and only a whole
    // stack of what it left reaches the libraries that tests/lsan.supp names.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + ":fast_unwind_on_malloc=0");
    windows.setProcessEnvironment(env);
    windows.start(QStringLiteral(WAYLAND_WINDOWS), QStringList());
    const bool finished = windows.waitForFinished(30000);
    if (!finished) {
        windows.kill();
        windows.waitForFinished(3000);
    }
    const QString output = QString::fromLocal8Bit(windows.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(windows.readAllStandardError());
    QVERIFY2(finished, qPrintable(QStringLiteral("still running after 30 s:\n") + output + errors));
    QVERIFY2(!(output + errors).contains(QLatin1String("Protocol error")), qPrintable(output + errors));
    QVERIFY2(windows.exitStatus() == QProcess::NormalExit && windows.exitCode() == 0, qPrintable(output + errors));
}

namespace {
// What a Wayland client asked of the compositor, as WAYLAND_DEBUG=client writes it: the
// arguments of each request `name` (such as "set_app_id"), by the object it was made on.
QMultiMap<QString, QString> requests(const QString &log, const QString &name)
{
    QMultiMap<QString, QString> found;
    const QRegularExpression request(QStringLiteral("-> (xdg_toplevel@\\d+)\\.%1\\((.*)\\)$").arg(name),
                                     QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : request.globalMatch(log))
        found.insert(match.captured(1), match.captured(2));
    return found;
}

QString mainTitle()
{
    return QStringLiteral("\"Vibrating strings with dedivivov\"");
}

QString aboutTitle()
{
    return QStringLiteral("\"About Quivrel\"");
}

// The plug-in of Qt's EGL client buffers, in the process's memory.
bool eglBuffersLoaded(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqt-plugin-wayland-egl.so");
}
} // namespace

void TestWayland::platformChosen_data()
{
    QTest::addColumn<bool>("xServer");
    QTest::addColumn<QString>("userPlatform");
    QTest::addColumn<QString>("userBuffers");
    QTest::addColumn<QString>("platform");
    QTest::addRow("an X server reachable") << true << QString() << QString() << "xcb";
    QTest::addRow("no X server") << false << QString() << QString() << "wayland";
    QTest::addRow("the user's wayland beside an X server") << true << "wayland" << QString() << "wayland";
    QTest::addRow("the user's xcb without an X server") << false << "xcb" << QString() << "none";
    QTest::addRow("the user's EGL client buffers") << false << QString() << "wayland-egl" << "wayland";
}

// The real program, on a desktop that is a Wayland session with or without Xwayland.
void TestWayland::platformChosen()
{
    QFETCH(bool, xServer);
    QFETCH(QString, userPlatform);
    QFETCH(QString, userBuffers);
    QFETCH(QString, platform);
    QVERIFY2(!m_x.display().isEmpty(), "Xvfb did not start");
    QProcessEnvironment env = waylandEnvironment();
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    if (xServer)
        env.insert(QStringLiteral("DISPLAY"), m_x.display());
    if (!userPlatform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), userPlatform);
    if (!userBuffers.isEmpty())
        env.insert(QStringLiteral("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"), userBuffers);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIVREL_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted(5000));
    const auto end = qScopeGuard([&] {
        program.kill();
        program.waitForFinished(3000);
    });

    // Until the main window and the title screen are up on one platform, or the program ended.
    QString log;
    QStringList onX;
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && program.state() == QProcess::Running;) {
        program.waitForReadyRead(50);
        log += QString::fromLocal8Bit(program.readAllStandardError());
        const QList<QString> titles = requests(log, QStringLiteral("set_title")).values();
        if (titles.contains(mainTitle()) && titles.contains(aboutTitle()))
            break;
        onX = m_x.windows(DisplayFixture::mainTitle);
        if (!onX.isEmpty() && !m_x.windows(DisplayFixture::aboutTitle).isEmpty())
            break;
    }
    log += QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!log.contains(QLatin1String("Protocol error")), qPrintable(log));
    const bool onWayland = log.contains(QLatin1String("wl_display@1.get_registry"));

    if (platform == QLatin1String("none")) {
        QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(5000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(log.startsWith(QLatin1String("quivrel: no display found")), qPrintable(log));
        QVERIFY(!onWayland);
        return;
    }
    QCOMPARE(program.state(), QProcess::Running);
    if (platform == QLatin1String("xcb")) {
        QCOMPARE(onX.size(), 1);
        QVERIFY2(!onWayland, qPrintable(log));
        // Its class is the desktop entry's StartupWMClass: docks match the window to the entry.
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-display"), m_x.display(), QStringLiteral("-id"),
                                              onX.first(), QStringLiteral("WM_CLASS")});
        QVERIFY(xprop.waitForFinished(5000));
        const QSettings entry(QStringLiteral(QUIVREL_DESKTOP_ENTRY), QSettings::IniFormat);
        const QString startupClass = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QVERIFY(!startupClass.isEmpty());
        QCOMPARE(QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed(),
                 QStringLiteral("WM_CLASS(STRING) = \"quivrel\", \"%1\"").arg(startupClass));
        return;
    }
    QVERIFY2(onWayland && onX.isEmpty(), qPrintable(log));
    // Every window names the desktop entry as its app id; the title screen's parent is the main window.
    const QMultiMap<QString, QString> titles = requests(log, QStringLiteral("set_title"));
    const QMultiMap<QString, QString> appIds = requests(log, QStringLiteral("set_app_id"));
    const QString entryId = QFileInfo(QStringLiteral(QUIVREL_DESKTOP_ENTRY)).completeBaseName();
    QCOMPARE(appIds.size(), 2);
    for (const QString &appId : appIds)
        QCOMPARE(appId, QLatin1Char('"') + entryId + QLatin1Char('"'));
    QCOMPARE(requests(log, QStringLiteral("set_parent")).value(titles.key(aboutTitle())),
             QStringLiteral("%1").arg(titles.key(mainTitle())));
    // Qt's EGL client buffers only where the user asks for them, and no note of their absence.
    QCOMPARE(eglBuffersLoaded(program.processId()), !userBuffers.isEmpty());
    QVERIFY2(!log.contains(QLatin1String("qt.qpa.wayland")), qPrintable(log));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
