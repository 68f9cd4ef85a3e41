// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryJournal.h"

#include <sys/vfs.h>

namespace {
// The f_type values of linux/magic.h and of the file systems outside the kernel tree.
constexpr qint64 kNetworkTypes[] = {
    0x6969,     // NFS
    0x517B,     // SMB
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x01021997, // 9p
    0x65735546, // FUSE (sshfs, GlusterFS, ...)
    0x5346414F, // AFS (OpenAFS)
    0x6B414653, // AFS (kAFS)
    0x00C36400, // Ceph
    0x73757245, // Coda
    0x564C,     // NCP
    0x0BD00BD0, // Lustre
    0x01161970, // GFS2
    0x7461636F, // OCFS2
    0x13661366, // OrangeFS
    0x47504653, // GPFS
};
} // namespace

bool HistoryJournal::isNetworkFileSystem(qint64 type) {
    // f_type is a signed long: a magic with the top bit set may come as a negative number.
    const qint64 magic = type & 0xFFFFFFFF;
    for (const qint64 network : kNetworkTypes) {
        if (magic == network) {
            return true;
        }
    }
    return false;
}

HistoryJournal::Mode HistoryJournal::modeFor(qint64 fileSystemType) {
    return isNetworkFileSystem(fileSystemType) ? Mode::Delete : Mode::Truncate;
}

HistoryJournal::Mode HistoryJournal::modeForFolder(int folder) {
    struct statfs info {};
    if (folder < 0 || ::fstatfs(folder, &info) != 0) {
        return Mode::Delete;
    }
    return modeFor(qint64(info.f_type));
}

const char *HistoryJournal::pragmaValue(Mode mode) {
    return mode == Mode::Truncate ? "TRUNCATE" : "DELETE";
}
