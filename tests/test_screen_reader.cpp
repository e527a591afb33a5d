// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the real program: Quivrel on an X display and a session bus of its
// own (ctest starts the test under dbus-run-session), read through AT-SPI by atspi_probe.py with the
// system's Python and its pyatspi. Each action moves the focus once, straight to its target; the
// running motion does not flood the listener; the captions are named by their text; the main
// window is a frame.
#include "display_fixture.h"
#include "example_table.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The probe: one command a line, one line of JSON in answer.
class ScreenReader {
public:
    bool start()
    {
        m_probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ATSPI_PROBE)});
        return m_probe.waitForStarted(5000) && read().value(QStringLiteral("ready")).toBool();
    }
    ~ScreenReader()
    {
        m_probe.closeWriteChannel();
        if (!m_probe.waitForFinished(3000))
            m_probe.kill();
    }

    QJsonObject ask(const QString &command)
    {
        m_probe.write((command + QLatin1Char('\n')).toUtf8());
        return read();
    }
    QJsonArray tree() { return ask(QStringLiteral("tree")).value(QStringLiteral("nodes")).toArray(); }
    QJsonArray events() { return ask(QStringLiteral("events")).value(QStringLiteral("events")).toArray(); }
    QString probeErrors() { return QString::fromLocal8Bit(m_probe.readAllStandardError()); }

private:
    QJsonObject read()
    {
        while (!m_probe.canReadLine() && m_probe.waitForReadyRead(10000)) {
        }
        return QJsonDocument::fromJson(m_probe.readLine()).object();
    }

    QProcess m_probe;
};

const QString mainWindowName = QStringLiteral("Vibrating strings with dedivivov");
} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void mainWindowIsAFrame();
    void oneFocusMovePerAction_data();
    void oneFocusMovePerAction();
    void runningMotionIsQuiet();
    void captionsAreNamedByTheirText();
    void scaleAndTimeTellOnceASecond();
    void movieDialogsTellTheirTexts();
    void cleanupTestCase();

private:
    // The main window's node, found by its title among the program's windows.
    QJsonObject mainWindow();
    // The path of the main window's control of that name, as it was named before any set-up.
    QString path(const QString &name) const { return m_paths.value(name); }
    QJsonObject node(const QString &path);
    // The path of the first node of the program named `name` (and of that role, if given), or empty.
    QString pathNamed(const QString &name, const QString &role = QString());
    // The events other than focus moves since the last call, of the nodes under `path` (itself
    // included).
    QJsonArray changesUnder(const QString &path);
    bool press(const QString &name);
    void focusMainWindow();
    // The names of the main window's controls that took the focus, until `target` has (or three
    // seconds have passed) and a little after.
    QStringList focusMovesUntil(const QString &target);
    void setUpExample(int number, bool run);

    std::unique_ptr<DisplayFixture> m_display;
    std::unique_ptr<ScreenReader> m_reader;
    QString m_window; // the main window's path
    QHash<QString, QString> m_paths;
};

void TestScreenReader::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
             "needs a session bus of its own: run it as dbus-run-session -- test_screen_reader");
    // Qt 6.4 exposes its tree only once a screen reader says it is there, or always with this.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The probe goes first: it brings up the accessibility bus, which the program finds at start.
    m_reader = std::make_unique<ScreenReader>();
    QVERIFY2(m_reader->start(), qPrintable(m_reader->probeErrors()));
    m_display = std::make_unique<DisplayFixture>();
    m_display->startProgram();
    if (QTest::currentTestFailed())
        return;
    m_display->closeTitleScreen();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().isEmpty(), 5000);
    m_window = mainWindow().value(QStringLiteral("path")).toString();
    // The controls' names as they are before any set-up; the captions and the time label
    // are named by their role until then.
    for (const QJsonValue &value : m_reader->tree()) {
        const QJsonObject control = value.toObject();
        const QString at = control.value(QStringLiteral("path")).toString();
        if (at.section(QLatin1Char('/'), 0, 0) == m_window && at.count(QLatin1Char('/')) == 1)
            m_paths.insert(control.value(QStringLiteral("name")).toString(), at);
    }
    for (const char *name : {"Example 1", "Example 2", "Stop", "Continue", "Caption", "Explanation", "Frame number"})
        QVERIFY2(m_paths.contains(QLatin1String(name)), name);
}

