// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/AnswerRecord.h"
#include "record/SafeFile.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

class QSqlQuery;
class ScoreFolder;

// "pelomar-history.sqlite" beside score.json: one row per answer, and a few settings. The
// file is made at the first answer (or the first stored setting), never before. Nothing in
// it ever stops play: a file that cannot be opened or written sets `problem` for the window,
// the answer is dropped, and the next answer tries again. A damaged file is moved aside, as
// an unreadable score.json is, and a new history begins; a file of a newer version is read
// but never written.
class HistoryDatabase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    static constexpr const char *kFileName = "pelomar-history.sqlite";

    // Opens nothing yet. The folder must outlive this object.
    explicit HistoryDatabase(const ScoreFolder &folder, QObject *parent = nullptr);
    ~HistoryDatabase() override;

    // One answer, in a transaction of its own. False, with `problem` set, when it could not
    // be written.
    bool record(const AnswerRecord &answer);
    // The open history for reading, without making the file; invalid when there is none or
    // it cannot be opened.
    QSqlDatabase database();

    QString setting(const QString &key, const QString &fallback = {});
    bool setSetting(const QString &key, const QString &value);
    bool weakSpotPractice();
    bool setWeakSpotPractice(bool on);

    // Why the last write failed, as a sentence for the window; empty after one that worked.
    QString problem() const { return m_problem; }
    // The file's path for messages.
    QString fileName() const;

signals:
    void problemChanged();

private:
    bool openForWriting();
    bool open(bool create);
    bool openFile(bool create);
    void close();
    bool moveAside(const QString &reason);
    bool insert(const AnswerRecord &answer);
    QString reasonFor(const QSqlError &error) const;
    bool fail(const QString &reason, const QSqlError &error);
    void setProblem(const QString &text);

    const ScoreFolder &m_folder;
    SafeFile m_file;
    QString m_connection;
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_insert;
    bool m_newer = false;  // made by a newer program: read, never written
    QString m_refusal;     // why open() refused, when it was not a database error
    QSqlError m_openError; // the database error that made open() fail
    QString m_problem;
};
