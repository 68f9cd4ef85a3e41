// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/FileReplace.h"

#include "record/LinkTarget.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileReplace {

namespace {
bool fail(int code, QString *error) {
    if (error) {
        *error = QString::fromLocal8Bit(std::strerror(code));
    }
    errno = code;
    return false;
}

bool writeAll(int fd, const QByteArray &content, off_t at) {
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t n = ::pwrite(fd, content.constData() + done, size_t(content.size() - done),
                                   at + off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += n;
    }
    return true;
}

// Over the old content, then cut to length: a write stopped half way leaves the new start
// before the old end, never an empty file.
bool writeInPlace(int folder, const QByteArray &name, const QByteArray &content, QString *error) {
    const int fd = ::openat(folder, name.constData(),
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return fail(errno, error);
    }
    struct stat opened {};
    bool written = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    if (!written) {
        errno = EINVAL;
    }
    written = written && writeAll(fd, content, 0) && ::ftruncate(fd, off_t(content.size())) == 0 &&
              ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    return written || fail(code, error);
}
} // namespace

bool replace(int folder, const QString &name, const QByteArray &content, QString *error) {
    LinkTarget target;
    if (const int code = target.resolve(folder, QFile::encodeName(name))) {
        return fail(code, error);
    }
    const int where = target.folder();
    struct stat old {};
    const bool exists = ::fstatat(where, target.name().constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return fail(EINVAL, error);
    }
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target.name() + ".new-" +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::openat(where, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        // A writable file in a folder that cannot hold the temporary file (a folder the
        // learner may not write, say a shared one) is written in place: a crash during that
        // write may leave it mixed, but refusing would lose every save.
        if ((errno == EACCES || errno == EPERM) && exists) {
            return writeInPlace(where, target.name(), content, error);
        }
        return fail(errno, error);
    }
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    // Written and synced before it replaces the old file: a full disk or a crash leaves the
    // old one whole.
    bool written = writeAll(fd, content, 0) && ::fsync(fd) == 0;
    int code = errno;
    written = ::close(fd) == 0 && written;
    code = written ? 0 : (code ? code : errno);
    if (written &&
        ::renameat(where, temporary.constData(), where, target.name().constData()) == 0) {
        return true;
    }
    code = code ? code : errno;
    ::unlinkat(where, temporary.constData(), 0);
    return fail(code, error);
}

} // namespace FileReplace
