// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryDatabase.h"

#include "record/HistorySchema.h"
#include "record/ScoreFolder.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cerrno>

namespace {
// Another window's answer takes well under a millisecond; this only bridges a slow disk.
constexpr int kBusyTimeoutMs = 250;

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

// What SQLite said of a failed write that the folder's state does not show.
SafeFile::Reported reportedBy(const QSqlError &error) {
    const int code = codeOf(error);
    if (code == Busy || code == Locked) {
        return SafeFile::Reported::LockHeld;
    }
    return code == Full ? SafeFile::Reported::DiskFull : SafeFile::Reported::Nothing;
}
} // namespace

HistoryDatabase::HistoryDatabase(const ScoreFolder &folder, QObject *parent)
    : QObject(parent), m_folder(folder),
      m_file(folder, QString::fromLatin1(kFileName), SafeFile::Subject::History),
      m_connection(QStringLiteral("pelomar-history-%1").arg(++connectionCount)) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
}

HistoryDatabase::~HistoryDatabase() {
    close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

QString HistoryDatabase::fileName() const {
    return m_folder.displayPath(m_file.name());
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
        return fail(m_file.text(SafeFile::Reason::FolderGone), QSqlError());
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
            " first_answer, seconds, hint_opened, way, line, hint_level)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        m_openError = m_insert->lastError();
        close();
        return false;
    }
    return true;
}

bool HistoryDatabase::openFile(bool create) {
    if (!m_folder.isValid()) {
        m_refusal = m_file.text(SafeFile::Reason::FolderUnopened);
        return false;
    }
    if (!m_db.isValid()) {
        m_refusal = tr("the SQLite driver of Qt is not installed");
        return false;
    }
    const SafeFile::Entry entry = m_file.inspect();
    switch (entry.kind) {
    case SafeFile::Kind::File:
    case SafeFile::Kind::LinkToFile:
        break;
    case SafeFile::Kind::Missing:
        if (!create) {
            return false;
        }
        break;
    case SafeFile::Kind::Unreachable:
        m_refusal = SafeFile::systemText(entry.error);
        return false;
    case SafeFile::Kind::DanglingLink:
        // A link to nothing: SQLite would make the file wherever it points. A target that
        // cannot even be looked for (a loop, a folder that may not be searched) says why.
        m_refusal = entry.error == ENOENT ? m_file.text(SafeFile::Reason::NotAFile)
                                          : SafeFile::systemText(entry.error);
        return false;
    case SafeFile::Kind::Folder:
    case SafeFile::Kind::Fifo:
    case SafeFile::Kind::Device:
    case SafeFile::Kind::Socket:
    case SafeFile::Kind::LinkToOther:
        // Never opened: SQLite would wait on a FIFO for ever.
        m_refusal = m_file.text(SafeFile::Reason::NotAFile);
        return false;
    }
    m_db.setDatabaseName(m_file.path());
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
    QString aside;
    // SQLite's own files beside the history belong to it wherever it goes.
    const int error = m_file.moveAside(aside, {"-wal", "-shm", "-journal"});
    if (error != 0) {
        m_refusal = tr("it is damaged (%1) and cannot be moved aside (%2)")
                        .arg(reason, SafeFile::systemText(error));
        return false;
    }
    qWarning().noquote() << QStringLiteral("Couldn't read the answer history. %1: %2. It is kept "
                                           "as %3, and a new history is started.")
                                .arg(fileName(), reason, m_folder.displayPath(aside));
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
    m_insert->bindValue(8, static_cast<int>(answer.way));
    m_insert->bindValue(9, answer.line.isNull() ? QStringLiteral("") : answer.line);
    m_insert->bindValue(10, answer.hintLevel);
    const bool done = m_insert->exec();
    m_insert->finish();
    return done;
}

QString HistoryDatabase::reasonFor(const QSqlError &error) const {
    return m_file.whyWriteFailed(SafeFile::Writing::InPlace, error.databaseText(),
                                 reportedBy(error));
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
