// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryHeader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kHeaderSize = 100;
const char kMagic[] = "SQLite format 3"; // with its terminating zero, 16 bytes

// Needs at least four bytes from `at`; parse checks the size first. Bytes 00 00 01 02 give 258.
quint32 bigEndian(const QByteArray &bytes, int at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        // Plain char may be signed: without the cast, a byte of 0x80 or more would sign-extend and
        // overwrite the higher bytes.
        value = (value << 8) | quint8(bytes.at(at + i));
    }
    return value;
}
} // namespace

HistoryHeader HistoryHeader::parse(const QByteArray &bytes) {
    HistoryHeader header;
    if (bytes.isEmpty()) {
        header.kind = Kind::Empty;
        return header;
    }
    // The full 100 bytes are required, so the fixed offsets below stay in range.
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArray(kMagic, sizeof kMagic))) {
        return header;
    }
    header.kind = Kind::Database;
    // Bytes 18 and 19 are the write and read versions: 2 in WAL mode, 1 otherwise.
    header.wal = bytes.at(18) == 2 || bytes.at(19) == 2;
    header.userVersion = bigEndian(bytes, 60);
    header.applicationId = bigEndian(bytes, 68);
    return header;
}

bool HistoryHeader::read(int folder, const QByteArray &name, HistoryHeader &header) {
    // O_NONBLOCK keeps a FIFO without a writer from hanging the open.
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat opened {};
    // Checking the descriptor, not the name, means the file tested is the one read.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    QByteArray bytes(kHeaderSize, '\0');
    int done = 0;
    while (done < kHeaderSize) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(kHeaderSize - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // close may change errno, so the read's error is kept across it.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (n == 0) {
            break;
        }
        done += int(n);
    }
    ::close(fd);
    // Drops the zero padding, so parse sees an empty file as Empty and 40 bytes as Other.
    bytes.truncate(done);
    header = parse(bytes);
    return true;
}
