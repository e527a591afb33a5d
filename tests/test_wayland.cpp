// The program on a Wayland compositor of its own: Debian's weston on its headless backend, with its
// own socket and runtime folder. Its windows take the sizes the compositor configures, and the
// program keeps running.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsTakeTheCompositorsStates_data();
    void windowsTakeTheCompositorsStates();

private:
    // The environment of a program shown on the test's weston, with no X server.
    QProcessEnvironment waylandEnvironment() const;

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
    m_weston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_weston.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + m_socket,
                    QStringLiteral("--width=1280"), QStringLiteral("--height=1024"), QStringLiteral("--use-pixman"),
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
    windows.setProcessEnvironment(env);
    windows.start(QStringLiteral(WAYLAND_WINDOWS), QStringList());
    QVERIFY(windows.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(windows.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(windows.readAllStandardError());
    QVERIFY2(!(output + errors).contains(QLatin1String("Protocol error")), qPrintable(output + errors));
    QVERIFY2(windows.exitStatus() == QProcess::NormalExit && windows.exitCode() == 0, qPrintable(output + errors));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
