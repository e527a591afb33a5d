// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program ends at once through endProcess; in a sanitizer build a leak still fails that end.
#include <QProcess>
#include <QTest>

class TestProgramEnd : public QObject {
    Q_OBJECT
private slots:
    void leakCheckRunsOnEnd_data();
    void leakCheckRunsOnEnd();
};

void TestProgramEnd::leakCheckRunsOnEnd_data()
{
    QTest::addColumn<bool>("leaks");
    QTest::addRow("nothing lost") << false;
    QTest::addRow("blocks lost") << true;
}

void TestProgramEnd::leakCheckRunsOnEnd()
{
    QFETCH(bool, leaks);
#if !defined(__SANITIZE_ADDRESS__)
    if (leaks)
        QSKIP("only a sanitizer build checks for leaks");
#endif
    QProcess child;
    child.start(QStringLiteral(END_PROCESS_CHILD), leaks ? QStringList{QStringLiteral("leak")} : QStringList());
    QVERIFY(child.waitForFinished(20000));
    const bool clean = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    QVERIFY2(clean != leaks, child.readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(TestProgramEnd)
#include "test_program_end.moc"
