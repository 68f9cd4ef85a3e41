// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryDatabase.h"

#include "record/HistorySchema.h"
#include "record/ScoreFolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Another window's answer takes well under a millisecond; this only bridges a slow disk.
constexpr int kBusyTimeoutMs = 250;
constexpr int kAsideNames = 1000;
// SQLite's own files beside the history, which belong to it wherever it goes.
const char *const kCompanions[] = {"-wal", "-shm", "-journal"};

// SQLite's primary result codes that tell why a statement failed.
enum SqliteCode { Busy = 5, Locked = 6, Corrupt = 11, Full = 13, NotADatabase = 26 };

std::atomic<int> connectionCount{0};

int codeOf(const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool isDamage(const QSqlError &error) {
    const int code = codeOf(error);
    return code == Corrupt || code == NotADatabase;
}

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray historyName(const char *suffix = "") {
    return QByteArray(HistoryDatabase::kFileName) + suffix;
}

QByteArray asideName(int attempt) {
    const QByteArray name = historyName(".unreadable");
    return attempt == 1 ? name : name + '-' + QByteArray::number(attempt);
}

// Renames within the folder without replacing anything there.
int renameNoReplace(int folder, const QByteArray &from, const QByteArray &to) {
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // Without the flag: a new link never replaces an entry either.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0) {
        return errno;
    }
    ::unlinkat(folder, from.constData(), 0);
    return 0;
}
} // namespace

HistoryDatabase::HistoryDatabase(const ScoreFolder &folder, QObject *parent)
    : QObject(parent), m_folder(folder),
      m_connection(QStringLiteral("pelomar-history-%1").arg(++connectionCount)) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
}

