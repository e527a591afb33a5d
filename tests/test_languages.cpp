// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the user's language. Each row starts this program again as a child in a locale
// of its own (the locale is read once, as the application starts): the child opens the main
// window, sets up the four examples with Qt's real message boxes, opens the About window, the
// context menu, the movie dialog and the Diagrams window, and reports their texts, access keys and
// the room each label's and button's text needs and has in the windows of fixed places. In French
// every text is French and fits; in any other language the texts are exactly the English of the C
// locale, Qt's buttons included.
#include "windows/about_window.h"
#include "diagrams/diagrams_window.h"
#include "example_table.h"
#include "languages/languages.h"
#include "windows/main_window.h"
#include "windows/qt_user_dialogs.h"
#include "windows/movie_dialog.h"
#include "drawing/object_names.h"
#include "drawing/scale_overlay.h"
#include "windows/surface_menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSet>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace quivrel;

namespace {
const char childVariable[] = "QUIVREL_LANGUAGE_CHILD";

// What the windows show.
struct Shown {
    QJsonObject texts;        // "window/control": text
    QJsonObject accessKeys;   // window: [keys]
    QJsonObject room;         // "window/control": [width needed, height needed, width, height]
    QJsonArray failures;      // what could not be read, in words
};

QString accessKey(const QString &text)
{
    return QKeySequence::mnemonic(text).toString();
}

// The room the text of a label or a button needs and has, in the font it is drawn with.
void measure(Shown &shown, const QString &where, QWidget *widget)
{
    const QFontMetrics metrics(widget->font());
    if (QFontInfo(widget->font()).family() != QLatin1String("Liberation Sans"))
        shown.failures.append(where + QStringLiteral(": not in Liberation Sans (fonts-liberation2)"));
    QRect room;
    QRect needed;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text());
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        needed = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, button->text());
    }
    shown.room[where] = QJsonArray{needed.width(), needed.height(), room.width(), room.height()};
}

// The texts of a window's labels and buttons that have an objectName, and of its tabs; the access
// keys of those shown (a button's, a tab's, or a label's that has a buddy). With `fixedPlaces`, the
// room of each text shown: the window's controls have places of their own, not a layout's.
void readWindow(Shown &shown, const QString &window, QWidget &widget, bool fixedPlaces)
{
    shown.texts[window + QStringLiteral("/title")] = widget.windowTitle();
    QJsonArray keys;
    for (QWidget *child : widget.findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(child);
        auto *button = qobject_cast<QAbstractButton *>(child);
        if (!label && !button)
            continue;
        const QString text = label ? label->text() : button->text();
        const bool visible = child->isVisibleTo(&widget);
        if (visible && (button || label->buddy()) && !accessKey(text).isEmpty())
            keys.append(accessKey(text));
        if (child->objectName().isEmpty() || text.isEmpty())
            continue;
        const QString where = window + QLatin1Char('/') + child->objectName();
        shown.texts[where] = text;
        if (fixedPlaces && visible)
            measure(shown, where, child);
    }
    if (const auto *tabs = widget.findChild<QTabBar *>()) {
        for (int k = 0; k < tabs->count(); ++k) {
            shown.texts[QStringLiteral("%1/tab%2").arg(window).arg(k)] = tabs->tabText(k);
            keys.append(accessKey(tabs->tabText(k)));
        }
    }
    shown.accessKeys[window] = keys;
}

void readMenu(Shown &shown, const QString &window, const QMenu &menu)
{
    QJsonArray keys;
    int entry = 0;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QString where = QStringLiteral("%1/%2").arg(window).arg(entry++);
        shown.texts[where] = action->text();
        if (!accessKey(action->text()).isEmpty())
            keys.append(accessKey(action->text()));
        if (action->menu())
            readMenu(shown, where, *action->menu());
    }
    shown.accessKeys[window] = keys;
}

// Reads the message box open now and answers it with `answer`.
bool readBox(Shown &shown, const QString &box, QMessageBox::StandardButton answer)
{
    auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!open || !open->button(answer))
        return false;
    shown.texts[box + QStringLiteral("/title")] = open->windowTitle();
    shown.texts[box + QStringLiteral("/text")] = open->text();
    QJsonArray keys;
    const QList<QAbstractButton *> buttons = open->buttons();
    for (int k = 0; k < buttons.size(); ++k) {
        shown.texts[QStringLiteral("%1/button%2").arg(box).arg(k)] = buttons[k]->text();
        if (!accessKey(buttons[k]->text()).isEmpty())
            keys.append(accessKey(buttons[k]->text()));
    }
    shown.accessKeys[box] = keys;
    open->button(answer)->click();
    return true;
}