void TestScreenReader::cleanupTestCase()
{
    m_display.reset();
    m_reader.reset();
}

// Each test starts from a stopped motion with the focus on Example 1 and no events pending.
void TestScreenReader::init()
{
    // A test that failed half-way may have left a set-up's box open.
    if (!m_display->windows(QStringLiteral("^Obstacle [1-4]$")).isEmpty())
        m_display->answer(QStringLiteral("^Obstacle [1-4]$"), "Return");
    if (!m_display->windows(DisplayFixture::boxTitle).isEmpty())
        m_display->answer(DisplayFixture::boxTitle, "Escape");
    focusMainWindow();
    press(QStringLiteral("Stop")); // does nothing while Stop is disabled
    QTRY_VERIFY_WITH_TIMEOUT(node(path(QStringLiteral("Stop"))).value(QStringLiteral("enabled")) == false, 3000);
    m_reader->ask(QStringLiteral("focus ") + path(QStringLiteral("Example 1")));
    QTRY_VERIFY_WITH_TIMEOUT(node(path(QStringLiteral("Example 1"))).value(QStringLiteral("focused")) == true, 3000);
    m_reader->events();
}

QJsonObject TestScreenReader::mainWindow()
{
    for (const QJsonValue &value : m_reader->tree()) {
        const QJsonObject node = value.toObject();
        if (node.value(QStringLiteral("name")) == mainWindowName
            && !node.value(QStringLiteral("path")).toString().contains(QLatin1Char('/')))
            return node;
    }
    return {};
}

QJsonObject TestScreenReader::node(const QString &path)
{
    return m_reader->ask(QStringLiteral("node ") + path);
}

QString TestScreenReader::pathNamed(const QString &name, const QString &role)
{
    for (const QJsonValue &value : m_reader->tree()) {
        const QJsonObject node = value.toObject();
        if (node.value(QStringLiteral("name")) == name
            && (role.isEmpty() || node.value(QStringLiteral("role")) == role))
            return node.value(QStringLiteral("path")).toString();
    }
    return QString();
}

QJsonArray TestScreenReader::changesUnder(const QString &path)
{
    QJsonArray changes;
    for (const QJsonValue &value : m_reader->events()) {
        const QString at = value.toObject().value(QStringLiteral("path")).toString();
        if (value.toObject().value(QStringLiteral("kind")) != QLatin1String("focus")
            && (at == path || at.startsWith(path + QLatin1Char('/'))))
            changes.append(value);
    }
    return changes;
}

bool TestScreenReader::press(const QString &name)
{
    return m_reader->ask(QStringLiteral("press ") + path(name)).value(QStringLiteral("pressed")).toBool();
}

void TestScreenReader::focusMainWindow()
{
    QVERIFY(m_display->focus(m_display->windows(DisplayFixture::mainTitle).value(0)));
}

QStringList TestScreenReader::focusMovesUntil(const QString &target)
{
    const QString window = m_window + QLatin1Char('/');
    QStringList moves;
    const auto take = [&] {
        for (const QJsonValue &value : m_reader->events()) {
            const QJsonObject event = value.toObject();
            if (event.value(QStringLiteral("kind")) == QLatin1String("focus")
                && event.value(QStringLiteral("path")).toString().startsWith(window))
                moves << event.value(QStringLiteral("name")).toString();
        }
    };
    QElapsedTimer clock;
    clock.start();
    while (!moves.contains(target) && clock.elapsed() < 3000) {
        QTest::qWait(50);
        take();
    }
    QTest::qWait(200);
    take();
    return moves;
}

// Example `number` set up through AT-SPI, its question answered Yes (`run`) or No.
void TestScreenReader::setUpExample(int number, bool run)
{
    QVERIFY(press(QStringLiteral("Example %1").arg(number)));
    m_display->answer(QStringLiteral("^Obstacle %1$").arg(number), "Return");
    m_display->answer(DisplayFixture::boxTitle, run ? "Return" : "Escape");
    focusMainWindow();
}

void TestScreenReader::mainWindowIsAFrame()
{
    const QString role = node(m_window).value(QStringLiteral("role")).toString();
    QVERIFY2(role == QLatin1String("frame") || role == QLatin1String("window"), qPrintable(role));
}

