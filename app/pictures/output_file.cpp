// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/output_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::OutputFile)
};

void setText(QString *to, const QString &text)
{
    if (to)
        *to = text;
}

QString reasonOf(int code)
{
    return qt_error_string(code);
}

// What is unfinished now, in a form a signal handler can remove: plain paths, and for a folder
// the count of the files made in it ("0.png" on).
enum Kind : int { Free = 0, File = 1, Folder = 2, Taken = 3 };
struct Unfinished {
    std::atomic<int> kind{Free};
    std::atomic<int> files{0};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);
constexpr int slotCount = 8;
Unfinished unfinished[slotCount];

// The signals that end the program by default; one left to its default is given a handler that
// removes what is unfinished, then ends the program as the signal would have.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void appendText(char *&to, const char *end, const char *text)
{
    while (*text && to < end)
        *to++ = *text++;
}

void appendNumber(char *&to, const char *end, int number)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0 && to < end)
        *to++ = digits[--count];
}

void removeSlot(Unfinished &entry)
{
    const int kind = entry.kind.load();
    if (kind == File) {
        ::unlink(entry.path);
    } else if (kind == Folder) {
        char name[PATH_MAX + 16];
        for (int index = entry.files.load() - 1; index >= 0; --index) {
            char *to = name;
            const char *end = name + sizeof name - 1;
            appendText(to, end, entry.path);
            appendText(to, end, "/");
            appendNumber(to, end, index);
            appendText(to, end, ".png");
            *to = '\0';
            ::unlink(name);
        }
        ::rmdir(entry.path);
    }
    entry.kind.store(Free);
}

extern "C" void removeAndEnd(int signal)
{
    const int saved = errno;
    removeUnfinishedOutputs();
    errno = saved;
    // The handler was reset on entry: the signal, blocked until it returns, then ends the program.
    std::raise(signal);
}

void watchEndingsOnce()
{
    std::atexit(removeUnfinishedOutputs); // a lost display ends the program through exit()
    for (int signal : endingSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue; // ignored, or handled by the program itself
        struct sigaction handler {};
        handler.sa_handler = removeAndEnd;
        handler.sa_flags = SA_RESETHAND;
        sigemptyset(&handler.sa_mask);
        sigaction(signal, &handler, nullptr);
    }
}

// A movie's encoder writes on a thread of its own, beside the window's pictures.
void watchEndings()
{
    static std::once_flag watched;
    std::call_once(watched, watchEndingsOnce);
}

// A slot holding `path`, or -1 when all are taken or the path is too long (it is then removed
// only by the normal ways). A slot is taken at once, so that two threads never share one; its
// path is complete before its kind says what to remove.
int noteUnfinished(const QByteArray &path, Kind kind)
{
    watchEndings();
    if (path.size() >= PATH_MAX)
        return -1;
    for (int slot = 0; slot < slotCount; ++slot) {
        Unfinished &entry = unfinished[slot];
        int free = Free;
        if (!entry.kind.compare_exchange_strong(free, Taken))
            continue;
        std::memcpy(entry.path, path.constData(), std::size_t(path.size()) + 1);
        entry.files.store(0);
        entry.kind.store(kind);
        return slot;
    }
    return -1;
}

void forget(int &slot)
{
    if (slot >= 0)
        unfinished[slot].kind.store(Free);
    slot = -1;
}

// The start of the names of what is unfinished for `name`: ".NAME.quivrel-unfinished-", with NAME
// shortened where the whole would be longer than a file name may be.
QString unfinishedPrefix(const QString &name)
{
    constexpr qsizetype room = 200; // bytes, with 55 left for the rest
    QString shortened = name;
    while (shortened.toUtf8().size() > room) {
        shortened.chop(1);
        if (!shortened.isEmpty() && shortened.back().isHighSurrogate())
            shortened.chop(1);
    }
    return QLatin1Char('.') + shortened + QLatin1String(".quivrel-unfinished-");
}

// A new name beside `target` for what is made for it: the prefix, this process and a random part.
QString unfinishedPath(const QString &target)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < 6; ++i)
        random += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    const QFileInfo info(target);
    return QDir(info.absolutePath())
        .filePath(unfinishedPrefix(info.fileName()) + QStringLiteral("%1-%2").arg(::getpid()).arg(random));
}

// Removes what a process that is no longer running left unfinished for `target`.
void removeLeftOver(const QString &target)
{
    const QFileInfo info(target);
    const QDir parent(info.absolutePath());
    const QString prefix = unfinishedPrefix(info.fileName());
    const QStringList entries = parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!entry.startsWith(prefix))
            continue;
        bool ok = false;
        const int process = entry.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toInt(&ok);
        if (!ok || process <= 0 || process == ::getpid() || ::kill(process, 0) == 0 || errno != ESRCH)
            continue;
        const QString path = parent.filePath(entry);
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

