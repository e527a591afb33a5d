// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's pictures of the Diagrams window: diagrams_screenshot EXAMPLE FILE.png shows the
// window for example EXAMPLE (1 to 4) at its usual size with the characteristics drawn, waits for
// its space-time picture and its energy, and writes what it shows.
#include "diagrams/diagrams_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int number = arguments.size() == 3 ? arguments[1].toInt() : 0;
    if (number < 1 || number > 4) {
        std::fprintf(stderr, "usage: diagrams_screenshot EXAMPLE FILE.png\n");
        return 2;
    }
    quivrel::DiagramsWindow window(number - 1);
    window.resize(960, 760);
    window.findChild<QCheckBox *>(QLatin1String(quivrel::diagramsNames::characteristics))->setChecked(true);
    window.setCurrentFrame(number == 4 ? 66 : 60); // a frame with contact
    window.show();
    window.energy();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitFor([&] { return window.spaceTimeReady(); }))
        return 1;
    QTest::qWait(200);
    return window.grab().save(arguments[2]) ? 0 : 1;
}
