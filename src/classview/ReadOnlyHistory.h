// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// A pupil's "pelomar-history.sqlite", opened so that the pupil never notices: the file is
// opened read-only (an SQLite URI with mode=ro, and PRAGMA query_only), nothing is created
// beside it, and no lock is held longer than one short query. How depends on the journal:
//   - a rollback journal: SQLite's ordinary shared read lock, one query at a time;
//   - a write-ahead log with its -wal and -shm files present (the pupil's program has the
//     history open): the shared-memory index is mapped read-only (readonly_shm), so the
//     pupil's index and log stay as they are;
//   - a write-ahead log without those files (no program has it open): read as immutable,
//     without locks, since a read-only connection would otherwise make both files. Whether
//     the file changed meanwhile is checked afterwards (unchangedSinceOpen()). The same
//     when the log's index cannot be mapped, at the moment the pupil's program opens or
//     closes it: the answers since the last checkpoint are then missing from this reading.
// Each object has a connection of its own, for the thread that made it.
class ReadOnlyHistory {
public:
    enum class Journal { Unknown, Rollback, WriteAheadLog, WriteAheadLogClosed };

    // Opens nothing yet.
    explicit ReadOnlyHistory(const QString &path);
    ~ReadOnlyHistory();
    ReadOnlyHistory(const ReadOnlyHistory &) = delete;
    ReadOnlyHistory &operator=(const ReadOnlyHistory &) = delete;

    // False with reason() set when the file cannot be opened or its version read; a file
    // that does not exist is no error (exists() is false then). With `withoutLog`, a log that
    // is there is left out as when its index cannot be mapped.
    bool open(bool withoutLog = false);
    bool exists() const { return m_exists; }
    // The open connection; invalid before open() or after it failed.
    QSqlDatabase database() const { return m_db; }
    // PRAGMA user_version of the open file: 0 for a file without tables.
    int version() const { return m_version; }
    Journal journal() const { return m_journal; }
    // Why the history cannot be read, in the teacher's words (lower case, no full stop).
    QString reason() const { return m_reason; }
    // For a history read as immutable: whether the file and its log are still as they were
    // at open(). Always true for the other ways, whose locks keep each query consistent.
    bool unchangedSinceOpen() const;
    // The last open() failed on a lock that the pupil's program holds for a moment.
    bool lockedForAMoment() const { return m_transient; }
    void close();

    // A failed query's error in the teacher's words.
    static QString describe(const QSqlError &error);

private:
    struct FileState {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const FileState &other) const {
            return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs &&
                   changedNs == other.changedNs;
        }
    };
    static FileState stateOf(const QString &path);
    bool fail(const QString &reason);
    // Opens the connection with the URI's `parameters` and reads the version; false with
    // `error` set, or with m_reason set when nothing can be opened at all.
    bool connect(const QString &parameters, QSqlError *error);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_exists = false;
    int m_version = -1;
    Journal m_journal = Journal::Unknown;
    FileState m_fileAtOpen;
    bool m_logIgnored = false; // read as immutable although the log is there
    bool m_transient = false;
    QString m_reason;
};