// Writes all of `size` bytes, from `offset` or at the file's position (offset < 0); 0 or errno.
int writeAll(int descriptor, const char *data, qint64 size, qint64 offset = -1)
{
    while (size > 0) {
        const ssize_t written = offset < 0 ? ::write(descriptor, data, std::size_t(size))
                                           : ::pwrite(descriptor, data, std::size_t(size), off_t(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        data += written;
        size -= written;
        if (offset >= 0)
            offset += written;
    }
    return 0;
}

// Why what `status` describes may not be replaced by a file at `path`.
std::optional<WriteResult> refusalOfEntry(const QString &path, const struct stat &status, bool force, QString *error)
{
    if (S_ISLNK(status.st_mode)) {
        setText(error, Texts::tr("%1 is a symbolic link: name the file itself").arg(path));
        return WriteResult::Failed;
    }
    if (S_ISDIR(status.st_mode)) {
        setText(error, Texts::tr("%1 is a folder").arg(path));
        return WriteResult::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        setText(error, Texts::tr("%1 is not a regular file").arg(path));
        return WriteResult::Failed;
    }
    if (!force) {
        setText(error, existsText(path));
        return WriteResult::Exists;
    }
    return std::nullopt;
}

constexpr qsizetype bufferSize = 64 * 1024;
} // namespace

std::optional<FileFormat> fileFormatOf(const QString &path)
{
    static const struct {
        const char *suffix;
        FileFormat format;
    } suffixes[] = {{"png", FileFormat::Png},
                    {"svg", FileFormat::Svg},
                    {"csv", FileFormat::Csv},
                    {"gif", FileFormat::Gif},
                    {"webp", FileFormat::WebP}};
    const QString suffix = QFileInfo(path).suffix();
    for (const auto &known : suffixes) {
        if (suffix.compare(QLatin1String(known.suffix), Qt::CaseInsensitive) == 0)
            return known.format;
    }
    return std::nullopt;
}

QString existsText(const QString &path)
{
    return Texts::tr("%1 already exists (--force replaces it)").arg(path);
}

QString cannotWriteText(const QString &path, const QString &reason)
{
    return Texts::tr("cannot write %1: %2").arg(path, reason);
}

std::optional<WriteResult> refusalOf(const QString &path, bool force, QString *error)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt; // nothing there, or a folder that cannot be read: the write says which
    return refusalOfEntry(path, status, force, error);
}

std::optional<WriteResult> folderRefusalOf(const QString &path, QString *error)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    if (S_ISLNK(status.st_mode)) {
        setText(error, Texts::tr("%1 is a symbolic link: name the folder itself").arg(path));
        return WriteResult::Failed;
    }
    if (!S_ISDIR(status.st_mode)) {
        setText(error, Texts::tr("%1 is not a folder").arg(path));
        return WriteResult::Failed;
    }
    return std::nullopt;
}

OutputFile::OutputFile(const QString &path, bool force)
    : m_path(path)
    , m_force(force)
{
}

OutputFile::~OutputFile()
{
    discard();
}

WriteResult OutputFile::open(QString *error)
{
    discard();
    m_error = 0;
    if (const std::optional<WriteResult> refused = refusalOf(m_path, m_force, error))
        return *refused;
    removeLeftOver(m_path);
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_temporary = QFile::encodeName(unfinishedPath(m_path));
        m_slot = noteUnfinished(m_temporary, File);
        m_descriptor = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0) {
            m_error = errno;
            forget(m_slot);
            m_temporary.clear();
            if (m_error != EEXIST)
                break;
        }
    }
    if (m_descriptor < 0) {
        setText(error, errorText());
        return WriteResult::Failed;
    }
    m_error = 0;
    m_buffer.reserve(bufferSize);
    return WriteResult::Written;
}

bool OutputFile::failed(int code)
{
    if (m_error == 0)
        m_error = code;
    return false;
}

