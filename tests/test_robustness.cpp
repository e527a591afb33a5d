// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random sequences of clicks, keys, answers and ticks against a model of the motion panel.
// After every step the window must agree with the model, and the picture with what shapeY says is
// drawn. Sequences are seeded: a fixed list by default, QUIVREL_SEED=N for one, QUIVREL_SEED=random
// for a new one; a failure is shrunk to the shortest sequence that still shows it.
#include "drawing_surface.h"
#include "example_table.h"
#include "windows/main_window.h"
#include "windows/motion_control.h"
#include "drawing/object_names.h"
#include "reference_picture.h"
#include "scripted_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace quivrel;

namespace {
enum class Kind { ClickExample, AltExample, ClickStop, ClickContinue, AltStop, AltContinue, Escape, Space, Tick, Burst };

// Access keys typed within a few milliseconds: '1'..'4', 'S', 'C'.
QString randomBurst(QRandomGenerator &random)
{
    static const char keys[] = "1234SC";
    QString burst;
    for (int k = 0, n = 2 + int(random.bounded(2)); k < n; ++k)
        burst += QLatin1Char(keys[random.bounded(6)]);
    return burst;
}

struct Action {
    Kind kind;
    int example = 0;     // 0..3, for the example actions
    bool answer = false; // the answer to the question a set-up asks, if one does
    QString burst;       // the keys of a burst

    QString text() const
    {
        const QString yesNo = answer ? QStringLiteral(" (Yes)") : QStringLiteral(" (No)");
        switch (kind) {
        case Kind::ClickExample: return QStringLiteral("click Example %1").arg(example + 1) + yesNo;
        case Kind::AltExample: return QStringLiteral("Alt+%1").arg(example + 1) + yesNo;
        case Kind::ClickStop: return QStringLiteral("click Stop");
        case Kind::ClickContinue: return QStringLiteral("click Continue");
        case Kind::AltStop: return QStringLiteral("Alt+S");
        case Kind::AltContinue: return QStringLiteral("Alt+C");
        case Kind::Escape: return QStringLiteral("Escape");
        case Kind::Space: return QStringLiteral("space") + yesNo;
        case Kind::Tick: return QStringLiteral("tick");
        case Kind::Burst: return QStringLiteral("Alt+") + burst.split(QString(), Qt::SkipEmptyParts).join(QStringLiteral(" Alt+")) + yesNo;
        }
        return QString();
    }
};

// The panel as the rules say it must be.
struct Model {
    enum class Phase { Idle, Running, Stopped } phase = Phase::Idle;
    int example = -1;     // the example on the surface
    int tagged = -1;      // the example Continue resumes
    bool resumable = false;

    void setUp(int n, bool yes)
    {
        example = n;
        if (yes) {
            phase = Phase::Running;
            tagged = n;
        } else {
            phase = Phase::Idle;
        }
        resumable = false;
    }
    void stop()
    {
        if (phase == Phase::Running) {
            phase = Phase::Stopped;
            resumable = true;
        }
    }
    void resume()
    {
        if (phase == Phase::Stopped && resumable)
            phase = Phase::Running;
    }
    // Whether the button of an access key can be pressed: '1'..'4', 'S' or 'C'.
    bool enabled(QChar key) const
    {
        if (key == QLatin1Char('S'))
            return phase == Phase::Running;
        if (key == QLatin1Char('C'))
            return phase == Phase::Stopped && resumable;
        return phase != Phase::Running;
    }
};

// The example whose button has this objectName, or -1.
int exampleOf(const QString &name)
{
    for (int k = 0; k < exampleCount; ++k) {
        if (name == QLatin1String(names::exampleButtons[k]))
            return k;
    }
    return -1;
}

QList<Action> randomSequence(quint32 seed, int length)
{
    QRandomGenerator random(seed);
    QList<Action> actions;
    for (int k = 0; k < length; ++k) {
        Action action{Kind(random.bounded(10)), 0, false, {}};
        action.example = int(random.bounded(4));
        action.answer = random.bounded(3) != 0;
        action.burst = randomBurst(random);
        // Keys pressed by access key are slower (the button shows its press): keep them rarer.
        if ((action.kind == Kind::AltExample || action.kind == Kind::AltStop || action.kind == Kind::AltContinue
             || action.kind == Kind::Burst)
            && random.bounded(3) != 0)
            action.kind = Kind::Tick;
        actions << action;
    }
    return actions;
}
} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void randomSequencesAgreeWithTheModel();