// The child: what the windows show in the locale it was started in, as JSON on stdout.
int showTexts()
{
    Shown shown;
    QtUserDialogs boxes;
    MainWindow window(boxes);
    window.show();
    readWindow(shown, QStringLiteral("main"), window, true);
    readMenu(shown, QStringLiteral("menu"), *window.contextMenu().menu());
    for (int index = 0; index < exampleCount; ++index) {
        const QString example = QStringLiteral("example%1").arg(index + 1);
        // The explanation, then the question answered No: each box is read while it is open.
        int answered = 0;
        QTimer boxWatch;
        QObject::connect(&boxWatch, &QTimer::timeout, [&] {
            if (answered == 0 && readBox(shown, example + QStringLiteral("/explanation"), QMessageBox::Ok))
                answered = 1;
            else if (answered == 1 && readBox(shown, example + QStringLiteral("/question"), QMessageBox::No))
                answered = 2;
        });
        boxWatch.start(10);
        window.setUpExample(index);
        if (answered != 2)
            shown.failures.append(example + QStringLiteral(": its message boxes were not both seen"));
        readWindow(shown, example, window, true);
    }
    AboutWindow about;
    about.show();
    readWindow(shown, QStringLiteral("about"), about, true);
    MovieDialog movie(MovieProposal{});
    readWindow(shown, QStringLiteral("movie"), movie, false);
    // The time of the scale overlay in the language's notation.
    shown.texts[QStringLiteral("numbers/readout")] = timeReadout(exampleTable()[0], 70 * subframesPerFrame);
    // A count of one takes the singular, and the seconds the language's decimal separator.
    movie.findChild<QSpinBox *>(QLatin1String(names::movieLastFrame))->setValue(0);
    shown.texts[QStringLiteral("plural/summary")] =
        movie.findChild<QLabel *>(QLatin1String(names::movieSummary))->text();
    DiagramsWindow diagrams(std::nullopt);
    readWindow(shown, QStringLiteral("diagrams"), diagrams, false);
    const QJsonObject report{{"language", translationLanguage()},
                             {"texts", shown.texts},
                             {"accessKeys", shown.accessKeys},
                             {"room", shown.room},
                             {"failures", shown.failures}};
    std::fputs(QJsonDocument(report).toJson().constData(), stdout);
    return 0;
}

// The child's report in the locale `environment` sets, every other locale variable unset.
QJsonObject reportIn(const QStringList &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(variable));
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QLatin1String(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qWarning("%s", child.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(child.readAllStandardOutput()).object();
}

// The texts that French writes as English does: names, notation, and words the two share.
bool sameInFrench(const QString &english)
{
    static const QStringList shared{QStringLiteral("Quivrel"), QStringLiteral("OK"), QStringLiteral("Obstacle"),
                                    QStringLiteral("&Zoom"), QStringLiteral("2 Example Street, Example City")};
    static const QRegularExpression notation(QStringLiteral("^(Obstacle \\d|T=\\d+|\u00d7[0-9.]+)$"));
    return shared.contains(english) || notation.match(english).hasMatch();
}
} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void languages_data();
    void languages();

private:
    QJsonObject m_english;     // the texts in the C locale: the program's own English
    QJsonObject m_englishRoom; // and the room they need
};

void TestLanguages::initTestCase()
{
    const QJsonObject report = reportIn({QStringLiteral("LC_ALL=C")});
    QVERIFY2(!report.isEmpty(), "the child in the C locale reported nothing");
    m_english = report[QLatin1String("texts")].toObject();
    m_englishRoom = report[QLatin1String("room")].toObject();
    // A few of the texts every other test checks, Qt's buttons among them.
    const struct {
        const char *where;
        const char *text;
    } english[] = {{"main/exo1", "Example &1"},
                   {"main/bPause", " &Stop"},
                   {"main/Etiquette2", "Initial position"},
                   {"example1/explanation/button0", "OK"},
                   {"example1/question/text", "run the motion?"},
                   {"example1/question/button0", "&Yes"},
                   {"example1/question/button1", "&No"},
                   {"about/title", "About Quivrel"},
                   {"menu/0", "&Next frame"},
                   {"plural/summary", "1 frame, 0.02 s at 50 frames a second"},
                   {"numbers/readout", "t = 0.71 \u00b7 frame 70 of 400"}};
    for (const auto &expected : english)
        QCOMPARE(m_english[QLatin1String(expected.where)].toString(), QString::fromUtf8(expected.text));
}