bool OutputFile::flushBuffer()
{
    if (m_error != 0)
        return false;
    if (m_descriptor < 0)
        return failed(EBADF);
    const int code = writeAll(m_descriptor, m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return code == 0 || failed(code);
}

bool OutputFile::write(const char *data, qint64 size)
{
    if (m_error != 0)
        return false;
    if (m_descriptor < 0)
        return failed(EBADF);
    if (m_buffer.size() + size > bufferSize && !flushBuffer())
        return false;
    if (size >= bufferSize) {
        const int code = writeAll(m_descriptor, data, size);
        return code == 0 || failed(code);
    }
    m_buffer.append(data, size);
    return true;
}

bool OutputFile::writeAt(qint64 offset, const QByteArray &bytes)
{
    if (!flushBuffer())
        return false;
    const int code = writeAll(m_descriptor, bytes.constData(), bytes.size(), offset);
    return code == 0 || failed(code);
}

WriteResult OutputFile::publish(QString *error)
{
    bool written = flushBuffer();
    if (written && m_force) {
        // A replaced file keeps its permissions.
        struct stat old {};
        if (::lstat(QFile::encodeName(m_path).constData(), &old) == 0 && S_ISREG(old.st_mode))
            ::fchmod(m_descriptor, old.st_mode & 07777);
    }
    // The disk may say only now that the bytes have no room.
    if (written && ::fdatasync(m_descriptor) != 0 && errno != EINVAL && errno != EROFS)
        written = failed(errno);
    if (m_descriptor >= 0 && ::close(m_descriptor) != 0 && written)
        written = failed(errno);
    m_descriptor = -1;
    if (!written) {
        setText(error, errorText());
        discard();
        return WriteResult::Failed;
    }
    const WriteResult placed = placeFile(QFile::decodeName(m_temporary), m_path, m_force, error);
    if (placed == WriteResult::Written)
        m_temporary.clear();
    discard();
    return placed;
}

void OutputFile::discard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    m_buffer.clear();
    forget(m_slot);
}

QString OutputFile::errorText() const
{
    return cannotWriteText(m_path, reason());
}

QString OutputFile::reason() const
{
    return m_error == 0 ? QString() : reasonOf(m_error);
}

WriteResult writeFile(const QString &path, const QByteArray &contents, bool force, QString *error)
{
    OutputFile file(path, force);
    const WriteResult opened = file.open(error);
    if (opened != WriteResult::Written)
        return opened;
    if (!file.write(contents)) {
        setText(error, file.errorText());
        return WriteResult::Failed;
    }
    return file.publish(error);
}

WriteResult placeFile(const QString &from, const QString &to, bool force, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (force) {
        struct stat status {};
        if (::lstat(target.constData(), &status) == 0) {
            if (const std::optional<WriteResult> refused = refusalOfEntry(to, status, true, error))
                return *refused;
        }
        if (::rename(source.constData(), target.constData()) == 0)
            return WriteResult::Written;
    } else {
        // One step that fails when anything is there, whoever put it there meanwhile.
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return WriteResult::Written;
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
            // A file system without it: a link is as sure.
            if (::link(source.constData(), target.constData()) == 0) {
                ::unlink(source.constData());
                return WriteResult::Written;
            }
        }
        if (errno == EEXIST) {
            setText(error, existsText(to));
            return WriteResult::Exists;
        }
    }
    setText(error, cannotWriteText(to, reasonOf(errno)));
    return WriteResult::Failed;
}

StagingFolder::~StagingFolder()
{
    remove();
}

bool StagingFolder::create(const QString &target, QString *reason)
{
    remove();
    m_target = QDir::cleanPath(QDir(target).absolutePath());
    removeLeftOver(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_path = unfinishedPath(m_target);
        const QByteArray encoded = QFile::encodeName(m_path);
        m_slot = noteUnfinished(encoded, Folder);
        if (::mkdir(encoded.constData(), 0700) == 0)
            return true;
        const int code = errno;
        forget(m_slot);
        m_path.clear();
        if (code != EEXIST) {
            setText(reason, reasonOf(code));
            return false;
        }
    }
    setText(reason, reasonOf(EEXIST));
    return false;
}

QString StagingFolder::filePath(int index) const
{
    return QDir(m_path).filePath(QString::number(index) + QStringLiteral(".png"));
}

bool StagingFolder::writeFile(int index, const QByteArray &contents, QString *reason)
{
    if (m_slot >= 0 && unfinished[m_slot].files.load() < index + 1)
        unfinished[m_slot].files.store(index + 1);
    const int descriptor =
        ::open(QFile::encodeName(filePath(index)).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    int code = descriptor < 0 ? errno : writeAll(descriptor, contents.constData(), contents.size());
    if (descriptor >= 0 && ::close(descriptor) != 0 && code == 0)
        code = errno;
    if (code != 0)
        setText(reason, reasonOf(code));
    return code == 0;
}

void StagingFolder::remove()
{
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
    m_path.clear();
    forget(m_slot);
}

void removeUnfinishedOutputs()
{
    for (Unfinished &entry : unfinished)
        removeSlot(entry);
}

} // namespace quivrel
