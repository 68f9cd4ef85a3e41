// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How SQLite reaches the history: through the held folder's /proc/self/fd/N path, taken as it
// is, and never waiting on or following anything under the history's names.
//
// SQLite's own "unix" file layer resolves every link in a name into a full path of at most 512
// bytes: /proc/self/fd/N is such a link, so a folder with a longer name got no history. The
// "pelomar" layer is that same code with the name kept as given (the kernel follows
// /proc/self/fd/N whatever the folder's length), and every file SQLite opens under a history
// name (the file, its -journal, -wal and -shm) is opened without waiting (a FIFO there would
// otherwise hold the window for ever), without following a link, and refused unless it is a
// regular file.
namespace HistoryVfs {

// The SQLite URI that opens `path` through the "pelomar" layer; read-only and ignoring every
// journal (nothing of the file is changed, not even a hot journal played back) when
// `untouched`. Empty when SQLite has no "unix" layer to build on.
QString uri(const QString &path, bool untouched = false);

} // namespace HistoryVfs
