// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A folder on a disk with only `room` bytes left. Where the test may mount one (as root), a small
// tmpfs of its own, filled up to that; elsewhere a plain folder whose files full_disk_shim lets
// take only `room` bytes in all, then fails each write with ENOSPC as a full disk does: the shim
// is preloaded into a child (environment()) or linked into the test itself (it acts while the
// object lives).
class FullDisk {
public:
    explicit FullDisk(qint64 room = 4096);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Empty when the folder is ready, or what went wrong.
    QString problem() const { return m_problem; }
    bool isTmpfs() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    // What is in the folder but the filler, hidden entries too.
    QStringList entries() const;
    // The environment a child process is run in, with the shim where there is no tmpfs.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    qint64 m_room;
    QString m_problem;
};
