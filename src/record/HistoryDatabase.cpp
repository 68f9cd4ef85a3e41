// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryDatabase.h"

#include "record/HistoryHeader.h"
#include "record/HistorySchema.h"
#include "record/HistoryVfs.h"
#include "record/ScoreFolder.h"

#include <QDebug>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
// How soon answers that are waiting are tried again without a new answer.
constexpr int kRetryMs = 1000;
// The one wait there is: at the end, for a lock another window holds for a moment.
constexpr int kLastChanceMs = 2000;
// Far more than a day of answers; beyond it the oldest waiting one is given up.
constexpr int kMostWaiting = 100000;

// SQLite makes these names from the database's own, and opens what stands under them by itself, so
// they are checked along with the history file.
const char *const kSideFiles[] = {"-journal", "-wal", "-shm"};

// SQLite's primary result codes that tell why a statement failed.
enum SqliteCode { Busy = 5, Locked = 6, Corrupt = 11, Full = 13, NotADatabase = 26 };

// Gives every instance its own connection name; Qt replaces a connection when the same name is
// added again.
std::atomic<int> connectionCount{0};

// SQLite's extended codes keep the primary one in the low byte: 261 (busy during recovery) & 0xff
// is 5, Busy. An error without a number gives -1, which matches none of the codes.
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

// Nothing is opened here: the connection is just registered under its name, and the file is looked
// at when a method first needs it.
HistoryDatabase::HistoryDatabase(const ScoreFolder &folder, QObject *parent)
    : QObject(parent), m_folder(folder),
      m_file(folder, QString::fromLatin1(kFileName), SafeFile::Subject::History),
      m_connection(QStringLiteral("pelomar-history-%1").arg(++connectionCount)),
      m_journal(HistoryJournal::modeForFolder(folder.descriptor())) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // Single shot, because wait() starts it again after each failed attempt; a flush that succeeds
    // stops it.
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { flush(); });
}

// The last attempt to write the waiting answers. What still fails is given up with a warning that
// counts the lost answers.
HistoryDatabase::~HistoryDatabase() {
    if (!m_waiting.isEmpty() && m_db.isOpen()) {
        // Replaces the timeout of 0 that openFile() sets, so this flush may wait for a lock. It
        // reaches an open connection only; one that flush() has to open first does not wait.
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kLastChanceMs));
    }
    if (!m_waiting.isEmpty() && !flush()) {
        qWarning().noquote() << QStringLiteral("%1 answers could not be written to %2.")
                                    .arg(m_waiting.size())
                                    .arg(fileName());
    }
    close();
    // Qt wants no handle or query left on a connection when it is removed: close() has let go of
    // the prepared statements, and this drops the last handle held here.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

QString HistoryDatabase::fileName() const {
    return m_folder.displayPath(m_file.name());
}

// True means that the answer is in the file, with all that waited before it. False means that it
// waits in memory and the retry timer is running, so the caller need not record it again.
bool HistoryDatabase::record(const AnswerRecord &answer) {
    // Time and uuid are settled once, on the copy that waits, so that each retry writes the same
    // answer and not a new one.
    AnswerRecord kept = answer;
    // The time it was given, not the time it could be written.
    if (!kept.answeredAt.isValid()) {
        kept.answeredAt = QDateTime::currentDateTimeUtc();
    }
    if (kept.uuid.isNull()) {
        kept.uuid = QUuid::createUuid();
    }
    if (m_waiting.size() >= kMostWaiting) {
        // Makes room for the new answer: with 100000 waiting, the oldest goes and the number stays
        // at 100000.
        m_waiting.removeFirst();
    }
    m_waiting.append(kept);
    return flush();
}

