// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistorySchema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {
// Step n takes a file of version n to version n + 1.
const QStringList kSteps[HistorySchema::kCurrentVersion] = {
    {
        QStringLiteral("CREATE TABLE answers ("
                       " id INTEGER PRIMARY KEY,"
                       " answered_at TEXT NOT NULL,"
                       " difficulty INTEGER NOT NULL,"
                       " equation TEXT NOT NULL,"
                       " solve_type INTEGER NOT NULL,"
                       " mistake INTEGER NOT NULL,"
                       " first_answer INTEGER NOT NULL,"
                       " seconds REAL NOT NULL,"
                       " hint_opened INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX answers_by_time ON answers(answered_at)"),
        QStringLiteral("CREATE INDEX answers_by_type ON answers(solve_type, id)"),
        // The statistics read only these indexes, never the table, so that a long history
        // still opens the progress at once.
        QStringLiteral("CREATE INDEX answers_by_step ON answers(first_answer, difficulty,"
                       " answered_at, mistake)"),
        QStringLiteral("CREATE INDEX answers_by_mistake ON answers(mistake, answered_at)"),
        QStringLiteral("CREATE INDEX answers_with_hint ON answers(mistake) WHERE hint_opened = 1"),
        QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
    },
    {
        // How each answer was given and the line given; the answers before keep their rows
        // and read as chosen, with no line and no help level known.
        QStringLiteral("ALTER TABLE answers ADD COLUMN way INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE answers ADD COLUMN line TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("ALTER TABLE answers ADD COLUMN hint_level INTEGER NOT NULL DEFAULT 0"),
    },
    {
        // Every answer's own random UUID (version 4), so that a class server stores an answer
        // sent twice once; the answers before get theirs here.
        QStringLiteral("ALTER TABLE answers ADD COLUMN uuid TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("UPDATE answers SET uuid = lower(hex(randomblob(4)) || '-' ||"
                       " hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' ||"
                       " substr('89AB', 1 + abs(random() % 4), 1) ||"
                       " substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))"),
        // The answers still to be sent to the class server, by their row in answers. Only
        // answers recorded while a server is configured come here.
        QStringLiteral("CREATE TABLE outbox (answer_id INTEGER PRIMARY KEY)"),
    },
};

// The columns of the answers table since the first version.
const QStringList kFirstColumns = {
    QStringLiteral("id"),           QStringLiteral("answered_at"), QStringLiteral("difficulty"),
    QStringLiteral("equation"),     QStringLiteral("solve_type"),  QStringLiteral("mistake"),
    QStringLiteral("first_answer"), QStringLiteral("seconds"),     QStringLiteral("hint_opened"),
};

bool column(const QSqlDatabase &db, const QString &statement, QStringList &values,
            QSqlError *error) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        *error = query.lastError();
        return false;
    }
    while (query.next()) {
        values.append(query.value(0).toString());
    }
    return true;
}

bool run(QSqlDatabase &db, const QString &statement, QSqlError *error) {
    QSqlQuery query(db);
    if (query.exec(statement)) {
        return true;
    }
    *error = query.lastError();
    return false;
}
} // namespace

int HistorySchema::version(const QSqlDatabase &db, QSqlError *error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *error = query.lastError();
        return -1;
    }
    return query.value(0).toInt();
}

bool HistorySchema::owner(const QSqlDatabase &db, Owner &owner, QSqlError *error) {
    QStringList id;
    if (!column(db, QStringLiteral("PRAGMA application_id"), id, error) || id.isEmpty()) {
        return false;
    }
    const quint32 applicationId = quint32(id.first().toLongLong());
    if (applicationId != 0) {
        owner = applicationId == kApplicationId ? Owner::Ours : Owner::Foreign;
        return true;
    }
    QStringList tables;
    if (!column(db,
                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                               "LIKE 'sqlite\\_%' ESCAPE '\\'"),
                tables, error)) {
        return false;
    }
    const int fileVersion = version(db, error);
    if (fileVersion < 0) {
        return false;
    }
    owner = Owner::Foreign;
    if (tables.isEmpty()) {
        // A file SQLite made for a first answer and never wrote.
        owner = fileVersion == 0 ? Owner::Ours : Owner::Foreign;
        return true;
    }
    for (const QString &table : tables) {
        if (table != QLatin1String("answers") && table != QLatin1String("settings")) {
            return true;
        }
    }
    if (fileVersion < 1 || !tables.contains(QStringLiteral("answers"))) {
        return true;
    }
    if (fileVersion > kCurrentVersion) {
        // A newer pelomar's, which stamps its files: read, never written.
        owner = Owner::Ours;
        return true;
    }
    QStringList columns;
    if (!column(db, QStringLiteral("SELECT name FROM pragma_table_info('answers')"), columns,
                error)) {
        return false;
    }
    for (const QString &name : kFirstColumns) {
        if (!columns.contains(name)) {
            return true;
        }
    }
    owner = Owner::Ours;
    return true;
}

bool HistorySchema::migrate(QSqlDatabase &db, QSqlError *error) {
    // IMMEDIATE takes the write lock at once, so two windows never migrate the same file.
    if (!run(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        return false;
    }
    int from = version(db, error);
    bool ok = from >= 0 && from <= kCurrentVersion;
    if (from > kCurrentVersion) {
        *error = QSqlError(QStringLiteral("newer"),
                           QStringLiteral("the file is of version %1").arg(from));
    }
    for (; ok && from < kCurrentVersion; ++from) {
        for (const QString &statement : kSteps[from]) {
            if (!run(db, statement, error)) {
                ok = false;
                break;
            }
        }
        ok = ok && run(db, QStringLiteral("PRAGMA user_version = %1").arg(from + 1), error);
    }
    ok = ok && run(db, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId), error);
    if (ok && run(db, QStringLiteral("COMMIT"), error)) {
        return true;
    }
    QSqlError ignored;
    run(db, QStringLiteral("ROLLBACK"), &ignored);
    return false;
}