private:
    static std::optional<QString> run(const QList<Action> &actions);
};

// Plays the actions on a fresh window; the first disagreement, with the step it happened at.
std::optional<QString> TestRobustness::run(const QList<Action> &actions)
{
    ScriptedDialogs boxes;
    MainWindow main(boxes);
    main.show();
    if (!QTest::qWaitForWindowActive(&main))
        return QStringLiteral("window never became active");
    Model model;
    auto button = [&](const char *name) { return main.findChild<QPushButton *>(name); };
    auto exampleButton = [&](int n) { return button(names::exampleButtons[n]); };
    std::int16_t lastFrame = 0;

    for (int step = 0; step < actions.size(); ++step) {
        const Action &a = actions[step];
        boxes.answers = {a.answer};
        const bool running = model.phase == Model::Phase::Running;
        switch (a.kind) {
        case Kind::ClickExample:
            QTest::mouseClick(exampleButton(a.example), Qt::LeftButton);
            if (!running)
                model.setUp(a.example, a.answer);
            break;
        case Kind::AltExample:
            QTest::keyClick(&main, Qt::Key(Qt::Key_1 + a.example), Qt::AltModifier);
            QTest::qWait(130);
            if (!running)
                model.setUp(a.example, a.answer);
            break;
        case Kind::ClickStop:
            QTest::mouseClick(button(names::stopButton), Qt::LeftButton);
            model.stop();
            break;
        case Kind::AltStop:
            QTest::keyClick(&main, Qt::Key_S, Qt::AltModifier);
            QTest::qWait(130);
            model.stop();
            break;
        case Kind::Escape:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &main, Qt::Key_Escape);
            model.stop();
            break;
        case Kind::ClickContinue:
            QTest::mouseClick(button(names::continueButton), Qt::LeftButton);
            model.resume();
            break;
        case Kind::AltContinue:
            QTest::keyClick(&main, Qt::Key_C, Qt::AltModifier);
            QTest::qWait(130);
            model.resume();
            break;
        case Kind::Space: {
            // Space presses whatever button holds the focus.
            QWidget *focus = QApplication::focusWidget();
            const QString name = focus ? focus->objectName() : QString();
            if (!focus)
                break;
            QTest::keyClick(focus, Qt::Key_Space);
            if (name == QLatin1String(names::stopButton))
                model.stop();
            else if (name == QLatin1String(names::continueButton))
                model.resume();
            else if (exampleOf(name) >= 0 && !running)
                model.setUp(exampleOf(name), a.answer);
            break;
        }
        case Kind::Burst: {
            // Each key presses its button about 100 ms later; a press that starts a set-up opens
            // its boxes, and the presses after it arrive while they are open.
            const Model typed = model;
            boxes.openFor = 150;
            for (QChar key : a.burst)
                QTest::keyClick(&main, key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue()) : Qt::Key(key.unicode()),
                                Qt::AltModifier);
            QTest::qWait(130);
            boxes.openFor = 0;
            for (QChar key : a.burst) {
                if (!typed.enabled(key) || !model.enabled(key))
                    continue;
                if (key == QLatin1Char('S')) {
                    model.stop();
                } else if (key == QLatin1Char('C')) {
                    model.resume();
                } else {
                    model.setUp(key.digitValue() - 1, a.answer);
                    break; // the other presses arrive during the set-up
                }
            }
            break;
        }
        case Kind::Tick:
            for (int k = 0; k < exampleCount; ++k) {
                if (main.findChild<QTimer *>(names::animationTimers[k])->isActive())
                    main.stepMotion(k); // what the timer's tick does
            }
            break;
        }

        auto fail = [&](const QString &what) {
            return QStringLiteral("after step %1 (%2): %3").arg(step + 1).arg(a.text(), what);
        };
        const bool nowRunning = model.phase == Model::Phase::Running;
        for (int n = 0; n < exampleCount; ++n) {
            if (exampleButton(n)->isEnabled() == nowRunning)
                return fail(QStringLiteral("Example %1 enabled is %2").arg(n + 1).arg(exampleButton(n)->isEnabled()));
            const bool on = main.findChild<QTimer *>(names::animationTimers[n])->isActive();
            if (on != (nowRunning && model.tagged == n))
                return fail(QStringLiteral("timer %1 on is %2").arg(n + 1).arg(on));
        }
        if (button(names::stopButton)->isEnabled() != nowRunning)
            return fail(QStringLiteral("Stop enabled is wrong"));
        const bool resumable = model.phase == Model::Phase::Stopped && model.resumable;
        if (button(names::continueButton)->isEnabled() != resumable)
            return fail(QStringLiteral("Continue enabled is wrong"));
        QWidget *focus = QApplication::focusWidget();
        if (nowRunning && focus != button(names::stopButton))
            return fail(QStringLiteral("Stop does not hold the focus"));
        if (resumable && focus != button(names::continueButton))
            return fail(QStringLiteral("Continue does not hold the focus"));
        if (model.tagged >= 0 && main.motion().activeTag()[model.tagged] != TimerTag::StartedLast)
            return fail(QStringLiteral("the stopped example is not tagged"));
        if (model.example >= 0) {
            // Before the first tick of a motion the label still shows the sample frame.
            const int shown = main.frameCounter() == -1 ? exampleTable()[model.example].sampleFrame : main.frameCounter();
            const QString time = main.findChild<QLabel *>(names::timeLabel)->text();
            if (time != QStringLiteral("T=%1").arg(shown))
                return fail(QStringLiteral("the time label shows %1 for frame %2").arg(time).arg(main.frameCounter()));
            if (main.surface().image() != referencePicture(exampleTable()[model.example], main.shapeY()))
                return fail(QStringLiteral("the picture is not obstacle, initial position and the frame in shapeY"));
            if (a.kind == Kind::Tick && nowRunning && main.frameCounter() <= lastFrame && lastFrame >= 0)
                return fail(QStringLiteral("a tick did not advance the frame"));
            lastFrame = main.frameCounter();
        }
    }
    return std::nullopt;
}