void TestScreenReader::oneFocusMovePerAction_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::addRow("AT-SPI action") << false;
    QTest::addRow("access keys") << true;
}

// An access key first gives its button the focus, which it holds already here: the press that
// follows moves it once more, to the button that acts next.
void TestScreenReader::oneFocusMovePerAction()
{
    QFETCH(bool, byKeys);
    const struct {
        const char *button;
        const char *key;
        const char *target;
        bool setsUp; // and asks, in two boxes
    } actions[] = {{"Example 1", "alt+1", "Stop", true},
                   {"Stop", "alt+s", "Continue", false},
                   {"Continue", "alt+c", "Stop", false}};
    for (const auto &action : actions) {
        if (byKeys)
            QVERIFY(m_display->xdotool({QStringLiteral("key"), QLatin1String(action.key)}));
        else
            QVERIFY(press(QLatin1String(action.button)));
        const QStringList moves = focusMovesUntil(QLatin1String(action.target));
        QVERIFY2(moves == QStringList{QLatin1String(action.target)}, qPrintable(moves.join(QStringLiteral(" -> "))));
        if (action.setsUp) {
            // The boxes take the focus and give it back: their own moves, not counted.
            m_display->answer(QStringLiteral("^Obstacle 1$"), "Return");
            m_display->answer(DisplayFixture::boxTitle, "Return");
            focusMainWindow();
            QTRY_VERIFY_WITH_TIMEOUT(node(path(QStringLiteral("Stop"))).value(QStringLiteral("focused")) == true,
                                     3000);
            m_reader->events();
        }
    }
}

// Over two seconds of motion (a hundred frames) the time label's name or description changes a few
// times at most, and it tells the frame when asked.
void TestScreenReader::runningMotionIsQuiet()
{
    setUpExample(1, true);
    m_reader->events();
    QTest::qWait(2000);
    int changes = 0;
    for (const QJsonValue &value : m_reader->events()) {
        const QJsonObject event = value.toObject();
        changes += event.value(QStringLiteral("kind")) != QLatin1String("focus")
            && event.value(QStringLiteral("path")) == path(QStringLiteral("Frame number"));
    }
    QVERIFY2(changes <= 3, qPrintable(QString::number(changes)));
    const QJsonObject timeLabel = node(path(QStringLiteral("Frame number")));
    QCOMPARE(timeLabel.value(QStringLiteral("name")).toString(), QStringLiteral("Frame number"));
    const QString description = timeLabel.value(QStringLiteral("description")).toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^Frame number: T=[1-9][0-9]*$")).match(description).hasMatch(),
             qPrintable(description));
}

void TestScreenReader::captionsAreNamedByTheirText()
{
    setUpExample(2, false);
    QCOMPARE(node(path(QStringLiteral("Caption"))).value(QStringLiteral("name")).toString(),
             QString::fromUtf8(quivrel::exampleTable()[1].caption1));
    QCOMPARE(node(path(QStringLiteral("Explanation"))).value(QStringLiteral("name")).toString(),
             QString::fromUtf8(quivrel::exampleTable()[1].caption2));
}

// While the motion runs with the scale and time shown, their description changes once a second
// at most, and reads the time shown when asked.
void TestScreenReader::scaleAndTimeTellOnceASecond()
{
    setUpExample(1, true);
    QVERIFY(m_display->xdotool({QStringLiteral("key"), QStringLiteral("t")}));
    QString overlay;
    QTRY_VERIFY_WITH_TIMEOUT(!(overlay = pathNamed(QStringLiteral("Scale and time"))).isEmpty(), 5000);
    QTest::qWait(500);
    changesUnder(overlay);
    QTest::qWait(3000);
    const QJsonArray changes = changesUnder(overlay);
    qInfo("scale and time: %d changes in 3 s", int(changes.size()));
    QVERIFY2(changes.size() <= 4, qPrintable(QString::number(changes.size())));
    const QString description = node(overlay).value(QStringLiteral("description")).toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^t = \\d+\\.\\d\\d \u00b7 frame \\d+ of 400$")).match(description).hasMatch(),
             qPrintable(description));
    QVERIFY(m_display->xdotool({QStringLiteral("key"), QStringLiteral("t")}));
}