HistoryDatabase::~HistoryDatabase() {
    close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

QString HistoryDatabase::fileName() const {
    return m_folder.displayPath(QString::fromLatin1(kFileName));
}

bool HistoryDatabase::record(const AnswerRecord &answer) {
    if (!openForWriting()) {
        return false;
    }
    if (!insert(answer)) {
        const QSqlError error = m_insert->lastError();
        if (!isDamage(error)) {
            return fail(QString(), error);
        }
        // Damage that opening did not show: the rest of the file is kept aside, and this
        // answer begins a new history.
        close();
        if (!moveAside(error.databaseText()) || !open(true)) {
            return fail(m_refusal, m_openError);
        }
        if (!insert(answer)) {
            return fail(QString(), m_insert->lastError());
        }
    }
    setProblem(QString());
    return true;
}

QSqlDatabase HistoryDatabase::database() {
    return open(false) ? m_db : QSqlDatabase();
}

QString HistoryDatabase::setting(const QString &key, const QString &fallback) {
    if (!open(false)) {
        return fallback;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(key);
    return query.exec() && query.next() ? query.value(0).toString() : fallback;
}

bool HistoryDatabase::setSetting(const QString &key, const QString &value) {
    if (!openForWriting()) {
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    if (!query.exec()) {
        return fail(QString(), query.lastError());
    }
    setProblem(QString());
    return true;
}

bool HistoryDatabase::weakSpotPractice() {
    return setting(QStringLiteral("weakSpotPractice")) == QLatin1String("1");
}

bool HistoryDatabase::setWeakSpotPractice(bool on) {
    return setSetting(QStringLiteral("weakSpotPractice"),
                      on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool HistoryDatabase::openForWriting() {
    // An open history would go on writing into the removed folder's files, and be lost.
    if (m_folder.isDeleted()) {
        close();
        return fail(tr("its folder no longer exists"), QSqlError());
    }
    if (!open(true)) {
        return fail(m_refusal, m_openError);
    }
    if (m_newer) {
        return fail(tr("it was made by a newer version of pelomar"), QSqlError());
    }
    return true;
}

bool HistoryDatabase::open(bool create) {
    if (m_db.isOpen()) {
        return true;
    }
    m_refusal.clear();
    m_openError = QSqlError();
    if (!openFile(create)) {
        return false;
    }
    QSqlError error;
    int version = HistorySchema::version(m_db, &error);
    if (version < 0 && isDamage(error)) {
        close();
        if (!moveAside(error.databaseText()) || !openFile(create)) {
            return false;
        }
        version = HistorySchema::version(m_db, &error);
    }
    if (version < 0) {
        m_openError = error;
        close();
        return false;
    }
    m_newer = version > HistorySchema::kCurrentVersion;
    if (m_newer) {
        return true;
    }
    // Both stay with the connection (the journal mode with the file); NORMAL loses no
    // committed answer when the program is killed, only at a power cut.
    QSqlQuery pragmas(m_db);
    pragmas.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    pragmas.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    if (version < HistorySchema::kCurrentVersion && !HistorySchema::migrate(m_db, &error)) {
        m_openError = error;
        close();
        return false;
    }
    m_insert = std::make_unique<QSqlQuery>(m_db);
    if (!m_insert->prepare(QStringLiteral(
            "INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake,"
            " first_answer, seconds, hint_opened) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))) {
        m_openError = m_insert->lastError();
        close();
        return false;
    }
    return true;
}

bool HistoryDatabase::openFile(bool create) {
    if (!m_folder.isValid()) {
        m_refusal = QCoreApplication::translate(
            "ScoreStore", "the folder pelomar was started from cannot be opened");
        return false;
    }
    if (!m_db.isValid()) {
        m_refusal = tr("the SQLite driver of Qt is not installed");
        return false;
    }
    const int folder = m_folder.descriptor();
    struct stat entry {};
    if (::fstatat(folder, kFileName, &entry, 0) == 0) {
        // A folder, FIFO or device of that name is never opened: SQLite would wait on a
        // FIFO for ever.
        if (!S_ISREG(entry.st_mode)) {
            m_refusal = tr("pelomar-history.sqlite is not a file");
            return false;
        }
    } else if (errno != ENOENT) {
        m_refusal = systemText(errno);
        return false;
    } else if (::fstatat(folder, kFileName, &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        // A link to nothing: SQLite would make the file wherever it points.
        m_refusal = tr("pelomar-history.sqlite is not a file");
        return false;
    } else if (!create) {
        return false;
    }
    m_db.setDatabaseName(m_folder.filePath(QString::fromLatin1(kFileName)));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!m_db.open()) {
        m_openError = m_db.lastError();
        m_db.close();
        return false;
    }
    return true;
}

void HistoryDatabase::close() {
    m_insert.reset();
    m_db.close();
    m_newer = false;
}

bool HistoryDatabase::moveAside(const QString &reason) {
    const int folder = m_folder.descriptor();
    int error = EEXIST;
    int attempt = 0;
    while (error == EEXIST && attempt < kAsideNames) {
        ++attempt;
        error = renameNoReplace(folder, historyName(), asideName(attempt));
    }
    if (error != 0) {
        m_refusal =
            tr("it is damaged (%1) and cannot be moved aside (%2)").arg(reason, systemText(error));
        return false;
    }
    for (const char *suffix : kCompanions) {
        renameNoReplace(folder, historyName(suffix), asideName(attempt) + suffix);
    }
    qWarning().noquote() << QStringLiteral("Couldn't read the answer history. %1: %2. It is kept "
                                           "as %3, and a new history is started.")
                                .arg(fileName(), reason,
                                     m_folder.displayPath(QString::fromLatin1(asideName(attempt))));
    return true;
}

bool HistoryDatabase::insert(const AnswerRecord &answer) {
    // A null QString would go in as NULL, which the table refuses.
    const QDateTime at =
        answer.answeredAt.isValid() ? answer.answeredAt : QDateTime::currentDateTimeUtc();
    m_insert->bindValue(0, at.toUTC().toString(Qt::ISODateWithMs));
    m_insert->bindValue(1, answer.difficulty);
    m_insert->bindValue(2, answer.equation.isNull() ? QStringLiteral("") : answer.equation);
    m_insert->bindValue(3, static_cast<int>(answer.solveType));
    m_insert->bindValue(4, static_cast<int>(answer.mistake));
    m_insert->bindValue(5, answer.firstAnswer ? 1 : 0);
    m_insert->bindValue(6, answer.seconds);
    m_insert->bindValue(7, answer.hintOpened ? 1 : 0);
    const bool done = m_insert->exec();
    m_insert->finish();
    return done;
}

// Where the history fails for a reason the scores can fail for too, it says so in the score
// file's words (context "ScoreStore").
QString HistoryDatabase::reasonFor(const QSqlError &error) const {
    if (m_folder.isDeleted()) {
        return tr("its folder no longer exists");
    }
    const int code = codeOf(error);
    if (code == Busy || code == Locked) {
        return QCoreApplication::translate("ScoreStore", "another pelomar window is saving");
    }
    const int folder = m_folder.descriptor();
    struct statvfs disk {};
    if (::fstatvfs(folder, &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) {
            return QCoreApplication::translate("ScoreStore", "the disk is read-only");
        }
        if (disk.f_bavail == 0 || code == Full) {
            return QCoreApplication::translate("ScoreStore", "the disk is full");
        }
    }
    struct stat entry {};
    if (::fstatat(folder, kFileName, &entry, 0) == 0 &&
        ::faccessat(folder, kFileName, W_OK, 0) != 0) {
        return tr("pelomar-history.sqlite is read-only");
    }
    if (::faccessat(folder, ".", W_OK, 0) != 0) {
        return QCoreApplication::translate("ScoreStore", "the folder is read-only");
    }
    return error.databaseText().isEmpty()
               ? QCoreApplication::translate("ScoreStore", "the system refused to write it")
               : error.databaseText();
}

bool HistoryDatabase::fail(const QString &reason, const QSqlError &error) {
    // Nothing to report: the file is missing and was not to be made.
    if (reason.isEmpty() && !error.isValid()) {
        return false;
    }
    const QString why = reason.isEmpty() ? reasonFor(error) : reason;
    QString message =
        QStringLiteral("Couldn't write the answer history. %1: %2").arg(fileName(), why);
    if (error.isValid() && error.databaseText() != why) {
        message += QStringLiteral(" (%1)").arg(error.databaseText());
    }
    qWarning().noquote() << message;
    setProblem(tr("Your answer history cannot be saved: %1.").arg(why));
    return false;
}

void HistoryDatabase::setProblem(const QString &text) {
    if (text == m_problem) {
        return;
    }
    m_problem = text;
    emit problemChanged();
}
