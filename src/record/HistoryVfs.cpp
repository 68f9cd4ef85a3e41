// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryVfs.h"

#include <QUrl>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char *const kVfsName = "pelomar";
const char *const kHistoryPrefix = "pelomar-history.sqlite";

using OpenCall = int (*)(const char *, int, int);
OpenCall systemOpen = nullptr;
sqlite3_vfs *unixVfs = nullptr;

bool isHistoryName(const char *path) {
    const char *slash = std::strrchr(path, '/');
    const char *name = slash ? slash + 1 : path;
    return std::strncmp(name, kHistoryPrefix, std::strlen(kHistoryPrefix)) == 0;
}

// SQLite's open(2) for every file of its own: the history's files never block, never follow
// a link, and are used only when they are regular files. Anything else it opens (/dev/urandom,
// the folder for its sync) goes through as before.
int guardedOpen(const char *path, int flags, int mode) {
    if (!isHistoryName(path)) {
        return systemOpen(path, flags, mode);
    }
    const int fd = systemOpen(path, flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY, mode);
    if (fd < 0) {
        return fd;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// The name as given: it already reaches the file through the held folder.
int keptPathname(sqlite3_vfs *, const char *path, int size, char *out) {
    const size_t length = std::strlen(path);
    if (path[0] != '/' || length + 1 > size_t(size)) {
        return SQLITE_CANTOPEN;
    }
    std::memcpy(out, path, length + 1);
    return SQLITE_OK;
}

bool registerVfs() {
    unixVfs = sqlite3_vfs_find("unix");
    if (!unixVfs || unixVfs->iVersion < 3 || !unixVfs->xGetSystemCall) {
        return false;
    }
    static sqlite3_vfs vfs = *unixVfs;
    vfs.zName = kVfsName;
    vfs.mxPathname = 4096;
    vfs.xFullPathname = keptPathname;
    vfs.pNext = nullptr;
    // The system calls are shared by every unix layer: the guard covers Qt's connections too.
    systemOpen = reinterpret_cast<OpenCall>(unixVfs->xGetSystemCall(unixVfs, "open"));
    if (!systemOpen ||
        unixVfs->xSetSystemCall(unixVfs, "open",
                                reinterpret_cast<sqlite3_syscall_ptr>(guardedOpen)) != SQLITE_OK) {
        return false;
    }
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
}
} // namespace

QString HistoryVfs::uri(const QString &path, bool untouched) {
    static const bool registered = registerVfs();
    if (!registered || path.isEmpty()) {
        return QString();
    }
    QString uri = QStringLiteral("file:") +
                  QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) +
                  QStringLiteral("?vfs=") + QLatin1String(kVfsName);
    if (untouched) {
        uri += QStringLiteral("&mode=ro&immutable=1");
    }
    return uri;
}
