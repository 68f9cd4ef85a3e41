// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The journal the history is written with, by the file system its folder is on.
//
// Always a rollback journal, never WAL: the main file then holds every answer the moment its
// transaction ends, so a copy of pelomar-history.sqlite alone is always complete, and no -wal
// is left beside it after a kill. WAL also needs shared memory that network file systems do
// not give.
//
// TRUNCATE on a local disk: the journal is emptied, not removed, after each answer, which
// spares the folder an entry made and removed per answer. DELETE on a network file system:
// there a journal that stays beside the file is one more file that other clients see through
// their caches and that copies and sync tools carry along; removing it leaves the folder as
// it was between answers, and the folder update costs little next to the round trips.
//
// A rollback journal left by a program killed in the middle of a transaction is "hot": the
// next program to open the file plays it back, which is what makes the interrupted answer
// vanish whole. SQLite cannot tell a hot journal that belongs to another copy of the file (a
// history restored from a backup beside an old -journal): it would play that back too, so a
// restored history needs its old -journal removed. A -wal beside a file in rollback mode can
// only be old: SQLite would still read it (it looks for a -wal before it reads the file's
// header), so the history moves it aside before opening.
namespace HistoryJournal {

enum class Mode { Truncate, Delete };

// Whether statfs's f_type is that of a file system reached over a network: NFS, SMB/CIFS,
// 9p, FUSE (sshfs and the other network clients are FUSE file systems; a local FUSE one only
// costs a folder update per answer), AFS, Ceph, Coda, Lustre, GlusterFS's and the cluster
// file systems.
bool isNetworkFileSystem(qint64 type);
Mode modeFor(qint64 fileSystemType);
// The mode for the folder open as `folder`; DELETE when its file system cannot be told.
Mode modeForFolder(int folder);
// The PRAGMA journal_mode value.
const char *pragmaValue(Mode mode);

} // namespace HistoryJournal
