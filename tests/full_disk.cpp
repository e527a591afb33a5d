// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "full_disk.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace {
// Provides a folder that takes only a given number of bytes. The constructor mounts a small tmpfs
// there and fills it up to the wanted room; where mounting fails, it publishes folder and room in
// environment variables, and environment() adds a preloaded library for child processes. The
// destructor undoes both ways.
const QString filler = QStringLiteral("filler");
constexpr char folderVariable[] = "QUIVREL_FULL_DISK_FOLDER";
constexpr char roomVariable[] = "QUIVREL_FULL_DISK_ROOM";
} // namespace

FullDisk::FullDisk(qint64 room)
    : m_room(room)
{
    const QByteArray path = QFile::encodeName(m_folder.path());
    // Twice the room at least: tmpfs counts whole pages.
    m_mounted = ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=256k,mode=0700") == 0;
    if (!m_mounted) {
        qputenv(folderVariable, path);
        qputenv(roomVariable, QByteArray::number(m_room));
        return;
    }
    struct statvfs disk {};
    if (::statvfs(path.constData(), &disk) != 0) {
        m_problem = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // The filler takes all but the room: 64 free blocks of 4096 bytes make 262144, so a room of
    // 100000 means a filler of 162144.
    const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    QFile fill(filePath(filler));
    if (!fill.open(QIODevice::WriteOnly) || fill.write(QByteArray(free - m_room, '\0')) != free - m_room
        || !fill.flush())
        m_problem = QStringLiteral("cannot fill the tmpfs: ") + fill.errorString();
}

FullDisk::~FullDisk()
{
    // Unmounted in the destructor's body, while m_folder still exists; MNT_DETACH works even if a
    // file in it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    qunsetenv(folderVariable);
    qunsetenv(roomVariable);
}

QStringList FullDisk::entries() const
{
    QStringList all = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    all.removeAll(filler);
    return all;
}

QProcessEnvironment FullDisk::environment(QProcessEnvironment base) const
{
    // A mounted tmpfs sets a real limit, so child processes need nothing extra.
    if (m_mounted)
        return base;
    base.insert(QLatin1String(folderVariable), m_folder.path());
    base.insert(QLatin1String(roomVariable), QString::number(m_room));
    base.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULL_DISK_SHIM));
    // A sanitizer's runtime wants to come first; the shim only passes writes on to it.
    base.insert(QStringLiteral("ASAN_OPTIONS"),
                base.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    return base;
}
