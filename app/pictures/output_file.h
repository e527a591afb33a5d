// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quivrel {

// The rules every file the program writes follows, whoever writes it (a picture, a movie, a
// diagram; the window or the command line):
// - a file is written whole or not at all: its bytes go to a temporary file beside it, each write
//   checked to the last, and it takes the path's place only when they are all on the disk; what
//   was at the path stays as it was otherwise;
// - only a regular file is written or replaced: a folder, a device, a named pipe, a socket or a
//   symbolic link at the path is refused, with force or not;
// - what is at the path is replaced only with force, even when another program puts something
//   there while the file is written;
// - nothing unfinished is left behind on any way out the program sees, and what a killed process
//   left is removed by the next write to the same place.

// The formats a file's name can end in.
enum class FileFormat { Png, Svg, Csv, Gif, WebP };
// The format named by the ending of `path` (".png", ".SVG"…), in any case.
std::optional<FileFormat> fileFormatOf(const QString &path);

enum class WriteResult {
    Written,
    BadInput, // a name or a value the writer does not take
    Exists,   // something is at the path and force was not given
    Failed,   // the path is not a regular file, or the file could not be written whole
};

// "PATH already exists (--force replaces it)": the one wording of that refusal.
QString existsText(const QString &path);
// "cannot write PATH: REASON"
QString cannotWriteText(const QString &path, const QString &reason);

// Why `path` may not be written as a file, with one line in `error`; nothing when it may.
std::optional<WriteResult> refusalOf(const QString &path, bool force, QString *error);
// Why `path` may not be the folder of a series: a link, or something there that is not a folder.
std::optional<WriteResult> folderRefusalOf(const QString &path, QString *error);

// One file written by parts (a movie as it is encoded). open(), write() as often as needed, then
// publish(); the end of the object before publish() leaves nothing.
class OutputFile {
public:
    OutputFile(const QString &path, bool force);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    WriteResult open(QString *error);
    // False once any write has failed; errorText() says why.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Writes over bytes already written, from `offset`.
    bool writeAt(qint64 offset, const QByteArray &bytes);
    // Puts the file in place at its path.
    WriteResult publish(QString *error);
    void discard();

    // "cannot write PATH: REASON", and the reason alone (empty while no write has failed).
    QString errorText() const;
    QString reason() const;

private:
    bool flushBuffer();
    bool failed(int code);

    QString m_path;
    bool m_force;
    int m_descriptor = -1;
    QByteArray m_temporary; // its path, encoded
    QByteArray m_buffer;
    int m_error = 0;        // the errno of the first failure
    int m_slot = -1;        // in the list of unfinished outputs
};

// The whole file at once, by OutputFile's rules.
WriteResult writeFile(const QString &path, const QByteArray &contents, bool force, QString *error);

// Moves the file `from` to `to` on the same disk: in the place of a regular file only with force,
// never in the place of anything else.
WriteResult placeFile(const QString &from, const QString &to, bool force, QString *error);

// The folder a series of pictures is made in, hidden beside the series' folder
// (".NAME.quivrel-unfinished-PID-XXXXXX") until its files are moved in. It is removed with what is
// left in it at its end, and on a signal that ends the program, a lost display or the program's own
// end; one that a killed program left is removed by the next series made for the same folder.
class StagingFolder {
public:
    StagingFolder() = default;
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    // `reason` says why it failed.
    bool create(const QString &target, QString *reason);
    // The file "INDEX.png", written whole; the indices from 0 up, in order. `reason` says why it
    // failed.
    bool writeFile(int index, const QByteArray &contents, QString *reason);
    QString filePath(int index) const;
    void remove();

private:
    QString m_target;
    QString m_path;
    int m_slot = -1;
};

// Removes what is still unfinished, at the program's end: safe in a signal handler.
void removeUnfinishedOutputs();

} // namespace quivrel