// Export movie's summary is named by its text and heard when it changes; One period says its
// frames; while the movie is made its progress is heard once a second at most, the bar named.
void TestScreenReader::movieDialogsTellTheirTexts()
{
    QTemporaryDir folder;
    setUpExample(2, false);
    QVERIFY(m_display->xdotool({QStringLiteral("key"), QStringLiteral("0")})); // x1/10
    QVERIFY(m_display->xdotool({QStringLiteral("key"), QStringLiteral("ctrl+e")}));
    QString summary;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(summary = pathNamed(QStringLiteral("14000 frames, 280.00 s at 50 frames a second"), QStringLiteral("label")))
             .isEmpty(),
        5000);
    QVERIFY(!pathNamed(QStringLiteral("One period (1400 frames), to loop")).isEmpty());
    m_reader->events();
    QVERIFY(m_reader->ask(QStringLiteral("focus ") + pathNamed(QStringLiteral("Last frame")))
                .value(QStringLiteral("focused"))
                .toBool());
    QTest::qWait(200);
    // To the last frame there is: a movie far longer than the seconds watched.
    QVERIFY(m_display->xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    QVERIFY(m_display->xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"),
                                QStringLiteral("32767")}));
    const QString longer = QStringLiteral("327121 frames, 6542.42 s at 50 frames a second");
    QTRY_COMPARE_WITH_TIMEOUT(node(summary).value(QStringLiteral("name")).toString(), longer, 3000);
    bool heard = false;
    for (const QJsonValue &change : changesUnder(summary))
        heard = heard || change.toObject().value(QStringLiteral("name")) == longer;
    QVERIFY(heard);

    const QString path = folder.filePath(QStringLiteral("a.gif"));
    QVERIFY(m_reader->ask(QStringLiteral("focus ") + pathNamed(QStringLiteral("Save to"))).value(QStringLiteral("focused")).toBool());
    QTest::qWait(200);
    QVERIFY(m_display->xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    QVERIFY(m_display->xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), path}));
    QTest::qWait(300);
    QVERIFY(m_reader->ask(QStringLiteral("press ") + pathNamed(QStringLiteral("Export"), QStringLiteral("push button")))
                .value(QStringLiteral("pressed"))
                .toBool());
    QString bar;
    QTRY_VERIFY_WITH_TIMEOUT(!(bar = pathNamed(QStringLiteral("Frames exported"), QStringLiteral("progress bar"))).isEmpty(),
                             5000);
    const QString dialog = bar.section(QLatin1Char('/'), 0, 0);
    // Once the first frames are done, the label reads them, and the bar's value is heard once a
    // second. In a sanitizer build the encoder's first frames of so long a movie take minutes:
    // there only the names are read.
#if !defined(__SANITIZE_ADDRESS__)
    static const QRegularExpression told(QStringLiteral("^Progress: \\d+ of 327121 frames, about \\d+ s left$"));
    const QString label = pathNamed(QStringLiteral("Progress"));
    QString progress;
    QTRY_VERIFY2_WITH_TIMEOUT(
        told.match(progress = node(label).value(QStringLiteral("description")).toString()).hasMatch(),
        qPrintable(progress), 15000);
    changesUnder(dialog);
    QTest::qWait(4000);
    const QJsonArray changes = changesUnder(dialog);
    qInfo("movie progress: %d changes in 4 s", int(changes.size()));
    QVERIFY2(!changes.isEmpty() && changes.size() <= 5, qPrintable(QJsonDocument(changes).toJson()));
#endif
    QString cancel;
    for (const QJsonValue &value : m_reader->tree()) {
        const QJsonObject control = value.toObject();
        if (control.value(QStringLiteral("name")) == QLatin1String("Cancel")
            && control.value(QStringLiteral("path")).toString().startsWith(dialog + QLatin1Char('/')))
            cancel = control.value(QStringLiteral("path")).toString();
    }
    QVERIFY(m_reader->ask(QStringLiteral("press ") + cancel).value(QStringLiteral("pressed")).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(pathNamed(QStringLiteral("Frames exported"), QStringLiteral("progress bar")).isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                              QStringList(), 5000);
    focusMainWindow();
    QVERIFY(m_display->xdotool({QStringLiteral("key"), QStringLiteral("1")}));
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
