// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// What the first 100 bytes of an SQLite file say, read without SQLite: SQLite would already
// change a file while opening it (play back a hot journal, make a -wal and -shm), and a file
// of another program must stay as it is.
struct HistoryHeader {
    enum class Kind {
        Empty,    // 0 bytes: a file SQLite made and never wrote
        Database, // an SQLite database
        Other,    // anything else, or a database cut short
    };
    Kind kind = Kind::Other;
    quint32 applicationId = 0;
    quint32 userVersion = 0;
    bool wal = false; // the file is in WAL mode

    // The header of `name` in the folder open as `folder`, opened without waiting and without
    // following a link. False, with errno set, when it could not be read.
    static bool read(int folder, const QByteArray &name, HistoryHeader &header);
    static HistoryHeader parse(const QByteArray &bytes);
};