void TestRobustness::randomSequencesAgreeWithTheModel()
{
    const QByteArray asked = qgetenv("QUIVREL_SEED");
    QList<quint32> seeds{QUIVREL_SEEDS}; // the fixed list, in tests/CMakeLists.txt
    if (asked == "random")
        seeds = {QRandomGenerator::global()->generate()};
    else if (!asked.isEmpty())
        seeds = {asked.toUInt()};
    const int sequences = int(seeds.size());
    for (int k = 0; k < sequences; ++k) {
        const quint32 seed = seeds[k];
        qInfo("seed %u (run again with QUIVREL_SEED=%u)", seed, seed);
        QList<Action> actions = randomSequence(seed, 400);
        std::optional<QString> failure = run(actions);
        if (!failure)
            continue;
        // Shrink: the shortest failing prefix, then drop every action the failure does not need.
        int length = actions.size();
        for (int cut = 1; cut <= actions.size(); ++cut) {
            if (run(actions.mid(0, cut))) {
                length = cut;
                break;
            }
        }
        actions = actions.mid(0, length);
        for (int k2 = actions.size() - 2; k2 >= 0; --k2) {
            QList<Action> shorter = actions;
            shorter.removeAt(k2);
            if (run(shorter))
                actions = shorter;
        }
        QStringList steps;
        for (const Action &a : actions)
            steps << a.text();
        QFAIL(qPrintable(QStringLiteral("seed %1: %2\nshortest sequence: %3")
                             .arg(seed).arg(*run(actions), steps.join(QStringLiteral(", ")))));
    }
}

QTEST_MAIN(TestRobustness)
#include "test_robustness.moc"
