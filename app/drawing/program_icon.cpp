// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/program_icon.h"

#include <QDir>
#include <QPixmap>

static void loadIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace quivrel {

QIcon programIcon()
{
    static const QIcon icon = [] {
        loadIconResources(); // the icons live in a static library
        QIcon result;
        // One file for each size the build lists.
        for (const QString &file : QDir(QStringLiteral(":/icons")).entryList(QDir::Files))
            result.addPixmap(QPixmap(QStringLiteral(":/icons/") + file));
        return result;
    }();
    return icon;
}

} // namespace quivrel
