// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A full disk where none can be mounted: the files in the folder QUIVREL_FULL_DISK_FOLDER names
// take QUIVREL_FULL_DISK_ROOM bytes in all, then each write to them fails with ENOSPC. Preloaded
// into a child, or linked into a test, in front of the C library's write() and pwrite().
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
std::atomic<long long> used{0};
std::string lastFolder;

// The bytes of `size` that the disk takes for `descriptor`: all of them off the folder.
long long allowed(int descriptor, long long size)
{
    const char *folder = std::getenv("QUIVREL_FULL_DISK_FOLDER");
    if (!folder || !*folder || descriptor < 3)
        return size;
    if (lastFolder != folder) { // a new disk
        lastFolder = folder;
        used = 0;
    }
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return size;
    target[length] = '\0';
    const std::size_t prefix = std::strlen(folder);
    if (std::strncmp(target, folder, prefix) != 0 || target[prefix] != '/')
        return size;
    const long long room = std::atoll(std::getenv("QUIVREL_FULL_DISK_ROOM") ? std::getenv("QUIVREL_FULL_DISK_ROOM") : "0");
    const long long taken = std::min(size, std::max(0LL, room - used.load()));
    used += taken;
    return taken;
}

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" ssize_t write(int descriptor, const void *data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    const long long taken = allowed(descriptor, (long long)size);
    if (size > 0 && taken == 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, data, size_t(taken));
}

extern "C" ssize_t pwrite(int descriptor, const void *data, size_t size, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    const long long taken = allowed(descriptor, (long long)size);
    if (size > 0 && taken == 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, data, size_t(taken), offset);
}

extern "C" ssize_t pwrite64(int descriptor, const void *data, size_t size, off_t offset)
{
    return pwrite(descriptor, data, size, offset);
}