void TestLanguages::languages_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::addRow("C") << QStringList{QStringLiteral("LC_ALL=C")} << QString();
    QTest::addRow("en_US") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << QString();
    QTest::addRow("de_DE") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QString();
    QTest::addRow("fr_FR") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << QStringLiteral("fr");
    QTest::addRow("LC_MESSAGES fr_CA over LANG en_US")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_MESSAGES=fr_CA.UTF-8")}
        << QStringLiteral("fr");
    QTest::addRow("LANGUAGE de:fr, the first one the program has")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de:fr")} << QStringLiteral("fr");
    QTest::addRow("LANGUAGE en:fr, English first")
        << QStringList{QStringLiteral("LANG=fr_FR.UTF-8"), QStringLiteral("LANGUAGE=en:fr")} << QString();
    QTest::addRow("LC_ALL C over LANGUAGE fr, as gettext")
        << QStringList{QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=fr")} << QString();
}

void TestLanguages::languages()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    const QJsonObject report = reportIn(environment);
    QVERIFY2(!report.isEmpty(), "the child reported nothing");
    QCOMPARE(report[QLatin1String("language")].toString(), language);
    QCOMPARE(report[QLatin1String("failures")].toArray(), QJsonArray());
    // No text wider or taller than its label or button. The English fills the 12-point labels
    // "Obstacle" to a pixel beyond their height: no translation needs more there than it does.
    const QJsonObject room = report[QLatin1String("room")].toObject();
    QCOMPARE(room.keys(), m_englishRoom.keys());
    for (auto measured = room.begin(); measured != room.end(); ++measured) {
        const QJsonArray sizes = measured.value().toArray();
        const QJsonArray english = m_englishRoom[measured.key()].toArray();
        const int width = std::max(sizes[2].toInt(), english[0].toInt());
        const int height = std::max(sizes[3].toInt(), english[1].toInt());
        QVERIFY2(sizes[0].toInt() <= width && sizes[1].toInt() <= height,
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                                .arg(measured.key(), report[QLatin1String("texts")][measured.key()].toString())
                                .arg(sizes[0].toInt())
                                .arg(sizes[1].toInt())
                                .arg(width)
                                .arg(height)));
    }
    // Each menu and each dialog has access keys of its own, in every language.
    const QJsonObject accessKeys = report[QLatin1String("accessKeys")].toObject();
    for (auto window = accessKeys.begin(); window != accessKeys.end(); ++window) {
        QStringList keys;
        for (const QJsonValue &key : window.value().toArray())
            keys << key.toString().toUpper();
        QVERIFY2(QSet<QString>(keys.begin(), keys.end()).size() == keys.size(),
                 qPrintable(window.key() + QStringLiteral(" shares access keys: ") + keys.join(QLatin1Char(' '))));
    }
    const QJsonObject texts = report[QLatin1String("texts")].toObject();
    QCOMPARE(texts.keys(), m_english.keys());
    if (language.isEmpty()) {
        QCOMPARE(texts, m_english);
        return;
    }
    for (auto english = m_english.begin(); english != m_english.end(); ++english) {
        const QString text = texts[english.key()].toString();
        if (!sameInFrench(english.value().toString()))
            QVERIFY2(text != english.value().toString(), qPrintable(english.key() + QStringLiteral(" is still English: ") + text));
    }
    QCOMPARE(texts[QLatin1String("numbers/readout")].toString(), QStringLiteral("t = 0,71 \u00b7 image 70 sur 400"));
    QCOMPARE(texts[QLatin1String("plural/summary")].toString(),
             QStringLiteral("1 image, 0,02\u00a0s \u00e0 50 images par seconde"));
    // Example 4 names its own obstacle where the English shares example 3's words.
    QVERIFY(texts[QLatin1String("example3/explanation/text")].toString().contains(QStringLiteral("obstacle sinuso\u00efdal.")));
    QVERIFY(texts[QLatin1String("example4/explanation/text")].toString().contains(QStringLiteral("obstacle courbe, U = ")));
    // Qt's own buttons come from its French catalogue.
    QCOMPARE(texts[QLatin1String("example1/question/button0")].toString(), QStringLiteral("&Oui"));
    QCOMPARE(texts[QLatin1String("example1/question/button1")].toString(), QStringLiteral("&Non"));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(childVariable)) {
        loadTranslations();
        QApplication application(argc, argv);
        installTranslations();
        return showTexts();
    }
    QCoreApplication application(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
