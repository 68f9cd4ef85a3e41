// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ReadOnlyHistory.h"

#include "record/HistorySchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The pupil's program holds its write lock for well under a millisecond per answer; a
// longer wait means the file stays locked, and the row says so.
constexpr int kBusyTimeoutMs = 100;
// The length of the header at the start of an SQLite database. A file with fewer bytes, an empty
// one for instance, fails the `got == kHeaderSize` test in open() and is taken as one with a
// rollback journal.
constexpr int kHeaderSize = 100;

// Qt keeps its connections by name for the whole process, and adding a name in use replaces the
// older connection. The count gives each object a name of its own, and is atomic because objects
// may be made on several threads.
std::atomic<int> connectionCount{0};

enum SqliteCode { Busy = 5, Locked = 6, Corrupt = 11, NotADatabase = 26 };

// SQLite may report an extended code, whose low byte is the primary one: 261 (busy while a log is
// recovered) & 0xff = 5, which is Busy. An error without a numeric code gives -1, which matches
// none of the codes above.
int codeOf(const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString describeError(const QSqlError &error) {
    switch (codeOf(error)) {
    case Corrupt:
    case NotADatabase:
        return QCoreApplication::translate("ReadOnlyHistory", "it is damaged");
    case Busy:
    case Locked:
        return QCoreApplication::translate("ReadOnlyHistory", "another program keeps it locked");
    default:
        break;
    }
    const QString text = error.databaseText();
    return text.isEmpty() ? error.text() : text;
}
} // namespace

ReadOnlyHistory::ReadOnlyHistory(const QString &path)
    : m_path(path), m_connection(QStringLiteral("pelomar-class-%1").arg(++connectionCount)) {}

ReadOnlyHistory::~ReadOnlyHistory() {
    close();
}

// A file that cannot be examined gives the default state, with `exists` false. Times are kept in
// nanoseconds, so that two writes within one second can still be told apart.
ReadOnlyHistory::FileState ReadOnlyHistory::stateOf(const QString &path) {
    FileState state;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        state.exists = true;
        state.size = info.st_size;
        state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        state.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    }
    return state;
}

// Always returns false, so that open() can report and return in one statement. close() leaves
// m_reason alone.
bool ReadOnlyHistory::fail(const QString &reason) {
    m_reason = reason;
    close();
    return false;
}

