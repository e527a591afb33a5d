// What a screen reader finds: every control of the windows has a name, and the time label
// names the frame shown.
#include "about_window.h"
#include "diagrams_window.h"
#include "main_window.h"
#include "object_names.h"
#include "readme_window.h"
#include "scripted_boxes.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace quivrel;

namespace {
// Every interface under `root` whose name is empty, as "role of object name".
QStringList unnamed(QAccessibleInterface *root)
{
    QStringList missing;
    for (int k = 0; k < root->childCount(); ++k) {
        QAccessibleInterface *child = root->child(k);
        if (!child)
            continue;
        QObject *object = child->object();
        if (child->state().invisible)
            continue;
        if (child->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("%1 %2").arg(int(child->role())).arg(object ? object->objectName() : QString());
        missing << unnamed(child);
    }
    return missing;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void timeLabelFollowsTheFrame();
};

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addRow("main window") << "main";
    QTest::addRow("About window") << "about";
    QTest::addRow("read-me window") << "readme";
    QTest::addRow("Diagrams window") << "diagrams";
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    ScriptedBoxes boxes;
    MainWindow main(boxes);
    AboutWindow about;
    ReadmeWindow readme;
    DiagramsWindow diagrams(1);
    QWidget *widget = window == QLatin1String("main") ? static_cast<QWidget *>(&main)
        : window == QLatin1String("about")            ? static_cast<QWidget *>(&about)
        : window == QLatin1String("diagrams")         ? static_cast<QWidget *>(&diagrams)
                                                      : static_cast<QWidget *>(&readme);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(root);
    QVERIFY(!root->text(QAccessible::Name).isEmpty());
    QVERIFY(root->childCount() >= 2);
    const QStringList missing = unnamed(root);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestAccessibility::timeLabelFollowsTheFrame()
{
    ScriptedBoxes boxes;
    MainWindow main(boxes);
    auto *temps = main.findChild<QLabel *>(names::timeLabel);
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(temps);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Frame number"));
    boxes.answers = {true};
    main.setUpExample(2);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("T=10"));
    main.stepMotion(2);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("T=0"));
    QVERIFY(!QAccessible::queryAccessibleInterface(main.findChild<QLabel *>(names::captionLeft))
                 ->text(QAccessible::Description).isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