// Writes all waiting answers in one transaction: either every one is stored and the queue is
// emptied, or none is and the queue stays whole for the next try. `afterDamage` marks the second
// run after a damaged file was moved aside, so the restart happens once at most.
bool HistoryDatabase::flush(bool afterDamage) {
    if (m_waiting.isEmpty()) {
        return true;
    }
    if (!openForWriting()) {
        return wait(m_refusal, m_openError);
    }
    // Checked before each write, even on an open history, since SQLite may open a side file anew
    // for the transaction. Closing makes the next attempt go through all the checks of open()
    // again.
    if (!sideFilesAreFiles()) {
        close();
        return wait(m_refusal, QSqlError());
    }
    QSqlError error;
    // IMMEDIATE takes the write lock at once, so another window's lock shows here, before any
    // answer is inserted, and not half way through.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), error)) {
        return wait(QString(), error);
    }
    for (const AnswerRecord &answer : qAsConst(m_waiting)) {
        if (!insert(answer, error)) {
            QSqlError ignored;
            // Its own error goes to `ignored`, so that `error` still tells why the insert failed.
            exec(QStringLiteral("ROLLBACK"), ignored);
            if (!isDamage(error) || afterDamage) {
                return wait(QString(), error);
            }
            // Damage that opening did not show: the rest of the file is kept aside, and the
            // waiting answers begin a new history.
            close();
            // The file must be closed before it is renamed, or the connection would go on using it
            // under its new name.
            if (!moveAside(error.databaseText())) {
                return wait(m_refusal, QSqlError());
            }
            // The queue is untouched, so all waiting answers go into the new file, those inserted
            // before the damage showed included.
            return flush(true);
        }
    }
    // COMMIT can still meet another window's read lock. The transaction then stays open, and
    // without the ROLLBACK the next BEGIN would fail inside it.
    if (!exec(QStringLiteral("COMMIT"), error)) {
        QSqlError ignored;
        exec(QStringLiteral("ROLLBACK"), ignored);
        return wait(QString(), error);
    }
    // Emptied after COMMIT and not earlier: until then the file may still lose the rows.
    m_waiting.clear();
    m_retry.stop();
    m_lastWarning.clear();
    setWriteProblem(QString());
    if (m_outbox) {
        emit outboxGrown();
    }
    return true;
}

// Reads up to `most` waiting entries in order of their id. To go on, the caller passes the last id
// received as `afterId`: with ids 3, 5 and 9 and most = 2, the first call from 0 gives 3 and 5,
// the next from 5 gives 9.
bool HistoryDatabase::outbox(qint64 afterId, int most, QList<AnswerRecord> &answers) {
    answers.clear();
    // open() fails without a reason when the file is missing and was not to be made. That is the
    // one failure reported as an empty outbox; a refusal or an SQLite error gives false.
    if (!open(false)) {
        // No file yet is an empty outbox.
        return m_refusal.isEmpty() && !m_openError.isValid() && !QFile::exists(m_file.path());
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT a.id, a.uuid, a.answered_at, a.difficulty, a.equation, a.solve_type, a.mistake,"
        " a.first_answer, a.seconds, a.hint_opened, a.way, a.line, a.hint_level"
        " FROM outbox o JOIN answers a ON a.id = o.answer_id"
        " WHERE o.answer_id > ? ORDER BY o.answer_id LIMIT ?"));
    query.addBindValue(afterId);
    query.addBindValue(most);
    if (!query.exec()) {
        return false;
    }
    while (query.next()) {
        AnswerRecord answer;
        answer.id = query.value(0).toLongLong();
        answer.uuid = QUuid(query.value(1).toString());
        answer.answeredAt = QDateTime::fromString(query.value(2).toString(), Qt::ISODateWithMs);
        answer.difficulty = query.value(3).toInt();
        answer.equation = query.value(4).toString();
        answer.solveType = static_cast<SolveStrategy::SolveType>(query.value(5).toInt());
        answer.mistake = static_cast<MistakeType>(query.value(6).toInt());
        answer.firstAnswer = query.value(7).toInt() != 0;
        answer.seconds = query.value(8).toDouble();
        answer.hintOpened = query.value(9).toInt() != 0;
        answer.way = static_cast<AnswerRecord::Way>(query.value(10).toInt());
        answer.line = query.value(11).toString();
        answer.hintLevel = query.value(12).toInt();
        answers.append(answer);
    }
    return true;
}

