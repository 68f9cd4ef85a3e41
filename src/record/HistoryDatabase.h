// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/AnswerRecord.h"
#include "record/HistoryJournal.h"
#include "record/SafeFile.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QTimer>

#include <memory>

class QSqlQuery;
class ScoreFolder;

// "pelomar-history.sqlite" beside score.json: one row per answer, and a few settings. The
// file is made at the first answer (or the first stored setting), never before. Nothing in
// it ever stops play or makes the window wait: SQLite never waits for a lock, and an answer
// that cannot be written (another program holds the file, the disk is full or read-only, the
// folder is gone) waits in memory, in order, and is written with the next answer or by a
// retry a moment later; `problem` says so meanwhile.
//
// Only a pelomar history is ever changed: its PRAGMA application_id is HistorySchema's
// kApplicationId (older pelomar histories, with 0 there and nothing but our tables, are
// stamped). A file of another program, a damaged file and a file that is not an SQLite
// database are moved aside, unchanged, to the first free ".unreadable" name, with the window
// told; a file of a newer version is read but never written. Anything under the history's
// names that is not a regular file (the file, its -journal, -wal and -shm) is never opened.
// The journal is a rollback journal (HistoryJournal says which and why), so that the file
// alone holds every answer.
class HistoryDatabase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    static constexpr const char *kFileName = "pelomar-history.sqlite";

    // Opens nothing yet. The folder must outlive this object.
    explicit HistoryDatabase(const ScoreFolder &folder, QObject *parent = nullptr);
    // Gives the answers still waiting a last chance, waiting a little for a lock this once.
    ~HistoryDatabase() override;

    // Writes the answer after those still waiting, each in order, in one transaction. False,
    // with `problem` set, when it could not be written now: it then waits in memory.
    bool record(const AnswerRecord &answer);
    // The answers waiting to be written.
    int waiting() const { return m_waiting.size(); }

    // The outbox: the answers recorded while `keepOutbox` is on, each put there in the
    // transaction that writes it, until `removeFromOutbox` takes it out once a class server has
    // it. Off, nothing goes there; what is there stays.
    void keepOutbox(bool on) { m_outbox = on; }
    // Up to `most` answers of the outbox after row `afterId`, in the order they were given,
    // with their ids and UUIDs. False when the file cannot be read now.
    bool outbox(qint64 afterId, int most, QList<AnswerRecord> &answers);
    // Takes the answers up to row `throughId` out of the outbox; false when the file cannot
    // be written now (they stay, and the next removal takes them too).
    bool removeFromOutbox(qint64 throughId);
    // The open history for reading, without making the file; invalid when there is none or
    // it cannot be opened.
    QSqlDatabase database();

    QString setting(const QString &key, const QString &fallback = {});
    bool setSetting(const QString &key, const QString &value);
    bool weakSpotPractice();
    bool setWeakSpotPractice(bool on);

    // What the window says of the history: why answers are waiting, and what was found and
    // moved aside at opening; empty when all is well.
    QString problem() const { return m_problem; }
    // The file's path for messages.
    QString fileName() const;

signals:
    void problemChanged();
    // Answers were written into the outbox.
    void outboxGrown();

private:
    bool flush(bool afterDamage = false);
    bool openForWriting();
    bool open(bool create);
    bool prepareFile(bool create, bool &unstamped);
    bool sideFilesAreFiles();
    bool moveOldWalAside();
    bool foreign(bool &isForeign);
    bool openFile();
    bool setUp(bool unstamped);
    void close();
    bool moveAside(const QString &reason);
    bool insert(const AnswerRecord &answer, QSqlError &error);
    bool exec(const QString &statement, QSqlError &error);
    QString reasonFor(const QSqlError &error) const;
    bool wait(const QString &reason, const QSqlError &error);
    bool fail(const QString &reason, const QSqlError &error);
    void addNotice(const QString &text);
    void setWriteProblem(const QString &text);

    const ScoreFolder &m_folder;
    SafeFile m_file;
    QString m_connection;
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_insert;
    std::unique_ptr<QSqlQuery> m_intoOutbox;
    bool m_outbox = false;
    HistoryJournal::Mode m_journal;
    QList<AnswerRecord> m_waiting; // in the order they were given
    QTimer m_retry;
    bool m_newer = false;  // made by a newer program: read, never written
    QString m_refusal;     // why open() refused, when it was not a database error
    QSqlError m_openError; // the database error that made open() fail
    QString m_lastWarning; // the console is told of each new reason once
    QStringList m_notices; // what was moved aside, for the whole run
    QString m_writeProblem;
    QString m_problem;
};