// Starts from a clean state, so it can be called again on the same object. Except for a missing
// file, which returns true without a connection, success means that the version has been read.
bool ReadOnlyHistory::open(bool withoutLog) {
    close();
    m_reason.clear();
    m_exists = false;
    m_version = -1;
    m_journal = Journal::Unknown;
    m_logIgnored = false;
    m_transient = false;
    const QByteArray encoded = QFile::encodeName(m_path);
    struct stat info {};
    if (::stat(encoded.constData(), &info) != 0) {
        return errno == ENOENT ? true : fail(systemText(errno));
    }
    m_exists = true;
    if (!S_ISREG(info.st_mode)) {
        // Never handed to SQLite: it would wait on a FIFO for ever.
        return fail(QCoreApplication::translate("ReadOnlyHistory", "it is not a file"));
    }
    // The header tells the journal; reading it also shows a file the teacher may not read,
    // in the system's words, before SQLite would only say it cannot open it.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return fail(systemText(errno));
    }
    unsigned char header[kHeaderSize] = {};
    const ssize_t got = ::read(fd, header, sizeof header);
    // Saved at once, since ::close() may overwrite errno.
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        return fail(systemText(readError));
    }
    // Bytes 18 and 19: 2 for a write-ahead log, 1 for a rollback journal.
    const bool writeAheadLog = got == kHeaderSize && header[18] == 2 && header[19] == 2;
    QString parameters = QStringLiteral("mode=ro");
    if (writeAheadLog) {
        // Both files are needed: the read-only index is of use only together with the log it
        // describes.
        const bool logOpen = stateOf(m_path + QStringLiteral("-wal")).exists &&
                             stateOf(m_path + QStringLiteral("-shm")).exists;
        m_logIgnored = logOpen && withoutLog;
        m_journal = logOpen && !withoutLog ? Journal::WriteAheadLog : Journal::WriteAheadLogClosed;
        parameters += m_journal == Journal::WriteAheadLog ? QStringLiteral("&readonly_shm=1")
                                                          : QStringLiteral("&immutable=1");
    } else {
        m_journal = Journal::Rollback;
    }
    // Taken before SQLite opens the file, so that a write during the opening also counts as a
    // change in unchangedSinceOpen().
    m_fileAtOpen = stateOf(m_path);

    QSqlError error;
    // Only a failure with the log in use is tried again. When m_reason is set, the driver itself
    // is missing and a second attempt would end the same way.
    if (!connect(parameters, &error) && m_journal == Journal::WriteAheadLog && m_reason.isEmpty()) {
        // The pupil's program is opening or closing the log this moment, or its index cannot
        // be mapped: the file itself holds every answer up to the last checkpoint.
        m_journal = Journal::WriteAheadLogClosed;
        m_logIgnored = true;
        m_fileAtOpen = stateOf(m_path);
        // The result is read from `error` and m_reason below; connect() clears the first attempt's
        // error before it begins.
        connect(QStringLiteral("mode=ro&immutable=1"), &error);
    }
    if (!m_reason.isEmpty()) {
        return fail(m_reason);
    }
    if (error.isValid()) {
        // Tells a caller that trying again may help; a damaged file does not set it.
        m_transient = codeOf(error) == Busy || codeOf(error) == Locked;
        return fail(describeError(error));
    }
    if (m_version > HistorySchema::kCurrentVersion) {
        return fail(QCoreApplication::translate("HistoryDatabase",
                                                "it was made by a newer version of pelomar"));
    }
    return true;
}

bool ReadOnlyHistory::connect(const QString &parameters, QSqlError *error) {
    // On the second attempt the first connection still holds the name, so it has to go first.
    close();
    *error = QSqlError();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid()) {
        m_reason = QCoreApplication::translate("ReadOnlyHistory",
                                               "the SQLite driver of Qt is not installed");
        return false;
    }
    // Going through QUrl encodes characters such as "?" and "#" in the path, which would otherwise
    // end the file name and begin the URI's parameters.
    QUrl uri = QUrl::fromLocalFile(m_path);
    uri.setQuery(parameters);
    m_db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    m_db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
            .arg(kBusyTimeoutMs));
    if (!m_db.open()) {
        *error = m_db.lastError();
        return false;
    }
    QSqlQuery pragma(m_db);
    if (!pragma.exec(QStringLiteral("PRAGMA query_only = 1"))) {
        *error = pragma.lastError();
        return false;
    }
    // SQLite puts off reading the file until a query needs it, so damage or a lock may show only
    // here and not at open().
    m_version = HistorySchema::version(m_db, error);
    return m_version >= 0;
}

bool ReadOnlyHistory::unchangedSinceOpen() const {
    if (m_journal != Journal::WriteAheadLogClosed) {
        return true;
    }
    // A -wal file that has appeared means that a program has opened the history since: new answers
    // may be in the log while the main file looks the same. When the log was left out on purpose,
    // its presence says nothing new.
    return stateOf(m_path) == m_fileAtOpen &&
           (m_logIgnored || !stateOf(m_path + QStringLiteral("-wal")).exists);
}

void ReadOnlyHistory::close() {
    if (m_db.isValid()) {
        m_db.close();
        // The handle must be let go before the name is removed, or Qt warns that the connection is
        // still in use. Copies from database() and queries made on them should be gone by then
        // too.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString ReadOnlyHistory::describe(const QSqlError &error) {
    return describeError(error);
}