// Takes out every entry up to and including `throughId`: of 3, 5 and 9, throughId 5 leaves 9. The
// answers themselves stay in the history. An outbox with nothing to remove is a success too.
bool HistoryDatabase::removeFromOutbox(qint64 throughId) {
    if (!openForWriting()) {
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM outbox WHERE answer_id <= ?"));
    query.addBindValue(throughId);
    return query.exec();
}

// The handle shares this object's connection, so it stops working when the history is closed.
// Without a usable history it is invalid, which HistoryCsv::write takes as "header alone".
QSqlDatabase HistoryDatabase::database() {
    return open(false) ? m_db : QSqlDatabase();
}

// A missing file, a failed query and an unknown key all give `fallback`; reading a setting does
// not create the file.
QString HistoryDatabase::setting(const QString &key, const QString &fallback) {
    if (!open(false)) {
        return fallback;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(key);
    return query.exec() && query.next() ? query.value(0).toString() : fallback;
}

// Creates the history when there is none. Unlike an answer, a setting that cannot be written is
// not queued: on false the caller has to set it again.
bool HistoryDatabase::setSetting(const QString &key, const QString &value) {
    if (!openForWriting()) {
        return fail(m_refusal, m_openError);
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    if (!query.exec()) {
        return fail(QString(), query.lastError());
    }
    // While answers wait, the message about them stands, since this success did not save them.
    if (m_waiting.isEmpty()) {
        setWriteProblem(QString());
    }
    return true;
}

bool HistoryDatabase::weakSpotPractice() {
    return setting(QStringLiteral("weakSpotPractice")) == QLatin1String("1");
}

bool HistoryDatabase::setWeakSpotPractice(bool on) {
    return setSetting(QStringLiteral("weakSpotPractice"),
                      on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Every write passes through here, as an open connection alone does not allow one: the folder may
// have been deleted since, or the file may come from a newer version, which is read but not
// changed.
bool HistoryDatabase::openForWriting() {
    // An open history would go on writing into the removed folder's files, and be lost.
    if (m_folder.isDeleted()) {
        close();
        m_refusal = m_file.text(SafeFile::Reason::FolderGone);
        m_openError = QSqlError();
        return false;
    }
    if (!open(true)) {
        return false;
    }
    if (m_newer) {
        m_refusal = tr("it was made by a newer version of pelomar");
        return false;
    }
    return true;
}

// Gives true at once on an open connection. Otherwise the file is checked by name and header,
// opened, and brought to the current schema, in that order. On failure m_refusal or m_openError
// holds the reason; both stay empty when the file is missing and `create` is false.
bool HistoryDatabase::open(bool create) {
    if (m_db.isOpen()) {
        return true;
    }
    // Cleared first, so that a reason from an earlier attempt is not reported for this one.
    m_refusal.clear();
    m_openError = QSqlError();
    bool unstamped = false;
    if (!prepareFile(create, unstamped) || !openFile()) {
        return false;
    }
    return setUp(unstamped);
}

// Everything that is decided before SQLite sees the file: what stands under its names, and
// whose it is.
bool HistoryDatabase::prepareFile(bool create, bool &unstamped) {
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
        break;
    case SafeFile::Kind::Missing:
        // No reason is set here: outbox() and fail() take the empty pair as "nothing there yet".
        if (!create) {
            return false;
        }
        // Side files can be left without the main file, and SQLite would meet them as soon as it
        // makes the new one.
        return sideFilesAreFiles();
    case SafeFile::Kind::Unreachable:
        m_refusal = SafeFile::systemText(entry.error);
        return false;
    case SafeFile::Kind::DanglingLink:
        // A target that cannot even be looked for (a loop, a folder that may not be
        // searched) says why.
        if (entry.error != ENOENT) {
            // ENOENT is the plain case, a link to nothing, and is refused below like the other
            // entries that are not files.
            m_refusal = SafeFile::systemText(entry.error);
            return false;
        }
        Q_FALLTHROUGH();
    case SafeFile::Kind::LinkToFile:
    case SafeFile::Kind::Folder:
    case SafeFile::Kind::Fifo:
    case SafeFile::Kind::Device:
    case SafeFile::Kind::Socket:
    case SafeFile::Kind::LinkToOther:
        // Never opened: SQLite would wait on a FIFO for ever, and would keep the journal of
        // a linked file beside the link, where another program opening the target never
        // looks for it.
        m_refusal = m_file.text(SafeFile::Reason::NotAFile);
        return false;
    }
    if (!sideFilesAreFiles()) {
        return false;
    }
    HistoryHeader header;
    if (!HistoryHeader::read(m_folder.descriptor(), QFile::encodeName(m_file.name()), header)) {
        m_refusal = SafeFile::systemText(errno);
        return false;
    }
    switch (header.kind) {
    // An empty file carries no stamp that could tell whose it is; setUp() asks SQLite for its
    // tables and then migrates it.
    case HistoryHeader::Kind::Empty:
        unstamped = true;
        return true;
    case HistoryHeader::Kind::Other:
        // Once the file is moved aside its name is free, and opening goes on only if a new file
        // may be made. A mere reader gets false, and the next write starts the new history.
        return moveAside(tr("it is not an SQLite database")) && create;
    case HistoryHeader::Kind::Database:
        break;
    }
    if (header.applicationId != 0 && header.applicationId != HistorySchema::kApplicationId) {
        return moveAside(tr("it belongs to another program")) && create;
    }
    // Must come before foreign(), which already opens the file with SQLite and would read the old
    // -wal with it. A file whose header says WAL keeps its -wal, which may hold answers not yet in
    // the main file.
    if (!header.wal && !moveOldWalAside()) {
        return false;
    }
    // An id of 0 is SQLite's default, so it proves neither that the file is ours nor that it is
    // another program's; its tables decide.
    unstamped = header.applicationId == 0;
    if (unstamped) {
        bool isForeign = false;
        if (!foreign(isForeign)) {
            return false;
        }
        if (isForeign) {
            return moveAside(tr("it belongs to another program")) && create;
        }
        // foreign() gives true for a damaged file as well, after moving it aside; the missing file
        // is how that case is told apart.
        if (!QFile::exists(m_file.path())) {
            return create; // it was damaged, and moved aside
        }
    }
    return true;
}

// True when each side file is missing or a regular file. Otherwise m_refusal names the one in the
// way, or the system's error.
bool HistoryDatabase::sideFilesAreFiles() {
    const QByteArray name = QFile::encodeName(m_file.name());
    for (const char *suffix : kSideFiles) {
        struct stat entry {};
        const QByteArray side = name + suffix;
        // Links are not followed, so a link counts as "not a file" even when it leads to one.
        if (::fstatat(m_folder.descriptor(), side.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            m_refusal = SafeFile::systemText(errno);
            return false;
        }
        if (!S_ISREG(entry.st_mode)) {
            m_refusal = SafeFile::tr("%1 is not a file").arg(QFile::decodeName(side));
            return false;
        }
    }
    return true;
}

// A file in rollback mode has no -wal of its own: one beside it is old (left beside a copy
// restored from a backup, say). SQLite would read it before the file's header and take its
// pages for the file's own.
bool HistoryDatabase::moveOldWalAside() {
    // With no -wal there is nothing to do. One that cannot be moved makes the history refuse to
    // open, as opening it would mix the old pages in.
    const SafeFile wal(m_folder, m_file.name() + QStringLiteral("-wal"),
                       SafeFile::Subject::History);
    if (wal.inspect().kind == SafeFile::Kind::Missing) {
        return true;
    }
    QString aside;
    const int error = wal.moveAside(aside);
    if (error != 0) {
        m_refusal = tr("%1 does not belong to it and cannot be moved aside (%2)")
                        .arg(wal.name(), SafeFile::systemText(error));
        return false;
    }
    const SafeFile shm(m_folder, m_file.name() + QStringLiteral("-shm"),
                       SafeFile::Subject::History);
    QString shmAside;
    // The -shm is just an index into the -wal, with no answers of its own, so the result of this
    // move does not matter.
    shm.moveAside(shmAside);
    qWarning().noquote() << QStringLiteral("%1 does not belong to %2 and was never read: it is "
                                           "kept as %3.")
                                .arg(m_folder.displayPath(wal.name()), fileName(),
                                     m_folder.displayPath(aside));
    addNotice(tr("%1 did not belong to the answer history and is kept as %2.")
                  .arg(wal.name(), m_folder.displayPath(aside)));
    return true;
}

// Whether an unstamped file holds tables that are not ours, looked at without changing it.
bool HistoryDatabase::foreign(bool &isForeign) {
    // A second connection under its own name, so that the read-only look leaves the settings of
    // m_db alone.
    const QString look = m_connection + QStringLiteral("-look");
    bool read = false;
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), look);
        db.setDatabaseName(HistoryVfs::uri(m_file.path(), true));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        HistorySchema::Owner owner = HistorySchema::Owner::Ours;
        if (db.open()) {
            read = HistorySchema::owner(db, owner, &error);
        } else {
            error = db.lastError();
        }
        // `owner` starts as Ours, so a failed read does not mark the file as foreign; the error is
        // dealt with below.
        isForeign = owner == HistorySchema::Owner::Foreign;
        db.close();
    }
    // The block above ends the life of `db` first; Qt warns of a connection still in use when a
    // handle outlives its removal.
    QSqlDatabase::removeDatabase(look);
    if (read) {
        return true;
    }
    if (isDamage(error)) {
        // Damaged rather than foreign: kept aside all the same.
        isForeign = false;
        return moveAside(error.databaseText());
    }
    // Any other error, a lock for instance, says nothing about whose file it is: it stays where it
    // is and opening fails for now.
    m_openError = error;
    return false;
}

bool HistoryDatabase::openFile() {
    const QString uri = HistoryVfs::uri(m_file.path());
    if (uri.isEmpty()) {
        m_refusal = tr("the SQLite library has no file layer for it");
        return false;
    }
    m_db.setDatabaseName(uri);
    // Never a wait for another window's lock on the window's thread: a busy file makes the
    // answers wait in memory instead.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));
    if (!m_db.open()) {
        m_openError = m_db.lastError();
        m_db.close();
        return false;
    }
    return true;
}

// Runs on the freshly opened connection and leaves it either ready for use or closed with a reason
// set. An unusable file is replaced by a new one on the way.
bool HistoryDatabase::setUp(bool unstamped) {
    QSqlError error;
    // SQLite reads little or nothing of a file when it opens it, so damage shows at this first
    // query and not in openFile().
    int version = HistorySchema::version(m_db, &error);
    if (version < 0 && isDamage(error)) {
        close();
        if (!moveAside(error.databaseText()) || !openFile()) {
            return false;
        }
        // The file just made has no stamp either, so it takes the same way through the owner check
        // and migrate().
        unstamped = true;
        version = HistorySchema::version(m_db, &error);
    }
    // Reached by an error other than damage, or by a new file that fails as well; neither is moved
    // aside.
    if (version < 0) {
        m_openError = error;
        close();
        return false;
    }
    if (unstamped) {
        // What only SQLite sees: the tables of a file whose answers were in its -wal.
        HistorySchema::Owner owner = HistorySchema::Owner::Ours;
        if (!HistorySchema::owner(m_db, owner, &error)) {
            m_openError = error;
            close();
            return false;
        }
        if (owner == HistorySchema::Owner::Foreign) {
            close();
            if (!moveAside(tr("it belongs to another program")) || !openFile()) {
                return false;
            }
            // The version read above belonged to the file now moved aside; the new one starts from
            // 0.
            version = 0;
        }
    }
    m_newer = version > HistorySchema::kCurrentVersion;
    if (m_newer) {
        return true;
    }
    // The journal mode is the connection's; a history from a version that wrote it in WAL
    // mode is brought back to a rollback journal here (when no other window has it open in
    // WAL mode). FULL syncs the journal before the file is written: an answer once written
    // survives a power cut too.
    QSqlQuery pragmas(m_db);
    pragmas.exec(QStringLiteral("PRAGMA journal_mode = %1")
                     .arg(QLatin1String(HistoryJournal::pragmaValue(m_journal))));
    pragmas.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // An unstamped file is migrated even when its version number is already current, since the
    // number alone does not show that the file was set up by this program.
    if ((version < HistorySchema::kCurrentVersion || unstamped) &&
        !HistorySchema::migrate(m_db, &error)) {
        m_openError = error;
        close();
        return false;
    }
    // Prepared after the migration, because SQLite checks the table and its columns at that point.
    // The order of the twelve placeholders is the one insert() binds by number.
    m_insert = std::make_unique<QSqlQuery>(m_db);
    if (!m_insert->prepare(QStringLiteral(
            "INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake,"
            " first_answer, seconds, hint_opened, way, line, hint_level, uuid)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        m_openError = m_insert->lastError();
        close();
        return false;
    }
    // last_insert_rowid() is the row last inserted on this connection, so this statement has to
    // run right after m_insert, with no other insert between them.
    m_intoOutbox = std::make_unique<QSqlQuery>(m_db);
    if (!m_intoOutbox->prepare(
            QStringLiteral("INSERT INTO outbox (answer_id) VALUES (last_insert_rowid())"))) {
        m_openError = m_intoOutbox->lastError();
        close();
        return false;
    }
    return true;
}

// The statements go first: SQLite does not fully close a database that still has some. Waiting
// answers are kept, and the next use opens the file again. m_newer described the closed file, so
// it starts over.
void HistoryDatabase::close() {
    m_insert.reset();
    m_intoOutbox.reset();
    m_db.close();
    m_newer = false;
}

// Needs the history closed, as its callers see to. True means that the name is free for a new
// file; false leaves m_refusal with both the reason and what prevented the move. The user is told
// where the old file is kept.
bool HistoryDatabase::moveAside(const QString &reason) {
    QString aside;
    // SQLite's own files beside the history belong to it wherever it goes.
    const int error = m_file.moveAside(aside, {"-wal", "-shm", "-journal"});
    if (error != 0) {
        m_refusal = tr("it cannot be used (%1) and cannot be moved aside (%2)")
                        .arg(reason, SafeFile::systemText(error));
        return false;
    }
    const QString kept = m_folder.displayPath(aside);
    qWarning().noquote() << QStringLiteral("Couldn't read the answer history. %1: %2. It is kept "
                                           "as %3, and a new history is started.")
                                .arg(fileName(), reason, kept);
    addNotice(tr("The answer history could not be used (%1): it is kept unchanged as %2, and a "
                 "new history was started.")
                  .arg(reason, kept));
    return true;
}

// Has to run inside the transaction that flush() begins: the answer and its outbox entry are two
// inserts, and when the second fails the ROLLBACK takes the first back as well.
bool HistoryDatabase::insert(const AnswerRecord &answer, QSqlError &error) {
    // A null QString would go in as NULL, which the table refuses.
    m_insert->bindValue(0, answer.answeredAt.toUTC().toString(Qt::ISODateWithMs));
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
    m_insert->bindValue(11, answer.uuid.toString(QUuid::WithoutBraces));
    if (!m_insert->exec()) {
        error = m_insert->lastError();
        m_insert->finish();
        return false;
    }
    // Resets the statement for the next answer; one still active could hold up the COMMIT.
    m_insert->finish();
    if (m_outbox && !m_intoOutbox->exec()) {
        error = m_intoOutbox->lastError();
        m_intoOutbox->finish();
        return false;
    }
    m_intoOutbox->finish();
    return true;
}

// `error` is set on failure and left alone on success. The query ends with this call, so it holds
// no lock afterwards.
bool HistoryDatabase::exec(const QString &statement, QSqlError &error) {
    QSqlQuery query(m_db);
    if (query.exec(statement)) {
        return true;
    }
    error = query.lastError();
    return false;
}

// Prefers a cause found in the folder or reported by SQLite's code to the bare error text, which
// is passed along with them.
QString HistoryDatabase::reasonFor(const QSqlError &error) const {
    return m_file.whyWriteFailed(SafeFile::Writing::InPlace, error.databaseText(),
                                 reportedBy(error));
}

// The common end of every failed flush: it logs, shows the problem, sets the retry and returns
// false, so that flush() can return its result directly. A given `reason` is used as it is; with
// an empty one the text comes from `error`.
bool HistoryDatabase::wait(const QString &reason, const QSqlError &error) {
    const QString why = reason.isEmpty() ? reasonFor(error) : reason;
    QString message =
        QStringLiteral("Couldn't write the answer history. %1: %2").arg(fileName(), why);
    // SQLite's own words are added when they say something other than `why`, so the same text does
    // not appear twice.
    if (error.isValid() && error.databaseText() != why) {
        message += QStringLiteral(" (%1)").arg(error.databaseText());
    }
    // The retry comes every second, and a lasting failure would fill the log with the same line.
    // flush() clears m_lastWarning on success, so the same failure is logged again if it returns
    // later.
    if (message != m_lastWarning) {
        qWarning().noquote() << message
                             << QStringLiteral("- the answers wait and are tried again.");
        m_lastWarning = message;
    }
    // Set on every failure, as the number of waiting answers in it changes even when the cause
    // does not.
    setWriteProblem(tr("Your answer history cannot be saved: %1. Answers waiting to be saved: %2.")
                        .arg(why)
                        .arg(m_waiting.size()));
    // A running timer is not restarted, or answers arriving faster than once a second would keep
    // putting the retry off.
    if (!m_retry.isActive()) {
        m_retry.start();
    }
    return false;
}

// The counterpart of wait() for a setting: nothing is queued, so no retry is started, and each
// failure is logged.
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
    // With answers waiting, the message from wait() stays, because it also tells how many there
    // are.
    if (m_waiting.isEmpty()) {
        setWriteProblem(tr("Your answer history cannot be saved: %1.").arg(why));
    }
    return false;
}

// Passing the current problem again rebuilds the shown text with the new notice and leaves the
// problem itself unchanged.
void HistoryDatabase::addNotice(const QString &text) {
    m_notices.append(text);
    setWriteProblem(m_writeProblem);
}

// The shown text is the write problem, if there is one, followed by the notices: problem P with
// notices A and B gives three lines, P, A, B. An empty `text` clears the problem but keeps the
// notices, so news of a file moved aside outlasts the next successful write.
void HistoryDatabase::setWriteProblem(const QString &text) {
    m_writeProblem = text;
    QStringList lines = m_notices;
    if (!text.isEmpty()) {
        lines.prepend(text);
    }
    const QString problem = lines.join(QLatin1Char('\n'));
    // Retries often bring the same text; the signal is sent for a real change only.
    if (problem == m_problem) {
        return;
    }
    m_problem = problem;
    emit problemChanged();
}
