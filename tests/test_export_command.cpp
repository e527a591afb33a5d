// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `quivrel export`: the real program run as a script would, its status, its one line on stderr
// and the file it leaves (or does not).
#include "example_table.h"
#include "frame_picture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quivrel;

class TestExportCommand : public QObject {
    Q_OBJECT
private slots:
    void commandLines_data();
    void commandLines();
    void existingFileKeptWithoutForce();
};

namespace {
struct Run {
    int status;
    QString error;
};

Run run(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY")); // it needs none
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIVREL_EXECUTABLE), QStringList{QStringLiteral("export")} + arguments);
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("did not end normally")};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}
} // namespace

void TestExportCommand::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT stands for the output file in a new folder
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QSize>("size"); // of the PNG written, or 0 x 0 for an SVG
    QTest::addRow("PNG") << QStringList{"--example", "2", "--frame", "700", "-o", "OUT"} << "a.png" << 0 << ""
                         << QSize(603, 305);
    QTest::addRow("PNG at x2.5") << QStringList{"--example", "3", "--frame", "12", "--scale", "2.5", "-o", "OUT"}
                                 << "a.png" << 0 << "" << QSize(1508, 763);
    QTest::addRow("SVG") << QStringList{"--example", "4", "--frame", "0", "-o", "OUT"} << "a.svg" << 0 << "" << QSize();
    QTest::addRow("format given") << QStringList{"--example", "1", "--frame", "5", "--format", "svg", "-o", "OUT"}
                                  << "picture" << 0 << "" << QSize();
    const QString frames = QStringLiteral("quivrel export: --frame takes a frame from 0 to 32767\n");
    QTest::addRow("unknown example") << QStringList{"--example", "5", "--frame", "0", "-o", "OUT"} << "a.png" << 2
                                     << "quivrel export: --example takes 1, 2, 3 or 4\n" << QSize();
    QTest::addRow("frame past 32767") << QStringList{"--example", "1", "--frame", "32768", "-o", "OUT"} << "a.png"
                                      << 2 << frames << QSize();
    QTest::addRow("negative frame") << QStringList{"--example", "1", "--frame", "-1", "-o", "OUT"} << "a.png" << 2
                                    << frames << QSize();
    QTest::addRow("no frame") << QStringList{"--example", "1", "-o", "OUT"} << "a.png" << 2 << frames << QSize();
    QTest::addRow("scale 0") << QStringList{"--example", "1", "--frame", "0", "--scale", "0", "-o", "OUT"} << "a.png"
                             << 2 << "quivrel export: --scale takes a number above 0 and up to 8\n" << QSize();
    QTest::addRow("scale 9") << QStringList{"--example", "1", "--frame", "0", "--scale", "9", "-o", "OUT"} << "a.png"
                             << 2 << "quivrel export: --scale takes a number above 0 and up to 8\n" << QSize();
    QTest::addRow("unknown format") << QStringList{"--example", "1", "--frame", "0", "--format", "bmp", "-o", "OUT"}
                                    << "a.png" << 2 << "quivrel export: unknown format \"bmp\": png or svg\n" << QSize();
    QTest::addRow("format unknown from the name") << QStringList{"--example", "1", "--frame", "0", "-o", "OUT"}
                                                  << "a.bmp" << 2 << "quivrel export: cannot tell the format of"
                                                  << QSize();
    QTest::addRow("unknown option") << QStringList{"--example", "1", "--frame", "0", "--colour", "red", "-o", "OUT"}
                                    << "a.png" << 2 << "quivrel export: Unknown option 'colour'.\n" << QSize();
    QTest::addRow("no output") << QStringList{"--example", "1", "--frame", "0"} << "" << 2
                               << "quivrel export: -o FILE says where to write\n" << QSize();
    QTest::addRow("folder missing") << QStringList{"--example", "1", "--frame", "0", "-o", "OUT"} << "missing/a.png"
                                    << 1 << "quivrel export: cannot write" << QSize();
}

void TestExportCommand::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QSize, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(output);
    arguments.replaceInStrings(QStringLiteral("OUT"), path);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    if (status == 0)
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    else
        QVERIFY2(result.error.startsWith(message) && result.error.count(QLatin1Char('\n')) == 1, qPrintable(result.error));
    const QStringList left = QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    if (status != 0) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' '))); // nothing, not even a partial file
        return;
    }
    QCOMPARE(left, QStringList{output});
    if (size.isValid()) {
        const QImage written(path);
        QCOMPARE(written.size(), size);
        // The picture the window shows of that frame (the window's own equality is tested apart).
        const int example = arguments[1].toInt() - 1;
        const int frame = arguments[3].toInt();
        const double scale = arguments.contains(QStringLiteral("--scale")) ? 2.5 : 1.0;
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), renderPicture({example, frame * subframes, scale, false}));
    } else {
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<polyline"));
    }
}

void TestExportCommand::existingFileKeptWithoutForce()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.png"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QStringList arguments{"--example", "1", "--frame", "0", "-o", path};
    const Run refused = run(arguments);
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.error, QStringLiteral("quivrel export: %1 already exists (--force replaces it)\n").arg(path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();
    QCOMPARE(run(arguments + QStringList{"--force"}).status, 0);
    QCOMPARE(QImage(path).size(), QSize(603, 305));
}

QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
